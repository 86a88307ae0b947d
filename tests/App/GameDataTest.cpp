#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/StageInfo.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

TEST(GameDataTest, TheIdleFidgetQuickensInTheLastTapsUnlessTheStageIsCleared)
{
    struct Case {
        int taps;
        bool clear;
        int expected;
    };
    // A rule without a stage row keeps its default of 300.
    const Case cases[] = {{20, false, 300}, {6, false, 300}, {5, false, 30}, {0, false, 30}, {5, true, 300},
                          {0, true, 300}};
    for (const Case& c : cases) {
        GameData play;
        play.setTapLimit(c.taps + 4);
        play.setUseTapCount(4);
        play.setClear(c.clear);
        EXPECT_EQ(play.getWaitParam(), c.expected) << c.taps << " taps, cleared " << c.clear;
    }
}

TEST(GameDataTest, TheGameManagerKeepsTheBoardsTurnAndTheNewSpecialPieceCell)
{
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->getTurnedAround(), 0);
    EXPECT_EQ(manager->getNewSuperPomuCell(), nullptr);
    ASSERT_NE(manager->getScoreCount(), nullptr);
    manager->setTurnedAround(1);
    GameManager::deleteGameManager();
    EXPECT_EQ(GameManager::getInstance()->getTurnedAround(), 0) << "a new manager starts unturned";
    GameManager::deleteGameManager();
}

TEST(GameDataTest, AStageStartBuildsTheRuleAndCountsMissionsDown)
{
    GameManager::deleteGameManager();
    GameManager* manager = GameManager::getInstance();
    rapidjson::Document master;
    master.Parse(R"({"masterData": {"MastStage": [{"stageId": 7, "stageNumber": 3, "mapId": 1, "boardId": 1,
        "moveCount": 20, "pomuTypeCount": 3}],
        "MastStageMission": [{"stageId": 7, "stageMissionId": 1, "gimmickId": 1, "pomuId": 1, "count": 2, "phase": 1},
                             {"stageId": 7, "stageMissionId": 2, "gimmickId": 401, "count": 3, "phase": 1}]}})");
    ASSERT_TRUE(manager->setMaster(master));
    StageInfo* stages = StageInfo::getInstance();
    stages->initPrepareData(7);
    stages->setLottedPomuId({4, 5, 6});

    GameData* play = manager->getGameData();
    play->setUseTapCount(9);
    play->gameStartInit(7);
    EXPECT_EQ(play->getTapLimit(), 20);
    EXPECT_EQ(play->getUseTapCount(), 0);
    EXPECT_EQ(play->getWaitParam(), 600) << "(3 mod 7) * 100 + 300 while taps remain";
    ASSERT_EQ(play->getGameRule().getMissionDataList().size(), 2u);
    EXPECT_EQ(play->getGameRule().getMissionDataList()[0].pomuId, 5) << "the drawn character of the mission";

    struct Step {
        char kind;
        int id;
        int pieces, chocolates;
    };
    // Deletions that count, one that is no mission's, and more than a mission asks for.
    const Step steps[] = {{'p', 5, 1, 3}, {'p', 4, 1, 3}, {'g', 401, 1, 2}, {'p', 5, 0, 2}, {'p', 5, 0, 2},
                          {'g', 402, 0, 2}};
    for (const Step& step : steps) {
        if (step.kind == 'p')
            play->decrementPomuCount(step.id);
        else
            play->decrementGimmickCount(step.id);
        EXPECT_EQ(play->getMissionResidualCount(1, 5), step.pieces) << step.kind << step.id;
        EXPECT_EQ(play->getMissionResidualCount(401, 0), step.chocolates) << step.kind << step.id;
    }
    EXPECT_EQ(play->getMissionResidualCount(2201, 0), 0) << "no such mission";
    GameManager::deleteGameManager();
}

} // namespace
