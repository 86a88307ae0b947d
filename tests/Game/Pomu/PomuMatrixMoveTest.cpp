#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;
using pomutest::StageMaster;
using pomutest::StagePlay;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }

// A 5 x 5 board, every cell given: the a at (0, 0) and (1, 0) are the only pair of the top line.
const char* const PAIR_BOARD = R"(
aabcd
cdeab
dbcde
bcdea
cdeab
)";

TEST(PomuMatrixMoveTest, ATapOnAGroupOfTwoDeletesItScoresItAndCountsTheTap)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    ASSERT_EQ(game.board()->getCellList().size(), 25u);
    Pomu* left = game.cell(0, 0)->getPomu();
    Pomu* right = game.cell(1, 0)->getPomu();
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->getPomuId(), 1);
    ASSERT_EQ(right->getPomuId(), 1);

    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(play()->getUseTapCount(), 1);
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), 28) << "both pieces count for the mission";
    EXPECT_NE(game.cell(0, 0)->getPomu(), left) << "the pair left and the refill took its cells";
    EXPECT_NE(game.cell(0, 0)->getPomu(), nullptr);
    EXPECT_NE(game.cell(1, 0)->getPomu(), nullptr);
    et::stepFrames(200);
    EXPECT_EQ(play()->getScore(), 100) << "two pieces of an unowned character score 50 each";
    EXPECT_TRUE(game.window()->ends.empty());
}

TEST(PomuMatrixMoveTest, APieceWithoutAGroupIsNoTap)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* lone = game.cell(2, 0)->getPomu();
    game.tap(lone);
    et::stepFrames(60);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_EQ(play()->getUseTapCount(), 0);
    EXPECT_EQ(game.cell(2, 0)->getPomu(), lone);
}

} // namespace

namespace {

TEST(PomuMatrixMoveTest, DebugRainbowLine)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
CVRcd
cdVab
dbcde
bcdea
cdeab
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    game.tap(0, 0);
    for (int i = 0; i < 40; ++i) {
        et::stepFrames(50);
        std::fprintf(stderr, "frame %d status %d\n", i * 50, game.status());
        if (game.status() == 1)
            break;
    }
}

} // namespace
