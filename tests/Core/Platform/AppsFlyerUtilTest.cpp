#include "Core/Platform/AppsFlyerUtil.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/Platform/PlatformSettings.h"
#include "Data/CommodityInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Master/PurchaseProductMast.h"
#include "support/platform/RecordingAppsFlyerPlugin.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace et = engine::testing;
using Lines = std::vector<std::string>;

// Settings, master tables and the game manager are singletons, so TearDown clears them; rows or
// codes left behind would change what the next test sees. The engine is reset both before and
// after each test.
class AppsFlyerUtilTest : public ::testing::Test {
protected:
    void SetUp() override { et::resetEngine(); }
    void TearDown() override
    {
        PlatformSettings::getInstance().reset();
        CommodityInfo::getInstance()->clearAllMaster();
        PurchaseProductInfo::getInstance()->clearAllMaster();
        GameManager::deleteGameManager();
        et::resetEngine();
    }

    /// What the plug-in saw since the last look.
    Lines take()
    {
        // A moved-from vector is valid but its content is unspecified, so the clear is what
        // guarantees that the next look starts empty.
        Lines lines = std::move(sdk.calls);
        sdk.calls.clear();
        return lines;
    }

    // Built before SetUp and destroyed after TearDown, so it is there for the whole of each test.
    pomutest::RecordingAppsFlyerPlugin sdk;
};


TEST_F(AppsFlyerUtilTest, InitStartsTheSdkWithTheDeploymentSettingsInOrder)
{
    // The settings have to be filled before init, which passes them on to the plug-in as it runs.
    auto& settings = PlatformSettings::getInstance();
    settings.appsFlyerDevKey = "devkey0123456789abcdef";
    settings.appsFlyerOneLinkTemplateId = "AbCd";
    settings.appsFlyerUninstallSenderId = "123456789012";
    AppsFlyerUtil::init();
    // The whole sequence is compared, so order counts: the key, currency and callbacks are all set
    // before start, and data that arrives on starting finds its receiver.
    EXPECT_EQ(take(), (Lines{"stop(false)", "setDebugLog(false)", "setUninstallSandbox(false)",
                             "setDevKey(devkey0123456789abcdef)", "setCurrencyCode(JPY)",
                             "setInviteOneLinkTemplateId(AbCd)", "setConversionDataCallbacks",
                             "setAppOpenAttributionCallbacks", "setUninstallSenderId(123456789012)", "start"}));
    // Asserted because calling an unset callback would end the test in an error that hides the
    // cause.
    ASSERT_TRUE(sdk.conversionFailure && sdk.appOpenFailure);
    sdk.conversionFailure("no data");
    sdk.appOpenFailure("no data");
    // Lets work that a failure may have queued run first, so the empty record shows that failures
    // send nothing to the plug-in, not even late.
    et::stepFrames(1);
    EXPECT_TRUE(take().empty());
}

TEST_F(AppsFlyerUtilTest, StageEventsFollowTheirMilestones)
{
    struct Case {
        std::function<void()> call;
        Lines expected;
    };
    // A level victory sends its quantity each time and a second event at a milestone: 600 gives
    // two lines, 490 one. The dinner and stage clear events have no general form, so 30 and 60
    // give nothing there. Stage 40 is cleared twice on purpose: the event is sent again, with no
    // memory of the first.
    const Case cases[] = {
        {[] { AppsFlyerUtil::measureLevelVictoryEvent(25); }, {"trackEvent(level_victory,af_quantity=25)"}},
        {[] { AppsFlyerUtil::measureLevelVictoryEvent(600); },
         {"trackEvent(level_victory,af_quantity=600)", "trackEvent(level_600_victory)"}},
        {[] { AppsFlyerUtil::measureLevelVictoryEvent(3); },
         {"trackEvent(level_victory,af_quantity=3)", "trackEvent(level_3_victory)"}},
        {[] { AppsFlyerUtil::measureLevelVictoryEvent(480); },
         {"trackEvent(level_victory,af_quantity=480)", "trackEvent(level_480_victory)"}},
        {[] { AppsFlyerUtil::measureLevelVictoryEvent(490); }, {"trackEvent(level_victory,af_quantity=490)"}},
        {[] { AppsFlyerUtil::measureLevelVictoryEvent(550); }, {"trackEvent(level_victory,af_quantity=550)"}},
        {[] { AppsFlyerUtil::measureDinnerLevelVictoryEvent(30); }, {}},
        {[] { AppsFlyerUtil::measureDinnerLevelVictoryEvent(40); }, {"trackEvent(dinner_40_victory)"}},
        {[] { AppsFlyerUtil::measureStageClearEvent(40); }, {"trackEvent(stage_40_clear)"}},
        {[] { AppsFlyerUtil::measureStageClearEvent(40); }, {"trackEvent(stage_40_clear)"}},
        {[] { AppsFlyerUtil::measureStageClearEvent(60); }, {}},
    };
    for (const auto& c : cases) {
        c.call();
        // Taking the lines inside the loop keeps the cases apart, so each one is compared with its
        // own calls alone.
        EXPECT_EQ(take(), c.expected);
    }
    // Being a milestone is not enough for the stage clear event: 60 passes here, yet
    // measureStageClearEvent(60) above sends nothing. The lists of the two must not be merged.
    for (int stage : {1, 3, 10, 20, 40, 60, 460, 480, 500, 600, 1200})
        EXPECT_TRUE(AppsFlyerUtil::isMilestoneStage(stage)) << stage;
    // Zero is worth its place: it is a multiple of any step, so a test by remainder alone would
    // accept it. 490 and 550 are here too, matching their single line in the cases above.
    for (int stage : {0, 2, 30, 50, 490, 520, 550, 610})
        EXPECT_FALSE(AppsFlyerUtil::isMilestoneStage(stage)) << stage;
}

TEST_F(AppsFlyerUtilTest, SpendingAndPurchasesCarryTheirParameters)
{
    // One document feeds three loaders, each taking its own array. Pack rows refer to products by
    // purchaseId; product 9 has no pack row, which the cases below rely on.
    rapidjson::Document master;
    master.Parse(R"({"MastCommodity":[{"commodityId":201,"price":120},{"commodityId":203,"price":50}],
        "MastPurchaseProduct":[
            {"purchaseId":7,"osType":2,"valid":1,"shopType":11,"displayYen":9800},
            {"purchaseId":8,"osType":2,"valid":1,"shopType":2,"displayYen":480},
            {"purchaseId":9,"osType":2,"valid":1,"shopType":1,"displayYen":120},
            {"purchaseId":12,"osType":2,"valid":1,"shopType":101,"displayYen":610},
            {"purchaseId":13,"osType":2,"valid":1,"shopType":101,"displayYen":610},
            {"purchaseId":14,"osType":2,"valid":1,"shopType":101,"displayYen":610},
            {"purchaseId":15,"osType":2,"valid":1,"shopType":101,"displayYen":610}],
        "MastPackPurchaseProduct":[
            {"packSaleId":"BeginnerPack01","purchaseId":12,"osType":2},
            {"packSaleId":"EventPack_spring","purchaseId":13,"eventId":"ev1","osType":2},
            {"packSaleId":"ScorePack02","purchaseId":14,"osType":2},
            {"packSaleId":"Special","purchaseId":15,"osType":2}]})");
    CommodityInfo::getInstance()->AddCommodityMastFromJson(master);
    PurchaseProductInfo::getInstance()->AddPurchaseProductMastFromJson(master);
    PurchaseProductInfo::getInstance()->AddPackPurchaseProductMastFromJson(master);

    struct Case {
        std::function<void()> call;
        Lines expected;
    };
    // Revenue is the product's displayYen and the event name depends on shopType: 11, 2 and 1 give
    // three different names for a ruby purchase. For packs the sale id decides instead, so
    // BeginnerPack01 and ScorePack02 differ although both products have shopType 101. A known
    // purchase is followed by purchase_all, while an unknown id sends neither line.
    const Case cases[] = {
        {[] { AppsFlyerUtil::measureCommodityEvent(201); }, {"trackEvent(stage_continue,af_quantity=120)"}},
        // A commodity without an event name still reports its price, under the empty name.
        {[] { AppsFlyerUtil::measureCommodityEvent(203); }, {"trackEvent(,af_quantity=50)"}},
        {[] { AppsFlyerUtil::measureCommodityEvent(999); }, {}},
        {[] { AppsFlyerUtil::measureBuyCoinEvent(30); }, {"trackEvent(buy_coin,af_quantity=30)"}},
        {[] { AppsFlyerUtil::measureBuyDiseEvent(200); }, {"trackEvent(buy_dise,af_quantity=200)"}},
        {[] { AppsFlyerUtil::measureBuyRubyEvent(7); },
         {"trackEvent(purchase_sugoikotobuki,af_content_id=7,af_currency=JPY,af_revenue=9800)",
          "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyRubyEvent(8); },
         {"trackEvent(purchase_kotobuki,af_content_id=8,af_currency=JPY,af_revenue=480)", "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyRubyEvent(9); },
         {"trackEvent(purchase,af_content_id=9,af_currency=JPY,af_revenue=120)", "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyRubyEvent(999); }, {}},
        {[] { AppsFlyerUtil::measureBuyPackEvent(12); },
         {"trackEvent(purchase_beginnerpack,af_content_id=12,af_currency=JPY,af_revenue=610)",
          "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyPackEvent(13); },
         {"trackEvent(purchase_eventpack_area,af_content_id=13,af_currency=JPY,af_revenue=610)",
          "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyPackEvent(14); },
         {"trackEvent(purchase_eventpack_score,af_content_id=14,af_currency=JPY,af_revenue=610)",
          "trackEvent(purchase_all)"}},
        // A sale id with no known name, and a product with no pack row, are normal packs.
        {[] { AppsFlyerUtil::measureBuyPackEvent(15); },
         {"trackEvent(purchase_normalpack,af_content_id=15,af_currency=JPY,af_revenue=610)",
          "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyPackEvent(9); },
         {"trackEvent(purchase_normalpack,af_content_id=9,af_currency=JPY,af_revenue=120)",
          "trackEvent(purchase_all)"}},
        {[] { AppsFlyerUtil::measureBuyPackEvent(999); }, {}},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(AppsFlyerUtilTest, PlainEventsAndTheAccountLinkEvent)
{
    AppsFlyerUtil::measureEvent("anything");
    AppsFlyerUtil::measureIntEvent("counted", 4);
    AppsFlyerUtil::measureSpentCreditEvent("spent", 5);
    AppsFlyerUtil::measureSerialGachaEvent();
    AppsFlyerUtil::measureStartGachaEvent();
    AppsFlyerUtil::measureBoxEvent();
    AppsFlyerUtil::measureShareByRecordEvent();
    AppsFlyerUtil::measureShareByStageEvent();
    AppsFlyerUtil::measureShareByScoreEvent();
    AppsFlyerUtil::measureShareByEnergyEvent();
    AppsFlyerUtil::measureWatchVideoEvent();
    AppsFlyerUtil::measurePomuLevelUpEvent();
    AppsFlyerUtil::measurePomuRollingEvent();
    AppsFlyerUtil::measureLoginConnectEvent(); // no player data yet
    // Fourteen calls were made but thirteen lines are expected: the account link event at the end
    // has no player to read a link type from and sends nothing. The credit event reports its
    // amount under af_quantity, the same parameter as the plain counter.
    EXPECT_EQ(take(), (Lines{"trackEvent(anything)", "trackEvent(counted,af_quantity=4)",
                             "trackEvent(spent,af_quantity=5)", "trackEvent(buy_10ren_gacha)",
                             "trackEvent(buy_start_gacha)", "trackEvent(buy_box_gacha)", "trackEvent(share_by_record)",
                             "trackEvent(share_by_stage)", "trackEvent(share_by_score)", "trackEvent(share_by_energy)",
                             "trackEvent(get_energy_by_watch_video_ad)", "trackEvent(chara_levelup)",
                             "trackEvent(chara_roll)"}));

    // Link types 2 and 3 have an event each; 0 and 1 send nothing even though a player now exists.
    const std::pair<int, Lines> links[] = {
        {2, {"trackEvent(login_by_google)"}}, {3, {"trackEvent(login_by_apple)"}}, {0, {}}, {1, {}}};
    for (const auto& [kind, expected] : links) {
        auto me = std::make_unique<PlayerData>();
        me->setAccountLinkType(kind);
        // Ownership of the player passes to the manager, replacing the one from the previous case,
        // so me is null from here on.
        GameManager::getInstance()->setMyPlayerData(std::move(me));
        AppsFlyerUtil::measureLoginConnectEvent();
        EXPECT_EQ(take(), expected) << kind;
    }
}

TEST_F(AppsFlyerUtilTest, InstallDataKeepsInviteOnlyWithItsReferrer)
{
    AppsFlyerUtil::init();
    struct Case {
        engine::ValueMap data;
        const char* eventId;
        const char* friendCode;
        const char* eventCode;
    };
    // The invite needs both the af_app_invites source and a referrer name; then campaign becomes
    // the event id and the referrer the friend code. Without either one, both stay empty even if a
    // campaign is given. The event code does not depend on the source: the last row has none and
    // still delivers it, with the number 42 turned into the text "42".
    const Case cases[] = {
        {{{"media_source", engine::Value("af_app_invites")},
          {"af_referrer_name", engine::Value("FC123")},
          {"campaign", engine::Value("E77")},
          {"af_event_code", engine::Value("spring")}},
         "E77", "FC123", "spring"},
        {{{"media_source", engine::Value("af_app_invites")}, {"campaign", engine::Value("E77")}}, "", "", ""},
        {{{"media_source", engine::Value("organic")},
          {"af_referrer_name", engine::Value("FC123")},
          {"campaign", engine::Value("E77")}},
         "", "", ""},
        {{{"af_event_code", engine::Value(42)}}, "", "", "42"},
    };
    for (const auto& c : cases) {
        // A new manager for each case is needed because codes stay once set: the values of the
        // first row would otherwise make the empty ones of the second fail.
        GameManager::deleteGameManager();
        sdk.conversionSuccess(c.data);
        // The callback's result is read after a frame has run, since the handover to the main
        // thread happens there.
        et::stepFrames(1);
        auto* manager = GameManager::getInstance();
        EXPECT_EQ(manager->getInviteEventId(), c.eventId);
        EXPECT_EQ(manager->getInviteFriendCode(), c.friendCode);
        EXPECT_EQ(manager->getSpecialEventCode(), c.eventCode);
    }
}

TEST_F(AppsFlyerUtilTest, AppOpenLinkWithAnEventCodeReachesTheGameManagerOnTheMainThread)
{
    AppsFlyerUtil::init();
    // The plug-in answers on a thread of its own.
    std::thread plugin([&] {
        // The map is a temporary of this thread and is gone before the frame below runs, so the
        // handler has to keep its own copy of the code.
        sdk.appOpenSuccess({{"af_event_code", engine::Value("summer2024")}, {"link", engine::Value("x")}});
    });
    // The thread has finished before the next check, so the empty code there shows that the result
    // is waiting for a frame, not that the callback had yet to run. Joining also keeps the test
    // from touching the manager while the callback is active.
    plugin.join();
    EXPECT_EQ(GameManager::getInstance()->getSpecialEventCode(), "");
    et::stepFrames(1);
    EXPECT_EQ(GameManager::getInstance()->getSpecialEventCode(), "summer2024");

    // This time the callback runs on the test's own thread, with a link that has no event code;
    // the frame must leave the stored one alone instead of clearing it.
    sdk.appOpenSuccess({{"link", engine::Value("y")}});
    et::stepFrames(1);
    EXPECT_EQ(GameManager::getInstance()->getSpecialEventCode(), "summer2024") << "a link without a code keeps it";
}

} // namespace
