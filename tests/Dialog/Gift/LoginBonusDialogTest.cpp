/*
 * Drives the login bonus cards through a fake login project file and a small table of reward rows,
 * with no real assets. Each test fills the notice singleton through pending(), opens a card or the
 * whole chain on one window, then reads the card's numbers, icons and stamps from its nested
 * layout player. Waiting is done by polling in card(), pressButton() and reward(), because cards,
 * stamps and rewards appear over several frames. The window and the reward table are set up before
 * each test, while pending bonuses and the grant flag are replaced per case.
 */
#include "Dialog/GiftDialogFixture.h"

#include "Data/NoticeInfo.h"
#include "Dialog/Gift/EventLoginBonusDialog.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "Dialog/Stage/GardenRewardDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "UI/BaseWnd.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"
#include "support/UiProject.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <array>

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// One day in milliseconds, 24 * 60 * 60 * 1000, the unit in which pending() offsets NOW.
constexpr int64_t DAY = 86400000;

// The login file: the three card animations with their layouts, fifteen gift slots and stamps each.
void writeLoginProject()
{
    // One placer serves all the packs below; the card lambda holds it by reference, so it must
    // outlive those calls.
    PartPlacer place;
    std::vector<std::string> layoutParts = {"num_login_1",   "num_login_2",       "num_login_gift",
                                            "num_logoinbonus", "renewal_gift0",   "ui_lg000_dlg_base",
                                            "i:get_gift0_1=stamp/main"};
    // Slots are numbered from 1, and slot n has a gift part and a stamp part. The stamp
    // get_gift0_1 above stands apart from them and is the one for the total days.
    for (int n = 1; n <= 15; ++n) {
        layoutParts.push_back("i:get_gift" + std::to_string(n) + "=stamp/main");
        layoutParts.push_back("i:layout_set_gift_set_gift_" + std::to_string(n) + "=gift_slot/main");
    }
    // The three card packs differ in the name of the instance that leads to login_layout/main and
    // in their motions. layoutOf() searches by those instance names, so a name changed here must
    // change there too.
    const auto card = [&place](const std::string& layout) {
        return place.parts({"b:button_common_close", "i:" + layout + "=login_layout/main", "pomugami",
                            "i:anm_login_pomugami_stamp_1=motion/main", "i:anm_login_pomugami_appear_1=motion/main",
                            "i:anm_login_pomugami_wait_1=motion/main", "i:anm_login_pomugami_out_1=motion/main"});
    };
    // A daily or event card can play three motions: _1, _2 and _normal. The chain test tells from
    // the motion's name which form a card was opened in.
    std::vector<UiAnime> daily = {UiAnime("dlg_loginbonus_1"), UiAnime("dlg_loginbonus_2"),
                                  UiAnime("dlg_loginbonus_normal")};
    std::vector<UiAnime> event = {UiAnime("dlg_ev_loginbonus_1"), UiAnime("dlg_ev_loginbonus_2"),
                                  UiAnime("dlg_ev_loginbonus_normal")};
    std::string json = pomutest::uiProjectJson(
        {UiPack("anm_dlg_loginbonus_2", card("dlg_loginbonus_1"), daily),
         UiPack("anm_dlg_comeback_login_2", card("dlg_loginbonus_comeback_dlg_lo_1"), {UiAnime("dlg_comeback_loginbonus")}),
         UiPack("anm_dlg_ev_login_2", card("dlg_ev_loginbonus"), event),
         UiPack("login_layout", place.parts(layoutParts), {UiAnime("main")}),
         UiPack("stamp", {UiPart("ui_stamp")}, {UiAnime("main", 12)}),
         UiPack("gift_slot", {UiPart("num_gift"), UiPart("ui_gifticon_dummy")}, {UiAnime("main")}),
         UiPack("motion", {}, {UiAnime("main")}),
         UiPack("anm_login_pomugami", {}, {UiAnime("stamp", 12)})},
        {pomutest::UiCellMap{"ui_gifticon", {"ui_gifticon_coin", "ui_gifticon_ruby"}}});
    // Stamps play on their own, once, whatever the card's frame.
    const std::string stamp = R"("refAnime":"stamp/main")";
    // The extra key goes in right behind each match, and the search resumes one character past the
    // match's start. The inserted text doesn't contain the pattern, so no stamp is handled twice
    // and the loop ends. The pattern has no blank after the colon, so it depends on how the JSON
    // is written.
    for (size_t at = json.find(stamp); at != std::string::npos; at = json.find(stamp, at + 1))
        json.insert(at + stamp.size(), R"(,"instance":{"independent":true,"loop":1})");
    std::filesystem::create_directories("ui");
    std::ofstream("ui/ui_login.ssbp", std::ios::binary) << json;
}

// Adds the login project, the reward rows and an open window to the gift fixture. Its helpers
// report a timeout as a test failure but still return, so callers check the pointer before using
// it.
class LoginBonusDialogTest : public GiftDialogTest
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first; the login file, the reward rows and the window are added on
        // top of it.
        GiftDialogTest::SetUp();
        writeLoginProject();
        // The card bonus (2) pays coins on days 1 to 5; the total days (1) reward day 10 and day 20.
        loadMaster(R"({"MastLoginBonusReward":[
            {"loginBonusId":2,"day":1,"commodityId":511,"paramId":0,"amount":100},
            {"loginBonusId":2,"day":2,"commodityId":511,"paramId":0,"amount":200},
            {"loginBonusId":2,"day":3,"commodityId":1101,"paramId":11,"amount":3},
            {"loginBonusId":2,"day":4,"commodityId":511,"paramId":0,"amount":400},
            {"loginBonusId":2,"day":5,"commodityId":502,"paramId":0,"amount":5},
            {"loginBonusId":1,"day":10,"commodityId":502,"paramId":0,"amount":50},
            {"loginBonusId":1,"day":20,"commodityId":502,"paramId":0,"amount":100},
            {"loginBonusId":40,"day":1,"commodityId":511,"paramId":0,"amount":10},
            {"loginBonusId":40,"day":2,"commodityId":511,"paramId":0,"amount":20},
            {"loginBonusId":30,"day":1,"commodityId":101,"paramId":0,"amount":1}]})");
        window = BaseWnd::create();
        sceneLayer->addChild(window, 0);
        window->open(nullptr);
        // The window is opened and takes taps before any card is put in front of it.
        window->setTapable(true);
    }
    static NoticeInfo* notices() { return NoticeInfo::getInstance(); }
    /// Pending bonuses: (bonus id, kind, day count).
    static void pending(const std::vector<std::array<int, 3>>& bonuses, int flag)
    {
        // The old list is dropped first, so each call describes the complete pending state and
        // cases don't add up. Each bonus runs from a day before NOW to three days after it, and
        // the last value, 7, is what the event card later returns as its design number.
        notices()->clearLoginBonusDataList();
        for (const auto& bonus : bonuses)
            notices()->addLoginBonusData(bonus[0], bonus[1], bonus[2], NOW - DAY, NOW + 3 * DAY, 7);
        notices()->setLoginBonusGetFlag(flag);
    }
    /// The card in front of the window, once it takes taps.
    BaseDialog* card()
    {
        // The lambda assigns shown on each poll, so after success it holds the card that met the
        // condition. After a timeout it may be null or a card that isn't tapable yet.
        BaseDialog* shown = nullptr;
        EXPECT_TRUE(et::runUntil(
            [&] { return (shown = pomutest::frontDialog<BaseDialog>(window)) != nullptr && shown->isTapable(); }, 300,
            "a card"));
        return shown;
    }
    static std::string cardName(BaseDialog* shown)
    {
        // Whatever isn't a LoginBonusDialog counts as an event, so the comeback card reads "event
        // anm_dlg_comeback_login_2/dlg_comeback_loginbonus". The card must not be null.
        std::string kind = dynamic_cast<LoginBonusDialog*>(shown) ? "daily" : "event";
        return kind + " " + shown->getMainPlayer()->getPlayAnimeName();
    }
    static AnimationPlayer* layoutOf(BaseDialog* shown)
    {
        // Tries the instance names of the three card packs in turn and returns the first one
        // present, since a card holds just one of them.
        for (const char* part : {"dlg_loginbonus_1", "dlg_ev_loginbonus", "dlg_loginbonus_comeback_dlg_lo_1"})
            if (AnimationPlayer* layout = nested(shown->getMainPlayer(), part))
                return layout;
        return nullptr;
    }
    static bool buttonEnabled(BaseDialog* shown)
    {
        // A missing button gives false just like a disabled one, so a poll on this simply goes on
        // waiting.
        AnimationPartSprite* button = shown->getMainPlayer()->spriteOfPart("button_common_close");
        return button && button->isEnabledButton();
    }
    /// Waits for the card's button to take taps, then taps it.
    void pressButton(BaseDialog* shown)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the tap is then
        // skipped and the caller runs on.
        ASSERT_TRUE(et::runUntil([&] { return buttonEnabled(shown); }, 300, "the button"));
        tap(shown->getMainPlayer(), "button_common_close");
    }
    /// The reward dialog in front of a card, once it takes taps.
    template <typename T> T* reward(BaseDialog* shown)
    {
        // The search starts from the card, not the window, because the reward opens in front of
        // the card that grants it. A null result means no dialog of type T was found in time.
        T* dialog = nullptr;
        EXPECT_TRUE(et::runUntil(
            [&] { return (dialog = pomutest::frontDialog<T>(shown)) != nullptr && dialog->isTapable(); }, 300,
            "a reward"));
        return dialog;
    }

    BaseWnd* window = nullptr;
};

// Runs the whole chain for each mix of pending bonuses and compares the cards in order. Kinds 1
// and 2 share the one daily card. A card with another behind it plays _2, while a last daily or
// event card plays _1: with only an event besides, the daily card is _2 and the event _1. Looking
// back leaves just the daily card and skipping leaves just the event card, both in their _normal
// motion.
TEST_F(LoginBonusDialogTest, TheChainOpensTheCardsOfThePendingKindsInTheirMotionsAndEndsOnce)
{
    struct Case
    {
        const char* what;
        std::vector<std::array<int, 3>> bonuses;
        bool lookBack;
        bool skipNormal;
        std::vector<std::string> cards;
    };
    const Case cases[] = {
        {"nothing pending", {}, false, false, {}},
        {"the card and the daily bonus", {{2, 2, 3}, {1, 1, 10}}, false, false,
         {"daily anm_dlg_loginbonus_2/dlg_loginbonus_1"}},
        {"an event and a comeback besides", {{1, 1, 10}, {2, 2, 3}, {40, 4, 2}, {30, 3, 1}}, false, false,
         {"daily anm_dlg_loginbonus_2/dlg_loginbonus_2", "event anm_dlg_ev_login_2/dlg_ev_loginbonus_2",
          "event anm_dlg_comeback_login_2/dlg_comeback_loginbonus"}},
        {"an event besides", {{1, 1, 10}, {40, 4, 2}}, false, false,
         {"daily anm_dlg_loginbonus_2/dlg_loginbonus_2", "event anm_dlg_ev_login_2/dlg_ev_loginbonus_1"}},
        {"looked back on", {{1, 1, 10}, {2, 2, 3}, {40, 4, 2}, {30, 3, 1}}, true, false,
         {"daily anm_dlg_loginbonus_2/dlg_loginbonus_normal"}},
        {"the ordinary ones skipped", {{1, 1, 10}, {2, 2, 3}, {40, 4, 2}, {30, 3, 1}}, false, true,
         {"event anm_dlg_ev_login_2/dlg_ev_loginbonus_normal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pending(c.bonuses, 1);
        // A counter instead of a flag, so that an end callback fired twice fails the check as
        // well.
        int done = 0;
        LoginBonusDialog::dispLoginBonusDialog(window, [&done] { ++done; }, c.lookBack, c.skipNormal);
        std::vector<std::string> shown;
        // Closing the front card is what brings up the next one. The end callback must stay silent
        // while any card is still showing; with nothing pending the loop doesn't run at all.
        for (size_t n = 0; n < c.cards.size(); ++n) {
            BaseDialog* front = card();
            ASSERT_NE(front, nullptr);
            shown.push_back(cardName(front));
            EXPECT_EQ(done, 0);
            front->close(E_RESULT_OK);
            ASSERT_TRUE(waitClosed(front));
        }
        // Two more frames pass before the checks, so a surplus card or a second callback that
        // turns up in them is noticed.
        et::stepFrames(2);
        EXPECT_EQ(shown, c.cards);
        EXPECT_EQ(pomutest::frontDialog<BaseDialog>(window), nullptr);
        EXPECT_EQ(done, 1);
        // The flag was set to 1 by pending() and must be used up in each case, even with no card
        // to show.
        EXPECT_EQ(notices()->getLoginBonusGetFlag(), 0);
    }
}

// Follows the card through both rewards: stamp, button, day reward, then total stamp, button,
// total reward. The order is checked by looking at the total stamp before and after the day
// reward.
TEST_F(LoginBonusDialogTest, TheDailyCardStampsTodayShowsItsRewardThenStampsTheTotalDaysAndShowsThatReward)
{
    // Day 4 of the card, and the tenth login: the total-days reward is due.
    pending({{1, 1, 10}, {2, 2, 4}}, 1);
    int done = 0;
    LoginBonusDialog::dispLoginBonusDialog(window, [&done] { ++done; }, false, false);
    auto* daily = dynamic_cast<LoginBonusDialog*>(card());
    ASSERT_NE(daily, nullptr);
    AnimationPlayer* layout = layoutOf(daily);
    // The first number is the day on the card and the second the total login days. The milestone
    // is day 10, so no days are left: 10 - 10 = 0.
    EXPECT_EQ(number(layout, "num_login_1"), 4);
    EXPECT_EQ(number(layout, "num_login_2"), 10);
    EXPECT_TRUE(daily->isTotalBonusDue());
    EXPECT_EQ(number(layout, "num_login_gift"), 10);
    EXPECT_EQ(number(layout, "num_logoinbonus"), 0);
    // Slot 7 carries the milestone's reward, the 50 of bonus 1 on day 10, and not a seventh day of
    // the card.
    EXPECT_EQ(number(nested(layout, "layout_set_gift_set_gift_7"), "num_gift"), 50);
    // The days before are stamped; today's stamp has played by the time the button takes taps.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(visible(layout, "get_gift" + std::to_string(n))) << n;
    // Tomorrow's slot already shows its gift, 5 of commodity 502 with the ruby icon, but has no
    // stamp.
    EXPECT_FALSE(visible(layout, "get_gift5"));
    EXPECT_EQ(number(nested(layout, "layout_set_gift_set_gift_5"), "num_gift"), 5);
    EXPECT_EQ(icon(nested(layout, "layout_set_gift_set_gift_5"), "ui_gifticon_dummy"), "ui_gifticon_ruby");
    pressButton(daily);
    EXPECT_TRUE(visible(layout, "get_gift4"));
    // The total-days stamp must hold back until the reward of the day has been closed.
    EXPECT_FALSE(visible(layout, "get_gift0_1"));
    auto* day = reward<MapVideoRewardDialog>(daily);
    ASSERT_NE(day, nullptr);
    // Day 4 of bonus 2 pays 400 of commodity 511, which the dialog shows in its coin layout; the
    // tap below therefore goes to that layout's button.
    EXPECT_EQ(day->getCommodityId(), 511);
    EXPECT_EQ(day->getAmount(), 400);
    tap(nested(day->getMainPlayer(), "dlg_giftget_video_coin"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(day));

    // The total-days stamp, then its reward.
    ASSERT_TRUE(et::runUntil([&] { return visible(layout, "get_gift0_1"); }, 300, "the total stamp"));
    // The button is waited for a second time, since the second stamp has to finish before it opens
    // the total reward.
    pressButton(daily);
    auto* total = reward<MapVideoRewardDialog>(daily);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->getCommodityId(), 502);
    EXPECT_EQ(total->getAmount(), 50);
    // Due at the start, the milestone no longer counts as due once its reward is on screen.
    EXPECT_FALSE(daily->isTotalBonusDue());
    // Only the stamps for today and for the total days make a sound. The marks on days 1 to 3 are
    // drawn silently, or the count would be above 2.
    std::vector<int> effects = sounds->effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), LoginBonusDialog::SE_STAMP), 2) << "two stamps";
    tap(nested(total->getMainPlayer(), "dlg_giftget_video_ruby"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(total));
    // Closing the last reward closes the card too, with no further tap on its button.
    ASSERT_TRUE(waitClosed(daily));
    et::stepFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(notices()->getLoginBonusGetFlag(), 0);
}

// Checks the daily card on a login that reaches no milestone. The stamps and the reward are the
// same with the grant flag at 0 or 1. Looking back on day 3 stamps only days 1 and 2, and the
// button then closes the card without a reward.
TEST_F(LoginBonusDialogTest, StampSlotsAndRewardsFollowTheDayTheFlagAndTheForm)
{
    struct Case
    {
        const char* what;
        int cardDay;
        int flag;
        bool lookBack;
        /// Stamps shown when the card takes taps (slots 1 to 5).
        std::vector<bool> stamps;
        /// The reward the button opens: 0 none, 1 the video reward, 2 the gardening reward.
        int reward;
    };
    // Day 2 pays commodity 511 and opens the video reward; day 3 pays commodity 1101, which goes
    // to the gardening dialog instead.
    const Case cases[] = {
        {"granted today", 2, 1, false, {true, true, false, false, false}, 1},
        {"nothing granted at this login", 2, 0, false, {true, true, false, false, false}, 1},
        {"a gardening material today", 3, 1, false, {true, true, true, false, false}, 2},
        {"looked back on", 3, 1, true, {true, true, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tenth login is not a milestone's day here: day 11.
        pending({{1, 1, 11}, {2, 2, c.cardDay}}, c.flag);
        int done = 0;
        LoginBonusDialog::dispLoginBonusDialog(window, [&done] { ++done; }, c.lookBack, false);
        auto* daily = dynamic_cast<LoginBonusDialog*>(card());
        ASSERT_NE(daily, nullptr);
        // The stamps are read only after the button is enabled, because today's stamp is still
        // playing until then.
        ASSERT_TRUE(et::runUntil([&] { return buttonEnabled(daily); }, 300, "the button"));
        AnimationPlayer* layout = layoutOf(daily);
        std::vector<bool> stamps;
        for (int n = 1; n <= 5; ++n)
            stamps.push_back(visible(layout, "get_gift" + std::to_string(n)));
        EXPECT_EQ(stamps, c.stamps);
        EXPECT_FALSE(daily->isTotalBonusDue());
        // The next milestone: day 20, nine days ahead.
        EXPECT_EQ(number(layout, "num_login_gift"), 20);
        // Day 20 minus the 11 logins so far leaves 9.
        EXPECT_EQ(number(layout, "num_logoinbonus"), 9);
        pressButton(daily);
        if (c.reward == 0) {
            ASSERT_TRUE(waitClosed(daily));
        } else {
            // The conditional needs one result type, so both dialog pointers are cast to their
            // shared base.
            BaseDialog* shown = c.reward == 2 ? static_cast<BaseDialog*>(reward<GardenRewardDialog>(daily))
                                              : static_cast<BaseDialog*>(reward<MapVideoRewardDialog>(daily));
            ASSERT_NE(shown, nullptr);
            shown->close(E_RESULT_OK);
            ASSERT_TRUE(waitClosed(daily)) << "no total-days reward today: the card closes";
        }
        et::stepFrames(2);
        EXPECT_EQ(done, 1);
    }
}

// Opens the event card directly, first closing it by its button and then by the back key. Bonus 40
// stays pending throughout, so both rounds start from the same data.
TEST_F(LoginBonusDialogTest, AnEventCardHidesItsSpareSlotsShowsItsRewardAndClosesWith103OnTheBackKey)
{
    pending({{40, 4, 2}}, 1);
    std::vector<int> codes;
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "button");
        auto* event = EventLoginBonusDialog::createWithLoginBonusId(40);
        ASSERT_NE(event, nullptr);
        // The result codes of both rounds gather in one list, so their order can be checked after
        // the loop.
        window->openDialogToFront(event, [&codes](EResultCode code) { codes.push_back(code); });
        ASSERT_EQ(card(), event);
        EXPECT_EQ(event->getDesignNumber(), 7);
        AnimationPlayer* layout = layoutOf(event);
        EXPECT_EQ(number(layout, "num_login_1"), 2);
        EXPECT_TRUE(visible(layout, "layout_set_gift_set_gift_2"));
        // Bonus 40 has reward rows for days 1 and 2 only, so slots 3 to 15 must hide both gift and
        // stamp.
        for (int n = 3; n <= 15; ++n) {
            EXPECT_FALSE(visible(layout, "layout_set_gift_set_gift_" + std::to_string(n))) << n;
            EXPECT_FALSE(visible(layout, "get_gift" + std::to_string(n))) << n;
        }
        if (back) {
            et::pressBack();
        } else {
            pressButton(event);
            auto* shown = reward<MapVideoRewardDialog>(event);
            ASSERT_NE(shown, nullptr);
            // Day 2 of bonus 40 pays 20.
            EXPECT_EQ(shown->getAmount(), 20);
            shown->close(E_RESULT_OK);
        }
        ASSERT_TRUE(waitClosed(event));
    }
    EXPECT_EQ(codes, (std::vector<int>{E_RESULT_OK, EventLoginBonusDialog::RESULT_BACK_KEY}));

    // Looked at again from the map, the card only shows and leaves the flag alone.
    int done = 0;
    LoginBonusDialog::dispHappyLoginBonusDialog(window, 40, [&done] { ++done; });
    BaseDialog* again = card();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(cardName(again), "event anm_dlg_ev_login_2/dlg_ev_loginbonus_normal");
    // There is no wait here: on a card that is only shown, the button works as soon as the card
    // takes taps.
    EXPECT_TRUE(buttonEnabled(again));
    pressButton(again);
    ASSERT_TRUE(waitClosed(again));
    et::stepFrames(2);
    EXPECT_EQ(done, 1);
    // Still the 1 from pending(). Only the chain of the earlier tests resets the flag; neither the
    // cards opened directly nor this view touches it.
    EXPECT_EQ(notices()->getLoginBonusGetFlag(), 1);
}

} // namespace
} // namespace dialogtest
