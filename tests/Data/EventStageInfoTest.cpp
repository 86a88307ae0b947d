// The event map's stages: which stages are open by their areas' starts and opening delays, layouts read from
// the event tables that answer as the normal stages' do, and my progress on the event map.

#include "DataTestBase.h"
#include "EventReplies.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/MapInfo.h"
#include "Data/StageInfo.h"
#include "Master/EventStageMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageAdjustMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"

#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using datatest::DAY_MS;
using datatest::eventElement;
using datatest::eventList;
using datatest::HOUR_MS;

// Area 3 opens with sub-event 1 of "ev", area 4 with sub-event 2. Stages 1001 to 1003 lie on map 3, the last
// opening a day after the event; 1010 lies on map 4.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastEventAreaOpen":[{"eventId":"ev","eventSubId":1,"index":"a","mapId":3},
                       {"eventId":"ev","eventSubId":2,"index":"b","mapId":4}],
  "MastEventStage":[
    {"eventStageId":1001,"stageNumber":1,"mapId":3,"boardId":7,"pomuTypeCount":4,"moveCount":20,"starScore1":100,
     "itemHandbell":1,"itemXylophone":0,"openDelayDay":0,"openDelayHour":0},
    {"eventStageId":1002,"stageNumber":2,"mapId":3,"openDelayDay":0,"openDelayHour":0},
    {"eventStageId":1003,"stageNumber":3,"mapId":3,"openDelayDay":1,"openDelayHour":0},
    {"eventStageId":1003,"stageNumber":99,"mapId":9},
    {"eventStageId":1010,"stageNumber":1,"mapId":4}],
  "MastEventStageAdjust":[{"eventStageId":1001,"adjAddPomuKind":1},{"eventStageId":1001,"adjAddPomuKind":2}],
  "MastEventStageMission":[{"eventStageId":1001,"eventStageMissionId":5,"gimmickId":1,"pomuId":2,"count":30,"phase":1},
                           {"eventStageId":1001,"eventStageMissionId":6,"gimmickId":99999,"count":1,"phase":1}]
}})";

// The same layout for a normal stage and an event stage: only the stage id's key differs.
std::string layout(const char* prefix, const char* idKey)
{
    // Ends in a comma because it goes in front of a row's other members; with the caller's key,
    // the five set rows, both walls, the add-gimmick row and the rule change all belong to stage
    // 1001.
    const std::string id = "\"" + std::string(idKey) + "\":1001,";
    // Phase 1 and phase 2 rows stand side by side so that a getter that mixes them up is noticed:
    // wall 41 and the second row at index 1,1 belong to phase 2. The row of gimmick 220 carries 31
    // as its value, which the gimmick id list must pick up, and pomuIndex 999 lies far above the
    // other positions 0, 1 and 3.
    return R"({"masterData":{")" + std::string(prefix) + R"(Set":[
        {)" +
           id +
           R"("gimmickId":1,"pomuIndex":0,"value":0,"initialLeftIndex":1,"initialRightIndex":1,"phase":1},
        {)" +
           id + R"("gimmickId":1,"pomuIndex":999,"initialLeftIndex":2,"initialRightIndex":1,"phase":1},
        {)" +
           id + R"("gimmickId":0,"pomuIndex":0,"initialLeftIndex":3,"initialRightIndex":1,"phase":1},
        {)" +
           id +
           R"("gimmickId":220,"pomuIndex":3,"value":31,"initialLeftIndex":4,"initialRightIndex":1,"phase":1},
        {)" +
           id + R"("gimmickId":1,"pomuIndex":1,"initialLeftIndex":1,"initialRightIndex":1,"phase":2}],
      ")" + prefix +
           R"(SetWall":[{)" + id + R"("gimmickId":40,"initialLeftIndex1":1,"phase":1},
                                   {)" +
           id + R"("gimmickId":41,"phase":2}],
      ")" + prefix +
           R"(AddGimmick":[{)" + id + R"("gimmickId":60,"pomuIndex":0,"addWeight":5,"phase":1}],
      ")" + prefix +
           R"(RuleChange":[{)" + id + R"("leftIndex":2,"rightIndex":1,"ruleChangeType":1,"ruleChangeId":1}]
    }})";
}

// Makes rows of two holders comparable: they are different objects, so their pointers would never
// be equal, while their texts are. The order of the rows counts too, since vectors are compared
// element by element. A null row is not allowed.
template <class Row> std::vector<std::string> texts(const std::vector<const Row*>& rows)
{
    std::vector<std::string> lines;
    for (const Row* row : rows)
        lines.push_back(row->toString());
    return lines;
}

// Keeps the order of the list, so an expectation such as 1001, 1002 checks the sorting as well as
// the selection.
std::vector<int> stageIds(const std::vector<const StageMast*>& rows)
{
    std::vector<int> ids;
    for (const StageMast* row : rows)
        ids.push_back(row->stageId);
    return ids;
}

// Gives the tests of this holder a loaded master with no event records and no stage layouts; a
// test adds those it needs through the two helpers. The clock nowMs and the parsed master come
// from the base class.
class EventStageInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        // A fatal failure here makes the test framework skip the test body, so no test runs with
        // stages still null.
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        stages = EventStageInfo::getInstance();
    }

    /// Area 3's sub-event started an hour ago; area 4's starts now.
    void records(int reOpenFlag, int64_t start)
    {
        // Sub-event 2 always starts at nowMs, which keeps area 4 closed by the strict comparison
        // with the clock. Both ends are reckoned from nowMs and not from start, so a test that
        // moves the clock stays inside the event. The flag is passed as an extra member, which
        // stops eventElement from adding its own reOpenFlag of 0. The helper must return void, as
        // ASSERT_TRUE leaves it with a plain return.
        rapidjson::Document document;
        parse(document, eventList({eventElement("ev", 1, 1, start, nowMs + 10 * DAY_MS,
                                                ",\"reOpenFlag\":" + std::to_string(reOpenFlag)),
                                   eventElement("ev", 2, 2, nowMs, nowMs + 10 * DAY_MS)}));
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(document));
    }

    // The flag chooses whether the rows go to the event tables or to the normal ones; the key
    // names inside the JSON have to match it. Repeated calls append.
    void stageMaster(const std::string& json, bool isEvent)
    {
        rapidjson::Document document;
        parse(document, json);
        GameManager::getInstance()->setStageMaster(document, isEvent);
    }

    // Borrowed from the game manager, which owns the holder: the pointer must not be used after
    // deleteGameManager.
    EventStageInfo* stages = nullptr;
};

TEST_F(EventStageInfoTest, StagesOpenByTheirAreasStartAndDelay)
{
    // The records have to be in place before applyValidEventId, which takes the open stages from
    // them; each later change of records is followed by another call for the same reason.
    records(0, nowMs - HOUR_MS);
    stages->applyValidEventId("ev");
    // 1003 waits a day; area 4 starts exactly now, which is not yet before now.
    EXPECT_EQ(stageIds(stages->getStageMastList(3)), (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(stages->getStageMastList(4).empty());
    EXPECT_TRUE(stages->getInvalidEventStage());
    EXPECT_FALSE(stages->isLastStageAtSameMap(1002)); // some stage is still closed
    // 0 stands before the first stage, so the answer is the first open one. After 1002 the next
    // would be 1003, which is still closed, and the answer is null.
    EXPECT_EQ(stages->getNextStageMast(0)->stageId, 1001);
    EXPECT_EQ(stages->getNextStageMast(1002), nullptr);
    EXPECT_TRUE(stages->isOpenStage("ev", 1001));
    EXPECT_FALSE(stages->isOpenStage("ev", 1003));
    EXPECT_FALSE(stages->isOpenStage("ev", 1999));
    EXPECT_FALSE(stages->isOpenLatterHalfStage("ev"));
    EXPECT_EQ(stages->getEventStageMastList(3).size(),
              3u); // open or not; the repeated id keeps its first row
    EXPECT_EQ(stages->GetEventStageMast(1003)->mapId, 3);

    // The open row carries the event row's fields under the stage id, without a map pouch.
    const StageMast* open = stages->GetStageMast(1001);
    // Read from the left: id 1001, number 1, map 3 and board 7, later 4 kinds and 20 moves, then
    // 100 for starScore1 and a late 1 for itemHandbell. Members that the JSON row leaves out print
    // as 0.
    EXPECT_EQ(open->toString(), "1001,1,3,7,0,4,20,0,0,100,0,0,0,0,0,0,0,1,0,0,0");
    // The row of 1001 sets one item flag, which makes item 1 usable and leaves item 3 out. Stage
    // 1003 is closed and sets no item flag either.
    EXPECT_TRUE(stages->isPuzzleItemUsable(1001, 1));
    EXPECT_FALSE(stages->isPuzzleItemUsable(1001, 3));
    EXPECT_FALSE(stages->isPuzzleItemUsable(1003, 1));

    // A re-opened event opens every stage of its started areas at once.
    records(1, nowMs - HOUR_MS);
    stages->applyValidEventId("ev");
    EXPECT_EQ(stageIds(stages->getStageMastList(3)), (std::vector<int>{1001, 1002, 1003}));
    // False although 1010 is closed too: its area has not started, and the flag speaks of stages
    // held back inside a started area, as 1003 was before.
    EXPECT_FALSE(stages->getInvalidEventStage());
    EXPECT_TRUE(stages->isLastStageAtSameMap(1003));
    EXPECT_FALSE(stages->isLastStageAtSameMap(1002));
    EXPECT_TRUE(stages->isOpenLatterHalfStage("ev"));

    // An event without area rows opens nothing.
    stages->applyValidEventId("other");
    // Applying another event drops the rows taken for the earlier one; they are not added up.
    EXPECT_TRUE(stages->getStageMastList(3).empty());
    EXPECT_FALSE(stages->getInvalidEventStage());
}

TEST_F(EventStageInfoTest, ADelayCountsOnTheUtc9CalendarFromTheEventStart)
{
    // The event starts at 23:30 in UTC+9; a one-day delay opens the stage strictly after 23:30 the next day,
    // not at the day's change.
    const int64_t start = 1'699'972'200'000; // 2023-11-14 23:30 UTC+9
    struct Case
    {
        int64_t now;
        bool open;
    };
    // The first time is midnight in UTC+9, half an hour after the start, and would open the stage
    // if the delay counted changes of date. The next ones close in on start plus 24 hours from
    // both sides, with the exact moment still closed.
    const Case cases[] = {
        {start + 30 * 60'000, false}, // the day changes in UTC+9
        {start + DAY_MS - 1000, false},
        {start + DAY_MS, false}, // exactly the opening time
        {start + DAY_MS + 1000, true},
    };
    for (const Case& c : cases) {
        // The clock must be set first, since the event's end and the start of area 4 are derived
        // from it and the opening is judged against it.
        nowMs = c.now;
        records(0, start);
        stages->applyValidEventId("ev");
        // The row lookup, the direct question and the latter half must agree at the boundary. The
        // printed difference in milliseconds tells which case failed.
        EXPECT_EQ(stages->GetStageMast(1003) != nullptr, c.open) << c.now - start;
        EXPECT_EQ(stages->isOpenStage("ev", 1003), c.open) << c.now - start;
        EXPECT_EQ(stages->isOpenLatterHalfStage("ev"), c.open) << c.now - start;
    }
}

TEST_F(EventStageInfoTest, ProgressAndFlagsFromMyRecords)
{
    records(0, nowMs - HOUR_MS);
    stages->applyValidEventId("ev");
    EXPECT_EQ(stages->getProgressStageId(), 1);
    // The third argument is the star count. 1001 has 2 stars and counts as cleared, while 1003 has
    // a record with 0 stars and does not.
    stages->addPlayerStageData(1001, 500, 2, 0);
    stages->addPlayerStageData(1003, 0, 0, 0);
    // Adding records does not show in the two ids until they are worked out again here: the
    // cleared id becomes 1001 and the progress moves to the next open stage, 1002.
    stages->updateStageId();
    EXPECT_EQ(stages->getClearedStageId(), 1001);
    EXPECT_EQ(stages->getProgressStageId(), 1002);
    EXPECT_TRUE(stages->isUnlockedStage(1002));
    EXPECT_FALSE(stages->isUnlockedStage(1003));
    EXPECT_TRUE(stages->isClearedStage(1001));
    // The two getters differ for a played stage without stars: the record exists, but not as a
    // cleared one.
    EXPECT_EQ(stages->getPlayerClearedStageData(1003), nullptr);
    EXPECT_NE(stages->getPlayerStageData(1003), nullptr);

    // Without an open next stage the progress stays on the cleared one; a cleared stage must be open.
    stages->addPlayerStageData(1002, 500, 3, 0);
    stages->updateStageId();
    EXPECT_EQ(stages->getClearedStageId(), 1002);
    EXPECT_EQ(stages->getProgressStageId(), 1002);
    stages->addPlayerStageData(1003, 900, 4, 0); // updates the record; 1003 is not open
    stages->updateStageId();
    EXPECT_EQ(stages->getClearedStageId(), 1002);
    EXPECT_EQ(stages->getPlayerStageData(1003)->starCount, 4);
    // Resets the two ids and leaves the records alone; the flag checks that follow still rely on
    // the stars collected above.
    stages->clearStageId();
    EXPECT_EQ(stages->getProgressStageId(), 1);
    EXPECT_EQ(stages->getClearedStageId(), 0);

    // Flags count every event stage of the map, open or not.
    EXPECT_FALSE(stages->isFlagCompleted(3)); // 1001 has 2 stars
    stages->addPlayerStageData(1001, 500, 4, 0);
    // The stars are now 4, 3 and 4. Three are enough for the flag, but the 3 of stage 1002 holds
    // back the great flag.
    EXPECT_TRUE(stages->isFlagCompleted(3));
    EXPECT_FALSE(stages->isGreatFlagCompleted(3));
    EXPECT_TRUE(stages->isFlagCompleted(77)); // a map without stages
    // The first argument is the stage id from which the map is counted, and 3 stars are not
    // enough. From 1 the whole map counts and 1002 fails it; from 1003 the only stage left has 4
    // stars; from 1002 the stage itself is included and fails again.
    EXPECT_FALSE(stages->isFlagChallengeMissionAchievement(1, 3));
    EXPECT_TRUE(stages->isFlagChallengeMissionAchievement(1003, 3));
    EXPECT_FALSE(stages->isFlagChallengeMissionAchievement(1002, 3));
    stages->addPlayerStageData(1002, 500, 4, 0);
    EXPECT_TRUE(stages->isFlagChallengeMissionAchievement(1, 3));
}

TEST_F(EventStageInfoTest, TheStageListUpdatesOrAddsMyRecordsAndAMalformedOneChangesNothing)
{
    stages->addPlayerStageData(1001, 100, 1, 0);
    // read is the expected return value; the other two members describe the records after the
    // reply, whether it was taken or refused.
    struct Case
    {
        const char* reply;
        bool read;
        int star1001;
        bool has1002;
    };
    // The cases share one holder and build on each other, so their order matters: the refused
    // replies come while 1001 still has 1 star, and the last one must keep what the fourth stored.
    // A reply without the list counts as read.
    const Case cases[] = {
        {R"({"eventStageList":[{"eventStageId":1001,"score":700,"star":"3"}]})", false, 1, false},
        {R"({"eventStageList":[{"score":700,"star":3}]})", false, 1, false},
        {R"({"eventStageList":{"eventStageId":1001}})", false, 1, false},
        {R"({"eventStageList":[{"eventStageId":1001,"score":700,"star":3},{"eventStageId":1002}]})", true, 3, true},
        {R"({})", true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        rapidjson::Document reply;
        parse(reply, c.reply);
        EXPECT_EQ(stages->setPlayerStageListFromJson(reply), c.read);
        EXPECT_EQ(stages->getPlayerStageData(1001)->starCount, c.star1001);
        EXPECT_EQ(stages->getPlayerStageData(1002) != nullptr, c.has1002);
    }
    EXPECT_EQ(stages->getPlayerStageData(1002)->starCount, 0) << "a missing count is 0";
}

TEST_F(EventStageInfoTest, EventLayoutsAnswerAsANormalStagesLayout)
{
    // The same stage id is loaded on both sides, so the comparisons below also show that neither
    // layout lands in the other's tables.
    stageMaster(layout("MastStage", "stageId"), false);
    stageMaster(layout("MastEventStage", "eventStageId"), true);
    const StageInfo* normal = StageInfo::getInstance();
    // A fatal check, because the next lines dereference the list.
    ASSERT_NE(stages->GetStageSetMast(1001), nullptr);
    EXPECT_EQ(stages->GetStageSetMast(1001)->size(), 5u);
    EXPECT_EQ(normal->GetStageSetMast(1001)->size(), 5u);
    EXPECT_EQ(texts(stages->getStageInitMast(1001)), texts(normal->getStageInitMast(1001)));
    EXPECT_EQ(texts(stages->getStagePomuMast(1001, 1)), texts(normal->getStagePomuMast(1001, 1)));
    EXPECT_EQ(texts(stages->getStagePomuMast(1001, 2)), texts(normal->getStagePomuMast(1001, 2)));
    EXPECT_EQ(texts(stages->getStageSetMastForStart(1001)), texts(normal->getStageSetMastForStart(1001)));
    EXPECT_EQ(texts(stages->getStageSetMast(1001, 1)), texts(normal->getStageSetMast(1001, 1)));
    EXPECT_EQ(texts(stages->getStageSetEmptyMast(1001)), texts(normal->getStageSetEmptyMast(1001)));
    EXPECT_EQ(texts(stages->getStageWallInitMast(1001)), texts(normal->getStageWallInitMast(1001)));
    // Two empty lists would compare equal as well, so the count is checked on its own: wall 40 of
    // phase 1 is there, wall 41 of phase 2 is not.
    EXPECT_EQ(stages->getStageWallInitMast(1001).size(), 1u);
    EXPECT_EQ(stages->getStageRuleChangeMast(1001, 2, 1)->toString(),
              normal->getStageRuleChangeMast(1001, 2, 1)->toString());
    EXPECT_EQ(stages->getStageRuleChangeMast(1001, 1, 1), nullptr);
    // Gathered from several tables: 0, 1 and 220 from the set rows, 31 from the value of the 220
    // row, 40 from the wall and 60 from the added gimmicks. The phase 2 wall 41 is missing.
    EXPECT_EQ(stages->getGimmickIdList(1001), (std::set<int>{0, 1, 31, 40, 60, 220}));
    EXPECT_EQ(stages->GetStageAddGimmickMast(1001)->front()->addWeight, 5);

    // The event missions and adjustment come with the master data under "eventStageId".
    EXPECT_EQ(stages->GetStageAdjustMast(1001)->adjAddPomuKind, 1);
    ASSERT_EQ(stages->GetStageMissionMast(1001)->size(), 2u);
    EXPECT_EQ(stages->GetStageMissionMast(1001)->front()->stageMissionId, 5);
    EXPECT_TRUE(stages->hasBossMission(1001));
    // The highest position comes from the row of gimmick 220; the 999 of another row does not
    // count as one.
    EXPECT_EQ(stages->getMaxPomuIndex(1001), 3);

    // Played on the event map, the rows' positions draw from the play's lotted kinds as a normal stage's do.
    GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::EVENT);
    StageInfo* lottery = StageInfo::getInstance();
    lottery->initPrepareData(1001);
    lottery->setLottedPomuId({5, 3, 8, 1});
    std::vector<int> pieces;
    // A row with the random index has no position to look up and is passed over. What remains is
    // the row at position 0, which gives the first lotted kind, 5; position 3 would give the
    // fourth, 1.
    for (const StageSetMast* row : stages->getStagePomuMast(1001, 1)) {
        if (row->pomuIndex != StageInfo::RANDOM_POMU_INDEX)
            pieces.push_back(lottery->getLottedPomuId(row->pomuIndex));
    }
    EXPECT_EQ(pieces, (std::vector<int>{5}));
    EXPECT_EQ(lottery->getLottedPomuId(3), 1);
}

TEST_F(EventStageInfoTest, LayoutsAreAppendedAndDeletedPerStageApartFromTheNormalOnes)
{
    stageMaster(layout("MastStage", "stageId"), false);
    stageMaster(layout("MastEventStage", "eventStageId"), true);
    stageMaster(layout("MastEventStage", "eventStageId"), true); // not cleared first: every row twice
    EXPECT_EQ(stages->GetStageSetMast(1001)->size(), 10u);
    // A reply without master data leaves the ten rows as they are.
    stageMaster(R"({"other":1})", true);
    EXPECT_EQ(stages->GetStageSetMast(1001)->size(), 10u);

    // Deletes one stage on the event side; the flag protects the normal layout of the same id.
    GameManager::getInstance()->deleteStageMaster(1001, true);
    EXPECT_EQ(stages->GetStageSetMast(1001), nullptr);
    EXPECT_EQ(stages->GetStageSetWallMast(1001), nullptr);
    EXPECT_EQ(stages->GetStageAddGimmickMast(1001), nullptr);
    EXPECT_EQ(stages->GetStageRuleChangeMast(1001), nullptr);
    EXPECT_NE(stages->GetStageMissionMast(1001), nullptr); // the stage's other tables stay
    EXPECT_NE(StageInfo::getInstance()->GetStageSetMast(1001), nullptr);

    // Loaded again because the deletion above left nothing for the next one to remove.
    stageMaster(layout("MastEventStage", "eventStageId"), true);
    // Stage id 0 is not a stage but stands for all of them, within the side the flag names.
    GameManager::getInstance()->deleteStageMaster(0, true);
    EXPECT_EQ(stages->GetStageSetMast(1001), nullptr);
    EXPECT_NE(StageInfo::getInstance()->GetStageSetMast(1001), nullptr);
    GameManager::getInstance()->deleteStageMaster(0, false);
    EXPECT_EQ(StageInfo::getInstance()->GetStageSetMast(1001), nullptr);

    // The next master download empties the event stage tables.
    rapidjson::Document empty;
    parse(empty, R"({"masterVersion":"2","masterData":{}})");
    // Unlike the layouts, which pile up call by call, a master download replaces what was there,
    // and an empty one is still accepted.
    ASSERT_TRUE(GameManager::getInstance()->setMaster(empty));
    EXPECT_EQ(stages->GetEventStageMast(1001), nullptr);
    EXPECT_EQ(stages->GetStageMissionMast(1001), nullptr);
}

TEST_F(EventStageInfoTest, TheGreatFlagOfAnEventStageOpensOnceItsMapHasEveryFlag)
{
    // The re-open flag is needed to open 1003, whose delay would otherwise keep it without a row.
    records(1, nowMs - HOUR_MS);
    stages->applyValidEventId("ev");
    GameManager* manager = GameManager::getInstance();
    manager->getGameData()->setLastMapType(MapInfo::EVENT);
    stages->addPlayerStageData(1001, 1, 3, 0);
    stages->addPlayerStageData(1002, 1, 4, 0);
    stages->addPlayerStageData(1003, 1, 2, 0);
    // Stage 1001 has its 3 stars; it is the 2 stars of 1003, another stage of the map, that hold
    // it back.
    EXPECT_FALSE(manager->isChallengeableGreatFlag(1001));
    stages->addPlayerStageData(1003, 1, 3, 0);
    EXPECT_TRUE(manager->isChallengeableGreatFlag(1001));
    EXPECT_FALSE(manager->isChallengeableGreatFlag(1010)); // not open: no stage row
    // The last map type decides which holder the manager asks, so the same id gives another
    // answer.
    manager->getGameData()->setLastMapType(MapInfo::NORMAL);
    EXPECT_FALSE(manager->isChallengeableGreatFlag(1001)); // no normal stage of that id
}

TEST_F(EventStageInfoTest, TheBoardGameMapAddsEventStagesOneByOne)
{
    // Neither event records nor applyValidEventId are needed on this path: the row is taken by its
    // id, whatever its area's start. An id without an event row is ignored.
    stages->addStageMast(1010);
    stages->addStageMast(1999);
    EXPECT_NE(stages->GetStageMast(1010), nullptr);
    EXPECT_EQ(stages->GetStageMast(1999), nullptr);
    const StageMast* first = stages->GetStageMast(1010);
    stages->addStageMast(1010);
    // Adding a stage twice must not replace its row, so pointers handed out before stay good.
    EXPECT_EQ(stages->GetStageMast(1010), first);
}

TEST_F(EventStageInfoTest, TheGameManagerOwnsTheHolderAndANewManagerAFreshOne)
{
    stages->addPlayerStageData(1001, 1, 1, 0);
    EXPECT_EQ(GameManager::getInstance()->getEventStageInfo(), stages);
    GameManager::deleteGameManager();
    // Asking for the holder builds a new manager. The test looks at the contents and not at the
    // address, since the new object may well get the memory of the old one.
    EventStageInfo* fresh = EventStageInfo::getInstance();
    EXPECT_EQ(fresh->GetEventStageMast(1001), nullptr);
    EXPECT_EQ(fresh->getPlayerStageData(1001), nullptr);
    EXPECT_EQ(fresh->getProgressStageId(), 1);
}

} // namespace
