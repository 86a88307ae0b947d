// The dialogs around the pack shop through the engine: the bought notice by what the pack holds, the pack
// news with its banner and its three-day hide, and the real-goods address form.

#include "PackShopFixture.h"

#include "Core/EventName.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/ConfigInfo.h"
#include "Data/EventInfo.h"
#include "Data/GiftboxData.h"
#include "Dialog/Shop/PackBoughtDialog.h"
#include "Dialog/Shop/PackNewsDialog.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "Dialog/Shop/RealGoodsAddressDialog.h"
#include "support/DialogAnswer.h"

#include "engine/UserDefault.h"

namespace dialogtest {
namespace {

// Adds just the cleanup of the platform settings to the pack shop fixture. They are a process-wide
// singleton, and the address test writes its hosts there; resetting them in TearDown also covers a
// test that stops at a failed ASSERT.
class PackNoticeDialogsTest : public PackShopTest
{
  protected:
    void TearDown() override
    {
        PlatformSettings::getInstance().reset();
        PackShopTest::TearDown();
    }
};

// A medal decides the layout whatever else the pack holds; without one, rubies without coins take
// the ruby layout, and the remaining cases the normal one. The event follows coins and rubies
// alone, so the medal pack with 10 rubies still plays the ruby gain, and a pack with neither plays
// none.
TEST_F(PackNoticeDialogsTest, TheBoughtNoticeTakesItsLayoutAndEventFromWhatThePackHolds)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> contents;
        PackBoughtDialog::EVariant variant;
        const char* event; // null: none
        bool coinShown;
        bool rubyShown;
    };
    const Case cases[] = {
        {"coins and rubies", {"511:3000:1", "512:50:2"}, PackBoughtDialog::VARIANT_NORMAL,
         EventName::EVENT_PLAY_GET_RUBY_AND_COIN, true, true},
        {"a medal wins over all", {"1501:1:1:7", "502:10:2"}, PackBoughtDialog::VARIANT_MEDAL,
         EventName::EVENT_PLAY_GET_RUBY, false, true},
        {"rubies only", {"502:30:1", "512:20:2"}, PackBoughtDialog::VARIANT_ONLY_RUBY, EventName::EVENT_PLAY_GET_RUBY,
         false, true},
        {"coins only", {"501:800:1"}, PackBoughtDialog::VARIANT_NORMAL, EventName::EVENT_PLAY_GET_COIN, true, false},
        {"items only", {"301:3:1"}, PackBoughtDialog::VARIANT_NORMAL, nullptr, false, false},
    };
    // All three events are counted for each case, so a wrong event or an additional one fails as
    // well as a missing one.
    const std::vector<std::string> names = {EventName::EVENT_PLAY_GET_RUBY, EventName::EVENT_PLAY_GET_COIN,
                                            EventName::EVENT_PLAY_GET_RUBY_AND_COIN};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadPacks({{"CoinPack_x", 9, c.contents}});
        // The recorder is shared by the cases. It is cleared before the notice opens because the
        // gain is expected without any tap.
        events->clear();
        std::vector<int> codes;
        auto* bought = open(PackBoughtDialog::createWithPurchaseId(9), &codes);
        EXPECT_EQ(bought->getVariant(), c.variant);
        // Indexed by the variant, so the order of the names has to follow the enumerator values.
        const char* motions[] = {"dlg_otoku_bought_medal", "dlg_otoku_bought_normal", "dlg_otoku_bought_only_ruby"};
        EXPECT_EQ(bought->getMotionNameValue(), motions[c.variant]);
        for (const std::string& name : names) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined. The comparison binds tighter than the conditional, so the whole condition
            // picks 1 or 0.
            EXPECT_EQ(events->count(name), c.event && name == c.event ? 1 : 0) << name;
        }
        AnimationPlayer* layout = nested(bought->getMainPlayer(), bought->getLayoutName());
        EXPECT_EQ(visible(layout, "num_set_right_num_6digit_1"), c.coinShown);
        EXPECT_EQ(visible(layout, "num_set_right_num_3digit_1"), c.rubyShown);
        if (c.coinShown) {
            EXPECT_EQ(number(layout, "num_set_right_num_6digit_1"), bought->getCoins());
        }
        tap(layout, "button_common_ok_1");
        ASSERT_TRUE(waitClosed(bought));
        EXPECT_EQ(codes, std::vector<int>{0});
    }
}

// The hide is counted in calendar days, not in hours. Closed at 23:59:20 on day D, the news
// returns at 00:00 of day D+3, which is just two days and 40 seconds later. Closing it shortly
// before midnight is what separates this from a plain span of 72 hours.
TEST_F(PackNoticeDialogsTest, ATickedNewsStaysHiddenUntilMidnightThreeDaysLater)
{
    loadPacks({{"CoinPack_news", 4, {"511:100:1"}, true, -1000, 30 * DAY_MS, 0, 1}});
    // NOW is 07:13:20 UTC+9; 16:46:00 later it is 23:59:20.
    const int64_t lateEvening = (16 * 60 + 46) * 60 * 1000LL;
    // 40 seconds after 23:59:20, the start of day D+1. The checks below add whole days to it.
    const int64_t midnight = lateEvening + 40 * 1000;
    struct Case
    {
        const char* name;
        bool tick;
        bool hiddenNextDay;
    };
    const Case cases[] = {{"closed without the box", false, false}, {"closed with the box", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hide is stored under the pack's sale id and outlives the dialog, so a value left
        // from an earlier run would decide the result.
        engine::UserDefault::getInstance()->deleteValueForKey("CoinPack_news");
        clockAt(lateEvening);
        auto* news = open(PackNewsDialog::createWithPackSaleId("CoinPack_news"));
        AnimationPlayer* layout = nested(news->getMainPlayer(), "dlg_otokunews_event");
        EXPECT_FALSE(label(layout, "ui_systemfont_date").empty()) << "the end date";
        if (c.tick)
            tap(layout, "button_common_check_empty_1");
        // Ticking the box stores nothing by itself; the choice is written when the news closes.
        EXPECT_FALSE(PackNewsDialog::isNotDisplay("CoinPack_news")) << "nothing stored while it shows";
        tap(news->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(news));
        clockAt(midnight + DAY_MS);
        EXPECT_EQ(PackNewsDialog::isNotDisplay("CoinPack_news"), c.hiddenNextDay);
        // Three days after the day it was closed on.
        clockAt(midnight + 2 * DAY_MS - 1000);
        EXPECT_EQ(PackNewsDialog::isNotDisplay("CoinPack_news"), c.hiddenNextDay);
        clockAt(midnight + 2 * DAY_MS);
        EXPECT_FALSE(PackNewsDialog::isNotDisplay("CoinPack_news")) << "shown again from 00:00 three days later";
    }
}

// Covers the news opened from its button, then the same sale after its end. The type depends on
// the sale still running: the pack counts as a stage pack first and as an event pack afterwards,
// though its id has not changed.
TEST_F(PackNoticeDialogsTest, TheNewsBannerOpensTheShopAtItsSaleAndAnEndedSaleStillOpens)
{
    loadPacks({{"StagePack_news", 4, {"401:1:1"}, true, -1000, DAY_MS, 0, 1},
               {"CoinPack_other", 5, {"511:100:2"}, true, -1000, 2 * DAY_MS, 0, 1}});
    auto* news = open(PackNewsDialog::createWithPackSaleId("StagePack_news", true));
    EXPECT_EQ(news->getPackType(), PACK_STAGE);
    AnimationPlayer* layout = nested(news->getMainPlayer(), "dlg_otokunews_event");
    EXPECT_FALSE(visible(layout, "button_common_check_1")) << "opened from its button: no check box";
    tap(layout, "button_dummy_news_news_l_1");
    PackPurchaseListDialog* shop = pomutest::openDialogIn<PackPurchaseListDialog>(news);
    ASSERT_NE(shop, nullptr);
    // The shop is opened at the sale of pack 4 but still lists pack 5 as well.
    EXPECT_EQ(PackPurchaseListDialog::getListedPurchaseIds(), (std::vector<int>{4, 5}));
    pomutest::answerDialog(shop, E_RESULT_CANCEL);
    // Closing the shop gives control back to the news rather than closing it too.
    EXPECT_TRUE(news->isTapable());
    pomutest::answerDialog(news, E_RESULT_OK);

    // One millisecond past the end of the first sale; the other one runs a day longer.
    clockAt(DAY_MS + 1);
    news = open(PackNewsDialog::createWithPackSaleId("StagePack_news"));
    ASSERT_NE(news, nullptr) << "a sale that ended meanwhile";
    EXPECT_EQ(news->getPackType(), PACK_EVENT);
    EXPECT_EQ(PackNewsDialog::getPicturePath(news->getPackType(), 4), "") << "no picture of type 5";
    // An ended sale still gets a dialog, but an id that no pack has gives null.
    EXPECT_EQ(PackNewsDialog::createWithPackSaleId("Unknown"), nullptr);
}

// The close button is the same in all cases, yet the code differs: 0 once the address page was
// opened, 1 if it was not. A caller can tell from this code alone whether the player went to the
// form.
TEST_F(PackNoticeDialogsTest, TheAddressPageOpensOnceForTheRunningCampaignAndTheCloseTellsWhetherItDid)
{
    PlatformSettings& settings = PlatformSettings::getInstance();
    settings.realGoodsHost = "https://present.test";
    settings.realGoodsStagingHost = "https://present-staging.test";
    GiftboxData gift;
    gift.set(1, 70, "", 0, 0, 0, "", 0, 0, 0, 9001, 1, NOW, NOW + 7 * DAY_MS, "");
    struct Case
    {
        const char* name;
        bool campaign;
        int serverType;
        int taps;
        std::string page; // empty: none opens
        int code;
    };
    // Put together from the running campaign's id, the player's id and the gift's commodity 9001.
    // Both hosts share it, so the server type changes the front of the address only.
    const std::string query = "/login_present.php?eventId=goods&playerId=me&commodityId=9001";
    const Case cases[] = {
        {"two taps open the page once", true, 0, 2, "https://present.test" + query, 0},
        {"staging", true, 1, 1, "https://present-staging.test" + query, 0},
        {"closed without a tap", true, 0, 0, "https://present.test" + query, 1},
        {"no running campaign: nothing opens", false, 0, 1, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A campaign left from the case before would give the last case a page to open.
        EventInfo::getInstance()->clearEventDataList();
        if (c.campaign)
            addCampaign("goods", 7, true);
        // Set before the form is created: type 1 selects the staging host, 0 the normal one.
        ConfigInfo::getInstance()->addConfigData("SERVER_TYPE", std::to_string(c.serverType));
        std::vector<int> codes;
        auto* form = open(RealGoodsAddressDialog::createWithGiftboxData(&gift), &codes);
        AnimationPlayer* layout = nested(form->getMainPlayer(), RealGoodsAddressDialog::LAYOUT);
        EXPECT_FALSE(label(layout, "ui_systemfont_date").empty()) << "the deadline";
        // The address is known before any tap. In the case without a tap it is filled in although
        // the page never opens.
        EXPECT_EQ(form->getPageUrl(), c.page);
        // In the two-tap case the second tap meets a button that the first has already disabled.
        for (int i = 0; i < c.taps; ++i)
            tap(layout, "button_address_address");
        EXPECT_EQ(form->isAddressOpened(), c.code == 0);
        AnimationPartSprite* address = layout->getButton("button_address_address");
        ASSERT_NE(address, nullptr);
        // With no running campaign the tap opens nothing and the button stays enabled, just as if
        // it had not been tapped.
        EXPECT_EQ(address->isEnabledButton(), c.code != 0) << "spent once the page opened";
        tap(form->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(form));
        EXPECT_EQ(codes, std::vector<int>{c.code});
    }
}

} // namespace
} // namespace dialogtest
