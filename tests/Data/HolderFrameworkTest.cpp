// The holders' master tables as GameManager::setMaster fills, replaces and trims them.

#include "DataTestBase.h"

#include "Data/BossInfo.h"
#include "Data/GameInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/MapInfo.h"
#include "Data/PomuInfo.h"
#include "Data/StageInfo.h"
#include "Data/TutorialInfo.h"
#include "Master/BossAddGimmickMast.h"
#include "Master/BossMast.h"
#include "Master/MapMast.h"
#include "Master/PomuMast.h"
#include "Master/StageMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"
#include "Master/TitleMast.h"

namespace {

using datatest::DataTestBase;

// A second download: every table holds other rows than the fixture.
const char* const SECOND_MASTER = R"({
  "masterVersion": "20270101-1",
  "masterData": {
    "MastPomu": [{"pomuId": 40, "pomuName": "New"}],
    "MastStage": [{"stageId": 900, "mapId": 9}],
    "MastStageSet": [{"stageId": 900, "gimmickId": 1, "phase": 1}],
    "MastMap": [{"mapId": 9, "mapType": 0}],
    "MastBoss": [{"bossId": 8}],
    "MastTitle": [{"titleId": 77}]
  }
})";

// One stage's layout tables as "/master/getStageMasterData" brings them.
const char* const STAGE_101_LAYOUT = R"({
  "masterData": {
    "MastStageSet": [{"stageId": 101, "gimmickId": 1, "pomuIndex": 1, "phase": 1}],
    "MastStageSetWall": [{"stageId": 101, "gimmickId": 151, "phase": 1}],
    "MastStageAddGimmick": [{"stageId": 101, "gimmickId": 201, "phase": 1}],
    "MastStageRuleChange": [{"stageId": 101, "leftIndex": 4, "rightIndex": 4, "ruleChangeType": 0}]
  }
})";

// Lookups give null for a stage without rows. Counting that as 0 lets a test compare sizes without
// a null check, but it hides the difference between no list and an empty one, so tests that care
// compare with nullptr instead.
std::size_t countOf(const StageInfo::SetList* list)
{
    return list ? list->size() : 0;
}

// Adds nothing to the base. Each test calls loadMaster() itself to get the fixture tables, then
// changes them through GameManager and looks at the result through the holders. The holders are
// never filled directly, so the tests cover the routing of each table to its holder as well.
class HolderFrameworkTest : public DataTestBase {};

TEST_F(HolderFrameworkTest, SetMasterFillsEveryHolderByKey)
{
    loadMaster();
    auto* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getMasterVersion(), "20261231-1");

    // Fatal on failure, because the next line reads through the pointer.
    ASSERT_NE(PomuInfo::getInstance()->GetPomuMast(2), nullptr);
    EXPECT_EQ(PomuInfo::getInstance()->GetPomuMast(2)->pomuName, "Hana Alt");
    EXPECT_EQ(StageInfo::getInstance()->GetStageMast(102)->moveCount, 30);
    EXPECT_EQ(MapInfo::getInstance()->GetMapMast(3)->mapType, 3);
    EXPECT_EQ(BossInfo::getInstance()->GetBossMast(7)->bossName, "Ogre");
    EXPECT_NE(GimmickInfo::getInstance()->GetSuperpomuBossFactorMast(10001), nullptr);
    EXPECT_EQ(GameInfo::getInstance()->GetTitleMast(5)->titleName, "Master");
    EXPECT_NE(TutorialInfo::getInstance()->GetTutorialMast(12), nullptr);
    EXPECT_NE(GardeningInfo::getInstance()->GetGardeningMaterialMast(33), nullptr);

    // Absent keys answer nothing.
    EXPECT_EQ(PomuInfo::getInstance()->GetPomuMast(1234), nullptr);
    // Stage 103 has no layout rows, and a grouped lookup then gives null, not an empty list.
    EXPECT_EQ(StageInfo::getInstance()->GetStageSetMast(103), nullptr);
    EXPECT_EQ(StageInfo::getInstance()->GetStageAdjustMast(101), nullptr);
    EXPECT_EQ(BossInfo::getInstance()->GetBossAddGimmickMast(8), nullptr);
    // What a missing key gives depends on the question: row lookups give null, this list is empty,
    // a yes or no question says false and the skill type is 0.
    EXPECT_TRUE(MapInfo::getInstance()->getMapMastList(4).empty());
    EXPECT_FALSE(MapInfo::getInstance()->isNormalMap(42));
    EXPECT_EQ(PomuInfo::getInstance()->getActiveSkillType(1234), 0);
}

TEST_F(HolderFrameworkTest, UniqueTablesKeepTheFirstRowGroupedTablesKeepArrivalOrder)
{
    loadMaster();
    // "MastMap" carries map 1 twice; the second row (kind 5) is dropped.
    EXPECT_EQ(MapInfo::getInstance()->GetMapMast(1)->mapType, 0);
    // This value also comes from the first row, so the duplicate is dropped whole and not merged
    // field by field.
    EXPECT_EQ(MapInfo::getInstance()->GetMapMast(1)->maxGameFriendCount, 3);

    const auto* added = BossInfo::getInstance()->GetBossAddGimmickMast(7);
    ASSERT_NE(added, nullptr);
    // The size is checked with a fatal assertion, since indexing a shorter list below would be
    // undefined behaviour.
    ASSERT_EQ(added->size(), 2u);
    EXPECT_EQ((*added)[0]->seq, 1);
    EXPECT_EQ((*added)[1]->seq, 2);

    // Walks over a table visit keys in ascending order whatever the arrival order.
    std::vector<int> mapIds;
    // Filters by map type: only the maps of type 0 are visited, which are 1 and 6.
    for (const MapMast* row : MapInfo::getInstance()->getMapMastList(0))
        mapIds.push_back(row->mapId);
    EXPECT_EQ(mapIds, (std::vector<int>{1, 6}));
}

TEST_F(HolderFrameworkTest, SecondDownloadReplacesEveryTable)
{
    loadMaster();
    rapidjson::Document second;
    parse(second, SECOND_MASTER);
    auto* manager = GameManager::getInstance();
    // A full download is a replacement, not a merge. Tables the second master does not mention,
    // such as missions, boss gimmicks, resources and tutorial texts, end up empty instead of
    // keeping their old rows.
    ASSERT_TRUE(manager->setMaster(second));

    EXPECT_EQ(manager->getMasterVersion(), "20270101-1");
    EXPECT_EQ(PomuInfo::getInstance()->GetPomuMast(1), nullptr);
    EXPECT_NE(PomuInfo::getInstance()->GetPomuMast(40), nullptr);
    EXPECT_EQ(StageInfo::getInstance()->GetStageMast(101), nullptr);
    EXPECT_EQ(StageInfo::getInstance()->GetStageMissionMast(101), nullptr);
    EXPECT_EQ(StageInfo::getInstance()->GetStageSetMast(101), nullptr);
    // Exactly the one new row: nothing of the first download is mixed in.
    EXPECT_EQ(countOf(StageInfo::getInstance()->GetStageSetMast(900)), 1u);
    EXPECT_EQ(MapInfo::getInstance()->GetMapMast(3), nullptr);
    EXPECT_EQ(BossInfo::getInstance()->GetBossAddGimmickMast(7), nullptr);
    EXPECT_EQ(GimmickInfo::getInstance()->GetSuperpomuBossFactorMast(10001), nullptr);
    EXPECT_EQ(GameInfo::getInstance()->GetTitleMast(5), nullptr);
    EXPECT_TRUE(GameInfo::getInstance()->getResouceMastList().empty());
    EXPECT_EQ(TutorialInfo::getInstance()->GetTutorialTextMast(11), nullptr);
    EXPECT_EQ(GardeningInfo::getInstance()->GetGardeningTreeMast(7), nullptr);
}

TEST_F(HolderFrameworkTest, ReplyWithoutMasterDataChangesNothing)
{
    loadMaster();
    rapidjson::Document broken;
    // Here masterData is an array where an object is expected. The reply also carries a version,
    // which must not be taken over: otherwise the stored version would no longer match the tables
    // that were kept.
    parse(broken, R"({"masterVersion": "x", "masterData": [1, 2]})");
    EXPECT_FALSE(GameManager::getInstance()->setMaster(broken));
    EXPECT_EQ(GameManager::getInstance()->getMasterVersion(), "20261231-1");
    EXPECT_NE(StageInfo::getInstance()->GetStageMast(101), nullptr);
}

TEST_F(HolderFrameworkTest, StageLayoutsAreAppendedAndRemovedPerStage)
{
    loadMaster();
    auto* manager = GameManager::getInstance();
    auto* stages = StageInfo::getInstance();
    rapidjson::Document layout;
    parse(layout, STAGE_101_LAYOUT);

    // Removes the four layout tables of this stage only: set, wall, added gimmicks and rule
    // changes.
    manager->deleteStageMaster(101, false);
    EXPECT_EQ(stages->GetStageSetMast(101), nullptr);
    EXPECT_EQ(stages->GetStageSetWallMast(101), nullptr);
    EXPECT_EQ(stages->GetStageAddGimmickMast(101), nullptr);
    EXPECT_EQ(stages->GetStageRuleChangeMast(101), nullptr);
    // The stage's other tables and every other stage stay.
    EXPECT_NE(stages->GetStageMast(101), nullptr);
    // Missions are not part of a layout, so a delete must leave them, as setStageMaster would not
    // bring them back with this reply.
    EXPECT_NE(stages->GetStageMissionMast(101), nullptr);
    EXPECT_EQ(countOf(stages->GetStageSetMast(102)), 2u);
    EXPECT_NE(stages->GetStageRuleChangeMast(102), nullptr);

    // Appends to the tables instead of replacing them, which is why the delete has to come first
    // when a layout is fetched again.
    manager->setStageMaster(layout, false);
    ASSERT_EQ(countOf(stages->GetStageSetMast(101)), 1u);
    // A rule change is found by stage and both indexes, here left 4 and right 4.
    EXPECT_EQ(stages->getStageRuleChangeMast(101, 4, 4)->ruleChangeType, 0);
    // Without a delete in between, a second fetch doubles the layout.
    manager->setStageMaster(layout, false);
    EXPECT_EQ(countOf(stages->GetStageSetMast(101)), 2u);
    EXPECT_EQ(stages->GetStageSetWallMast(101)->size(), 2u);

    // Stage id 0 stands for every stage: the layout of 102 goes as well, although only 101 was
    // fetched. Tables outside the layout stay, as the adjust row of 102 shows.
    manager->deleteStageMaster(0, false);
    EXPECT_EQ(stages->GetStageSetMast(101), nullptr);
    EXPECT_EQ(stages->GetStageSetMast(102), nullptr);
    EXPECT_EQ(stages->GetStageAddGimmickMast(102), nullptr);
    EXPECT_NE(stages->GetStageAdjustMast(102), nullptr);

    rapidjson::Document empty;
    parse(empty, R"({"result": 0})");
    // A reply without masterData adds nothing, and the stage stays without a layout.
    manager->setStageMaster(empty, false);
    EXPECT_EQ(stages->GetStageSetMast(101), nullptr);
}

TEST_F(HolderFrameworkTest, DeletingTheGameManagerLeavesFreshEmptyHolders)
{
    loadMaster();
    GameManager::deleteGameManager();
    // Asks without creating; getInstance() would build a new manager here and hide the deletion.
    EXPECT_EQ(GameManager::getExistingInstance(), nullptr);
    // A holder belongs to the manager and does not bring one to life, so without a manager its
    // getInstance() gives null.
    EXPECT_EQ(PomuInfo::getInstance(), nullptr);

    // This call creates the new manager and must come before the holder lookups below, which would
    // otherwise go through a null holder. The version and token are back at their invalid values,
    // so nothing of the old session is left.
    EXPECT_EQ(GameManager::getInstance()->getMasterVersion(), GameManager::MASTER_VERSION_INVALID);
    EXPECT_EQ(GameManager::getInstance()->getToken(), GameManager::TOKEN_INVALID);
    // The holders exist again but are empty until the next setMaster().
    EXPECT_EQ(StageInfo::getInstance()->GetStageMast(101), nullptr);
    EXPECT_EQ(MapInfo::getInstance()->GetMapMast(1), nullptr);
}

} // namespace
