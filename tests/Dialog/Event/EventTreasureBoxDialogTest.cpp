/*
 * Drives the treasure dialog of an event stage against a local server and a small UI project
 * written by the test. The fixture's trail() loads the reward boxes, the stage and the event
 * record, cleared() stores the stars, and openTrail() opens the dialog, so the data has to be
 * loaded before the dialog is made. The tests then read the dialog's state, hints and box
 * animations, tap the treasure, and check which claims reach the server. The list of boxes, the
 * current index and the day number are static on the dialog class, so they describe the latest
 * trail rather than one instance.
 */
#include "Dialog/EventDialogFixture.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Dialog/Event/EventTreasureBoxData.h"
#include "Dialog/Event/EventTreasureBoxDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/LocalTimeZone.h"
#include "support/UiProject.h"

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// The stage master in trail() spells this id out as a literal inside its JSON, so both have to
// change together. The reward rows use it as their box id.
constexpr int STAGE = 1001;
constexpr const char* PATH = "/event/getReward";

/// The treasure dialog of the main file: its trail of 750 x 224 below the treasure, the treasure's own
/// animations with their tap part, the boxes' animations.
void writeTreasureProject()
{
    // An instance part names its target as "pack/animation", so "trail/main" and "digits/main"
    // must match packs declared further down in this project.
    std::vector<UiPart> dialog = {UiPart("button_common_close2_1", "button", 300, 600),
                                  UiPart("treasure", "null", 0, -400, 200, 200),
                                  UiPart("layout_scroll_treasure_scroll__1", "instance", 0, 0, 0, 0, "trail/main"),
                                  UiPart("num_time_treasure", "instance", 0, 400, 0, 0, "digits/main"),
                                  UiPart("systemfont", "null", 0, 300, 300, 40)};
    // One part for each hint text. The tests tell the states apart by which of these is visible;
    // the locked state uses the systemfont part instead.
    for (const char* hint : {"ui_txt_event_treasure_short", "ui_txt_event_treasure_end",
                             "ui_txt_event_treasure_tomorrow", "ui_txt_event_treasure_tap"})
        dialog.emplace_back(hint);
    std::vector<UiAnime> treasure;
    for (const char* name : {"locked", "opened", "open", "ready", "replace", "short"})
        treasure.emplace_back(name);
    std::vector<UiAnime> boxes;
    // The trail picks one of these for each cell. Judged by the expected lists below, set_1 marks
    // the box whose turn it is and set_2 the others, with the suffix giving locked, ready or
    // opened.
    for (const char* name : {"txt_start", "txt_goal", "set_2_locked", "set_2_opened", "set_1_ready", "set_2_ready"})
        boxes.emplace_back(name);
    // The scroll area's width of 750 matters beyond layout: the centring test expects the current
    // box's middle at 375, half of it.
    pomutest::writeUiProject(
        "ui/ui_menu_main.ssbp",
        {UiPack("anm_dlg_treasure", dialog, {UiAnime("dlg_treasure")}),
         UiPack("trail", {UiPart("anc_list_item", "null", -375, 200), UiPart("scroll_area", "null", 0, 0, 750, 224)},
                {UiAnime("main")}),
         UiPack("anm_treasure", {UiPart("button_dummy_treasure", "button", 0, 0)}, treasure),
         UiPack("set_treasure_inside",
                {UiPart("layout_set_gift_set_gift_3", "instance", 0, 0, 0, 0, "gift/main"),
                 UiPart("layout_set_gift_set_gift_pomu_1", "instance", 0, 0, 0, 0, "gift/main"),
                 UiPart("num_set_right_num_3digit_1", "instance", 0, 0, 0, 0, "digits/main")},
                boxes),
         UiPack("gift", {UiPart("ui_gifticon_dummy"), UiPart("num_gift_1")}, {UiAnime("main")}),
         UiPack("digits", {}, {UiAnime("main")})});
}

// One reward of the trail. The commodity and amount have defaults, so a test that only cares about
// order and points writes just {index, need}.
struct Box
{
    int index;
    int need;
    // With these defaults a claim adds 100 coins, which the first test sees as the coin count
    // going from 0 to 100.
    int commodity = 511;
    int amount = 100;
};

// Builds an event with one stage whose boxes, points, start time and received rewards are chosen
// by each test.
class EventTreasureBoxDialogTest : public EventDialogTest
{
  protected:
    void SetUp() override
    {
        EventDialogTest::SetUp();
        writeTreasureProject();
        CommonUtil::updateLastTimes();
        // The default answer is an accepted claim with an empty body. A test that needs a refusal
        // registers another reply for the same path after this.
        server.on(PATH, pomuserver::Reply("{}"));
    }
    /// Event "ev1" (points in its kind-4 record, sub id 2) whose stage 1001 (number 7) holds the boxes.
    void trail(const std::vector<Box>& boxes, int points, int64_t start, int reOpen = 0,
               const std::vector<std::pair<int, int>>& received = {})
    {
        // All rows share sub id 2 and the stage as box id and differ by index, so a received
        // reward is written as {STAGE, index} and a claim is sent as {2, STAGE, index}.
        std::vector<std::string> rows;
        for (const Box& b : boxes)
            rows.push_back(rewardRow("ev1", 2, STAGE, b.index, b.need, b.commodity, b.amount));
        loadMaster("{" + table("MastEventReward", rows) + "," +
                   table("MastEventStage", {R"({"eventStageId":1001,"stageNumber":7,"mapId":101})"}) + "}");
        // The end lies ten days ahead in every trail, so the event is still running by its own
        // dates; a test that wants an ended event gets it from the server's result code.
        loadEvents({{"ev1", 4, 2, start, NOW + 10 * DAY_MS, points, 0, reOpen, received, ""}});
    }
    static int timeShown(EventTreasureBoxDialog* dialog)
    {
        // Returns -1 when the number cell is not there, which keeps a missing cell apart from a
        // real 0, the value expected once the time has run out.
        auto* cell = find<NumberSpriteCell>(nested(dialog->getMainPlayer(), "num_time_treasure"));
        return cell ? cell->getTargetNumber() : -1;
    }
    // Stores a result for the stage with the given stars. Exactly 3 unlocks the treasure: the
    // state cases expect 0 and 4 alike to leave it locked.
    static void cleared(int stars) { EventStageInfo::getInstance()->addPlayerStageData(STAGE, 5000, stars, 0); }
    EventTreasureBoxDialog* openTrail() { return open(EventTreasureBoxDialog::createWithTreasureId("ev1", STAGE)); }
    static void tapTreasure(EventTreasureBoxDialog* dialog) { tap(dialog->getTreasurePlayer(), "button_dummy_treasure"); }
    /// Each box the trail shows as "index:animation".
    static std::vector<std::string> boxes(EventTreasureBoxDialog* dialog)
    {
        std::vector<std::string> out;
        // A frame passes first, so the cells are read after the list has had an update since the
        // last action.
        et::stepFrames(1);
        const auto& list = EventTreasureBoxDialog::getBoxes();
        for (size_t i = 0; i < list.size(); ++i) {
            AnimationPlayer* cell = dialog->getDataSourcePlayer(static_cast<ssize_t>(i));
            // A box without a cell at this moment is left out, so the result can be shorter than
            // the list of boxes.
            if (!cell)
                continue;
            const std::string anime = cell->getPlayAnimeName();
            // Cuts the pack name: "set_treasure_inside/set_1_ready" becomes "set_1_ready". Without
            // a slash, find gives npos, adding 1 wraps to 0, and the whole name is kept.
            out.push_back(std::to_string(list[i]->getIndex()) + ":" + anime.substr(anime.find('/') + 1));
        }
        return out;
    }

    // Pins the local zone to UTC, so the expected times do not depend on the machine that runs the
    // tests. The dialog's day still ends by UTC+9, as the time test works out.
    pomutest::LocalTimeZone zone{"UTC0"};
};

TEST_F(EventTreasureBoxDialogTest, AReadyBoxOpensThroughTheEventRewardClaimAndTheTrailMovesOnByOne)
{
    // A start two days ago makes today day 3, so no box is held back by its day. The 500 points
    // cover needs of 100 and 200 but not 900, which gives two claims and then a shortage.
    trail({{1, 100}, {2, 200}, {3, 900}}, 500, NOW - 2 * DAY_MS);
    cleared(3);
    me()->setCoin(0);
    EventTreasureBoxDialog* dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(EventTreasureBoxDialog::getDayNumber(), 3);
    EXPECT_EQ(EventTreasureBoxDialog::getCurrentIndex(), 1);
    EXPECT_EQ(dialog->getShownState(), EventTreasureBoxDialog::STATE_READY);
    // Box 3 shows as ready although its 900 points are out of reach: the trail's animation follows
    // the day, while the points only affect the state of the treasure itself.
    EXPECT_EQ(boxes(dialog), (std::vector<std::string>{"0:txt_start", "1:set_1_ready", "2:set_2_ready",
                                                       "3:set_2_ready"}));
    EXPECT_TRUE(visible(dialog->getMainPlayer(), "ui_txt_event_treasure_tap"));
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "systemfont"));

    // The capture has to exist before the tap, since the event is sent while the claim is handled.
    et::CustomEventCapture points({EventName::EVENT_UPDATE_EVENT_POINT});
    tapTreasure(dialog);
    RewardGetDialog* got = waitFor<RewardGetDialog>(dialog, "the reward");
    ASSERT_NE(got, nullptr);
    // The target reads as sub id, box id and index, so this is box 1 of the stage.
    EXPECT_EQ(targetsSent(PATH), (std::vector<std::vector<int>>{{2, STAGE, 1}}));
    EXPECT_EQ(lastBody(PATH)["eventId"].GetString(), std::string("ev1"));
    EXPECT_EQ(points.count(EventName::EVENT_UPDATE_EVENT_POINT), 1);
    EXPECT_EQ(me()->getCoin(), 100);
    pomutest::answerDialog(got, E_RESULT_OK);
    // Closing the reward notice starts the move to the next box. Taps are taken again only when
    // that is over, so the new index and state are read after this wait.
    ASSERT_TRUE(pomutest::stepUntil([dialog] { return dialog->isTapable(); }, "the next box in place"));
    EXPECT_EQ(EventTreasureBoxDialog::getCurrentIndex(), 2);
    EXPECT_EQ(dialog->getShownState(), EventTreasureBoxDialog::STATE_READY);
    EXPECT_EQ(boxes(dialog), (std::vector<std::string>{"0:txt_start", "1:set_2_opened", "2:set_1_ready",
                                                       "3:set_2_ready"}));

    // The next box wants more points than held: its state says so and a tap does nothing.
    tapTreasure(dialog);
    ASSERT_NE(waitFor<RewardGetDialog>(dialog, "the second reward"), nullptr);
    pomutest::answerDialog(pomutest::openDialogIn<RewardGetDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(pomutest::stepUntil([dialog] { return dialog->isTapable(); }, "the third box in place"));
    EXPECT_EQ(dialog->getShownState(), EventTreasureBoxDialog::STATE_SHORT);
    EXPECT_TRUE(visible(dialog->getMainPlayer(), "ui_txt_event_treasure_short"));
    // In the short state the tap must not reach the server. The frames give a wrong request time
    // to appear, and the count of 2 covers the two claims made earlier in this test.
    tapTreasure(dialog);
    et::stepFrames(10);
    EXPECT_EQ(server.requestCount(PATH), 2u);
}

TEST_F(EventTreasureBoxDialogTest, TheStateOfTheTreasureFollowsStageDayPointsAndReceivedBoxesAndOnlyReadyTakesATap)
{
    // One situation of the treasure and what the dialog has to show for it.
    struct Case
    {
        const char* what;
        int stars;
        int64_t start;
        int reOpen;
        int points;
        std::vector<std::pair<int, int>> received;
        int state;
        // The index of the box whose turn it is, or 999 when no box is left to receive.
        int current;
        const char* hint;
    };
    // None of these cases is ready. In the third, the event began an hour ago, so it is day 1; box
    // 1 is received and box 2 needs day 2, hence "tomorrow" even with enough points. In the
    // fourth, 50 points are below the 100 of box 1.
    const Case cases[] = {
        {"stage not cleared", 0, NOW - 2 * DAY_MS, 0, 500, {}, EventTreasureBoxDialog::STATE_LOCKED, 1, "systemfont"},
        {"four stars are not the three the treasure asks for", 4, NOW - 2 * DAY_MS, 0, 500, {},
         EventTreasureBoxDialog::STATE_LOCKED, 1, "systemfont"},
        {"today's box received, the next opens tomorrow", 3, NOW - HOUR_MS, 0, 500, {{STAGE, 1}},
         EventTreasureBoxDialog::STATE_TOMORROW, 2, "ui_txt_event_treasure_tomorrow"},
        {"points short", 3, NOW - 2 * DAY_MS, 0, 50, {}, EventTreasureBoxDialog::STATE_SHORT, 1,
         "ui_txt_event_treasure_short"},
        {"every box received", 3, NOW - 2 * DAY_MS, 0, 500, {{STAGE, 1}, {STAGE, 2}},
         EventTreasureBoxDialog::STATE_END, 999, "ui_txt_event_treasure_end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trail({{1, 100}, {2, 200}}, c.points, c.start, c.reOpen, c.received);
        cleared(c.stars);
        EventTreasureBoxDialog* dialog = openTrail();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getShownState(), c.state);
        EXPECT_EQ(EventTreasureBoxDialog::getCurrentIndex(), c.current);
        EXPECT_TRUE(visible(dialog->getMainPlayer(), c.hint));
        tapTreasure(dialog);
        et::stepFrames(10);
        // The count runs over the whole loop, so 0 here also confirms that no earlier case sent a
        // claim.
        EXPECT_EQ(server.requestCount(PATH), 0u);
        EXPECT_TRUE(dialog->isTapable());
        // Each case closes its dialog before the next trail is loaded, because the boxes and the
        // current index are shared by the whole dialog class.
        pomutest::answerDialog(dialog, E_RESULT_OK);
    }
}

TEST_F(EventTreasureBoxDialogTest, OnTheFirstDayOnlyTheFirstBoxIsReachableAndAReopenedEventReachesThemAll)
{
    trail({{1, 100}, {2, 200}, {3, 300}}, 500, NOW - HOUR_MS);
    cleared(3);
    EventTreasureBoxDialog* dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(EventTreasureBoxDialog::getDayNumber(), 1);
    // The 500 points would cover all three boxes, so it is the day alone that locks boxes 2 and 3.
    EXPECT_EQ(boxes(dialog), (std::vector<std::string>{"0:txt_start", "1:set_1_ready", "2:set_2_locked",
                                                       "3:set_2_locked"}));
    pomutest::answerDialog(dialog, E_RESULT_OK);

    // The same event with the reopen value set to 1. The stage's three stars are still stored from
    // above, so cleared() is not called again.
    trail({{1, 100}, {2, 200}, {3, 300}}, 500, NOW - HOUR_MS, 1);
    dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    // A reopened event reports day 99 instead of counting from its start, which puts every box of
    // this trail within reach.
    EXPECT_EQ(EventTreasureBoxDialog::getDayNumber(), 99);
    EXPECT_EQ(boxes(dialog), (std::vector<std::string>{"0:txt_start", "1:set_1_ready", "2:set_2_ready",
                                                       "3:set_2_ready"}));
}

TEST_F(EventTreasureBoxDialogTest, TheTimeLeftOfTheDayShowsFromTheStartAndOnEveryFiveSecondTick)
{
    // Box 1 is received on day 1, so the dialog waits for tomorrow, the state in which the
    // countdown matters.
    trail({{1, 100}, {2, 200}}, 500, NOW - HOUR_MS, 0, {{STAGE, 1}});
    cleared(3);
    EventTreasureBoxDialog* dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getShownState(), EventTreasureBoxDialog::STATE_TOMORROW);
    // 22:13:20 UTC is 07:13:20 the next day in UTC+9: 16:46:39 to the day's end.
    EXPECT_EQ(timeShown(dialog), 164639);
    // The number packs hours, minutes and seconds as decimal digits, so 16:46:39 is 164639. One
    // minute later it is 16:45:39, or 164539, not 164639 less 60.
    GameManager::setDeviceClock([] { return NOW + 60'000; });
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    EXPECT_EQ(timeShown(dialog), 164539);
    // A full day on, the clock shows the same time of day. Expecting 0 rather than 16:46:39 means
    // the count runs to the end of the day already shown and does not start over for the next one.
    GameManager::setDeviceClock([] { return NOW + DAY_MS; });
    EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
    EXPECT_EQ(timeShown(dialog), 0) << "never below 0";
}

TEST_F(EventTreasureBoxDialogTest, CancellingTheUnlimitedCloverQuestionOpensNothingAndAnEndedEventMarksNothing)
{
    // Commodity 110 is the unlimited clover, for which the dialog asks before it claims. The coin
    // boxes of the other tests are claimed without a question.
    trail({{1, 100, 110, 1}}, 500, NOW - HOUR_MS);
    cleared(3);
    EventTreasureBoxDialog* dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    tapTreasure(dialog);
    GiftGetCloverEndlessAskDialog* ask = waitFor<GiftGetCloverEndlessAskDialog>(dialog, "the question");
    ASSERT_NE(ask, nullptr);
    // A refusal must leave things as they were before the tap: no request sent, the treasure still
    // ready and open to another tap.
    pomutest::answerDialog(ask, E_RESULT_CANCEL);
    EXPECT_TRUE(dialog->isTapable());
    EXPECT_EQ(server.requestCount(PATH), 0u);
    EXPECT_EQ(dialog->getShownState(), EventTreasureBoxDialog::STATE_READY);

    // Replaces the accepting reply from SetUp. Result code 10902 makes the dialog show the
    // event-end notice instead of a reward.
    server.on(PATH, pomuserver::Reply("{}", 10902));
    tapTreasure(dialog);
    ask = waitFor<GiftGetCloverEndlessAskDialog>(dialog, "the question again");
    ASSERT_NE(ask, nullptr);
    pomutest::answerDialog(ask, E_RESULT_OK);
    ASSERT_NE(waitFor<EventEndDialog>(dialog, "the event-end notice"), nullptr);
    // Position 0 of the list is the start cell, so position 1 is box 1. Both the dialog's copy and
    // the event record must still count it as not received.
    EXPECT_EQ(EventTreasureBoxDialog::getBoxes()[1]->getReceivedReward(), 0);
    EXPECT_FALSE(EventInfo::getInstance()->isAlreadyRewardItem("ev1", 2, STAGE, 1));
    EXPECT_EQ(dialog->getShownState(), EventTreasureBoxDialog::STATE_READY);
}

TEST_F(EventTreasureBoxDialogTest, TheTrailCentresTheCurrentBoxButNeverMovesPastItsStart)
{
    std::vector<Box> many;
    for (int day = 1; day <= 6; ++day)
        many.push_back({day, 10});
    std::vector<std::pair<int, int>> received;
    for (int day = 1; day <= 4; ++day)
        received.emplace_back(STAGE, day);
    // Six boxes at 10 points each, with 1 to 4 received and the start ten days back, so neither
    // day nor points hold anything up and box 5 is current.
    trail(many, 500, NOW - 10 * DAY_MS, 0, received);
    cleared(3);
    EventTreasureBoxDialog* dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(EventTreasureBoxDialog::getCurrentIndex(), 5);
    // Box 5 starts after the start cell and four boxes: 265 + 4 x 220; its middle at 375.
    EXPECT_FLOAT_EQ(dialog->getList()->getContentOffset().x, 375 - (265 + 4 * 220 + 110));
    pomutest::answerDialog(dialog, E_RESULT_OK);

    trail(many, 500, NOW - 10 * DAY_MS);
    dialog = openTrail();
    ASSERT_NE(dialog, nullptr);
    // With nothing received, box 1 is current and its middle is at 265 + 110 = 375, already the
    // centre, so the trail stays at its start.
    EXPECT_FLOAT_EQ(dialog->getList()->getContentOffset().x, 0) << "the first box is near the start";
}

} // namespace
} // namespace dialogtest
