#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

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

TEST(PomuMatrixMoveTest, AGroupLargeEnoughLeavesItsSpecialPieceOnTheTappedCell)
{
    // Seven a in one group: the size of a vertical line piece.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
aaaaa
aabcd
bcdeb
cdebc
debcd
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(2, 0));
    EXPECT_EQ(game.kindAt(2, 0), 10002);
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), 23) << "all seven count, the tapped one too";
}

TEST(PomuMatrixMoveTest, ATapOnASpecialPieceFiresItsShape)
{
    // The vertical line runs along the fall axis (y): every cell of column x = 2.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 1).layout(1, R"(
acbda
cdbea
debcd
acbde
bdbea
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    game.cell(2, 2)->getPomu()->setPomuId(0, 10002);
    game.board()->refreshGroup();
    std::vector<Pomu*> column;
    for (int y = 0; y < 5; ++y)
        column.push_back(game.cell(2, y)->getPomu());
    ASSERT_TRUE(game.move(2, 2));
    EXPECT_EQ(play()->getMissionResidualCount(1, 2), 26) << "the four b of the column";
    for (int y = 0; y < 5; ++y)
        EXPECT_NE(game.cell(2, y)->getPomu(), column[static_cast<size_t>(y)]) << "y = " << y;
    EXPECT_EQ(game.cell(1, 2)->getPomu()->getPomuId(), 5) << "the next column stays";
}

TEST(PomuMatrixMoveTest, TheLastMissionWinsAndTheTapsLeftBecomeSpecialPiecesWorthTheirBonus)
{
    StageMaster master;
    master.stage(1, 1, 4, 2, 5).mission(1, 1, 2, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_CLEAR_BONUS) << "taps were left";
    EXPECT_EQ(play()->getUseTapCount(), 4) << "each of the three taps left was turned into a special piece";
    EXPECT_EQ(game.window()->tapCountBonuses, 1);
    EXPECT_EQ(game.window()->moveBonusCompletes, 1);
    et::stepFrames(300);
    // 100 for the pair and 3 x 500 for the taps left (10 x the companions' 50), with what the three special
    // pieces set off scored on top.
    EXPECT_GE(play()->getScore(), 1600);
    for (PomuCell* c : game.board()->getCellList())
        EXPECT_FALSE(c->getPomu() != nullptr && c->getPomu()->isSuperPomu()) << "every special piece was set off";
}

TEST(PomuMatrixMoveTest, AWinWithNoTapLeftAndNoSpecialPieceEndsWithThePlainClear)
{
    StageMaster master;
    master.stage(1, 1, 1, 2, 5).mission(1, 1, 2, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_CLEAR);
    EXPECT_EQ(game.window()->tapCountBonuses, 0);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_CLEAR);
}

TEST(PomuMatrixMoveTest, RunningOutOfTapsFailsTheStage)
{
    StageMaster master;
    master.stage(1, 1, 1, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    et::CustomEventCapture events({"event_FotterTapiokaStop", "event_TapEnd"});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_FAILED_NO_TAP);
    EXPECT_EQ(events.count("event_FotterTapiokaStop"), 1);
    EXPECT_EQ(events.count("event_TapEnd"), 0) << "the failed move reports no ordinary end";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_MOVE) << "the window takes over from here";
}

// A circle among juicers: once it went, its cell cannot refill, since nothing comes through a juicer.
const char* const LONE_CIRCLE = R"(
CJJJJ
JJJJJ
JJJJJ
JJJJ-
JJJJ-
)";

TEST(PomuMatrixMoveTest, ADeadBoardShufflesIntoAGroup)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, LONE_CIRCLE);
    master.set(1, 1, 4, 3, 0).set(1, 1, 4, 4, 1);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_NE(game.pomuAt(4, 3), game.pomuAt(4, 4));
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_TRUE(game.window()->ends.empty());
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_EQ(game.window()->getHeaderUI()->getShuffleTextCount(), 1);
    EXPECT_TRUE(game.board()->isShuffledInMove());
    EXPECT_EQ(game.pomuAt(4, 3), game.pomuAt(4, 4)) << "with no pair to bring together, one piece took the other's kind";
    EXPECT_NE(game.board()->getPomuGroup(game.cell(4, 4)), nullptr);
}

TEST(PomuMatrixMoveTest, ASecondDeadEndWithinOneMoveFailsTheStage)
{
    // Nothing to shuffle and no two free neighbours to lay a pair in: the rebuild leaves a dead board again.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, LONE_CIRCLE);
    master.set(1, 1511, 4, 3).set(1, 1511, 4, 4);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_FAILED_DEAD_END);
    EXPECT_EQ(game.window()->getHeaderUI()->getShuffleTextCount(), 1) << "one shuffle, then the dead-end text";
    EXPECT_EQ(game.kindAt(0, 0), 1) << "the rebuild laid a piece into the empty cell";
}

} // namespace

