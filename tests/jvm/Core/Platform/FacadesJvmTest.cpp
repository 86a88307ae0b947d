// The analytics, notification, offerwall and video-ad facades against the
// Java stand-ins.
#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/Platform/LocalNotification.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Data/CommodityInfo.h"
#include "Http/HttpInfo.h"
#include "support/LocalTimeZone.h"
#include "support/platform/RecordingTapjoyBackend.h"

#include "JavaLayerFixture.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <rapidjson/document.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using pomutest::ACTIVITY;

// Adds a player with chosen stamina values and a view of the queued error reports to the Java
// fixture, and puts the push settings that the cases switch off back to true.
class FacadesJvmTest : public pomutest::JavaLayerTest {
protected:
    void TearDown() override
    {
        auto* config = ConfigData::getInstance();
        config->setLocalPush(true);
        config->setLocalManner(true);
        config->setRemotePush(true);
        JavaLayerTest::TearDown();
    }

    // Installs a new player record. The clover count and the seconds to the next clover decide the
    // stamina reminder, and the pomu count decides whether there is a thirty-hour reminder.
    static void givePlayer(int clovers, int secondsToNext, int pomuCount)
    {
        auto me = std::make_unique<PlayerData>();
        me->setPlayerId("P1");
        me->setClover(clovers);
        me->setRemainingTimeBeforeRecoveryClover(secondsToNext);
        me->setMyPomuCount(pomuCount);
        GameManager::getInstance()->setMyPlayerData(std::move(me));
    }
    // Collects the bodies of the error reports waiting in the request queue. It copies and removes
    // nothing, so a later call counts the earlier reports too.
    static std::vector<std::string> errorReports()
    {
        std::vector<std::string> bodies;
        for (const auto& data : HttpInfo::getInstance()->getRequestQueue()) {
            if (data->path == "/report/sendErrorReport")
                bodies.push_back(data->requestJson);
        }
        return bodies;
    }
};

TEST_F(FacadesJvmTest, AnalyticsEventsGoToTheAnalyticsClass)
{
    rapidjson::Document master;
    master.Parse(R"({"MastCommodity":[{"commodityId":201,"price":120},{"commodityId":203,"price":50}]})");
    CommodityInfo::getInstance()->AddCommodityMastFromJson(master);
    // Set to false before the table runs, so that the first row shows init() passing on the saved
    // setting and not a fixed true.
    ConfigData::getInstance()->setRemotePush(false);

    auto* firebase = FirebaseManager::getInstance();
    // Each row lists the exact Java call expected, with an empty text for none. Commodity 201 is
    // reported as stage_continue with its price of 120 from the master data above, while 203 is in
    // the master data too but causes no event.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { firebase->init(); }, "setEnableRemotePush(false)"},
        {[&] { firebase->setEnableRemotePush(true); }, "setEnableRemotePush(true)"},
        {[&] { firebase->commodityEvent(201); }, "commodityEvent(stage_continue,120)"},
        {[&] { firebase->commodityEvent(203); }, ""},
        {[&] { firebase->buyCoinEvent(30); }, "buyCoinEvent(30)"},
        {[&] { firebase->levelVictoryEvent(25); }, "levelVictoryEvent(25)"},
        {[&] { firebase->dinnerLevelVictoryEvent(30); }, "dinnerLevelVictoryEvent(30)"},
        {[&] { firebase->serialGachaEvent(); }, "serialGachaEvent()"},
        {[&] { firebase->startGachaEvent(); }, "startGachaEvent()"},
        {[&] { firebase->boxEvent(); }, "boxEvent()"},
        {[&] { firebase->shareByRecordEvent(); }, "shareByRecordEvent()"},
        {[&] { firebase->shareByStageEvent(); }, "shareByStageEvent()"},
        {[&] { firebase->shareByScoreEvent(); }, "shareByScoreEvent()"},
        {[&] { firebase->shareByEnergyEvent(); }, "shareByEnergyEvent()"},
        {[&] { firebase->watchVideoEvent(); }, "watchVideoEvent()"},
        {[&] { firebase->pomuLevelUpEvent(); }, "pomuLevelUpEvent()"},
        {[&] { firebase->inAppMessagingStartUpEvent(); }, "inAppMessagingStartUpEvent()"},
        {[&] { firebase->inAppMessagingStageClearEvent(); }, "inAppMessagingStageClearEvent()"},
        {[&] { firebase->inAppMessagingStageFailedEvent(); }, "inAppMessagingStageFailedEvent()"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(FacadesJvmTest, RemindersAreScheduledAtTheirDelays)
{
    // The stamina delay of 2100 is the 300 seconds to the next clover plus 1800 for the rest; the
    // other one is 30 hours of 3600 seconds, 108000. Each id is cancelled before it is shown
    // again, so a repeated registration replaces the old reminder.
    givePlayer(2, 300, 4);
    ConfigData::getInstance()->setLocalManner(false);
    LocalNotification::registPush();
    EXPECT_EQ(calls(), "cancelLocalNotification(1)\n"
                       "showLocalNotification(LS_MSG_NOTIFICATION_CLOVER_MAX,2100,1)\n"
                       "cancelLocalNotification(3)\n"
                       "showLocalNotification(LS_MSG_NOTIFICATION_POMUKORO30H,108000,3)");

    // With five clovers and no pomu there is nothing to remind of, but both old reminders are
    // still cancelled.
    givePlayer(5, 0, 0);
    LocalNotification::registPush();
    EXPECT_EQ(calls(), "cancelLocalNotification(1)\ncancelLocalNotification(3)");

    // With local push switched off, registPush() does not even cancel. cancelPush() below does so
    // although the switch is still off.
    ConfigData::getInstance()->setLocalPush(false);
    LocalNotification::registPush();
    EXPECT_EQ(calls(), "");

    LocalNotification::cancelPush();
    LocalNotification::requestNotificationPermission();
    EXPECT_EQ(calls(), "cancelLocalNotification(1)\ncancelLocalNotification(3)\nrequestNotificationPermission()");
}

TEST_F(FacadesJvmTest, QuietHoursMoveRemindersAcrossTheDayBoundaryToSevenDeviceTime)
{
    pomutest::LocalTimeZone zone("EST5");
    // 2024-03-05 23:30 device time: stamina full at 00:05, thirty hours at 05:30 two days on.
    GameManager::setDeviceClock([] { return int64_t(1709699400) * 1000; });
    givePlayer(2, 300, 1);
    LocalNotification::registPush();
    // From 23:30, 27000 seconds are seven and a half hours and lead to 07:00 the next morning
    // instead of 00:05. The second delay is 113400 seconds, or 31.5 hours, which moves 05:30 to
    // 07:00 on the same day.
    EXPECT_EQ(calls(), "cancelLocalNotification(1)\n"
                       "showLocalNotification(LS_MSG_NOTIFICATION_CLOVER_MAX,27000,1)\n"
                       "cancelLocalNotification(3)\n"
                       "showLocalNotification(LS_MSG_NOTIFICATION_POMUKORO30H,113400,3)");
}

TEST_F(FacadesJvmTest, VideoAdsCallTheActivityAndInitOnlyOnce)
{
    auto* ads = IronSourceManager::getInstance();
    ads->init(2, "P1");
    // Ignored, other values or not: the expected list holds only the call with 2 and P1.
    ads->init(3, "P2");
    ads->rewardVideoClover();
    // The flag picks the placement, DinnerMap for true and MapRuby for false. The number does not
    // reach Java.
    ads->rewardVideoMap(true, 99);
    ads->rewardVideoMap(false, 99);
    ads->rewardVideoGameStart();
    ads->rewardVideoCloverAll();
    ads->rewardVideoMMapUnlock(true);
    ads->rewardVideoMMapUnlock(false);
    ads->rewardVideoCraftCheer();
    ads->rewardVideoSugoroku();
    ads->interstitialAfterNotice();
    ads->loadInterstitial();
    EXPECT_EQ(calls(), "initIronSource(2,P1)\n"
                       "playIronSourceRewardVideo(Clover)\nplayIronSourceRewardVideo(DinnerMap)\n"
                       "playIronSourceRewardVideo(MapRuby)\nplayIronSourceRewardVideo(Level_Start)\n"
                       "playIronSourceRewardVideo(CloverAll)\nplayIronSourceRewardVideo(DinnerMapUnlock)\n"
                       "playIronSourceRewardVideo(MapUnlock)\nplayIronSourceRewardVideo(Craft_Cheer)\n"
                       "playIronSourceRewardVideo(Sugoroku)\nshowIronSourceInterstitial(After_Notice)\n"
                       "loadIronSourceInterstitial()");
    // This is answered without asking Java, as the exact list at the end of the case shows only
    // the three reward video questions.
    EXPECT_TRUE(ads->isInterstitial("After_Notice"));

    setFlag("isIronSourceRewardVideo:MapRuby", true);
    // For the ordinary map two things must hold, a ready video and this flag. Java is asked even
    // while the flag is off, which is why MapRuby appears twice in the list below.
    ads->setIsMapReward(false);
    EXPECT_FALSE(ads->isRewardVideoMap(false));
    ads->setIsMapReward(true);
    EXPECT_TRUE(ads->isRewardVideoMap(false));
    EXPECT_FALSE(ads->isRewardVideoMap(true)) << "no video ready for the dinner map";
    EXPECT_EQ(calls(), "isIronSourceRewardVideo(MapRuby)\nisIronSourceRewardVideo(MapRuby)\n"
                       "isIronSourceRewardVideo(DinnerMap)");
}

TEST_F(FacadesJvmTest, VideoEntriesPostTheirEventsAndSetTheirFlagsAtOnce)
{
    auto* ads = IronSourceManager::getInstance();
    // Both flags start out false, so that finding them true later can only be the work of the
    // calls fired below.
    ads->setVideoAvailable(false);
    ads->setIsVideoReceiveReward(false);
    EventManager events;
    std::vector<std::string> seen;
    for (const char* name : {IronSourceManager::EVENT_ON_CONTENT_DISMISS, IronSourceManager::EVENT_ON_VIDEO_OPEN}) {
        // The name is captured by copy because it changes with the loop, while the list and the
        // fixture are reached by reference.
        events.addListener(name, [&, name](engine::EventCustom* event) {
            const auto* value = static_cast<engine::Value*>(event->getUserData());
            seen.push_back(std::string(name) + ":" + (value ? value->asString() : "none") +
                           (onMainThread() ? "" : " off main"));
        });
    }

    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoAvailableChanged", true);
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoOpen");
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoReceiveReward");
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoCompleted");
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoShowFailed", std::string("no fill"));
    // The two flags are already set before any frame has run; the events and the error report, in
    // contrast, wait for the main thread.
    EXPECT_TRUE(ads->getVideoAvailable());
    EXPECT_TRUE(ads->getIsVideoReceiveReward());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(errorReports().empty());

    nextFrame();
    // Completion and failure share the dismiss event and differ only in its value, 1 or 0. The
    // availability change and the reward set flags and send neither of these events.
    EXPECT_EQ(seen, (std::vector<std::string>{"event_IronSourceOnVideoOpen:1", "event_IronSourceOnContentDismiss:1",
                                              "event_IronSourceOnContentDismiss:0"}));
    const auto reports = errorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("[IronSourceManager::onVideoError] no fill"), std::string::npos);

    ads->rewardVideoClover();
    EXPECT_FALSE(ads->getIsVideoReceiveReward()) << "a new video starts without the last one's reward";
}

TEST_F(FacadesJvmTest, OfferwallUserIdIsReportedAndRetriedOnceOnFailure)
{
    // Has to exist before init(), which hands its connect listener to the backend; the case then
    // plays the part of the SDK through that listener.
    pomutest::RecordingTapjoyBackend sdk;
    TapjoyIntegration::init("P9");
    ASSERT_NE(sdk.connectListener, nullptr);
    // The SDK answers on a thread of its own.
    std::thread sdkThread([&] { sdk.connectListener->onConnectSuccess(); });
    sdkThread.join();
    // The listener ran on the other thread, but the Java call is made only in the next frame.
    EXPECT_EQ(calls(), "");
    nextFrame();
    EXPECT_EQ(calls(), "setTapjoyUserId(P9)");

    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTapjoyUserId", std::string("user id refused"));
    EXPECT_TRUE(errorReports().empty());
    nextFrame();
    ASSERT_EQ(errorReports().size(), 1u);
    EXPECT_NE(errorReports()[0].find("[TapjoyIntegration::setUserId] user id refused"), std::string::npos);
    // The refusal leads to one report and one further attempt with the same id, both made in the
    // same frame.
    EXPECT_EQ(calls(), "setTapjoyUserId(P9)");

    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTapjoyUserId", std::string("refused again"));
    nextFrame();
    // The count is still 1 because the second refusal adds no report, and the empty record shows
    // that the retrying has ended.
    EXPECT_EQ(errorReports().size(), 1u);
    EXPECT_EQ(calls(), "");
}

// The answer is an error text, so an empty one means there is nothing to report. The frame after
// it must leave both the request queue and the Java record empty.
TEST_F(FacadesJvmTest, AnEmptyUserIdAnswerIsNeitherReportedNorRetried)
{
    pomutest::RecordingTapjoyBackend sdk;
    TapjoyIntegration::init("P9");
    sdk.connectListener->onConnectSuccess();
    nextFrame();
    (void)calls();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTapjoyUserId", std::string(""));
    nextFrame();
    EXPECT_TRUE(errorReports().empty());
    EXPECT_EQ(calls(), "");
}

TEST_F(FacadesJvmTest, TheFirstActivityIsKeptAndHandedToTheOfferwall)
{
    pomutest::RecordingTapjoyBackend sdk;
    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireSetActivity");
    const jobject kept = TapjoyIntegration::getActivity();
    ASSERT_NE(kept, nullptr);
    // The second activity is offered to show that it changes nothing: the stored reference is the
    // same handle as before, and the offerwall received setContext once only.
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireSetActivity");
    EXPECT_EQ(TapjoyIntegration::getActivity(), kept);
    EXPECT_EQ(sdk.calls, std::vector<std::string>{"setContext"});
    EXPECT_EQ(sdk.context, kept);
}

} // namespace
