// Rule changes of the stage in play: cell hits, ordered hits and phases.

#include "DataTestBase.h"

#include "Data/RuleChangeInfo.h"
#include "Data/StageInfo.h"

#include <vector>

namespace {

using datatest::DataTestBase;

// Stage 1: two type 0 cells of level 1, three ordered cells of level 5, a change at phase 2, a type 1
// cell of level 7 and a cell of an unknown type 4.
const char* const MASTER = R"({"masterData": {
  "MastStage": [{"stageId": 1, "pomuTypeCount": 2}],
  "MastStageRuleChange": [
    {"stageId": 1, "leftIndex": 1, "rightIndex": 1, "ruleChangeType": 0, "ruleChangeId": 1, "ruleChangeLevel": 1},
    {"stageId": 1, "leftIndex": 1, "rightIndex": 2, "ruleChangeType": 0, "ruleChangeId": 1, "ruleChangeLevel": 1},
    {"stageId": 1, "leftIndex": 2, "rightIndex": 1, "ruleChangeType": 2, "ruleChangeId": 1, "ruleChangeLevel": 5},
    {"stageId": 1, "leftIndex": 2, "rightIndex": 2, "ruleChangeType": 2, "ruleChangeId": 1, "ruleChangeLevel": 5},
    {"stageId": 1, "leftIndex": 2, "rightIndex": 3, "ruleChangeType": 2, "ruleChangeId": 1, "ruleChangeLevel": 5},
    {"stageId": 1, "leftIndex": 9, "rightIndex": 9, "ruleChangeType": 3, "ruleChangeId": 2, "ruleChangeLevel": 2},
    {"stageId": 1, "leftIndex": 3, "rightIndex": 1, "ruleChangeType": 1, "ruleChangeId": 1, "ruleChangeLevel": 7},
    {"stageId": 1, "leftIndex": 4, "rightIndex": 1, "ruleChangeType": 4, "ruleChangeId": 1, "ruleChangeLevel": 8}
  ]}})";

// Feeds cell hits and phase numbers to RuleChangeInfo and watches two results: the kind count that
// StageInfo reports and the list of levels already applied. SetUp loads the master, prepares stage
// 1 with five lotted ids and then starts the rules for that stage, so a test begins with 2 kinds.
// A rule change raises the count by the row's ruleChangeId. RuleChangeInfo is a shared instance,
// so TearDown clears it before the base class cleans up.
class RuleChangeInfoTest : public DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        parse(master, MASTER);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        StageInfo::getInstance()->initPrepareData(1);
        StageInfo::getInstance()->setLottedPomuId({5, 3, 8, 1, 9});
        rules = RuleChangeInfo::getInstance();
        rules->gameStartInit(1);
    }
    void TearDown() override
    {
        rules->clearData();
        DataTestBase::TearDown();
    }
    [[nodiscard]] int kinds() const { return StageInfo::getInstance()->getPomuNum(); }
    RuleChangeInfo* rules = nullptr;
};

// The cells (1,1) and (1,2) share level 1, so the first hit raises the count from 2 to 3 and the
// second changes nothing. No row names the cell (7,7), so that hit is ignored.
TEST_F(RuleChangeInfoTest, EachLevelAppliesOnce)
{
    rules->checkRuleChangeIndex(1, 1);
    EXPECT_EQ(kinds(), 3);
    rules->checkRuleChangeIndex(1, 2);
    rules->checkRuleChangeIndex(7, 7);
    EXPECT_EQ(kinds(), 3);
    EXPECT_EQ(rules->getAppliedLevels(), std::vector<int>{1});
}

// The order is 1, 2, 3. The opening hit on 2 comes too early, 1 counts as the first step, and 3 is
// ignored because 2 is still due. That wrong hit does not undo the first step: 2 and then 3
// complete the row and add one kind.
TEST_F(RuleChangeInfoTest, OrderedCellsApplyOnlyWhenHitInOrder)
{
    rules->checkRuleChangeIndex(2, 2);
    rules->checkRuleChangeIndex(2, 1);
    rules->checkRuleChangeIndex(2, 3);
    EXPECT_EQ(kinds(), 2);
    rules->checkRuleChangeIndex(2, 2);
    EXPECT_EQ(kinds(), 2);
    rules->checkRuleChangeIndex(2, 3);
    EXPECT_EQ(kinds(), 3);
    EXPECT_EQ(rules->getAppliedLevels(), std::vector<int>{5});
}

TEST_F(RuleChangeInfoTest, SingleCellHitsByType)
{
    struct Case
    {
        int left;
        int right;
        std::vector<int> applied;
    };
    // Type 1 applies at its cell; a phase row and an unknown type do not.
    const Case cases[] = {{3, 1, {7}}, {9, 9, {}}, {4, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.right);
        // The kind count and the applied levels outlast a hit, so each case prepares the stage and
        // the rules again and starts from 2 kinds.
        StageInfo::getInstance()->initPrepareData(1);
        StageInfo::getInstance()->setLottedPomuId({5, 3, 8, 1, 9});
        rules->gameStartInit(1);
        rules->checkRuleChangeIndex(c.left, c.right);
        EXPECT_EQ(rules->getAppliedLevels(), c.applied);
        EXPECT_EQ(kinds(), c.applied.empty() ? 2 : 3);
    }
}

TEST_F(RuleChangeInfoTest, PhaseChanges)
{
    // For a type 3 row the level is the phase it waits for. No row has phase 3, so the count stays
    // at 2; phase 2 adds 2 and makes it 4, and reporting phase 2 again adds nothing.
    rules->checkRuleChangePhase(3);
    EXPECT_EQ(kinds(), 2);
    rules->checkRuleChangePhase(2);
    EXPECT_EQ(kinds(), 4);
    rules->checkRuleChangePhase(2);
    EXPECT_EQ(kinds(), 4);
    // A stage without rule changes ignores hits and phases.
    rules->gameStartInit(77);
    rules->checkRuleChangeIndex(1, 1);
    rules->checkRuleChangePhase(2);
    EXPECT_TRUE(rules->getAppliedLevels().empty());
}

} // namespace
