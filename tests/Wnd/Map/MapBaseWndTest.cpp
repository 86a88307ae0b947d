// The map window base driven through the engine against the local game server: the window of every
// create code with its header, footer and badges, the star-count reset, the back key, the footer gate, the
// split-download gate on the scroll view, the gacha footer button and the side-button column.

#include "Wnd/Map/MapBaseWnd.h"

#include "Data/DinnerInfo.h"
#include "Data/GachaInfo.h"
#include "Data/MissionInfo.h"
#include "Dialog/Gift/GiftListDialog.h"
#include "Dialog/Mission/DailyMissionDialog.h"
#include "Data/NoticeInfo.h"
#include "Wnd/Map/MapWndDinner.h"
#include "Wnd/Map/MapWndEvent.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "Wnd/Map/MapWndFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
using maptest::NOW;
using maptest::TestIndoorWnd;
using maptest::TestMapWnd;
namespace et = engine::testing;

constexpr int TUTORIAL_GIFT = 10303;
constexpr int TUTORIAL_GACHA = 70301;

// Opens one window for each code from 0 to 9, one after the other. The badge counts and the
// tutorial log entry are set once before the loop, because they live in singletons and hold for
// all ten windows.
TEST_F(MapWndTest, EveryCreateCodeOpensTheNormalMapWithHeaderFooterAndBadgesAndOnlySomeResetTheStarCount)
{
    NoticeInfo::getInstance()->setBadgeCount(1, 3);
    NoticeInfo::getInstance()->setBadgeCount(2, 1);
    TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_GIFT);
    for (int code = 0; code <= 9; ++code) {
        SCOPED_TRACE(code);
        // Both values are seeded with something other than what the map should leave behind, and
        // again in each pass because the previous window has overwritten them. Without the seed a
        // code that resets nothing could not be told from one that writes 0.
        manager->getGameData()->setLastNumStar(3);
        manager->getGameData()->setLastMapType(MapInfo::EVENT);
        MapWndNormal* map = openWnd(MapWndNormal::createWithCode(static_cast<ECreateCode>(code)));
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->isTapable());
        EXPECT_EQ(manager->getGameData()->getLastMapType(), MapInfo::NORMAL) << "the last map kind is this one";
        // Code 6 is in the list, so the seeded 3 must become 0; code 2 is not, so the 3 must
        // survive the opening.
        const bool resets = code == 0 || code == 1 || code == 6 || code == 8;
        EXPECT_EQ(manager->getGameData()->getLastNumStar(), resets ? 0 : 3);
        ASSERT_NE(map->getHeaderPlayer(), nullptr);
        ASSERT_NE(map->getFooterPlayer(), nullptr);
        AnimationPlayer* footer = map->getFooterPlayer();
        EXPECT_NE(footer->getButton("button_all_foot_gacha_1"), nullptr);
        EXPECT_NE(footer->getButton("button_all_foot_gift_1"), nullptr);
        EXPECT_NE(footer->getButton("button_all_foot_pomu_1"), nullptr);
        EXPECT_TRUE(visible(footer, "badge_new_gift")) << "three gifts after the gift tutorial";
        // This is the 3 stored under badge index 1 above; the invite count checked below is the 1
        // stored under index 2.
        EXPECT_EQ(map->getGiftBadgeCount(), 3);
        EXPECT_TRUE(visible(footer, "badge_new_friend"));
        EXPECT_FALSE(visible(footer, "badge_new_invite")) << "the invite badge only counts";
        EXPECT_EQ(map->getInviteBadgeCount(), 1);
        EXPECT_FALSE(visible(footer, "badge_event_gift"));
        EXPECT_TRUE(visible(footer, "badge_new_pomu")) << "my companion was never shown in the book";
        EXPECT_FALSE(visible(map->getMapPlayer(), "button_rolling_1"));
        EXPECT_EQ(map->getFooterPomus().size(), 1u) << "one companion walks in the footer";
        // The map may be gone once its parent lets go of it, so the fixture's pointer is cleared
        // at once. The frame then lets the scene settle before the next code opens its window.
        map->removeFromParent();
        wnd = nullptr;
        et::stepFrames(1);
    }
}

TEST_F(MapWndTest, EveryMapKindDrawsTheHeaderCountsAndItsPlusButtonsOpenTheirShops)
{
    // A fatal assertion inside a helper only returns from that helper. The wrapper ends this test
    // as well, so the loop does not run on currencies that were not set up.
    ASSERT_NO_FATAL_FAILURE(holdHeaderCurrencies());
    struct Case
    {
        const char* kind;
        // A factory rather than a finished window: each map is created in its own pass, after the
        // previous one has been taken off the scene.
        std::function<MapBaseWnd*()> make;
    };
    const Case cases[] = {
        {"normal", [] { return MapWndNormal::createWithCode(static_cast<ECreateCode>(0)); }},
        {"event", [] { return MapWndEvent::createWithCode(static_cast<ECreateCode>(0)); }},
        {"dinner", [] { return MapWndDinner::createWithCode(static_cast<ECreateCode>(0)); }},
        {"one screen", [] { return TestIndoorWnd::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MapBaseWnd* map = openWnd(c.make());
        ASSERT_NE(map, nullptr);
        ASSERT_NO_FATAL_FAILURE(checkHeader(map));
        map->removeFromParent();
        wnd = nullptr;
        // The header check opens shops, so this loop waits until everything is idle instead of
        // stepping a single frame as the create-code test does. Work still pending from one map
        // would otherwise run into the next case.
        ASSERT_TRUE(stepUntilIdle());
    }
}

// The key is pressed twice to show that a cancelled question leaves the map able to ask again.
// Each round checks that no close code was reported, that the map still hangs in its layer and
// that the director was not asked to end.
TEST_F(MapWndTest, TheBackKeyAsksToQuitAndNeverClosesTheMap)
{
    MapWndNormal* map = openWnd(MapWndNormal::createWithCode(static_cast<ECreateCode>(0)));
    ASSERT_NE(map, nullptr);
    for (int press = 0; press < 2; ++press) {
        et::pressBack();
        et::stepFrames(2);
        CommonDialog* question = message();
        ASSERT_NE(question, nullptr) << "the quit confirmation";
        EXPECT_EQ(question->getMessage(), getLocalizedString("LS_MSG_CONFIRM_END"));
        answer(question, E_RESULT_CANCEL);
        EXPECT_TRUE(closeCodes.empty());
        EXPECT_EQ(map->getParent(), sceneLayer) << "still open";
        EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
    }
}

// Both log entries are in place before the map opens, so the tutorial cannot be the reason that
// the taps do nothing; the disable event is the only gate under test.
TEST_F(MapWndTest, WithTheFooterDisabledItsButtonsDoNothingButTheGachaEventStillLeaves)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_GACHA);
    TutorialInfo::getInstance()->addPlayerTutorialLog(11);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    EventManager::dispatch(EventName::EVENT_FOOTER_BTN_DISABLE);
    EXPECT_FALSE(map->isFooterEnabled());
    // Three frames give a tap time to have an effect. The map staying tappable matters as much as
    // the empty close codes, since a gacha tap that gets through makes the map untappable while it
    // waits for the server.
    for (const char* part : {"button_all_foot_gacha_1", "button_all_foot_pomu_1"}) {
        tap(map->getFooterPlayer(), part);
        et::stepFrames(3);
        EXPECT_TRUE(closeCodes.empty()) << part;
        EXPECT_TRUE(map->isTapable()) << part;
    }
    // The option button belongs to the map player and not to the footer player, yet the same gate
    // holds it back.
    tap(map->getMapPlayer(), "button_all_option_1");
    EXPECT_EQ(map->getOpenDialogCount(), 0) << "no option dialog";

    // The event goes past the footer gate and ends in the same code 255 as a tap on the button.
    EventManager::dispatch(EventName::EVENT_CLOSE_MAP_AND_OPEN_GACHA);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(255)});
    // The count covers the whole test, so exactly one request also proves that the blocked gacha
    // tap above sent none.
    EXPECT_EQ(server.requestCount("/commodity/getGachaLineup"), 1u);
}

// Follows one tap through its whole path: the map locks itself, the tutorial step is sent, the
// line-up is fetched and only then does the window report its close code. Here step 11 is not
// logged beforehand, which is why it is sent.
TEST_F(MapWndTest, TheGachaButtonLogsTheTutorialStepRefetchesTheLineupAndLeavesWith255)
{
    clearFirstSevenStages();
    TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_GACHA);
    // The line-up is marked as fetched right now. A request seen later therefore cannot be
    // explained by an old cache, only by the button forcing a new fetch.
    GachaInfo::getInstance()->setGachaLineupFetchTime(NOW);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    tap(map->getFooterPlayer(), "button_all_foot_gacha_1");
    EXPECT_FALSE(map->isTapable()) << "the map waits for the server";
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(255)});
    // Comparing with a whole vector checks the number of requests too: a second log entry would
    // make it {11, 11} and fail.
    EXPECT_EQ(intsSent("/tutorial/setTutorialLog", "tutorialId"), std::vector<int>{11});
    EXPECT_EQ(intsSent("/tutorial/setTutorialLog", "recordType"), std::vector<int>{2});
    EXPECT_EQ(server.requestCount("/commodity/getGachaLineup"), 1u) << "the cached line-up was fetched again";
    // Only the two paths of interest are collected, so other requests in between do not disturb
    // the comparison. The separate counts above would also pass with the two calls swapped; this
    // list would not.
    std::vector<std::string> order;
    for (const auto& request : server.requests())
        if (request.path == "/tutorial/setTutorialLog" || request.path == "/commodity/getGachaLineup")
            order.push_back(request.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/tutorial/setTutorialLog", "/commodity/getGachaLineup"}));
}

// The scroll view takes touches only when two conditions hold together: the map is tappable and
// the first seven stages are cleared. The test walks through tappable without the stages, tappable
// with them, and untappable with them; only the second enables touches.
TEST_F(MapWndTest, BeforeStageSevenIsClearedTheScrollViewIgnoresTouchesEvenWhileTappable)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getScrollView(), nullptr);
    EXPECT_TRUE(map->isTapable());
    EXPECT_FALSE(map->getScrollView()->isTouchEnabled());
    clearFirstSevenStages();
    // The map was tappable already, but setTapable is called again so that the gate is evaluated
    // with the stages now cleared.
    map->setTapable(true);
    EXPECT_TRUE(map->getScrollView()->isTouchEnabled());
    map->setTapable(false);
    EXPECT_FALSE(map->getScrollView()->isTouchEnabled());
}

// A local z-order ranks a node only among the children of one parent. The destination is therefore
// checked together with the order: one below the header means nothing unless the dialog is added
// to the map player.
TEST_F(MapWndTest, DialogsUnderTheHeaderLieJustBelowIt)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    AnimationPartSprite* header = map->getMapPlayer()->spriteOfPart(MapBaseWnd::HEADER_PART);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(map->getZOrderForOpenShopDialog(), header->getLocalZOrder() - 1);
    EXPECT_EQ(map->getDstForOpenShopDialog(), map->getMapPlayer());
}

// Times are in milliseconds. An EVENT button outlives its end by one day: an end 3,600,000 ms ago
// is within the 86,400,000 ms and stays, an end one day and 1 ms ago is just past it and goes.
// RAINBOW and REAL_GOODS have no such grace and go 1 ms after their end. A start of 0 switches
// expiry off, even with an end ten days back.
TEST_F(MapWndTest, SideButtonsExpireByTheirKindsGraceAndOneWithoutAStartNever)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    const int64_t day = 86'400'000;
    struct Case
    {
        const char* what;
        EventButtonInfo::EVENT_BUTTON_TYPE type;
        int64_t start;
        int64_t end;
        bool stays;
    };
    const Case cases[] = {
        {"no start date", EventButtonInfo::EVENT, 0, NOW - 10 * day, true},
        {"ended an hour ago, a day of grace", EventButtonInfo::EVENT, NOW - day, NOW - 3'600'000, true},
        {"ended over a day ago", EventButtonInfo::EVENT, NOW - 3 * day, NOW - day - 1, false},
        {"rainbow ends at its end", EventButtonInfo::RAINBOW, NOW - day, NOW - 1, false},
        {"real goods end at their end", EventButtonInfo::REAL_GOODS, NOW - day, NOW - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = new EventButtonInfo(c.type, "ev-1", 0, c.start, c.end, nullptr, nullptr);
        map->addTestEventButton(button);
        map->updateEventButton(false);
        // The button may already have been released by the update, so its pointer is only compared
        // with the list entries and never dereferenced. Searching by pointer also keeps the cases
        // apart, because buttons that stayed from earlier cases are still in the same map's list.
        const auto& buttons = map->getEventButtons();
        const bool stays = std::find(buttons.begin(), buttons.end(), button) != buttons.end();
        EXPECT_EQ(stays, c.stays);
    }
}

TEST_F(MapWndTest, TheGiftButtonFetchesTheBoxOpensItUnderTheHeaderAndItsCloseIsAnnounced)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_GIFT);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The capture has to exist before the dialog is closed, as it counts only events dispatched
    // while it is listening.
    et::CustomEventCapture closes({EventName::EVENT_CLOSE_DIALOG_GIFT_BOX});
    tap(map->getFooterPlayer(), "button_all_foot_gift_1");
    EXPECT_FALSE(map->isTapable());
    GiftListDialog* gifts = nullptr;
    // The predicate assigns the dialog pointer as it tests it, so stepping ends on the frame where
    // the dialog appears and the pointer is ready for the checks below.
    ASSERT_TRUE(stepUntil([&] { return (gifts = front<GiftListDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(server.requestCount("/giftbox/getGiftBoxList"), 1u);
    EXPECT_EQ(gifts->getLocalZOrder(), map->getZOrderForOpenShopDialog()) << "under the header";
    // The stored count changes while the dialog is open. The 2 expected after the close can then
    // only come from reading it again at that moment, not from a value taken when the box was
    // opened.
    NoticeInfo::getInstance()->setBadgeCount(1, 2);
    answer(gifts, E_RESULT_OK);
    EXPECT_EQ(map->getGiftBadgeCount(), 2) << "the badge is counted again";
    EXPECT_EQ(closes.count(EventName::EVENT_CLOSE_DIALOG_GIFT_BOX), 1);
    EXPECT_TRUE(map->isTapable());
}

// The progress travels inside an ordinary gift box reply, which shows that the notice does not
// depend on a request of its own. The array case holds one entry not achieved (82) and one
// achieved (83), so the dialog must carry 83 and not simply the first entry.
TEST_F(MapWndTest, ADailyMissionJustAchievedInAServerReplyShowsItsNoticeOnTheMapInEitherForm)
{
    TutorialInfo::getInstance()->addPlayerTutorialLog(TUTORIAL_GIFT);
    struct Case
    {
        const char* what;
        const char* progress;
        // 0 stands for no notice at all.
        int64_t shownSeq;
    };
    const Case cases[] = {
        {"one object, as the protocol gives it",
         R"("dailyMissionProgress":{"dailyMissionLotSeq":81,"dailyMissionId":3,"count":5,"currentCount":5,"isJustAchieved":1})",
         81},
        {"an array of entries",
         R"("dailyMissionProgress":[{"dailyMissionLotSeq":82,"isJustAchieved":0},{"dailyMissionLotSeq":83,"isJustAchieved":1}])",
         83},
        {"the dinner map's object",
         R"("dinnerDailyMissionProgress":{"dailyMissionLotSeq":84,"dailyMissionId":4,"isJustAchieved":1})", 84},
        {"an object not yet achieved", R"("dailyMissionProgress":{"dailyMissionLotSeq":85,"isJustAchieved":0})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fragment is spliced in behind the empty gift list, giving for instance
        // {"giftList":[],"dailyMissionProgress":{...}}. The reply is set anew in each pass, before
        // the tap that requests it.
        server.on("/giftbox/getGiftBoxList", pomuserver::Reply(std::string("{\"giftList\":[],") + c.progress + "}"));
        TestMapWnd* map = openTestMap();
        ASSERT_NE(map, nullptr);
        tap(map->getFooterPlayer(), "button_all_foot_gift_1");
        GiftListDialog* gifts = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (gifts = front<GiftListDialog>(map->getMapPlayer())) != nullptr; }));
        answer(gifts, E_RESULT_OK);
        et::stepFrames(2);
        // The notice is looked up on the map itself, while the gift dialog was found under the map
        // player. It is read only after the gift dialog has been answered and two frames have
        // passed.
        DailyMissionDialog* notice = front<DailyMissionDialog>(map);
        if (c.shownSeq == 0) {
            EXPECT_EQ(notice, nullptr) << "nothing was achieved";
        } else {
            ASSERT_NE(notice, nullptr) << "the daily mission achieved notice";
            EXPECT_EQ(notice->getData().dailyMissionLotSeq, c.shownSeq);
            answer(notice, E_RESULT_OK);
        }
        // The queue belongs to a singleton that outlives the window, so a notice left in it would
        // show up in the next case.
        EXPECT_TRUE(MissionInfo::getInstance()->isNoticeEmpty());
        map->removeFromParent();
        wnd = nullptr;
        et::stepFrames(1);
    }
}

TEST_F(MapWndTest, TheDailyMissionButtonDrawsTheDaysMissionsFirstWhenTheyAreDue)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(visible(map->getMapPlayer(), "button_mission_mission_daily_1")) << "the map kinds show it";
    // The base map keeps this button hidden, so the test shows it by hand to have something to
    // tap.
    map->getMapPlayer()->setPartVisible("button_mission_mission_daily_1", true);
    tap(map->getMapPlayer(), "button_mission_mission_daily_1");
    DailyMissionDialog* daily = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (daily = front<DailyMissionDialog>(map)) != nullptr; }));
    EXPECT_EQ(server.requestCount("/mission/daily/lot"), 1u) << "never drawn: due";
    answer(daily, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
}

TEST_F(MapWndTest, CloseAndOpenForgetsTheEventMapsLastStageAndLeavesWithTheCodeGiven)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    GameData* play = manager->getGameData();
    // Stage 12 is stored for the event map so that there is something to forget; the 0 read at the
    // end would prove nothing otherwise.
    play->setLastStageId(MapInfo::EVENT, 12);
    EventManager::dispatchMapWndCloseAndOpenEvent(402, "ev-7");
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(402)});
    // getLastStageId() takes no map kind, so the last map type is switched to EVENT to read the
    // entry that was seeded above.
    play->setLastMapType(MapInfo::EVENT);
    EXPECT_EQ(play->getLastStageId(), 0);
    EXPECT_EQ(play->getLastEventId(), "ev-7");
}

} // namespace
