/*
 * Plays tutorial chains from a small JSON master through TutorialManager and checks what the rest
 * of the program can observe: the current step, the id of the running chain, the end and completed
 * events, and the log requests waiting in HttpInfo's queue. A chain is known by its head row:
 * starting any step in it logs the head's id with recordType 1, advancing follows nextId, and a
 * nextId of 0 ends it with recordType 2. The later tests change what lies beneath a running step:
 * the map type, the master, or the game manager itself. The manager is a shared instance, so the
 * fixture drops any step before and after each test.
 */
#include "Core/TutorialManager.h"

#include "App/GameManager.h"
#include "Core/RapidJsonConfig.h"
#include "Core/UserDefaultKey.h"
#include "App/GameData.h"
#include "Data/CommodityInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/TutorialInfo.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

// Chains: 101 -> 102 -> 103; 70407 -> 70502; 500 (no head); 10301 -> 10305 (trigger 2).
const char* const MASTER = R"({
  "MastTutorial": [
    {"tutorialId": 101, "type": 201, "trigger": 1, "stage": 0, "nextId": 102},
    {"tutorialId": 102, "type": 2, "trigger": 0, "stage": 0, "nextId": 103},
    {"tutorialId": 103, "type": 11, "trigger": 0, "stage": 0, "nextId": 0},
    {"tutorialId": 500, "type": 1, "trigger": 0, "stage": 0, "nextId": 0},
    {"tutorialId": 10301, "type": 201, "trigger": 2, "stage": 3, "nextId": 10305},
    {"tutorialId": 10305, "type": 1, "trigger": 0, "stage": 3, "nextId": 0},
    {"tutorialId": 110101, "type": 201, "trigger": 1, "stage": 0, "nextId": 110102},
    {"tutorialId": 110102, "type": 201, "trigger": 0, "stage": 0, "nextId": 0}
  ],
  "MastCommodity": [
    {"commodityId": 301, "type": 3}, {"commodityId": 302, "type": 3}, {"commodityId": 401, "type": 4}
  ]
})";

// Gives each test an empty user store, a new game manager and the rows of MASTER. Rows do not
// outlive the game manager, so the old one must be deleted before they are loaded.
class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        // Comes after the writable path is set, so that the next use of the store opens it in this
        // test's directory.
        engine::UserDefault::destroyInstance();
        GameManager::deleteGameManager();
        master.Parse(MASTER);
        TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
        CommodityInfo::getInstance()->AddCommodityMastFromJson(master);
        tutorial = TutorialManager::getInstance();
        // Drops a step that may be left from before without firing events or completing anything.
        tutorial->skipTutorial(false);
    }
    void TearDown() override
    {
        tutorial->skipTutorial(false);
        engine::testing::resetEngine();
        engine::UserDefault::destroyInstance();
        GameManager::deleteGameManager();
    }

    // Gives 0 when no step is current; no row in the masters has that id, so the two cases cannot
    // be confused.
    static int currentId()
    {
        const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial();
        return step ? step->tutorialId : 0;
    }
    // Bodies of the queued requests, oldest first. Nothing here empties the queue, so the counts
    // grow through a test until it calls clearRequestQueue.
    static std::vector<std::string> sentLogs()
    {
        std::vector<std::string> bodies;
        for (const auto& request : HttpInfo::getInstance()->getRequestQueue())
            bodies.push_back(request->requestJson);
        return bodies;
    }

    pomutest::TempDir dir;
    // Kept for the whole test because the last one loads commodity rows from it a second time.
    rapidjson::Document master;
    TutorialManager* tutorial = nullptr;
};

// Follows a chain from its middle to its end and checks that the end is reported once, though
// advanceTutorial is called once too often.
TEST_F(TutorialManagerTest, ChainRunsToItsEndAndCompletesOnce)
{
    // Both events go into one list, so the comparison also fixes their order: end first, then
    // completed. It is declared before the listener and so outlives it, which matters as the
    // callbacks hold a reference to it.
    std::vector<std::pair<std::string, int>> events;
    EventManager listener;
    for (const char* name : {EventManager::EVENT_TUTORIAL_END, EventManager::EVENT_TUTORIAL_COMPLETED}) {
        // The name is captured by value because it changes with each turn of the loop. The event's
        // user data points to a Value holding the tutorial id.
        listener.addListener(name, [&events, name](engine::EventCustom* event) {
            events.emplace_back(name, static_cast<engine::Value*>(event->getUserData())->asInt());
        });
    }

    tutorial->startTutorial(102); // a step inside the chain: the head names the tutorial
    EXPECT_EQ(currentId(), 102);
    EXPECT_EQ(tutorial->getRunningTutorialId(), 101);
    EXPECT_TRUE(tutorial->isPlaying(101));
    // The answer goes by the current row: 102 has type 2 and lets the matrix be tapped, while 103,
    // with type 11, lets a pomu be picked.
    EXPECT_TRUE(tutorial->isMatrixTapable());
    ASSERT_EQ(sentLogs().size(), 1u);
    EXPECT_EQ(sentLogs()[0], R"({"tutorialId":101,"recordType":1})");

    tutorial->advanceTutorial();
    EXPECT_EQ(currentId(), 103);
    EXPECT_TRUE(tutorial->isMatrixPomuSelectable());
    EXPECT_TRUE(events.empty());

    // Step 103 has nextId 0, so this call ends the chain; the one after it must add no event and
    // no log.
    tutorial->advanceTutorial();
    tutorial->advanceTutorial(); // nothing current any more
    EXPECT_FALSE(tutorial->isPlaying());
    const std::vector<std::pair<std::string, int>> expected = {{"event_TutorialEnd", 101},
                                                               {"event_TutorialCompleted", 101}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(tutorial->getRunningTutorialId(), 0);
    EXPECT_TRUE(TutorialInfo::getInstance()->isCompletedTutorial(101));
    ASSERT_EQ(sentLogs().size(), 2u);
    EXPECT_EQ(sentLogs()[1], R"({"tutorialId":101,"recordType":2})");
}

TEST_F(TutorialManagerTest, StartWithoutHeadAndSkips)
{
    std::vector<std::pair<std::string, int>> events;
    EventManager listener;
    for (const char* name : {EventManager::EVENT_TUTORIAL_END, EventManager::EVENT_TUTORIAL_COMPLETED}) {
        listener.addListener(name, [&events, name](engine::EventCustom* event) {
            events.emplace_back(name, static_cast<engine::Value*>(event->getUserData())->asInt());
        });
    }
    tutorial->startTutorial(500);
    EXPECT_EQ(currentId(), 500);
    // Row 500 has trigger 0 and no row leads to it. It is shown as the current step, but without a
    // head there is no running id and nothing to log.
    EXPECT_EQ(tutorial->getRunningTutorialId(), 0);
    EXPECT_TRUE(sentLogs().empty());

    tutorial->startTutorial(101);
    // With false the chain is dropped: no event fires and it is not marked completed.
    tutorial->skipTutorial(false);
    EXPECT_FALSE(tutorial->isPlaying());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(101));

    // The unfired end listener of the skipped start is replaced, not doubled.
    tutorial->startTutorial(101);
    // With true a skip on the first step counts as finishing the whole chain, with the same two
    // events as playing it through. Each must appear once although 101 was started twice.
    tutorial->skipTutorial(true);
    const std::vector<std::pair<std::string, int>> expected = {{"event_TutorialEnd", 101},
                                                               {"event_TutorialCompleted", 101}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(TutorialInfo::getInstance()->isCompletedTutorial(101));
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(0));
}

// A chain whose head has trigger 2 is logged by nobody as done: even a skip that asks for
// completion leaves it open.
TEST_F(TutorialManagerTest, TriggerTwoChainIsNeverCompleted)
{
    // Listens for the completed event only, so this test says nothing about the end event.
    engine::testing::CustomEventCapture capture({EventManager::EVENT_TUTORIAL_COMPLETED});
    // An earlier chain left unfinished must not complete this one either.
    tutorial->startTutorial(101);
    tutorial->startTutorial(10301);
    EXPECT_EQ(tutorial->getRunningTutorialId(), 10301);
    // Swaps the current step for the forced one; the running id stays that of the chain started
    // before, as the check after the skip shows.
    tutorial->forcedTutorial();
    EXPECT_EQ(currentId(), TutorialManager::FORCED_TUTORIAL_ID);
    tutorial->skipTutorial(true);
    EXPECT_EQ(capture.records().size(), 0u);
    EXPECT_EQ(tutorial->getRunningTutorialId(), 10301);
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(10301));
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(101));
}

// The argument of isPlayingStageInfoBeforeItem is a position and not an id: 0 stands for commodity
// 301 and 1 for 302. With no tutorial playing, or a position past the end, the answer is false.
TEST_F(TutorialManagerTest, QuestionsAboutTheRunningChain)
{
    EXPECT_FALSE(tutorial->isPlayingStageInfoBeforeItem(0));
    tutorial->startTutorial(110102);
    EXPECT_TRUE(tutorial->isPlayingStageInfoBeforeItem(0));  // commodity 301 taught by 110101
    EXPECT_FALSE(tutorial->isPlayingStageInfoBeforeItem(1)); // 302 belongs to 120101
    EXPECT_FALSE(tutorial->isPlayingStageInfoBeforeItem(7)); // outside the list
    EXPECT_FALSE(tutorial->isPlayingStageInfoAfterItem());
    EXPECT_FALSE(tutorial->isPlayingPomuDetailTutorial());
}

TEST_F(TutorialManagerTest, AutoSkipAndSkipButton)
{
    // Asked before the stored skip-all mark is set, so the true for the same id in the table is
    // owed to that mark.
    EXPECT_FALSE(tutorial->isAutoSkipTutorial(101));
    UserDefaultKey::setTutorialSkipAll();
    struct Case {
        int id;
        bool autoSkip;
        bool skipButton;
    };
    // The two answers are separate: 601 has the button but no automatic skip, and 10306 the
    // reverse. Only 101 and 10305 have rows in MASTER, so for the others the answer rests on the
    // id alone.
    const Case cases[] = {
        {101, true, true},      {201, true, true},      {301, true, true},    {401, false, false},
        {405, false, false},    {601, false, true},     {811, false, false},  {10101, true, true},
        {10305, false, false},  {10306, true, false},   {10308, true, true},  {70203, true, true},
        {70301, false, false},  {80203, false, false},  {90201, true, true},  {200201, true, true},
        {200301, false, false}, {200304, false, true},
    };
    for (const auto& c : cases) {
        // The id is added to the message because a failure in the loop would otherwise not tell
        // which case it was.
        EXPECT_EQ(tutorial->isAutoSkipTutorial(c.id), c.autoSkip) << c.id;
        EXPECT_EQ(tutorial->isVisibleSkipButton(c.id), c.skipButton) << c.id;
    }
}

// Starts a chain, then a lone step over it, and checks which id each event carries when the lone
// step ends.
TEST_F(TutorialManagerTest, AStepOutsideAnyChainLeavesThePendingChainItsOwnEnd)
{
    std::vector<std::pair<std::string, int>> events;
    EventManager listener;
    for (const char* name : {EventManager::EVENT_TUTORIAL_END, EventManager::EVENT_TUTORIAL_COMPLETED}) {
        listener.addListener(name, [&events, name](engine::EventCustom* event) {
            events.emplace_back(name, static_cast<engine::Value*>(event->getUserData())->asInt());
        });
    }
    tutorial->startTutorial(101);
    ASSERT_EQ(sentLogs().size(), 1u);
    // Step 500 has no chain head: nothing is logged and the running id is 0 while it shows.
    tutorial->startTutorial(500);
    EXPECT_EQ(currentId(), 500);
    EXPECT_EQ(tutorial->getRunningTutorialId(), 0);
    EXPECT_EQ(sentLogs().size(), 1u);

    // Its end completes the pending chain under the chain's own id, never id 0.
    tutorial->advanceTutorial();
    // The end event carries the running id, which is 0 for step 500, while the completion carries
    // the id of the chain that was waiting, 101.
    const std::vector<std::pair<std::string, int>> expected = {{"event_TutorialEnd", 0},
                                                               {"event_TutorialCompleted", 101}};
    EXPECT_EQ(events, expected);
    ASSERT_EQ(sentLogs().size(), 2u);
    EXPECT_EQ(sentLogs()[1], R"({"tutorialId":101,"recordType":2})");
    EXPECT_TRUE(TutorialInfo::getInstance()->isCompletedTutorial(101));
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(0));

    // With no chain pending, a step outside any chain ends without a completion.
    events.clear();
    tutorial->startTutorial(500);
    tutorial->advanceTutorial();
    const std::vector<std::pair<std::string, int>> endOnly = {{"event_TutorialEnd", 0}};
    EXPECT_EQ(events, endOnly);
    // Still the two logs of chain 101: the second run of step 500 adds neither a start nor an end.
    EXPECT_EQ(sentLogs().size(), 2u);
}

// On event and board game maps ids are looked up among the event's tutorials, and logs and
// completions go to the event's own request path and records. On the normal map the same ids mean
// normal tutorials again.
TEST_F(TutorialManagerTest, EventAndBoardGameMapsPlayTheEventTutorials)
{
    // The event's chain 5 -> 6 shares no id with the normal tutorials; 101 is only a normal tutorial.
    rapidjson::Document eventMaster;
    eventMaster.Parse(R"({
      "MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"a","mapId":3}],
      "MastEventTutorial":[{"eventId":"ev","eventTutorialId":5,"type":1,"trigger":3,"stage":1,"nextId":6},
                           {"eventId":"ev","eventTutorialId":6,"type":0,"trigger":0,"stage":0,"nextId":0}]})");
    EventInfo* events = EventInfo::getInstance();
    events->AddEventAreaOpenMastFromJson(eventMaster);
    const int64_t now = 1'700'000'000'000;
    GameManager::setDeviceClock([] { return now; });
    // Its destructor takes the pinned clock away even when an ASSERT leaves the test early; later
    // tests would otherwise keep this time.
    struct ClockReset {
        ~ClockReset() { GameManager::setDeviceClock(nullptr); }
    } clockReset;
    // Open from one second before the pinned time to one day after it (86,400,000 ms), so the
    // event is running throughout the test.
    events->addEventData("ev", 1, 1, now - 1000, now + 86'400'000, 0, 0, 0, 0, false, {}, {}, 0, 0);
    EventTutorialInfo* eventTutorials = EventTutorialInfo::getInstance();
    eventTutorials->AddEventTutorialMastFromJson(eventMaster);
    eventTutorials->applyValidEventId("ev");
    GameData* game = GameManager::getInstance()->getGameData();
    game->setLastEventId("ev");

    for (MapInfo::EMapType mapType : {MapInfo::EVENT, MapInfo::SUGOROKU}) {
        SCOPED_TRACE(mapType);
        game->setLastMapType(mapType);
        // Each turn counts its logs from zero. The second turn also shows that a chain completed
        // in the first can be started and logged again.
        HttpInfo::getInstance()->clearRequestQueue();
        tutorial->startTutorial(101); // no such event tutorial
        EXPECT_EQ(currentId(), 0);
        EXPECT_TRUE(sentLogs().empty());

        // Step 6 is inside the chain, so the running id and the log use its head, 5.
        tutorial->startTutorial(6);
        EXPECT_EQ(currentId(), 6);
        EXPECT_EQ(tutorial->getRunningTutorialId(), 5);
        ASSERT_EQ(sentLogs().size(), 1u);
        EXPECT_EQ(HttpInfo::getInstance()->getRequestQueue().front()->path, "/tutorial/setEventTutorialLog");
        EXPECT_EQ(sentLogs()[0], R"({"eventId":"ev","eventTutorialId":5,"recordType":1})");
        tutorial->advanceTutorial();
        EXPECT_FALSE(tutorial->isPlaying());
        ASSERT_EQ(sentLogs().size(), 2u);
        EXPECT_EQ(sentLogs()[1], R"({"eventId":"ev","eventTutorialId":5,"recordType":2})");
        // The completion is kept under the event; the normal tutorials must not see an id 5 as
        // done.
        EXPECT_TRUE(eventTutorials->isCompletedTutorial(5, "ev"));
        EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(5));
    }

    // Back on the normal map the normal tutorials and log serve again.
    game->setLastMapType(MapInfo::NORMAL);
    HttpInfo::getInstance()->clearRequestQueue();
    // Both answers are now the other way round: 6 has no normal row, and 101 starts.
    tutorial->startTutorial(6);
    EXPECT_EQ(currentId(), 0);
    tutorial->startTutorial(101);
    ASSERT_EQ(sentLogs().size(), 1u);
    EXPECT_EQ(HttpInfo::getInstance()->getRequestQueue().front()->path, "/tutorial/setTutorialLog");
}

// The manager must remember the current step by id and look its row up at each question, so that a
// master replaced in the middle of a tutorial takes effect at once and no old row is used.
TEST_F(TutorialManagerTest, TheCurrentStepIsReadFromTheMasterHeldNow)
{
    std::vector<std::pair<std::string, int>> events;
    EventManager listener;
    for (const char* name : {EventManager::EVENT_TUTORIAL_END, EventManager::EVENT_TUTORIAL_COMPLETED}) {
        listener.addListener(name, [&events, name](engine::EventCustom* event) {
            events.emplace_back(name, static_cast<engine::Value*>(event->getUserData())->asInt());
        });
    }
    GameManager* manager = GameManager::getInstance();
    // Wraps tutorial rows in a reply shaped as setMaster takes it. The rows given are the whole
    // tutorial table, so any step left out is gone from the new master.
    const auto setMaster = [manager](const char* tutorials) {
        rapidjson::Document reply;
        reply.Parse(
            (std::string(R"({"masterVersion":"2","masterData":{"MastTutorial":[)") + tutorials + "]}}")
                .c_str());
        ASSERT_TRUE(manager->setMaster(reply));
    };
    // The head row is the same in each master here, so only the row of step 102 varies.
    const char* const HEAD = R"({"tutorialId": 101, "type": 201, "trigger": 1, "stage": 0, "nextId": 102})";
    tutorial->startTutorial(102);
    ASSERT_TRUE(tutorial->isMatrixTapable());

    // The step's row in the new master is a pick that ends the chain.
    setMaster(
        (std::string(HEAD) + R"(,{"tutorialId": 102, "type": 11, "trigger": 0, "stage": 0, "nextId": 0})")
            .c_str());
    // Same step and same running chain, but its type went from 2 to 11, so tapping gives way to
    // picking.
    EXPECT_EQ(currentId(), 102);
    EXPECT_TRUE(tutorial->isPlaying(101));
    EXPECT_FALSE(tutorial->isMatrixTapable());
    EXPECT_TRUE(tutorial->isMatrixPomuSelectable());

    // A master without the step: no tutorial plays, and nothing moves on or ends.
    setMaster(HEAD);
    EXPECT_FALSE(tutorial->isPlaying());
    EXPECT_FALSE(tutorial->isPlaying(101));
    EXPECT_EQ(tutorial->getCurrentTutorial(), nullptr);
    EXPECT_FALSE(tutorial->isMatrixPomuSelectable());
    EXPECT_FALSE(tutorial->isPlayingMyPomuExpandTutorial());
    // Without a row there is no nextId to follow, so advancing does nothing, and even a skip
    // asking for completion fires no event.
    tutorial->advanceTutorial();
    tutorial->skipTutorial(true);
    EXPECT_TRUE(events.empty());
    // The skip dropped the step: a master that has its row again does not bring it back.
    setMaster(
        (std::string(HEAD) + R"(,{"tutorialId": 102, "type": 2, "trigger": 0, "stage": 0, "nextId": 0})")
            .c_str());
    EXPECT_FALSE(tutorial->isPlaying());

    // The chain still ends through the rows of the master held.
    tutorial->startTutorial(101);
    tutorial->advanceTutorial();
    EXPECT_EQ(currentId(), 102);
    // Step 102 now has nextId 0, so the chain ends after two steps and not the three of MASTER.
    tutorial->advanceTutorial();
    const std::vector<std::pair<std::string, int>> expected = {{"event_TutorialEnd", 101},
                                                               {"event_TutorialCompleted", 101}};
    EXPECT_EQ(events, expected);
}

TEST_F(TutorialManagerTest, WithTheGameManagerGoneNoStepIsCurrentAndAskingMakesNoManager)
{
    tutorial->startTutorial(110102);
    // Makes sure the answer is true beforehand, so that the false ones below come from the missing
    // game manager.
    ASSERT_TRUE(tutorial->isPlayingStageInfoBeforeItem(0));
    GameManager::deleteGameManager();
    EXPECT_FALSE(tutorial->isPlaying());
    EXPECT_EQ(tutorial->getCurrentTutorial(), nullptr);
    EXPECT_FALSE(tutorial->isMatrixTapable());
    EXPECT_FALSE(tutorial->isPlayingStageInfoAfterItem());
    // This getter does not create an instance, so null proves that none of the questions above did
    // either.
    EXPECT_EQ(GameManager::getExistingInstance(), nullptr);

    // A new game manager without a master has no row for it either.
    CommodityInfo::getInstance()->AddCommodityMastFromJson(master);
    EXPECT_FALSE(tutorial->isPlaying());
    // Commodity 301 is back at position 0, but the tutorial rows are not, so the step still cannot
    // be current.
    EXPECT_FALSE(tutorial->isPlayingStageInfoBeforeItem(0));
    EXPECT_FALSE(tutorial->isPlayingMyPomuExpandTutorial());
}

} // namespace
