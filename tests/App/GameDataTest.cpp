#include "App/GameData.h"
#include "App/GameManager.h"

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

} // namespace
