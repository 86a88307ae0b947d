/*
 * Builds stage rules from a small JSON master and checks the missions, star thresholds and lookups
 * that come out, then totals scores in ScoreCount. Mission and boss rows are collected as text
 * first, and build parses them, hands them to the game manager and lets the rule read stage 42.
 * The rule also reads my player record, so the great flag has to be set before build. Both parts
 * go through the GameManager singleton, which is deleted afterwards to keep tests apart.
 */
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerStageData.h"
#include "Game/Pomu/GameRule.h"
#include "Game/Pomu/ScoreCount.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stage 42 (number 10, 25 taps) is the only stage of its map; the great flag opens once my record of it
// has three stars. Missions and bosses join the master that the rule reads.
class GameRuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A manager left over from earlier would bring its own master and player data along.
        GameManager::deleteGameManager();
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    }
    void TearDown() override { GameManager::deleteGameManager(); }

    // Adds one row to the text that build inserts into the master. The order of the calls becomes
    // the mission order, and with it the index and the pomu id a mission receives.
    void mission(int gimmickId, int bossId, int count, int phase)
    {
        missions += std::string(missions.empty() ? "" : ",") + R"({"stageId": 42, "stageMissionId": )" +
                    std::to_string(++missionId) + R"(, "gimmickId": )" + std::to_string(gimmickId) +
                    R"(, "bossId": )" + std::to_string(bossId) + R"(, "count": )" + std::to_string(count) +
                    R"(, "phase": )" + std::to_string(phase) + "}";
    }
    void boss(int id, int hitPoint)
    {
        bosses += std::string(bosses.empty() ? "" : ",") + R"({"bossId": )" + std::to_string(id) +
                  R"(, "resourceId": 1, "hitPoint": )" + std::to_string(hitPoint) + R"(, "moveFreq": 3})";
    }
    // Overwrites the record of stage 42, so a test can switch between 3 stars, which open the
    // flag, and 1 star, which does not. A rule picks up the change at its next build.
    void setGreatFlag(bool open)
    {
        PlayerStageData record;
        record.stageId = 42;
        record.starCount = open ? 3 : 1;
        GameManager::getInstance()->getMyPlayerData()->setPlayerStageData(record);
    }
    /// Hands the master to the game manager and builds the rule of stage 42.
    void build(GameRule& rule, const std::vector<int>& pomuIds)
    {
        const std::string json = R"({"masterData": {"MastStage": [{"stageId": 42, "stageNumber": 10, "mapId": 1,
            "boardId": 2, "moveCount": 25, "turnMode": 2, "starScore1": 1000, "starScore2": 2000,
            "starScore3": 3000, "starScore4": 4000}], "MastStageMission": [)" +
                                 missions + R"(], "MastBoss": [)" + bosses + "]}}";
        rapidjson::Document master;
        master.Parse(json.c_str());
        // A failed ASSERT leaves this helper alone; the calling test carries on with a rule that
        // was not set.
        ASSERT_FALSE(master.HasParseError());
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        rule.setGameRule(42, pomuIds);
    }

    std::string missions;
    std::string bosses;
    int missionId = 0;
};

TEST_F(GameRuleTest, BuildsMissionsThresholdsAndTheIdleParameter)
{
    mission(1, 0, 30, 1);
    mission(11, 0, 3, 1);
    mission(2201, 0, 5, 1);
    GameRule rule;
    // Two ids for three missions: they are handed out in mission order, and the third mission gets
    // 0.
    build(rule, {7, 8});
    EXPECT_EQ(rule.getTapCount(), 25);
    EXPECT_EQ(rule.getWaitParam(), 600);
    EXPECT_EQ(rule.getTurnMode(), 2);
    EXPECT_EQ(rule.getStarScores(), (std::vector<int>{1000, 2000, 3000}));
    ASSERT_EQ(rule.getMissionDataList().size(), 3u);
    EXPECT_EQ(rule.getMissionDataList()[0].pomuId, 7);
    EXPECT_EQ(rule.getMissionDataList()[1].pomuId, 8);
    EXPECT_EQ(rule.getMissionDataList()[2].pomuId, 0) << "the list is shorter than the missions";
    EXPECT_TRUE(rule.hasPomulingPomuType());
    EXPECT_TRUE(rule.hasPomulingPomu());
    EXPECT_FALSE(rule.hasPropellerPomulingPomu());
    EXPECT_FALSE(rule.hasBossMission());

    // The fourth threshold, 4000, comes in only with the flag open.
    setGreatFlag(true);
    build(rule, {7, 8});
    EXPECT_EQ(rule.getStarScores(), (std::vector<int>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(rule.getMissionDataList().size(), 3u) << "a rebuild starts from empty";
    GameRule empty;
    EXPECT_EQ(empty.getTapCount(), 0);
}

TEST_F(GameRuleTest, LaterBossPhasesCountOnlyWithTheGreatFlag)
{
    boss(5, 1000);
    boss(6, 1500);
    mission(99999, 5, 1, 1);
    mission(99999, 6, 1, 2);
    // Boss 77 has no row in MastBoss, yet its mission is kept and takes a pomu id.
    mission(99999, 77, 1, 1);
    mission(1, 0, 20, 1);
    GameRule rule;
    setGreatFlag(false);
    build(rule, {3, 4, 9});
    ASSERT_EQ(rule.getMissionDataList().size(), 3u);
    EXPECT_EQ(rule.getMissionDataList()[1].pomuId, 4) << "a dropped mission does not use a pomu id";
    EXPECT_EQ(rule.getMissionDataList()[2].pomuId, 9);
    // With a boss mission the hit points replace the stage's star scores. The phase 2 mission is
    // dropped here, so boss 5 alone gives 1000 for each star.
    EXPECT_EQ(rule.getStarScores(), (std::vector<int>{1000, 1000, 1000}));

    setGreatFlag(true);
    build(rule, {3, 4, 9});
    EXPECT_EQ(rule.getMissionDataList().size(), 4u);
    // Both bosses count now, 1000 + 1500 = 2500, and the flag adds the fourth star.
    EXPECT_EQ(rule.getStarScores(), (std::vector<int>{2500, 2500, 2500, 2500}));
    // The last argument is the phase: 2 finds the boss 6 mission at index 1, and 3 matches
    // nothing.
    EXPECT_EQ(rule.getMissionData(99999, -1, 2), &rule.getMissionDataList()[1]);
    EXPECT_EQ(rule.getMissionData(99999, -1, 3), nullptr);
}

TEST_F(GameRuleTest, TheBossThresholdAddsTheBossOfEveryKeptMission)
{
    // The piece mission names the boss too; the one whose boss has no row adds nothing.
    boss(5, 1000);
    boss(6, 1500);
    mission(99999, 5, 1, 1);
    mission(1, 6, 20, 1);
    mission(2201, 77, 5, 1);
    GameRule rule;
    build(rule, {3});
    // Boss 5 gives 1000, boss 6 gives 1500 through the piece mission, and 77 gives 0.
    EXPECT_EQ(rule.getStarScores(), (std::vector<int>{2500, 2500, 2500}));
}

TEST_F(GameRuleTest, DeletedThingsFindTheirMission)
{
    mission(1, 0, 30, 1);
    mission(10002, 0, 2, 1);
    mission(21, 0, 3, 1);
    mission(401, 0, 8, 1);
    mission(-1, 0, 1, 1);
    GameRule rule;
    // Ids go out by position: 7 to the mission for 1, 0 to the one for 10002 and 5 to the one for
    // 21.
    build(rule, {7, 0, 5});
    struct Case {
        int gimmickId, pomuId, index;
    };
    // Missions for 1 and 21 need their own pomu id as well: 1 with 7 finds index 0, 1 with 8 finds
    // nothing. A deleted 40001 or 40002 counts as a piece of its pomu id, and 10003 counts for the
    // 10002 mission. Others need the exact id, so 402 does not count for 401.
    const Case cases[] = {
        {1, 7, 0},     {1, 8, -1},    {40002, 7, 0}, {40001, 7, 0}, {10003, 0, 1}, {10002, 0, 1},
        {21, 5, 2},    {11, 5, -1},   {21, 6, -1},   {401, 0, 3},   {402, 0, -1},  {-1, 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rule.getMissionIndex(c.gimmickId, c.pomuId), c.index) << c.gimmickId << "/" << c.pomuId;
    // For this id neither the pomu id nor the phase matters, hence the 99s.
    EXPECT_EQ(rule.getMissionData(10003, 99, 99), &rule.getMissionDataList()[1]);
    // Phase 0 finds a mission of phase 1, so it does not narrow the search.
    EXPECT_EQ(rule.getMissionData(1, 7, 0), &rule.getMissionDataList()[0]);
    EXPECT_EQ(rule.getMissionData(40002, 7, 0), nullptr) << "item targets only count by index";
    // The mission for -1 can be found by index, as the table shows, but not through this call.
    EXPECT_EQ(rule.getMissionData(-1, 0, 0), nullptr);
}

TEST(ScoreCountTest, TotalsOverATableOfDeletions)
{
    auto me = std::make_unique<PlayerData>();
    me->getMyPomuData().setSlots({4, 9, 0, 7});
    // The player data must be in place before clear, which enters the companions from its slots.
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    ScoreCount score;
    score.clear();
    EXPECT_TRUE(score.hasPomuScore(4));
    EXPECT_TRUE(score.hasPomuScore(9));
    EXPECT_FALSE(score.hasPomuScore(7)) << "the first empty slot ends my companions";
    EXPECT_EQ(score.getPomuScore(4), 0);
    struct Deletion {
        // Selects which add method the row goes to; the pomu id is used for 'p' and 'g' only.
        char kind;
        int pomuId, points;
    };
    const Deletion deletions[] = {
        {'p', 4, 100}, {'p', 4, 150}, {'p', 2, 50}, {'o', 0, 30}, {'b', 0, 500}, {'g', 3, 50}, {'g', 8, 50},
        {'g', 5, 20},
    };
    for (const Deletion& d : deletions) {
        switch (d.kind) {
        case 'p': score.addPomuScore(d.pomuId, d.points); break;
        case 'o': score.addOtherScore(d.points); break;
        case 'b': score.addBoostScore(d.points); break;
        case 'g': score.addGoalScore(d.pomuId, d.points); break;
        }
    }
    EXPECT_EQ(score.getPomuScore(4), 250);
    // Pomu 2 is not among the companions, yet its points are kept under its own id.
    EXPECT_EQ(score.getPomuScore(2), 50);
    EXPECT_EQ(score.getPomuScore(9), 0);
    EXPECT_EQ(score.getPomuScore(77), 0);
    // Goal points add up over the pomu ids, 50 + 50 + 20 = 120, and also enter the total, which
    // comes to 950.
    EXPECT_EQ(score.getGoalScore(), 120);
    EXPECT_EQ(score.getTotalScore(), 250 + 50 + 30 + 500 + 120);
    // Pomu 3 and 8 both have 50 goal points and pomu 5 has 20, so the tie falls to 8.
    EXPECT_EQ(score.getGoalPomuId(), 8) << "equal best goal scores: the larger id";
    score.setGoalPomuContinuous();
    EXPECT_TRUE(score.isGoalPomuContinuous());

    score.clear();
    EXPECT_EQ(score.getTotalScore(), 0);
    EXPECT_EQ(score.getGoalPomuId(), 0);
    EXPECT_FALSE(score.isGoalPomuContinuous());
    EXPECT_TRUE(score.hasPomuScore(4)) << "cleared, my companions are entered again";
    // There is no fixture here to tear down, so the test deletes the singleton itself.
    GameManager::deleteGameManager();
}

} // namespace
