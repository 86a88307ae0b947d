// The stage holder: layout lookups, mission targets and the piece lottery of a play.

#include "DataTestBase.h"

#include "App/GameData.h"
#include "App/PlayerData.h"
#include "Data/MapInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/RuleChangeInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Game/Pomu/GameRule.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageAdjustMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/TutorialTextMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/StagePlay.h"

#include "engine/Random.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;

// Tests StageInfo as the keeper of stage rows and as the lottery that picks pieces during a play.
// Lottery tests go through startPlay, change the tap count or the mission phase in GameData,
// rebuild the pool with constructAddPomuIdsAtTap where its content matters, and then look at the
// pool, its usable size or the draws. Lookup tests ask StageInfo directly or through GameManager,
// which chooses the holder by the kind of map last played. The tests use either the shared fixture
// master or a small one of their own, and the singletons keep state between calls, so the order of
// setup steps matters.
class StageInfoTest : public DataTestBase {
protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        loadMaster();
        stages = StageInfo::getInstance();
        game = GameManager::getInstance()->getGameData();
    }

    /// Starts a play of a stage as the stage-play reply does; the rule plays the stage's row.
    void startPlay(int stageId, const std::vector<int>& lotted, bool adjust = false)
    {
        // The stage is prepared before the lotted ids arrive, because the ids are turned into
        // mission targets and a pool using that stage's rows. Adjust status and tap count are set
        // after that, so a test that changes them and needs a fresh pool has to rebuild it.
        stages->initPrepareData(stageId);
        stages->setLottedPomuId(lotted);
        stages->setAdjustStatus(adjust);
        game->setUseTapCount(0);
        game->setMissionPhase(1);
        game->getGameRule().setStageId(stageId);
        game->getGameRule().clearMissionData();
    }

    /// Loads a master of its own instead of the fixture.
    void loadOwnMaster(const char* json)
    {
        // The document is a fixture member, not a local, so it outlives this helper. The helper
        // returns void because ASSERT macros can only be used in such functions.
        parse(own, json);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(own));
    }

    // Returns a multiset so that count(kind) tells how often a kind was drawn; the order of the
    // draws is lost.
    std::multiset<int> drawMany(int count)
    {
        std::multiset<int> drawn;
        for (int i = 0; i < count; ++i)
            drawn.insert(stages->getRandomLottedPomuId());
        return drawn;
    }

    StageInfo* stages = nullptr;
    GameData* game = nullptr;
    rapidjson::Document own;
};

// One lottery setup with its results. The missions text is a JSON array placed in a master of its
// own, and a mission's pomuId is a position in the lotted list, not an id. The expected missions
// hold one target per row in row order, with -1 where no kind is assigned; the expected appear
// list is what remains of the lotted ids.
struct MissionCase
{
    const char* missions;
    std::vector<int> lotted;
    std::vector<int> expectedMissions;
    std::vector<int> expectedAppear;
};

TEST_F(StageInfoTest, LottedIdsBecomeMissionTargets)
{
    const MissionCase cases[] = {
        // Two missions on the same position: the second takes the first id not yet counted.
        {R"([{"stageId": 1, "gimmickId": 1, "pomuId": 0}, {"stageId": 1, "gimmickId": 1, "pomuId": 0}])",
         {5, 3, 8}, {5, 3}, {5, 3, 8}},
        // Every id counted already: the walk ends on the last id.
        {R"([{"stageId": 1, "gimmickId": 1, "pomuId": 2}, {"stageId": 1, "gimmickId": 1, "pomuId": 1},
             {"stageId": 1, "gimmickId": 1, "pomuId": 0}, {"stageId": 1, "gimmickId": 1, "pomuId": 0}])",
         {5, 3, 8}, {8, 3, 5, 8}, {5, 3, 8}},
        // A Pomuling mission takes the last lotted id out of the list.
        {R"([{"stageId": 1, "gimmickId": 11, "pomuId": 0}])", {5, 3, 8}, {8}, {5, 3}},
        {R"([{"stageId": 1, "gimmickId": 201, "pomuId": 0}])", {5, 3, 8}, {-1}, {5, 3, 8}},
        // A position beyond the list counts as the last kind.
        {R"([{"stageId": 1, "gimmickId": 1, "pomuId": 7}])", {5, 3, 8}, {8}, {5, 3, 8}},
        {R"([{"stageId": 1, "gimmickId": 1, "pomuId": 0}, {"stageId": 1, "gimmickId": 21, "pomuId": 0}])",
         {}, {-1, -1}, {}},
    };
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(c.missions);
        const std::string json = std::string(R"({"masterData": {"MastStage": [{"stageId": 1, "pomuTypeCount": 2}],
            "MastStageMission": )") + c.missions + "}}";
        rapidjson::Document document;
        parse(document, json);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(document));
        stages->initPrepareData(1);
        stages->setLottedPomuId(c.lotted);
        EXPECT_EQ(stages->getMissionPomuId(), c.expectedMissions);
        EXPECT_EQ(stages->getAppearPomuId(), c.expectedAppear);
        // The count comes from the row's pomuTypeCount, so it stays 2 whether three ids, two or
        // none are left in the list.
        EXPECT_EQ(stages->getPomuNum(), 2);
    }
}

// Stage 4242 has no row to give a kind count, so the length of the lotted list, 4, is used, and
// without mission rows there are no targets.
TEST_F(StageInfoTest, KindCountFallsBackToTheListWithoutAStageRow)
{
    stages->initPrepareData(4242);
    stages->setLottedPomuId({5, 3, 8, 1});
    EXPECT_EQ(stages->getPomuNum(), 4);
    EXPECT_TRUE(stages->getMissionPomuId().empty());
}

TEST_F(StageInfoTest, PickByPositionFallsBackToTheLastKind)
{
    startPlay(103, {5, 3, 8});
    EXPECT_EQ(stages->getLottedPomuId(0), 5);
    EXPECT_EQ(stages->getLottedPomuId(2), 8);
    // Positions outside the list, below as well as above, give the last kind instead of reading
    // out of bounds.
    EXPECT_EQ(stages->getLottedPomuId(-1), 8);
    EXPECT_EQ(stages->getLottedPomuId(10), 8);
    // This special index asks for a random pick, so the test can only check that the result
    // belongs to the current pool.
    const int random = stages->getLottedPomuId(StageInfo::RANDOM_POMU_INDEX);
    const std::vector<int>& pool = stages->getAddPomuIdsAtTap();
    EXPECT_NE(std::find(pool.begin(), pool.end(), random), pool.end());
}

TEST_F(StageInfoTest, RebuildKeepsTheKindsInPlayAndPutsWantedKindsFirst)
{
    startPlay(103, {5, 3, 8, 1});
    stages->constructAddPomuIdsAtTap(0);
    std::vector<int> pool = stages->getAddPomuIdsAtTap();
    // A rebuild may shuffle the pool, so it is sorted before the comparison. The stage plays 3
    // kinds, so of {5, 3, 8, 1} the fourth id, 1, stays out.
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(pool, (std::vector<int>{3, 5, 8}));
    const std::multiset<int> drawn = drawMany(300);
    EXPECT_EQ(drawn.count(1), 0u);
    for (const int kind : {3, 5, 8})
        EXPECT_GT(drawn.count(kind), 0u) << kind;

    // A kind an open mission still asks for comes first; a mission of an earlier phase does not count.
    game->getGameRule().addMissionData({1, 8, 10, 0, 2});
    // The second value is the wanted kind and the last one the mission's phase. With the play in
    // phase 2, the request for 8 counts and the one for 3, from phase 1, does not.
    game->getGameRule().addMissionData({1, 3, 10, 0, 1});
    game->setMissionPhase(2);
    stages->constructAddPomuIdsAtTap(0);
    EXPECT_EQ(stages->getAddPomuIdsAtTap().front(), 8);
}

TEST_F(StageInfoTest, SeededDrawsRepeat)
{
    auto play = [this] {
        startPlay(103, {5, 3, 8, 1});
        // Seeding happens after startPlay, so the recorded sequence covers only the draws and
        // rebuilds that follow.
        engine::setRandomSeed(20261231);
        std::vector<int> drawn;
        for (int i = 0; i < 40; ++i) {
            // Before draws 7, 15, 23, 31 and 39 a tap is counted and the pool rebuilt, so the
            // sequence covers five rebuilds as well as the 40 draws.
            if (i % 8 == 7) {
                game->setUseTapCount(game->getUseTapCount() + 1);
                stages->constructAddPomuIdsAtTap(0);
            }
            drawn.push_back(stages->getRandomLottedPomuId());
        }
        return drawn;
    };
    const std::vector<int> first = play();
    EXPECT_EQ(play(), first);
    // Pinned: a change in the shared generator, the shuffles (drawn from it) or the modulo shows here.
    std::string digits;
    for (const int id : first)
        digits += std::to_string(id);
    // Every id has one digit, so the 40 draws make 40 characters. Taking one random number more or
    // fewer in a rebuild would shift all later draws. The digit 1 does not occur, as the fourth
    // lotted id is not in play.
    EXPECT_EQ(digits, "3833353388558853553833535885338885338535");
}

TEST_F(StageInfoTest, AdjustedPlayHoldsBackTheLastKindForItsFirstTenth)
{
    // Stage 101: 3 kinds, 25 taps, no adjust row; the tenth of 25 is 2 taps.
    startPlay(101, {5, 3, 8}, true);
    // The bound is inclusive: after 0, 1 and 2 taps the play is still adjusted, and the third tap
    // ends it.
    for (int taps = 0; taps <= 2; ++taps) {
        SCOPED_TRACE(taps);
        game->setUseTapCount(taps);
        stages->constructAddPomuIdsAtTap(0);
        EXPECT_TRUE(stages->isAdjustLottedPomu());
        // While adjusted, the pool keeps the lotted order. This is what makes the last entry the
        // kind held back: the usable size of 2 reaches only 5 and 3, so 8 is in the pool but is
        // not drawn.
        EXPECT_EQ(stages->getAddPomuIdsAtTap(), (std::vector<int>{5, 3, 8}));
        EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 2);
        EXPECT_EQ(drawMany(50).count(8), 0u);
    }
    game->setUseTapCount(3);
    stages->constructAddPomuIdsAtTap(0);
    EXPECT_FALSE(stages->isAdjustLottedPomu());
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 3);
}

TEST_F(StageInfoTest, AdjustRowLeavesOutKindsOnceTheFirstTapIsMade)
{
    // Stage 102: 4 kinds, adjust row of 1 kind, no adjust status.
    startPlay(102, {5, 3, 8, 1});
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 4);
    // Without the adjust status the row has no effect at 0 taps. From the first tap its one kind
    // is taken off, 4 - 1 = 3.
    game->setUseTapCount(1);
    stages->constructAddPomuIdsAtTap(0);
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 3);
}

// The draw size serves as a divisor, so it must not be 0 when a number is drawn. With nothing to
// draw from, the answer is -1, and otherwise the size is held between 1 and the length of the
// list.
TEST_F(StageInfoTest, DegenerateListsNeverDivideByZero)
{
    // Nothing lotted.
    startPlay(103, {});
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 0);
    EXPECT_EQ(stages->getRandomLottedPomuId(), -1);
    EXPECT_EQ(stages->getLottedPomuId(0), -1);
    EXPECT_EQ(stages->getLottedPomuId(StageInfo::RANDOM_POMU_INDEX), -1);

    // No kind in play.
    loadOwnMaster(R"({"masterData": {"MastStage": [{"stageId": 1, "pomuTypeCount": 0}]}})");
    startPlay(1, {5, 3});
    EXPECT_EQ(stages->getRandomLottedPomuId(), -1);

    // An adjustment larger than the list leaves one kind; a negative one never reaches past the list.
    loadOwnMaster(R"({"masterData": {"MastStage": [{"stageId": 1, "pomuTypeCount": 3}, {"stageId": 2, "pomuTypeCount": 3}],
        "MastStageAdjust": [{"stageId": 1, "adjAddPomuKind": 10}, {"stageId": 2, "adjAddPomuKind": -5}]}})");
    startPlay(1, {5, 3, 8});
    // The size follows the current tap count without a rebuild. For stage 1 it would be 3 - 10 =
    // -7 and is raised to 1.
    game->setUseTapCount(1);
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 1);
    const int only = stages->getAddPomuIdsAtTap().front();
    // With a size of 1 every draw lands on the front of the pool, whichever id that is.
    EXPECT_EQ(drawMany(20).count(only), 20u);
    startPlay(2, {5, 3, 8});
    game->setUseTapCount(1);
    // Taking away -5 would give 3 + 5 = 8, more than the three lotted ids, so the size is held at
    // 3.
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 3);
}

TEST_F(StageInfoTest, AdjustmentsAtTheEndsOfTheIntLeaveAtLeastOneKindAndNeverMoreThanTheList)
{
    struct Case
    {
        int adjAddPomuKind;
        int size;
    };
    // The size is 3 minus the adjustment, held between 1 and 3: 1 gives 2, -1 gives 4 and is cut
    // to 3, and INT_MAX falls far below 1. For INT_MIN the true result is 2147483651, which does
    // not fit an int, so a plain int subtraction would overflow.
    const Case cases[] = {{INT_MIN, 3}, {INT_MIN + 1, 3}, {-1, 3}, {1, 2}, {INT_MAX - 1, 1}, {INT_MAX, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjAddPomuKind);
        const std::string json = R"({"masterData": {"MastStage": [{"stageId": 1, "pomuTypeCount": 3, "moveCount": 30}],
            "MastStageAdjust": [{"stageId": 1, "adjAddPomuKind": )" + std::to_string(c.adjAddPomuKind) + "}]}}";
        loadOwnMaster(json.c_str());
        // In adjust mode before the first tap, then after it out of adjust mode.
        startPlay(1, {5, 3, 8}, true);
        ASSERT_TRUE(stages->isAdjustLottedPomu());
        // In adjust mode a row's own number replaces the single kind held back when there is no
        // row: with -1 all 3 kinds remain, not 2.
        EXPECT_EQ(stages->getRandomLottedPomuIdSize(), c.size);
        startPlay(1, {5, 3, 8});
        game->setUseTapCount(1);
        stages->constructAddPomuIdsAtTap(0);
        EXPECT_EQ(stages->getRandomLottedPomuIdSize(), c.size);
        const int drawn = stages->getRandomLottedPomuId();
        // A draw that read past the pool would show up here as a value that was never lotted.
        EXPECT_TRUE(drawn == 5 || drawn == 3 || drawn == 8) << drawn;
    }
}

// Both rows add 2147483647 kinds. From 3 the true sum is 2147483650, beyond the int range, so the
// count has to stop at INT_MAX and stay there when the second row is applied. A wrapped, negative
// count would ruin the pool size.
TEST_F(StageInfoTest, RuleChangesPastTheIntHoldTheKindCount)
{
    loadOwnMaster(R"({"masterData": {"MastStage": [{"stageId": 1, "pomuTypeCount": 3}],
        "MastStageRuleChange": [
          {"stageId": 1, "ruleChangeType": 3, "ruleChangeId": 2147483647, "ruleChangeLevel": 2},
          {"stageId": 1, "ruleChangeType": 3, "ruleChangeId": 2147483647, "ruleChangeLevel": 3}]}})");
    startPlay(1, {5, 3, 8, 1});
    RuleChangeInfo* rules = RuleChangeInfo::getInstance();
    rules->gameStartInit(1);
    // These are type 3 rows, so their levels 2 and 3 are the phases that trigger them.
    rules->checkRuleChangePhase(2);
    EXPECT_EQ(stages->getPomuNum(), INT_MAX);
    rules->checkRuleChangePhase(3);
    EXPECT_EQ(stages->getPomuNum(), INT_MAX);
    EXPECT_EQ(stages->getAddPomuIdsAtTap().size(), 4u) << "every lotted kind, no more";
    EXPECT_EQ(stages->getRandomLottedPomuIdSize(), 4);
    // This fixture's TearDown does not clear the rules, so the test empties the shared instance
    // itself.
    rules->clearData();
}

TEST_F(StageInfoTest, RuleChangeAddsKinds)
{
    startPlay(103, {5, 3, 8, 1});
    // The argument is the number of kinds to add: 3 in play plus 1 makes 4, which brings in the
    // last lotted id.
    stages->constructAddPomuIdsAtTap(1);
    EXPECT_EQ(stages->getPomuNum(), 4);
    EXPECT_EQ(stages->getAddPomuIdsAtTap().size(), 4u);
    // More kinds than lotted ids: every id, no more.
    stages->constructAddPomuIdsAtTap(5);
    EXPECT_EQ(stages->getAddPomuIdsAtTap().size(), 4u);
}

// The board's first refill draws through a stage's adjust row read as the master reply carries it.
TEST(StageInfoBoardTest, TheFirstRefillDrawsThroughAnAdjustmentAtTheEndsOfTheInt)
{
    struct Case
    {
        int adjAddPomuKind;
        int size;
    };
    const Case cases[] = {{INT_MIN, 5}, {INT_MIN + 1, 5}, {INT_MAX, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjAddPomuKind);
        pomutest::StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, pomutest::PAIR_BOARD);
        pomutest::StagePlay game(master, 1, {1, 2, 3, 4, 5});
        rapidjson::Document adjust;
        const std::string row = R"({"MastStageAdjust": [{"stageId": 1, "adjAddPomuKind": )" +
                                std::to_string(c.adjAddPomuKind) + "}]}";
        adjust.Parse(row.c_str());
        ASSERT_FALSE(adjust.HasParseError());
        // The adjust row is added after the play has been set up and before the first move, so
        // that move's refill is drawn with it. The move brings the tap count to 1, the point from
        // which a row counts without adjust status.
        StageInfo::getInstance()->AddStageAdjustMastFromJson(adjust);

        ASSERT_TRUE(game.move(0, 0));
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
        EXPECT_EQ(GameManager::getInstance()->getGameData()->getUseTapCount(), 1);
        // All 25 cells must hold one of the lotted kinds 1 to 5; an index outside the pool could
        // leave some other value on the board.
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x)
                EXPECT_TRUE(game.pomuAt(x, y) >= 1 && game.pomuAt(x, y) <= 5) << x << "," << y << ": " << game.pomuAt(x, y);
        }
        // With five kinds, INT_MIN is held at the full 5 and INT_MAX at the least size of 1.
        EXPECT_EQ(StageInfo::getInstance()->getRandomLottedPomuIdSize(), c.size);
    }
}

// Reduces rows of any type with a gimmickId to their ids, keeping the order, so the comparisons
// check the order of the rows too.
template <class Row> std::vector<int> gimmicksOf(const std::vector<const Row*>& rows)
{
    std::vector<int> ids;
    for (const Row* row : rows)
        ids.push_back(row->gimmickId);
    return ids;
}

// Stage 101 has four layout rows, with gimmicks 1, 101, 0 and 301 in that order. The lookups are
// filters over them: 1 is a piece, 301 is set at the start, 0 marks an empty cell, and 101 and 0
// together form the initial layout. Gimmick 151 comes from the wall rows, which are looked up
// separately.
TEST_F(StageInfoTest, LayoutLookupsSplitRowsByPlacementAndPhase)
{
    EXPECT_EQ(gimmicksOf(stages->getStageInitMast(101)), (std::vector<int>{101, 0}));
    EXPECT_EQ(gimmicksOf(stages->getStagePomuMast(101, 1)), (std::vector<int>{1}));
    EXPECT_EQ(gimmicksOf(stages->getStagePomuMast(101, 2)), (std::vector<int>{1}));
    EXPECT_EQ(gimmicksOf(stages->getStageSetMastForStart(101)), (std::vector<int>{301}));
    EXPECT_EQ(gimmicksOf(stages->getStageSetEmptyMast(101)), (std::vector<int>{0}));
    EXPECT_EQ(gimmicksOf(stages->getStageSetMast(101, 1)), (std::vector<int>{1, 101, 0, 301}));
    EXPECT_EQ(gimmicksOf(stages->getStageWallInitMast(101)), (std::vector<int>{151}));
    // A stage without layout rows gives empty lists, while the lookup of a single rule change
    // gives null.
    EXPECT_TRUE(stages->getStageSetMast(103, 1).empty());
    EXPECT_TRUE(stages->getStageWallInitMast(103).empty());
    EXPECT_EQ(stages->getStageRuleChangeMast(101, 9, 9), nullptr);
}

TEST_F(StageInfoTest, GimmickIdsOfAStageIncludeBossDropsAndContainedIds)
{
    const std::set<int> expected{153, 221, 223, 225, 401, 1301, 2001, 3401, 5101, 99999};
    EXPECT_EQ(stages->getGimmickIdList(102), expected);
    // GameManager has to return the same set as the holder, and an unknown stage gives an empty
    // one.
    EXPECT_EQ(GameManager::getInstance()->getGimmickIdList(102), expected);
    EXPECT_TRUE(stages->getGimmickIdList(4242).empty());
}

TEST_F(StageInfoTest, StageQuestions)
{
    EXPECT_EQ(stages->getMaxPomuIndex(101), 4);
    // An unknown stage answers 0 here, and false to the boss and item questions below.
    EXPECT_EQ(stages->getMaxPomuIndex(4242), 0);
    EXPECT_TRUE(stages->hasBossMission(102));
    EXPECT_FALSE(stages->hasBossMission(101));
    EXPECT_FALSE(stages->hasBossMission(4242));

    struct ItemCase
    {
        int stageId;
        int kind;
        bool usable;
    };
    // An item is allowed per stage and per kind: stage 101 permits kind 1 but not 2 or 4, stage
    // 102 permits kind 3, and a stage without a row permits none.
    const ItemCase items[] = {{101, 1, true}, {101, 2, false}, {102, 3, true}, {101, 4, false}, {4242, 1, false}};
    for (const ItemCase& c : items)
        EXPECT_EQ(stages->isPuzzleItemUsable(c.stageId, c.kind), c.usable) << c.stageId << "/" << c.kind;

    EXPECT_FALSE(stages->isLastStageAtSameMap(101));
    EXPECT_TRUE(stages->isLastStageAtSameMap(102));
    // Stage 103 is not in the list of map 1 below, so stage 102 ends that map and 103 ends its
    // own.
    EXPECT_TRUE(stages->isLastStageAtSameMap(103));
    std::vector<int> mapOne;
    for (const StageMast* row : stages->getStageMastList(1))
        mapOne.push_back(row->stageId);
    EXPECT_EQ(mapOne, (std::vector<int>{101, 102}));
    EXPECT_EQ(stages->getNextStageMast(103), nullptr);
}

TEST_F(StageInfoTest, GameManagerAsksTheHolderOfThePlayedMapKind)
{
    auto* manager = GameManager::getInstance();
    ASSERT_NE(manager->getStageSetMast(101), nullptr);
    // This compares pointers: GameManager must pass on the holder's own list, not an equal copy.
    EXPECT_EQ(manager->getStageSetMast(101), stages->GetStageSetMast(101));
    // Phase 0 does not filter: it returns the same number of rows as phase 1, whereas phase 2 has
    // none.
    EXPECT_EQ(manager->getStageAddGimmickMast(102, 0).size(), 2u);
    EXPECT_EQ(manager->getStageAddGimmickMast(102, 1).size(), 2u);
    EXPECT_TRUE(manager->getStageAddGimmickMast(102, 2).empty());
    EXPECT_TRUE(manager->hasBossMission(102));
    EXPECT_FALSE(manager->hasBossMission(101));
    EXPECT_EQ(manager->getTutorialTextMast(11, 2)->text, "Well done");
    EXPECT_EQ(manager->getTutorialTextMast(11, 3), nullptr);
}

// Normal stages 1-2 (map 1), event stages 1001-1002 (map 101) and dinner stages 5001-5002 (map 100001). Every
// stage's rows carry its own id in a field the test reads back: the mission count, the adjustment, the layout's
// value, the rule change's id and the added gimmick's id (stage id + 100000).
constexpr const char* EVERY_KIND_MASTER = R"({"masterData": {
  "MastStage": [{"stageId": 1, "mapId": 1}, {"stageId": 2, "mapId": 1}],
  "MastStageMission": [{"stageId": 1, "gimmickId": 1, "count": 1}, {"stageId": 5001, "gimmickId": 99999, "count": 5001}],
  "MastStageAdjust": [{"stageId": 1, "adjAddPomuKind": 1}, {"stageId": 5001, "adjAddPomuKind": 5001}],
  "MastStageSet": [{"stageId": 1, "gimmickId": 0, "value": 1, "phase": 1},
                   {"stageId": 5001, "gimmickId": 0, "value": 5001, "phase": 1}],
  "MastStageAddGimmick": [{"stageId": 1, "gimmickId": 100001, "phase": 1},
                          {"stageId": 5001, "gimmickId": 105001, "phase": 1}],
  "MastStageRuleChange": [{"stageId": 1, "leftIndex": 2, "rightIndex": 3, "ruleChangeId": 1},
                          {"stageId": 5001, "leftIndex": 2, "rightIndex": 3, "ruleChangeId": 5001}],
  "MastEventStage": [{"eventStageId": 1001, "mapId": 101, "itemHandbell": 1}, {"eventStageId": 1002, "mapId": 101}],
  "MastEventStageMission": [{"eventStageId": 1001, "gimmickId": 99999, "count": 1001},
                            {"eventStageId": 1002, "gimmickId": 1, "count": 1002}],
  "MastEventStageAdjust": [{"eventStageId": 1001, "adjAddPomuKind": 1001}, {"eventStageId": 1002, "adjAddPomuKind": 1002}],
  "MastEventStageSet": [{"eventStageId": 1001, "gimmickId": 0, "value": 1001, "phase": 1},
                        {"eventStageId": 1002, "gimmickId": 0, "value": 1002, "phase": 1}],
  "MastEventStageAddGimmick": [{"eventStageId": 1001, "gimmickId": 101001, "phase": 1},
                               {"eventStageId": 1002, "gimmickId": 101002, "phase": 1}],
  "MastEventStageRuleChange": [{"eventStageId": 1001, "leftIndex": 2, "rightIndex": 3, "ruleChangeId": 1001},
                               {"eventStageId": 1002, "leftIndex": 2, "rightIndex": 3, "ruleChangeId": 1002}],
  "MastDinnerStage": [{"stageId": 5001, "mapId": 100001}, {"stageId": 5002, "mapId": 100001}]}})";

// Asks GameManager the same questions for each kind of map and reads from the answers which holder
// replied. This works because related rows carry their stage's id as a value, for example a
// mission count of 1001 for event stage 1001. An answer from the wrong holder would give another
// number, null or an empty list.
TEST_F(StageInfoTest, EachMapKindAsksTheHolderThatKeepsItsStages)
{
    loadOwnMaster(EVERY_KIND_MASTER);
    auto* manager = GameManager::getInstance();
    // The event map's open rows, as the map builds them for its event.
    manager->getEventStageInfo()->addStageMast(1001);
    manager->getEventStageInfo()->addStageMast(1002);

    // One kind of map with a stage to ask about. The first three values choose the holder, and the
    // rest are the answers expected for that stage.
    struct KindCase
    {
        const char* name;
        MapInfo::EMapType kind;
        bool stopStage;
        int stageId;
        int mapId;
        std::vector<int> mapStages;
        int nextStageId;
        // The id the mission, adjust, layout and rule-change rows carry: whose holder answers them.
        int rowsOf;
        bool bossMission;
    };
    const KindCase cases[] = {
        {"normal map", MapInfo::NORMAL, false, 1, 1, {1, 2}, 2, 1, false},
        {"event map", MapInfo::EVENT, false, 1001, 101, {1001, 1002}, 1002, 1001, true},
        // Dinner stages are rows of their own holder, played with the normal holder's missions and layouts.
        {"dinner map", MapInfo::DINNER, false, 5001, 100001, {5001, 5002}, 5002, 5001, true},
        {"board game", MapInfo::SUGOROKU, false, 1, 1, {1, 2}, 2, 1, false},
        {"board game's stop stage", MapInfo::SUGOROKU, true, 1001, 101, {1001, 1002}, 1002, 1001, true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Map type and stop-stage mode are what GameManager chooses by, so both are set before the
        // first question. The board game uses normal stages, unless the stop-stage mode sends it
        // to the event stages.
        game->setLastMapType(c.kind);
        manager->getSugorokuInfo()->setStopStageMode(c.stopStage);

        const StageMast* row = manager->getStageMast(c.stageId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->stageId, c.stageId);
        EXPECT_EQ(row->mapId, c.mapId);
        std::vector<int> listed;
        for (const StageMast* stage : manager->getStageMastList(c.mapId))
            listed.push_back(stage->stageId);
        EXPECT_EQ(listed, c.mapStages);
        ASSERT_NE(manager->getNextStageMast(c.stageId), nullptr);
        EXPECT_EQ(manager->getNextStageMast(c.stageId)->stageId, c.nextStageId);
        // The last stage of a map has no successor, even though the master holds stages of other
        // maps.
        EXPECT_EQ(manager->getNextStageMast(c.mapStages.back()), nullptr);

        const GameManager::StageMissionList* missions = manager->getStageMissionMast(c.stageId);
        ASSERT_NE(missions, nullptr);
        ASSERT_EQ(missions->size(), 1u);
        EXPECT_EQ(missions->front()->count, c.rowsOf);
        // The stages expected to have a boss are those whose mission row has gimmick 99999; normal
        // stage 1 has gimmick 1 instead.
        EXPECT_EQ(manager->hasBossMission(c.stageId), c.bossMission);
        ASSERT_NE(manager->getStageAdjustMast(c.stageId), nullptr);
        EXPECT_EQ(manager->getStageAdjustMast(c.stageId)->adjAddPomuKind, c.rowsOf);

        ASSERT_NE(manager->getStageSetMast(c.stageId), nullptr);
        EXPECT_EQ(manager->getStageSetMast(c.stageId)->front()->value, c.rowsOf);
        // Each stage has a single layout row, with gimmick 0 and phase 1. It is an empty cell that
        // also belongs to the initial layout, so all three lookups must find this same row.
        for (const auto& rows : {manager->getStageSetMast(c.stageId, 1), manager->getStageSetEmptyMast(c.stageId),
                                 manager->getStageInitMast(c.stageId)}) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows.front()->value, c.rowsOf);
        }
        // Gimmick 0 is not a piece, a start object or a wall, so the other layout lookups find
        // nothing.
        EXPECT_TRUE(manager->getStagePomuMast(c.stageId, 1).empty());
        EXPECT_TRUE(manager->getStageSetMastForStart(c.stageId).empty());
        EXPECT_TRUE(manager->getStageWallInitMast(c.stageId).empty());
        const std::vector<const StageAddGimmickMast*> added = manager->getStageAddGimmickMast(c.stageId, 0);
        ASSERT_EQ(added.size(), 1u);
        // Added gimmicks are numbered stage id plus 100000, so dinner stage 5001 has to give
        // 105001.
        EXPECT_EQ(added.front()->gimmickId, 100000 + c.rowsOf);
        // The set combines the layout's 0 with the added gimmick. The missions' gimmicks, 1 and
        // 99999, are not part of it.
        EXPECT_EQ(manager->getGimmickIdList(c.stageId), (std::set<int>{0, 100000 + c.rowsOf}));

        EXPECT_TRUE(manager->existRuleChange(c.stageId));
        ASSERT_NE(manager->GetStageRuleChangeMast(c.stageId, 2, 3), nullptr);
        EXPECT_EQ(manager->GetStageRuleChangeMast(c.stageId, 2, 3)->ruleChangeId, c.rowsOf);
        // The left and right index are not interchangeable: the row is for (2,3), so (3,2) finds
        // nothing.
        EXPECT_EQ(manager->GetStageRuleChangeMast(c.stageId, 3, 2), nullptr);
    }
    manager->getSugorokuInfo()->setStopStageMode(false);
}

// Here no row is opened beforehand, unlike in the test above. The holder must have none for 1001
// at first; the first question through GameManager builds it, and later ones return the same
// pointer.
TEST_F(StageInfoTest, TheBoardGamesStopStageBuildsItsOpenRowOnFirstUse)
{
    loadOwnMaster(EVERY_KIND_MASTER);
    auto* manager = GameManager::getInstance();
    game->setLastMapType(MapInfo::SUGOROKU);
    manager->getSugorokuInfo()->setStopStageMode(true);
    ASSERT_EQ(manager->getEventStageInfo()->GetStageMast(1001), nullptr);
    const StageMast* row = manager->getStageMast(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(manager->getEventStageInfo()->GetStageMast(1001), row) << "kept by the event-stage holder";
    EXPECT_EQ(manager->getStageMast(1001), row) << "built once";
    // The master gives event stage 1001 an itemHandbell of 1, and the row built on demand must
    // carry that over.
    EXPECT_TRUE(manager->isPuzzleItemUsable(1001, 1));
    // Building on demand needs a master row: an unknown id still gives null.
    EXPECT_EQ(manager->getStageMast(4242), nullptr);
    manager->getSugorokuInfo()->setStopStageMode(false);
}

// Map 1 holds stages 101 and 102, and the answer is true only once both have a high enough flag.
// In these rows 3 and 4 are enough and 2 is not. With no player data set, the answer is false.
TEST_F(StageInfoTest, GreatFlagNeedsEveryFlagOfTheMap)
{
    EXPECT_FALSE(stages->isChallengeableGreatFlag(101));
    auto me = std::make_unique<PlayerData>();
    me->setPlayerStageData({101, 5000, 3, 0});
    me->setPlayerStageData({102, 4000, 2, 0});
    // Ownership moves to GameManager on the next line, so this raw pointer is kept for changing
    // the data afterwards and is valid only while the manager holds the player.
    PlayerData* mine = me.get();
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    EXPECT_FALSE(stages->isChallengeableGreatFlag(101));
    // A second entry for stage 102 replaces the first. Its flag goes from 2 to 4, which completes
    // the map.
    mine->setPlayerStageData({102, 4500, 4, 0});
    EXPECT_TRUE(stages->isChallengeableGreatFlag(101));
    EXPECT_TRUE(GameManager::getInstance()->isChallengeableGreatFlag(101));
    // No player data was set for stage 103, so its map is not complete.
    EXPECT_FALSE(stages->isChallengeableGreatFlag(103));
    EXPECT_FALSE(stages->isChallengeableGreatFlag(4242));
}

// b and c share rank 2 and d has rank 3. Removing b leaves c at 2 and moves d up to 2, while a,
// ranked above, keeps 1. An unknown player id must leave the list as it is.
TEST_F(StageInfoTest, RemovingAFriendClosesTheRankGap)
{
    stages->addFriendRanking("a", 900, 1);
    stages->addFriendRanking("b", 800, 2);
    stages->addFriendRanking("c", 800, 2);
    stages->addFriendRanking("d", 700, 3);
    stages->deleteFriendRankingData("nobody");
    ASSERT_EQ(stages->getFriendRankingList().size(), 4u);
    stages->deleteFriendRankingData("b");
    std::vector<std::pair<std::string, int>> left;
    for (const auto& entry : stages->getFriendRankingList())
        left.emplace_back(entry->getPlayerId(), entry->getRank());
    EXPECT_EQ(left, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"c", 2}, {"d", 2}}));
}

// The first argument chooses the record: false sets the world record and true the monthly best. A
// second call for the same record replaces its holder, so p2 takes over from p1, and p3 does not
// disturb p2.
TEST_F(StageInfoTest, RecordHoldersAreReplaced)
{
    stages->setWorldRecordPlayer(false, "p1", "One", 3, 0, 1, 99999, 10, 101, 1, 1, 0, 0, 0, 0, {1, 2});
    stages->setWorldRecordPlayer(false, "p2", "Two", 3, 0, 1, 88888, 10, 101, 1, 1, 0, 0, 0, 0, {});
    stages->setWorldRecordPlayer(true, "p3", "Three", 3, 0, 1, 77777, 10, 101, 1, 1, 0, 0, 0, 0, {});
    EXPECT_EQ(stages->getWorldRecordPlayer()->getPlayerId(), "p2");
    EXPECT_EQ(stages->getMonthlyBestScorePlayer()->getScore(), 77777);
    stages->clearAllData();
    // After clearing, both records are null, not empty players, so a caller has to check before
    // reading them.
    EXPECT_EQ(stages->getWorldRecordPlayer(), nullptr);
    EXPECT_EQ(stages->getMonthlyBestScorePlayer(), nullptr);
}

TEST_F(StageInfoTest, RewardEventPeriodIncludesBothBounds)
{
    stages->addStageRewardEventData(5, 0, 1000, 2000, 1, 101, 2);
    struct Case
    {
        int64_t now;
        bool valid;
    };
    for (const Case& c : {Case{999, false}, Case{1000, true}, Case{2000, true}, Case{2001, false}}) {
        // The fixture's clock is moved around a period from 1000 to 2000, so both bounds are
        // tested from inside and outside.
        nowMs = c.now;
        EXPECT_EQ(stages->getValidStageRewardEventData() != nullptr, c.valid) << c.now;
    }
    // Overlapping events: the lower sequence wins; a known sequence has its values replaced.
    stages->addStageRewardEventData(3, 1, 1500, 3000, 2, 102, 3);
    // At 1500 the event 5 (1000 to 2000) and the event 3 (1500 to 3000) are both running, and 3 is
    // chosen although it was added later.
    nowMs = 1500;
    EXPECT_EQ(stages->getValidStageRewardEventData()->getStageRewardEventSeq(), 3);
    // Adding sequence 3 again moves its period to 5000 to 6000, so at 1500 only event 5 is left.
    // Had the old entry stayed beside the new one, 3 would still be returned.
    stages->addStageRewardEventData(3, 1, 5000, 6000, 2, 102, 3);
    EXPECT_EQ(stages->getValidStageRewardEventData()->getStageRewardEventSeq(), 5);
}

// The list is a map from commodity to amount: 100 and 50 for commodity 20 become a single entry of
// 150, and 301 gets its own.
TEST_F(StageInfoTest, RewardAmountsOfOneCommodityAddUp)
{
    stages->addStageReward(20, 100);
    stages->addStageReward(20, 50);
    stages->addStageReward(301, 1);
    EXPECT_EQ(stages->getStageRewardList(), (std::map<int, int>{{20, 150}, {301, 1}}));
    stages->clearStageRewardList();
    EXPECT_TRUE(stages->getStageRewardList().empty());
}

} // namespace
