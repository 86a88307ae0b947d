/*
 * Checks what a board cell knows and decides: its neighbours and walls, its place on screen, where
 * a fill takes its piece from, which neighbour a spreading gimmick chooses, and how its contents,
 * goal and carpets change. Tests draw small boards from text and compare the cells a query returns
 * with cells found by index or mark. Animated changes are checked twice, right after the call and
 * again once frames have run to the completion callback. The flow direction and the board type
 * live in the shared game manager, so changing them alters the answers of the whole board until
 * tear-down deletes it.
 */
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/StageInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"
#include "support/GimmickBoardTest.h"
#include "support/TempDir.h"
#include "support/UiProject.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <memory>
#include <set>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

class PomuCellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        // Some searches pick at random; a fixed seed makes a run repeatable.
        engine::setRandomSeed(7);
    }
    void TearDown() override
    {
        // The board goes before the engine it lives in. Deleting the game manager afterwards drops
        // the flow direction and the stage that a test may have set.
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    BoardPicture& draw(const std::string& picture)
    {
        // Cells of the earlier board die here. Tests that draw in a loop or draw twice must fetch
        // their cells again from the returned board.
        board = std::make_unique<BoardPicture>(picture);
        return *board;
    }
    // Sets the flag and does not toggle it: a second call leaves the board turned, and
    // setTurnedAround(0) turns it back.
    void turnAround() { GameManager::getInstance()->setTurnedAround(1); }
    /// The rule plays a stage of the board type (stage id = board id, rows of the five types in the holder).
    static void playBoard(int boardId)
    {
        StageInfo* stages = StageInfo::getInstance();
        // The stage table is a singleton that may still hold the rows from an earlier call, so
        // they are added once; stage 1 stands for all five.
        if (stages->GetStageMast(1) == nullptr) {
            rapidjson::Document rows;
            rows.Parse(R"({"MastStage": [{"stageId": 1, "boardId": 1}, {"stageId": 2, "boardId": 2},
                {"stageId": 3, "boardId": 3}, {"stageId": 4, "boardId": 4}, {"stageId": 5, "boardId": 5}]})");
            stages->AddStageMastFromJson(rows);
        }
        GameManager::getInstance()->getGameData()->getGameRule().setStageId(boardId);
    }

    std::unique_ptr<BoardPicture> board;
};

// The largest-but-one hexagon: 19 cells, corners on every side.
const char* const HEX19 = R"(
    a

  a   a

a   a   a

  a   a

a   a   a

  a   a

a   a   a

  a   a

    a
)";

// The index steps behind these expectations: leftFront is (x+1, y), rightFront is (x, y+1), and
// front is both at once, (x+1, y+1); the back directions subtract the same amounts. Left is (x+1,
// y-1) and right is (x-1, y+1), so the cell to the right of (2, 0) is (1, 1).
TEST_F(PomuCellTest, CornerAndEdgeCellsHaveOnlyTheNeighboursOnTheBoard)
{
    BoardPicture& b = draw(HEX19);
    ASSERT_EQ(b.cells().size(), 19u);
    PomuCell* top = b.at(0, 0);
    EXPECT_EQ(top->getBack(), nullptr);
    EXPECT_EQ(top->getLeftBack(), nullptr);
    EXPECT_EQ(top->getRightBack(), nullptr);
    EXPECT_EQ(top->getFront(), b.at(1, 1));
    EXPECT_EQ(top->getLeftFront(), b.at(1, 0));
    EXPECT_EQ(top->getRightFront(), b.at(0, 1));
    EXPECT_EQ(top->getRight(), nullptr);

    PomuCell* leftCorner = b.at(2, 0);
    EXPECT_EQ(leftCorner->getLeftFront(), nullptr);
    EXPECT_EQ(leftCorner->getLeftBack(), nullptr);
    EXPECT_EQ(leftCorner->getBack(), nullptr);
    EXPECT_EQ(leftCorner->getRightBack(), b.at(1, 0));
    EXPECT_EQ(leftCorner->getRightFront(), b.at(2, 1));
    EXPECT_EQ(leftCorner->getFront(), b.at(3, 1));
    EXPECT_EQ(leftCorner->getRight(), b.at(1, 1));
    EXPECT_EQ(leftCorner->getLeft(), nullptr);

    PomuCell* rightEdge = b.at(1, 3);
    EXPECT_EQ(rightEdge->getRightFront(), nullptr);
    EXPECT_EQ(rightEdge->getRightBack(), nullptr);
    EXPECT_EQ(rightEdge->getLeftBack(), b.at(1, 2));
    EXPECT_EQ(rightEdge->getLeft(), b.at(2, 2));

    PomuCell* bottom = b.at(4, 4);
    EXPECT_EQ(bottom->getFront(), nullptr);
    EXPECT_EQ(bottom->getLeftFront(), nullptr);
    EXPECT_EQ(bottom->getRightFront(), nullptr);
    EXPECT_EQ(bottom->getBack(), b.at(3, 3));
    // Left and right lie two columns away and are not counted as neighbours, so a cell has six at
    // the most. The bottom corner keeps just back, leftBack and rightBack.
    EXPECT_EQ(bottom->getNeighborCellList(nullptr, false).size(), 3u);
    EXPECT_EQ(b.at(2, 2)->getNeighborCellList(nullptr, false).size(), 6u);
}

TEST_F(PomuCellTest, EveryBoardTypeKeepsTheLinksAndMovesOnlyTheOffset)
{
    BoardPicture& b = draw(HEX19);
    struct Corner {
        int x, y;
        size_t neighbours;
    };
    // Top, left and right corners of the upper edge, a middle edge cell, the centre and the bottom.
    const Corner corners[] = {{0, 0, 3}, {2, 0, 3}, {0, 2, 3}, {1, 3, 4}, {2, 2, 6}, {4, 4, 3}};
    const int offsets[] = {218, 244, 291, 323, 385};
    for (int boardId = 1; boardId <= 5; ++boardId) {
        playBoard(boardId);
        // The first index of the board sits in the middle column, at a height that depends on the
        // board type alone.
        EXPECT_EQ(b.at(0, 0)->getIndex().getPosition(), engine::Vec2(0, static_cast<float>(offsets[boardId - 1])));
        for (const Corner& c : corners) {
            PomuCell* cell = b.at(c.x, c.y);
            EXPECT_EQ(cell->getNeighborCellList(nullptr, false).size(), c.neighbours)
                << "board " << boardId << " (" << c.x << "," << c.y << ")";
            const engine::Vec2 at = cell->getIndex().getPosition();
            // The steps between cells are the same on the five board types. A leftFront step of
            // (-79, -49) and a rightFront step of (79, -49) add up to the front step of (0, -98).
            if (PomuCell* f = cell->getFront()) {
                EXPECT_EQ(f->getIndex().getPosition() - at, engine::Vec2(0, -98)) << "board " << boardId;
            }
            if (PomuCell* lf = cell->getLeftFront()) {
                EXPECT_EQ(lf->getIndex().getPosition() - at, engine::Vec2(-79, -49)) << "board " << boardId;
            }
            if (PomuCell* rf = cell->getRightFront()) {
                EXPECT_EQ(rf->getIndex().getPosition() - at, engine::Vec2(79, -49)) << "board " << boardId;
            }
        }
        // Takes the stage away again, so that the next round depends on nothing but its own
        // playBoard call.
        GameManager::getInstance()->getGameData()->getGameRule().setStageId(0);
    }
}

TEST_F(PomuCellTest, ScreenPositionsFollowTheBoardType)
{
    struct Case {
        int boardId, x, y;
        float sx, sy;
    };
    // Screen x is 79 * (y - x) and screen y is the board's offset less 49 * (x + y). For board 3
    // and index (2, 0) that is -158 and 291 - 98 = 193. The last case shows that an index needs no
    // cell on a board to have a position.
    const Case cases[] = {
        {1, 0, 0, 0, 218}, {2, 0, 0, 0, 244}, {3, 2, 0, -158, 193}, {4, 0, 2, 158, 225},
        {5, 4, 4, 0, -7},  {1, 0, 10, 790, -272},
    };
    for (const Case& c : cases) {
        playBoard(c.boardId);
        const engine::Vec2 p = PomuCellIndex::getPosition(c.x, c.y);
        EXPECT_EQ(p.x, c.sx) << "board " << c.boardId << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(p.y, c.sy) << "board " << c.boardId << " (" << c.x << "," << c.y << ")";
        GameManager::getInstance()->getGameData()->getGameRule().setStageId(0);
    }
}

TEST_F(PomuCellTest, TurningAroundMirrorsTheFlowAxisOnly)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
    // The fill runs along a diagonal: its front direction is rightFront, or leftFront once the
    // board is turned. The straight front and back neighbours do not depend on the turn.
    EXPECT_EQ(c->getFrontDirection(), c->getRightFront());
    EXPECT_EQ(c->getBackDirection(), c->getLeftBack());
    turnAround();
    EXPECT_EQ(c->getFrontDirection(), c->getLeftFront());
    EXPECT_EQ(c->getBackDirection(), c->getRightBack());
    EXPECT_EQ(c->getFront(), b.at(3, 3));
    EXPECT_EQ(c->getBack(), b.at(1, 1));
}

TEST_F(PomuCellTest, AWallCutsItsOwnDiagonalAndAStraightStepOnlyWhenBothWaysAreWalled)
{
    //  (0,0) sits above (1,1); the wall stands between (0,0) and its lower-left (1,0).
    BoardPicture& b = draw(R"(
  a
 /
a   a

  a
)");
    PomuCell* top = b.at(0, 0);
    PomuCell* lower = b.at(1, 1);
    EXPECT_FALSE(top->isNeighboring(b.at(1, 0)));
    EXPECT_FALSE(b.at(1, 0)->isNeighboring(top));
    EXPECT_TRUE(top->isNeighboring(b.at(0, 1)));
    // A straight step from (0, 0) to (1, 1) passes between (1, 0) and (0, 1), and it is cut when
    // both of those ways are walled.
    EXPECT_TRUE(top->isNeighboring(lower)) << "one wall leaves the way round the other side";
    EXPECT_TRUE(lower->isNeighboring(top));

    PomuGimmickWallBase* second = BoardPicture::makeWall();
    // A wall is entered on both cells it parts, and each call names the cell on the other side by
    // its index. With one entry missing, the two cells would disagree on whether they touch.
    top->addWall(second, 0, 1);
    b.at(0, 1)->addWall(second, 0, 0);
    EXPECT_FALSE(top->isNeighboring(lower));
    EXPECT_FALSE(lower->isNeighboring(top));
    EXPECT_EQ(top->getWallDirection(second), PomuCell::RIGHT_FRONT);
    EXPECT_EQ(b.at(0, 1)->getWallDirection(second), PomuCell::LEFT_BACK);
    EXPECT_EQ(second->getPomuCell(), top) << "a wall belongs to the back-side cell of its pair";

    // The first wall of a side stays.
    PomuGimmickWallBase* third = BoardPicture::makeWall();
    // The side is already taken by the second wall, so this call changes nothing.
    top->addWall(third, PomuCell::RIGHT_FRONT);
    EXPECT_EQ(top->getWall(PomuCell::RIGHT_FRONT), second);
    // An index that is no neighbour lands on side 2.
    top->addWall(third, 7, 7);
    EXPECT_EQ(top->getWall(PomuCell::RIGHT_BACK), third);

    // Each wall is visited once, from its own cell.
    int walls = 0;
    for (PomuCell* c : b.cells())
        c->every([&walls](PomuBase* o) { walls += o->isWall() ? 1 : 0; });
    // The drawn wall, the second and the third make 3, although the first two are known to two
    // cells each. Counting a wall from both its cells would give 5.
    EXPECT_EQ(walls, 3);
}

TEST_F(PomuCellTest, ASpentWallLetsPiecesPassButStillRefusesLargeGimmicks)
{
    BoardPicture& b = draw(R"(
  a
   \
a   a

  a
)");
    PomuCell* top = b.at(0, 0);
    auto* wall = static_cast<PomuGimmickWallBase*>(top->getWall(PomuCell::RIGHT_FRONT));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(top->getFrontDirectionConsiderBlocking(), nullptr);
    EXPECT_FALSE(top->isAddableLatgeGimmick(nullptr));
    // The wall object stays in its place after this; what changes is whether it blocks.
    wall->setWallType(1); // lowered
    EXPECT_TRUE(top->isNeighboring(b.at(0, 1)));
    EXPECT_EQ(top->getFrontDirectionConsiderBlocking(), b.at(0, 1));
    // With false as the second argument a lowered wall still counts, with true it does not. The
    // check for large gimmicks keeps refusing, so it goes by the wall's presence and not by
    // whether it blocks.
    EXPECT_TRUE(top->hasWall(PomuCell::RIGHT_FRONT, false));
    EXPECT_FALSE(top->hasWall(PomuCell::RIGHT_FRONT, true));
    EXPECT_FALSE(top->isAddableLatgeGimmick(nullptr));
}

TEST_F(PomuCellTest, AMovedBossLeavesItsOldFootprintAndCoversTheNewOne)
{
    std::string empty = HEX19;
    // Turns the pieces of the hexagon into empty cells, since the target block must be free for a
    // boss.
    std::replace(empty.begin(), empty.end(), 'a', '.');
    BoardPicture& b = draw(empty);
    PomuCell* from = b.at(0, 0);
    PomuCell* to = b.at(2, 2);
    ASSERT_TRUE(to->isAddableBoss(nullptr));
    PomuBoss* boss = from->addBoss(12);
    ASSERT_NE(boss, nullptr);
    // The block at (0, 0) reaches down to (1, 1) and the one at (2, 2) begins below it, so no cell
    // belongs to both and each cell has one right answer.
    from->moveBoss(to);
    EXPECT_EQ(boss->getPomuCell(), to);
    for (PomuCell* c : {from, b.at(0, 1), b.at(1, 0), b.at(1, 1)})
        EXPECT_EQ(c->getBoss(), nullptr) << "(" << c->getIndex().x << "," << c->getIndex().y << ")";
    for (PomuCell* c : {to, b.at(2, 3), b.at(3, 2), b.at(3, 3)})
        EXPECT_EQ(c->getBoss(), boss) << "(" << c->getIndex().x << "," << c->getIndex().y << ")";

    // The pieces under the footprint: the cell, then right front, left front, front; empty cells skipped.
    Pomu* front = b.at(3, 3)->addPomu(nullptr, nullptr, nullptr, 1, 1);
    Pomu* leftFront = b.at(3, 2)->addPomu(nullptr, nullptr, nullptr, 1, 2);
    Pomu* own = to->addPomu(nullptr, nullptr, nullptr, 1, 3);
    EXPECT_EQ(to->getSwapPomus(), (std::vector<Pomu*>{own, leftFront, front}));
}

TEST_F(PomuCellTest, HexagonalDistance)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
    // Steps of equal sign in x and y combine into front or back steps, so the larger one counts:
    // (2, 2) to (4, 3) is 2 and 1, giving 2. Steps of opposite sign add up: (4, 2) to (2, 4) is -2
    // and +2, giving 4.
    EXPECT_EQ(c->getDistance(b.at(3, 3)), 1);
    EXPECT_EQ(c->getDistance(b.at(4, 3)), 2);
    EXPECT_EQ(c->getDistance(b.at(3, 1)), 2);
    EXPECT_EQ(c->getDistance(b.at(0, 0)), 2);
    EXPECT_EQ(b.at(4, 2)->getDistance(b.at(2, 4)), 4);
}

TEST_F(PomuCellTest, HolesArePassedAlongTheFlowUntilAWall)
{
    BoardPicture& b = draw(R"(
.

  #

    #

      a
)");
    EXPECT_EQ(b.at(0, 0)->getFrontDirectionConsiderBlocking(), b.at(0, 3));
    EXPECT_EQ(b.at(0, 3)->getBackDirectionConsiderBlocking(), b.at(0, 0));
    int visited = 0;
    b.at(0, 1)->every([&visited](PomuBase*) { ++visited; });
    EXPECT_EQ(visited, 0) << "a hole is not visited";

    PomuGimmickWallBase* wall = BoardPicture::makeWall();
    // The wall stands behind the second hole, so the walk gets past both holes before it is
    // stopped. The answer is then null and not the last hole reached.
    b.at(0, 2)->addWall(wall, 0, 3);
    b.at(0, 3)->addWall(wall, 0, 2);
    EXPECT_EQ(b.at(0, 0)->getFrontDirectionConsiderBlocking(), nullptr);
}

// --- the fill decision -------------------------------------------------------------------------------------

struct Fill {
    bool fillable;
    // The cell whose piece moves in; null when the piece comes from outside the board or through a
    // spring-out.
    PomuCell* source;
    // Set when the line of the fill ends at a spring-out that supplies the piece.
    PomuCell* springOut;
    // Set when the next thing queued for the fill does not move with it and has to appear in
    // place.
    PomuCell* entry;
    // The warp-in cells that the line passes on its way to the source.
    std::vector<PomuCell*> warps;
};

Fill decide(PomuCell* cell)
{
    // Starts with null pointers and an empty list, so an output that the decision leaves untouched
    // reads as not found.
    Fill f{};
    f.fillable = cell->isFillable(&f.source, f.warps, &f.springOut, &f.entry);
    return f;
}

TEST_F(PomuCellTest, AnEmptyCellTakesTheNearestPieceAlongTheFlow)
{
    BoardPicture& b = draw(R"(
.

  .

    a
)");
    Fill f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable);
    // The empty cell (0, 1) on the way is skipped: the source is the first cell that holds a
    // piece, here two steps off.
    EXPECT_EQ(f.source, b.at(0, 2));
    EXPECT_EQ(f.entry, nullptr);
    EXPECT_EQ(f.springOut, nullptr);
    EXPECT_FALSE(decide(b.at(0, 2)).fillable) << "a cell holding a piece is no target";
}

TEST_F(PomuCellTest, TheFrontEdgeCellIsTheEntryUnlessAMovingGimmickComesNext)
{
    BoardPicture& b = draw(R"(
a

  a

    .
)");
    // Ordinary pieces move with the fill (the property table says so): they come in from outside.
    Fill f = decide(b.at(0, 2));
    EXPECT_TRUE(f.fillable);
    // Fillable without a source means that the piece enters from beyond the edge.
    EXPECT_EQ(f.source, nullptr);
    EXPECT_EQ(f.entry, nullptr);

    PomuMatrix* m = b.board();
    m->addFillPomu({BoardPicture::MOVING_GIMMICK, 0, 0});
    // A queued gimmick that moves is handled like an ordinary piece: the cell is fillable and no
    // entry is named.
    f = decide(b.at(0, 2));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.entry, nullptr);
    EXPECT_EQ(m->getFillPomu(true)->gimmickId, BoardPicture::MOVING_GIMMICK) << "the decision only peeks";

    m->addFillPomu({BoardPicture::FIXED_GIMMICK, 0, 0});
    f = decide(b.at(0, 2));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.entry, b.at(0, 2)) << "what does not move appears at the front edge cell";
}

TEST_F(PomuCellTest, TheFillPassesHolesAndStopsAtWalls)
{
    BoardPicture& b = draw(R"(
.

  #

    #
     \
      a
)");
    // Both holes are passed, but the wall on the way out of (0, 2) parts the line from the piece
    // at (0, 3). Lowering that same wall is enough to make the piece the source.
    EXPECT_FALSE(decide(b.at(0, 0)).fillable) << "the wall on the last hole's leaving side";
    static_cast<PomuGimmickWallBase*>(b.at(0, 2)->getWall(PomuCell::RIGHT_FRONT))->setWallType(1);
    Fill f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, b.at(0, 3));
}

TEST_F(PomuCellTest, AWallOnTheFrontSideStopsTheFillButNotTheOtherSides)
{
    BoardPicture& b = draw(R"(
  .
 / \
a   a
)");
    EXPECT_FALSE(decide(b.at(0, 0)).fillable);
    // The other lower wall is now the one in the way. After it is lowered the wall to the lower
    // right still stands, and the fill no longer looks at it.
    turnAround();
    EXPECT_FALSE(decide(b.at(0, 0)).fillable);
    static_cast<PomuGimmickWallBase*>(b.at(0, 0)->getWall(PomuCell::LEFT_FRONT))->setWallType(1);
    Fill f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable) << "turned around, only the lower-left wall counts";
    EXPECT_EQ(f.source, b.at(1, 0));
}

TEST_F(PomuCellTest, TurnedAroundTheFillFollowsTheLowerLeftLine)
{
    BoardPicture& b = draw(R"(
    .

  .   b

a
)");
    turnAround();
    // The line now runs (0, 0), (1, 0), (2, 0) and ends at a; the cell (0, 1) with b is off it
    // although it touches the target.
    Fill f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, b.at(2, 0));
    // Has no effect on a board that is already turned; the next line is what turns it back.
    turnAround();
    GameManager::getInstance()->setTurnedAround(0);
    f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, b.at(0, 1));
}

TEST_F(PomuCellTest, AGoalCellTakesOnlyPomulingPieces)
{
    BoardPicture& b = draw(R"(
*       *

  a       p
)");
    PomuCell* withOrdinary = b.at(0, 0);
    // A step to the right is (-1, +1), and the second goal is drawn two such steps from (0, 0).
    PomuCell* withPomuling = b.at(-2, 2);
    ASSERT_NE(withPomuling, nullptr);
    EXPECT_FALSE(decide(withOrdinary).fillable);
    Fill f = decide(withPomuling);
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, withPomuling->getRightFront());
}

TEST_F(PomuCellTest, APieceAlreadyMovingInThisFillIsNotTakenTwice)
{
    BoardPicture& b = draw(R"(
.

  a
)");
    // The flag marks a piece that an earlier decision of the same fill has claimed. Without this
    // check two empty cells could be promised the same piece.
    b.at(0, 1)->getPomu()->setFillMovedFlg(true);
    EXPECT_FALSE(decide(b.at(0, 0)).fillable);
}

TEST_F(PomuCellTest, BlockingGimmicksAndStandingGimmicksStopTheFill)
{
    BoardPicture& b = draw(R"(
.       .

  X       A
)");
    // The fixed gimmick in front can neither move in nor be passed. The second target fails for
    // another reason: there is a piece, but its cover holds it.
    EXPECT_FALSE(decide(b.at(0, 0)).fillable);
    PomuCell* other = b.at(-2, 2);
    EXPECT_FALSE(decide(other).fillable) << "a piece under a blocking cover cannot leave";
}

TEST_F(PomuCellTest, AWarpOutContinuesTheFillAtItsPairAndRecordsIt)
{
    BoardPicture& b = draw(R"(
O       I

          a
)");
    PomuCell* out = b.at(0, 0);
    PomuCell* in = b.at(-2, 2);
    b.pairWarp(out, in);
    // The line jumps from the warp-out to its pair and goes on from there in the same direction,
    // so the source is the cell in front of the warp-in: (-2, 2) plus (0, 1) is (-2, 3). The
    // caller needs the recorded warp to know the piece's route.
    Fill f = decide(out);
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, b.at(-2, 3));
    ASSERT_EQ(f.warps.size(), 1u);
    EXPECT_EQ(f.warps[0], in);
}

TEST_F(PomuCellTest, AWarpOutWithoutPairFillsThroughTheSpringOut)
{
    BoardPicture& b = draw(R"(
O

  .

    S
)");
    // With no pair to jump to, the line simply goes on from the warp-out, over the empty cell, to
    // the spring-out. That supplies the piece, so there is no source cell.
    Fill f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, nullptr);
    EXPECT_EQ(f.springOut, b.at(0, 2));
}

// --- searches ----------------------------------------------------------------------------------------------

TEST_F(PomuCellTest, GroupedNeedsALinkedIdenticalDeletablePiece)
{
    BoardPicture& b = draw(R"(
a   b   c
 \
  a   d   C
)");
    EXPECT_FALSE(b.at(0, 0)->isGrouped()) << "the only twin is behind a wall";
    // The b has no other b beside it. Lowering the wall afterwards changes nothing but the link
    // between the two a pieces, so that link alone makes the first one grouped.
    EXPECT_FALSE(b.at(-1, 1)->isGrouped());
    static_cast<PomuGimmickWallBase*>(b.at(0, 0)->getWall(PomuCell::RIGHT_FRONT))->setWallType(1);
    EXPECT_TRUE(b.at(0, 0)->isGrouped());
}

TEST_F(PomuCellTest, SkillMoveTargetsPassRunsOfTheSameCharacter)
{
    BoardPicture& b = draw(R"(
a

  a

    #

      b
)");
    // With false the walk passes the second a, because it is the same character as the start, then
    // the hole, and stops at b. With true it stops at the first piece it meets, even an equal one.
    EXPECT_EQ(b.at(0, 0)->getSkillTargetMoveFront(false), b.at(0, 3));
    EXPECT_EQ(b.at(0, 0)->getSkillTargetMoveFront(true), b.at(0, 1));
    EXPECT_EQ(b.at(0, 3)->getSkillTargetMoveBack(false), b.at(0, 1));
}

TEST_F(PomuCellTest, AreaAndChainGrowFromTheCell)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
    std::vector<PomuCell*> near = c->getNearCell(nullptr, 1);
    // A count of 1 still gives two cells, the start and one neighbour, while 7 gives exactly 7. A
    // count beyond the board is cut to its 19 cells.
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], c);
    EXPECT_EQ(c->getNeighborDirection(near[1]) != PomuCell::NONE, true);
    EXPECT_EQ(c->getNearCell(nullptr, 7).size(), 7u);
    EXPECT_EQ(c->getNearCell(nullptr, 100).size(), 19u);

    std::vector<PomuCell*> one = c->getChainCell(nullptr, 1);
    ASSERT_EQ(one.size(), 1u);
    std::vector<PomuCell*> chain = c->getChainCell(nullptr, 6);
    ASSERT_EQ(chain.size(), 6u);
    // A chain is a path: each cell touches the one before it. The area above need only hang
    // together as a whole.
    for (size_t i = 1; i < chain.size(); ++i)
        EXPECT_TRUE(chain[i - 1]->isNeighboring(chain[i]));
}

TEST_F(PomuCellTest, NearestCellsBorderTheRegionAtTheSmallestDistance)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
    // The centre is the region and its six neighbours pass the test, so the search can stop at
    // distance 1.
    std::vector<PomuCell*> ring = c->getNearestNeighborCell([c](PomuCell* n) { return n != c; });
    EXPECT_EQ(ring.size(), 6u);
    for (PomuCell* n : ring)
        EXPECT_EQ(c->getDistance(n), 1);
    // Accept only the bottom corner: the region grows over everything else and the corner is what is left.
    std::vector<PomuCell*> corner = c->getNearestNeighborCell([&b](PomuCell* n) { return n == b.at(4, 4); });
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0], b.at(4, 4));
}

TEST_F(PomuCellTest, ATaiyakiMovesBackIntoSpaceOrOverAMovablePiece)
{
    // The taiyaki sits in t; l is its upper-left (leftBack), r its upper-right (rightBack).
    const char* const marks = R"(
l   r

  t
)";
    struct Case {
        const char* picture;
        int taiyakiId;
        char expected; // '-' for none
    };
    // Id 5001 looks at l and id 5182 at r. The way is open when that cell is empty or holds a
    // movable piece; a fixed gimmick, a blocking cover, a goal or a wall closes it. In the last
    // case t holds nothing that could move.
    const Case cases[] = {
        {"\n.   a\n\n  G\n", 5001, 'l'},  {"\na   .\n\n  G\n", 5001, 'l'}, {"\nX   .\n\n  G\n", 5001, '-'},
        {"\nA   .\n\n  G\n", 5001, '-'},  {"\n*   .\n\n  G\n", 5001, '-'}, {"\n.   .\n \\\n  G\n", 5001, '-'},
        {"\n.   a\n\n  G\n", 5182, 'r'},  {"\n.   X\n\n  G\n", 5182, '-'}, {"\n.   .\n\n  .\n", 5001, '-'},
    };
    // A new board for each case, so the marks are set and the cells looked up again every time.
    for (const Case& c : cases) {
        BoardPicture& b = draw(c.picture);
        b.setMarks(marks);
        PomuCell* expected = c.expected == '-' ? nullptr : b.marked(c.expected);
        EXPECT_EQ(b.marked('t')->getTaiyakiMoveBackCell(c.taiyakiId), expected) << c.picture << c.taiyakiId;
    }
    BoardPicture& edge = draw("\n  G\n");
    EXPECT_EQ(edge.at(0, 0)->getTaiyakiMoveBackCell(5001), nullptr) << "no cell behind";
}

TEST_F(PomuCellTest, FlowWalksFindTheSpringOutAheadAndTheWarpInFurthestBack)
{
    // Cells along the flow axis, y = 0 to 3; both walks start at y = 2.
    struct Case {
        const char* picture;
        int springOut; // y, or -1 for none
        int warpIn;
    };
    // In the first case the walk back passes the warp-in at 1 and returns the one at 0, the
    // furthest. In the second a goal at 1 stops it before it gets there. In the fourth the wall
    // between 2 and 3 hides the spring-out ahead.
    const Case cases[] = {
        {"\nI\n\n  I\n\n    .\n\n      S\n", 3, 0},
        {"\nI\n\n  *\n\n    .\n\n      S\n", 3, -1},
        {"\nI\n\n  I\n\n    .\n\n      .\n", -1, 0},
        {"\n.\n\n  I\n\n    .\n     \\\n      S\n", -1, 1},
        // A goal-type start cell ends both walks before they look anywhere.
        {"\nI\n\n  I\n\n    *\n\n      S\n", -1, -1},
        // Both walks look at their start cell first.
        {"\n.\n\n  .\n\n    S\n\n      .\n", 2, -1},
        {"\n.\n\n  .\n\n    I\n\n      .\n", -1, 2},
    };
    for (const Case& c : cases) {
        BoardPicture& b = draw(c.picture);
        PomuCell* start = b.at(0, 2);
        EXPECT_EQ(start->getFrontSpringOutCell(), c.springOut < 0 ? nullptr : b.at(0, c.springOut)) << c.picture;
        EXPECT_EQ(start->getMostBackWarpInCell(), c.warpIn < 0 ? nullptr : b.at(0, c.warpIn)) << c.picture;
    }
    BoardPicture& blocked = draw("\n.\n\n  X\n\n    S\n");
    EXPECT_EQ(blocked.at(0, 0)->getFrontSpringOutCell(), nullptr) << "a fixed gimmick ends the walk";

    // A spring-out soda over a fixed inner gimmick is where the walk stops, not what it finds; the same
    // holds for a warp in seen from the front.
    BoardPicture& stuck = draw("\nI\n\n  .\n\n    S\n");
    // The fixed gimmick is added to the warp-in and the spring-out themselves, leaving the start
    // cell between them unchanged.
    for (PomuCell* c : {stuck.at(0, 0), stuck.at(0, 2)})
        c->addGimmick(PomuGimmick::createWithGimmickId(BoardPicture::FIXED_GIMMICK));
    EXPECT_EQ(stuck.at(0, 1)->getFrontSpringOutCell(), nullptr);
    EXPECT_EQ(stuck.at(0, 1)->getMostBackWarpInCell(), nullptr);
}

TEST_F(PomuCellTest, RandomPicksAroundACellTakeOnlyWhatMayBeReplaced)
{
    // Around t: a deletable piece (d) and a bare cell (e) may be picked; a covered piece, a fixed gimmick, a
    // goal cell and a Pomuling piece (f, not deletable by a tap) may not. Only d is a plain uncovered character.
    BoardPicture& b = draw(R"(
  a

A   X

  .

*   .

  p
)");
    b.setMarks(R"(
  d

.   .

  t

.   e

  f
)");
    PomuCell* t = b.marked('t');
    std::set<PomuCell*> picked;
    // One draw shows one candidate. The set built from 20 fixed seeds must equal the expected one,
    // so a candidate that is never drawn fails the test just as a forbidden one does.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::setRandomSeed(seed);
        picked.insert(t->getRandomNormalCellFromAround());
    }
    EXPECT_EQ(picked, (std::set<PomuCell*>{b.marked('d'), b.marked('e')}));
    EXPECT_EQ(t->getNeighborPomuCell(), b.marked('d')) << "the only plain piece around";

    // This board replaces the first one, so b and t are no longer valid from here on.
    BoardPicture& none = draw(R"(
  A

X   *

  .
)");
    none.setMarks(R"(
  .

.   .

  t
)");
    // When nothing around qualifies, both searches answer null, and callers have to expect that.
    EXPECT_EQ(none.marked('t')->getRandomNormalCellFromAround(), nullptr);
    EXPECT_EQ(none.marked('t')->getNeighborPomuCell(), nullptr);
}

TEST_F(PomuCellTest, AJellyGoesOnlyWhereNothingCoversOrBlocksTheCell)
{
    BoardPicture& b = draw(R"(
    .

  a   G

    f   *

  X   #   I

    .
)");
    b.setMarks(R"(
    e

  a   c

    j   g

  m   h   w

    t
)");
    // This gimmick is placed by its id on top of the picture, which shows the cell as empty. It is
    // the one inner gimmick here that refuses a jelly, while the chocolate at c accepts one.
    b.marked('t')->addGimmick(PomuGimmick::createWithGimmickId(5345));
    struct Case {
        char cell;
        bool addable;
        const char* why;
    };
    const Case cases[] = {
        {'e', true, "empty"},           {'a', true, "an ordinary piece"}, {'c', true, "a chocolate"},
        {'j', false, "already covered"}, {'g', false, "a goal"},          {'m', false, "a maker"},
        {'h', false, "a hole"},          {'w', false, "a warp"},          {'t', false, "mitarashi dango tare"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.marked(c.cell)->isAddableGimmickJelly(), c.addable) << c.why;
}

TEST_F(PomuCellTest, AReplacedInnerGimmickTakesThePieceAnOuterOneKeepsIt)
{
    BoardPicture& b = draw(R"(
    a

  a
)");
    b.setMarks(R"(
    i

  o
)");
    struct Case {
        char cell;
        int id;
        bool pieceKept;
    };
    // The first id makes an inner gimmick and the second an outer one. The slot decides the
    // piece's fate: an inner gimmick takes its place, an outer one lies over it.
    for (const Case& c : {Case{'i', BoardPicture::DELETABLE_GIMMICK, false}, Case{'o', BoardPicture::OPEN_COVER, true}}) {
        PomuCell* cell = b.marked(c.cell);
        int done = 0;
        PomuGimmick* g = cell->replaceGimmick(c.id, [&done] { ++done; });
        ASSERT_NE(g, nullptr) << c.id;
        EXPECT_TRUE(g->getChangeGimmickIdFlg());
        // The new gimmick hangs on the board at once and shares the cell with the piece while its
        // animation plays.
        EXPECT_EQ(g->getParent(), b.board());
        EXPECT_NE(cell->getPomu(), nullptr) << "the piece stays until the animation ends";
        et::stepFrames(120);
        EXPECT_EQ(done, 1) << c.id;
        EXPECT_EQ(cell->getPomu() != nullptr, c.pieceKept) << c.id;
        EXPECT_EQ(c.pieceKept ? cell->getOuterGimmick() : cell->getInnerGimmick(), g);
    }

    PomuCell* cell = b.marked('i');
    // The loop above left an inner gimmick on this cell. The reference keeps it alive after it is
    // replaced, so that its missing parent can be checked.
    engine::RefPtr<PomuGimmick> before = cell->getInnerGimmick();
    int done = 0;
    PomuGimmick* scone = nullptr;
    cell->addGimmickSconeSmall([&done] { ++done; });
    scone = cell->getInnerGimmick();
    ASSERT_NE(scone, nullptr);
    EXPECT_EQ(scone->getGimmickId(), 3901);
    EXPECT_EQ(before->getParent(), nullptr) << "the gimmick it replaces leaves the board";
    et::stepFrames(120);
    EXPECT_EQ(done, 1);
}

TEST_F(PomuCellTest, WithoutABoardNothingIsPlacedAndTheCompletionStillRuns)
{
    PomuCell cell;
    // A cell made on its own, with null for the board.
    cell.initWithIndex(0, 0, nullptr);
    int done = 0;
    EXPECT_EQ(cell.replaceGimmick(BoardPicture::DELETABLE_GIMMICK, [&done] { ++done; }), nullptr);
    cell.addGimmickJelly(BoardPicture::OPEN_COVER, [&done] { ++done; });
    // No frame has run, so both completions came from inside the calls. Code that counts
    // completions would otherwise wait for one that never comes.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cell.getGimmick(), nullptr);
}


// --- gimmick changes on a cell -------------------------------------------------------------------------

class PomuCellChangeTest : public pomutest::GimmickBoardTest {
protected:
    /// Every cell the search gives over many draws.
    static std::set<PomuCell*> picks(const std::function<PomuCell*()>& search)
    {
        std::set<PomuCell*> out;
        // One draw cannot show what a random search might return. If a draw finds nothing, null
        // goes into the set and the comparison with the expected cells fails too.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            engine::setRandomSeed(seed);
            out.insert(search());
        }
        return out;
    }
    /// Runs frames until the count is reached (or 200 frames), then 30 more so a second call would show.
    static void settle(const int& done, int count = 1)
    {
        (void)et::runUntil([&done, count] { return done >= count; }, 200, "the completion");
        // The result of the wait above is dropped, so the caller has to check the count itself;
        // too few calls and too many both show there.
        et::stepFrames(30);
    }
};

// A skewer stick whose top the test chooses, as the skewer family answers it.
class StubStick : public PomuGimmick {
public:
    static StubStick* create(int id, PomuCell* top)
    {
        auto* g = new StubStick();
        g->initWithGimmickId(id, 0, 0);
        // Hands the new object over to the engine's pool, so the caller must place it on a cell
        // for it to live on.
        g->autorelease();
        g->_top = top;
        return g;
    }
    PomuCell* getTopDangoCell() const override { return _top; }

private:
    // The cell is not owned here. Null stands for a skewer with no top.
    PomuCell* _top = nullptr;
};

// The six neighbours of o around a cell, each refused for one reason but the front.
const char* const AROUND = R"(
    *

  p   A

    .
   /
  a   G

    .
)";
// The letters stand for places and not for contents: k and f are the back and front of o, l and r
// lie above it to the left and right, m and g below it. Another test uses the same letters over
// different contents.
const char* const AROUND_MARKS = R"(
    k

  l   r

    o

  m   g

    f
)";

TEST_F(PomuCellChangeTest, CottonCandySpreadsOnlyToAnOpenNeighbourOutsideTheExcludedList)
{
    BoardPicture& b = draw(AROUND, AROUND_MARKS);
    PomuCell* o = b.marked('o');
    place(801, 'o');
    PomuCell* front = b.marked('f');
    // Refused: the goal (k), the Pomuling piece (l), the blocking cover (r), the wall (m), the inner gimmick (g).
    EXPECT_EQ(picks([o] { return o->getCellChangeCotton(nullptr, {}); }), (std::set<PomuCell*>{front}));
    EXPECT_EQ(o->getCellChangeColorfulCotton(nullptr, {}), front);
    // The list and the filter are two separate ways of ruling a cell out, and either is enough to
    // leave no candidate.
    EXPECT_EQ(o->getCellChangeCotton(nullptr, {front}), nullptr) << "the only candidate is excluded";
    EXPECT_EQ(o->getCellChangeCotton([front](PomuCell* c) { return c != front; }, {}), nullptr);

    // A piece takes no part: a neighbour holding an ordinary piece is as good as an empty one.
    front->addPomu(nullptr, nullptr, nullptr, 1, 2);
    EXPECT_EQ(o->getCellChangeCotton(nullptr, {}), front);
    for (int doughnut : {501, 504, 5001}) {
        o->addGimmick(PomuGimmick::createWithGimmickId(doughnut));
        EXPECT_EQ(o->getCellChangeCotton(nullptr, {}), nullptr) << "a cotton candy under doughnut " << doughnut;
        // Uncovers the cotton candy again, so that each doughnut is tested alone.
        o->getOuterGimmick()->removeFromCell();
    }
}

TEST_F(PomuCellChangeTest, AFluffyDoughnutGrowsOverAPieceOrAnInnerGimmickWithNothingOverIt)
{
    BoardPicture& b = draw(R"(
    .

  a   G

    .

  f   #

    X
)",
                           R"(
    k

  l   r

    o

  m   g

    f
)");
    PomuCell* o = b.marked('o');
    // Refused: the empty cell (k), the covered piece (m), the hole (g), the maker (f).
    EXPECT_EQ(picks([o] { return o->getCellChangeFluffyDount(nullptr); }),
              (std::set<PomuCell*>{b.marked('l'), b.marked('r')}));
    // The creeping neriame follows the same rule as the doughnut, so the same two cells must come
    // out.
    EXPECT_EQ(picks([o] { return o->getCellChangeExtendNeriame(nullptr); }),
              (std::set<PomuCell*>{b.marked('l'), b.marked('r')}));
    EXPECT_EQ(o->getCellChangeFluffyDount([&b](PomuCell* c) { return c == b.marked('r'); }), b.marked('r'));

    // A rocket candy and a turn switch stay bare.
    b.marked('r')->getInnerGimmick()->removeFromCell();
    // The chocolate had to go first to free the inner slot. With the piece at l replaced as well,
    // both former candidates now hold a gimmick that may not be covered, and the search finds
    // nothing.
    place(2703, 'r');
    b.marked('l')->getPomu()->removeFromCell();
    place(5131, 'l');
    EXPECT_EQ(o->getCellChangeFluffyDount(nullptr), nullptr);
}

TEST_F(PomuCellChangeTest, ASkewerGrowsBeyondItsTopAlongItsStick)
{
    BoardPicture& b = draw(R"(
  .   .

    .

  .   .
)",
                           R"(
  l   r

    o

  m   g
)");
    PomuCell* o = b.marked('o');
    struct Case {
        int stick;
        char target;
    };
    // Each stick id points one way; a skewer with no ball left grows from its stick's own cell.
    for (const Case& c : {Case{4802, 'r'}, Case{4803, 'g'}, Case{4804, 'l'}, Case{4805, 'm'}}) {
        place(c.stick, 'o');
        EXPECT_EQ(o->getCellChangeDango(nullptr), b.marked(c.target)) << c.stick;
        EXPECT_EQ(o->getCellChangeMitarashiDango(nullptr), nullptr) << "not a mitarashi stick";
        // Frees the slot for the next stick; two sticks on one cell would blur which id gave the
        // answer.
        o->getInnerGimmick()->removeFromCell();
    }
    for (int ball : {4806, 4807, 4808}) {
        place(ball, 'o');
        EXPECT_EQ(o->getCellChangeDango(nullptr), nullptr) << "ball " << ball << " is no stick";
        o->getInnerGimmick()->removeFromCell();
    }

    // What stands on the target: a blocking cover refuses a plain ball, mitarashi sauce takes a mitarashi one.
    place(4802, 'o');
    place(5340, 'r');
    // Sauce lying on the target counts as a blocking cover for a plain ball. The mitarashi stick
    // placed next points to the same cell and accepts it.
    EXPECT_EQ(o->getCellChangeDango(nullptr), nullptr);
    o->getInnerGimmick()->removeFromCell();
    place(5341, 'o');
    EXPECT_EQ(o->getCellChangeMitarashiDango(nullptr), b.marked('r'));
    b.marked('r')->getOuterGimmick()->removeFromCell();
    place(5001, 'r');
    EXPECT_EQ(o->getCellChangeMitarashiDango(nullptr), nullptr) << "any other blocking cover refuses";
    // With the target bare again, the doughnut placed on the stick's own cell is the one thing
    // left that can refuse.
    b.marked('r')->getOuterGimmick()->removeFromCell();
    place(5001, 'o');
    EXPECT_EQ(o->getCellChangeMitarashiDango(nullptr), nullptr) << "nothing grows from under a doughnut";
}

TEST_F(PomuCellChangeTest, ASkewerGrowsFromItsOutermostBall)
{
    BoardPicture& b = draw(R"(
.

  .

    .
     \
      .
)",
                           R"(
o

  g

    t

      w
)");
    PomuCell* o = b.marked('o');
    // The id gives the direction and the stub's answer gives the starting cell, so the next ball
    // is looked for one step beyond g. No ball needs to stand on g for this.
    o->addGimmick(StubStick::create(4803, b.marked('g')));
    EXPECT_EQ(o->getCellChangeDango(nullptr), b.marked('t')) << "one cell on from the ball at g";
    o->getInnerGimmick()->removeFromCell();
    o->addGimmick(StubStick::create(4803, b.marked('t')));
    // From t the next cell would be w, and the wall drawn between them ends the growth although w
    // is empty.
    EXPECT_EQ(o->getCellChangeDango(nullptr), nullptr) << "a wall stands between the top and the cell beyond";
}


TEST_F(PomuCellChangeTest, SpreadingSweetsGrowInAndTakeThePieceUnderThemAtTheEnd)
{
    BoardPicture& b = draw(R"(
a   f   a   a
)",
                           R"(
c   d   n   k
)");
    int done = 0;
    PomuCell* cotton = b.marked('c');
    // Held so that the piece can still be asked for its parent after the cotton candy has taken
    // its place.
    engine::RefPtr<Pomu> piece = cotton->getPomu();
    cotton->changePomuCotton([&done] { ++done; });
    ASSERT_NE(cotton->getInnerGimmick(), nullptr);
    EXPECT_EQ(cotton->getInnerGimmick()->getGimmickId(), 801);
    EXPECT_EQ(cotton->getInnerGimmick()->getCurrentAnimeType(), PomuBase::GROWTH);
    EXPECT_EQ(cotton->getPomu(), piece.get()) << "the piece stays while the cotton candy grows";
    settle(done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cotton->getPomu(), nullptr);
    EXPECT_EQ(piece->getParent(), nullptr);

    done = 0;
    PomuCell* doughnut = b.marked('d');
    engine::RefPtr<PomuGimmick> jelly = doughnut->getOuterGimmick();
    doughnut->changePomuFluffyDount([&done] { ++done; });
    // No frame has run yet. The old cover goes at the start because a cell has one outer slot,
    // whereas a piece under an inner gimmick may stay until the end.
    EXPECT_EQ(jelly->getParent(), nullptr) << "the cover it replaces leaves at once";
    ASSERT_NE(doughnut->getOuterGimmick(), nullptr);
    EXPECT_EQ(doughnut->getOuterGimmick()->getGimmickId(), 5001);
    settle(done);
    EXPECT_EQ(done, 1);
    EXPECT_NE(doughnut->getPomu(), nullptr) << "a doughnut grows over the piece and keeps it";

    done = 0;
    PomuCell* neriame = b.marked('n');
    // Another cover, but with an animation type of its own, given here by number, where the cotton
    // candy uses GROWTH.
    neriame->changePomuExtendNeriame([&done] { ++done; });
    ASSERT_NE(neriame->getOuterGimmick(), nullptr);
    EXPECT_EQ(neriame->getOuterGimmick()->getGimmickId(), 5270);
    EXPECT_EQ(static_cast<int>(neriame->getOuterGimmick()->getCurrentAnimeType()), 56) << "the creeping growth";
    settle(done);
    EXPECT_EQ(done, 1);

    done = 0;
    PomuCell* colourful = b.marked('k');
    colourful->changePomuColorfulCotton(5303, [&done] { ++done; });
    ASSERT_NE(colourful->getInnerGimmick(), nullptr);
    EXPECT_EQ(colourful->getInnerGimmick()->getGimmickId(), 5303);
    settle(done);
    EXPECT_EQ(done, 1);
    // Like the plain cotton candy this one is an inner gimmick, so it ends with the piece gone;
    // its id is passed in by the caller.
    EXPECT_EQ(colourful->getPomu(), nullptr);
}

TEST_F(PomuCellChangeTest, ASkewerGrowsItsNextBallLinkedToItsStick)
{
    BoardPicture& b = draw(R"(
.   .   a
)",
                           R"(
s   t   n
)");
    PomuCell* stick = b.marked('s');
    PomuCell* top = b.marked('t');
    PomuCell* next = b.marked('n');
    struct Case {
        int topBall;
        int grown;
    };
    // The balls follow 4806, 4807, 4808 and round again; the stick's own cell as top starts the cycle.
    for (const Case& c : {Case{4806, 4807}, Case{4807, 4808}, Case{4808, 4806}, Case{0, 4806}}) {
        if (c.topBall != 0)
            place(c.topBall, 't');
        stick->addGimmick(StubStick::create(4802, c.topBall != 0 ? top : stick));
        // The ball grown in the round before has taken the piece, so a new one is put down to be
        // taken again.
        if (next->getPomu() == nullptr)
            next->addPomu(nullptr, nullptr, nullptr, 1, 1);
        int done = 0;
        // The change trusts its caller about the target: here n is neither next to the stick nor
        // in its direction, and the ball is still made.
        next->changePomuDango(stick, [&done] { ++done; });
        ASSERT_NE(next->getInnerGimmick(), nullptr) << c.topBall;
        EXPECT_EQ(next->getInnerGimmick()->getGimmickId(), c.grown) << c.topBall;
        EXPECT_NE(next->getPomu(), nullptr) << "the piece goes when the ball has grown";
        settle(done);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(next->getPomu(), nullptr);
        // Empties the three cells, since the stick, the old ball and the new one would otherwise
        // decide the next round.
        for (PomuCell* cell : {stick, top, next})
            if (cell->getInnerGimmick() != nullptr)
                cell->getInnerGimmick()->removeFromCell();
    }

    // A stick with no top grows nothing and answers at once.
    place(4802, 's');
    int done = 0;
    next->changePomuDango(stick, [&done] { ++done; });
    // No frames are stepped here, so the completion must have been called before the function
    // returned.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(next->getInnerGimmick(), nullptr);
    next->changePomuMitarashiDango(stick, [&done] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(PomuCellChangeTest, AMitarashiBallOverSauceIsSaucedAndTheSauceGoes)
{
    BoardPicture& b = draw(R"(
.   .   .
)",
                           R"(
s   n   m
)");
    // The stick names its own cell as top, so both balls below are first balls and differ just in
    // what lies on their target.
    b.marked('s')->addGimmick(StubStick::create(5342, b.marked('s')));
    engine::RefPtr<PomuGimmick> sauce = place(5340, 'n');
    int done = 0;
    b.marked('n')->changePomuMitarashiDango(b.marked('s'), [&done] { ++done; });
    ASSERT_NE(b.marked('n')->getInnerGimmick(), nullptr);
    EXPECT_EQ(b.marked('n')->getInnerGimmick()->getGimmickId(), 5345);
    // The sauce is used up at the start and leaves its mark in the id: 5345 where there was sauce,
    // 5346 at m where there was none.
    EXPECT_EQ(b.marked('n')->getOuterGimmick(), nullptr) << "the sauce goes as the ball starts growing";
    EXPECT_EQ(sauce->getParent(), nullptr);
    b.marked('m')->changePomuMitarashiDango(b.marked('s'), [&done] { ++done; });
    ASSERT_NE(b.marked('m')->getInnerGimmick(), nullptr);
    EXPECT_EQ(b.marked('m')->getInnerGimmick()->getGimmickId(), 5346);
    settle(done, 2);
    EXPECT_EQ(done, 2);
}

TEST_F(PomuCellChangeTest, ReplacedGimmicksAreMadeByTheBoardAndMayGoUncounted)
{
    BoardPicture& b = draw(R"(
a   a   a   .
)",
                           R"(
m   p   c   x
)");
    int done = 0;
    b.marked('m')->changePomuMacaron([&done] { ++done; });
    b.marked('p')->changePomuMacaronPortrait(7, [&done] { ++done; });
    ASSERT_NE(b.marked('m')->getInnerGimmick(), nullptr);
    EXPECT_EQ(b.marked('m')->getInnerGimmick()->getGimmickId(), 201);
    // Replacing shows the new gimmick in its waiting animation, unlike the change functions that
    // let it grow in.
    EXPECT_EQ(b.marked('m')->getInnerGimmick()->getCurrentAnimeType(), PomuBase::WAIT);
    ASSERT_NE(b.marked('p')->getInnerGimmick(), nullptr);
    EXPECT_EQ(b.marked('p')->getInnerGimmick()->getGimmickId(), 2001);
    EXPECT_EQ(b.marked('p')->getInnerGimmick()->getPomuId(), 7) << "the portrait shows the character";
    settle(done, 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(b.marked('m')->getPomu(), nullptr) << "an inner kind takes the piece at the end";

    // changeGimmick grows in; a gimmick that is not counted leaves the board's tally of its kind.
    done = 0;
    // The last argument asks for the gimmick to be left out of the count. The board notes this per
    // gimmick id, so its number for 801 goes up to 1.
    PomuGimmick* grown = b.marked('c')->changeGimmick(801, [&done] { ++done; }, 0, true);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->getCurrentAnimeType(), PomuBase::GROWTH);
    EXPECT_TRUE(grown->getChangeGimmickIdFlg());
    EXPECT_EQ(b.board()->getDisabledCountGimmick(801), 1);
    b.marked('x')->replaceGimmick(401, [&done] { ++done; }, 0, true);
    // The same argument was passed for the chocolate, but the board keeps no such number for this
    // kind.
    EXPECT_EQ(b.board()->getDisabledCountGimmick(401), 0) << "a chocolate is not a spreading kind";
    settle(done, 2);
    EXPECT_EQ(done, 2);
}

TEST_F(PomuCellChangeTest, BoardMadeGimmicksGrowInWithTheirValue)
{
    BoardPicture& b = draw(R"(
a   a   a   a
)",
                           R"(
j   g   n   e
)");
    int done = 0;
    b.marked('j')->addGimmickJelly(301, [&done] { ++done; });
    // The middle argument is the value handed to the gimmick; the portrait reads it as its
    // character, which is why getPomuId gives 4 below.
    b.marked('g')->addGimmick(2001, 4, [&done] { ++done; });
    b.marked('n')->addGimmickNeriame([&done] { ++done; });
    b.marked('e')->addGimmickExtendNeriame([&done] { ++done; });
    const std::pair<char, int> expected[] = {{'j', 301}, {'g', 2001}, {'n', 4401}, {'e', 5270}};
    for (const auto& [mark, id] : expected) {
        PomuGimmick* g = b.marked(mark)->getGimmick();
        ASSERT_NE(g, nullptr) << id;
        EXPECT_EQ(g->getGimmickId(), id);
        EXPECT_EQ(g->getCurrentAnimeType(), PomuBase::GROWTH) << id;
    }
    EXPECT_EQ(b.marked('g')->getInnerGimmick()->getPomuId(), 4);
    // The four changes share one counter, so the test waits for 4 and then checks that it stays at
    // 4.
    settle(done, 4);
    EXPECT_EQ(done, 4);
}

TEST_F(PomuCellChangeTest, ASweetsBoxLeavesItsContentUnlessACoverWouldLieOnACover)
{
    BoardPicture& b = draw(R"(
.   f   .
)",
                           R"(
i   c   o
)");
    // The same box on three cells: i and o are otherwise empty, while c already has a piece under
    // a cover.
    for (char mark : {'i', 'c', 'o'})
        place(5101, mark);
    int done = 0;
    b.marked('i')->changeSweetsBoxGimmick(401, [&done] { ++done; });
    EXPECT_EQ(done, 1) << "the completion runs at once";
    ASSERT_NE(b.marked('i')->getInnerGimmick(), nullptr);
    EXPECT_EQ(b.marked('i')->getInnerGimmick()->getGimmickId(), 401);

    // Held so that its address cannot be reused; the later comparison then proves that it is the
    // same cover and not a new one.
    engine::RefPtr<PomuGimmick> cover = b.marked('c')->getOuterGimmick();
    b.marked('c')->changeSweetsBoxGimmick(301, [&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(b.marked('c')->getInnerGimmick(), nullptr) << "the box still goes";
    EXPECT_EQ(b.marked('c')->getOuterGimmick(), cover.get()) << "the cover there stays alone";

    // The same content as for c, but with no cover in the way it is placed. A null completion is
    // accepted.
    b.marked('o')->changeSweetsBoxGimmick(301, nullptr);
    EXPECT_EQ(b.marked('o')->getInnerGimmick(), nullptr);
    ASSERT_NE(b.marked('o')->getOuterGimmick(), nullptr);
    EXPECT_EQ(b.marked('o')->getOuterGimmick()->getGimmickId(), 301);
}

TEST_F(PomuCellChangeTest, AChocolateChipKnocksThePieceOffAndLandsAsAChocolate)
{
    BoardPicture& b = draw(R"(
a   V   .
)",
                           R"(
a   v   e
)");
    PomuCell* cell = b.marked('a');
    EXPECT_TRUE(cell->isAddableGimmickChocolateChip());
    EXPECT_FALSE(b.marked('v')->isAddableGimmickChocolateChip()) << "never onto a special piece";
    EXPECT_TRUE(b.marked('e')->isAddableGimmickChocolateChip());
    engine::RefPtr<Pomu> piece = cell->getPomu();
    // The children of the board are counted to catch a leftover. The player adds one at the start;
    // at the end the player and the piece are gone and the chocolate has come, which gives the
    // first number again.
    const size_t children = b.board()->getChildren().size();
    int done = 0;
    cell->addGimmickChocolateChip([&done] { ++done; });
    // The cell gives the piece up before it leaves the screen: the piece is still a child of the
    // board and stays in sight until it flies off.
    EXPECT_EQ(cell->getPomu(), nullptr) << "the piece slot empties at once";
    EXPECT_EQ(b.board()->getChildren().size(), children + 1) << "the falling chocolate chip's player";
    // The two checks stand on either side of the 15 frames: after 13 the piece is still at rest,
    // after 16 it is flying.
    et::stepFrames(13);
    EXPECT_FALSE(piece->isFlying());
    et::stepFrames(3);
    EXPECT_TRUE(piece->isFlying()) << "15 frames later the piece flies off";
    settle(done);
    EXPECT_EQ(done, 1);
    ASSERT_NE(cell->getInnerGimmick(), nullptr);
    EXPECT_EQ(cell->getInnerGimmick()->getGimmickId(), 401);
    EXPECT_EQ(piece->getParent(), nullptr);
    EXPECT_EQ(b.board()->getChildren().size(), children) << "the player left; the chocolate took the piece's place";
}

TEST_F(PomuCellChangeTest, TheBoardTurnsACellsContentIntoANewPiece)
{
    BoardPicture& b = draw(R"(
a   G   .
)",
                           R"(
a   g   e
)");
    int done = 0;
    engine::RefPtr<Pomu> old = b.marked('a')->getPomu();
    b.marked('a')->changeDrum(4101, [&done] { ++done; });
    // No animation is involved, so the completion has already run when the call returns.
    EXPECT_EQ(done, 1);
    ASSERT_NE(b.marked('a')->getPomu(), nullptr);
    EXPECT_EQ(b.marked('a')->getPomu()->getGimmickId(), 4101);
    EXPECT_EQ(b.marked('a')->getPomu()->getPomuId(), 0);
    EXPECT_EQ(old->getParent(), nullptr);
    b.marked('g')->changePomu(1, 3, [&done] { ++done; });
    EXPECT_EQ(done, 2);
    // The board clears whatever the cell held, so an inner gimmick gives way to the new piece just
    // as an old piece does.
    EXPECT_EQ(b.marked('g')->getInnerGimmick(), nullptr);
    ASSERT_NE(b.marked('g')->getPomu(), nullptr);
    EXPECT_EQ(b.marked('g')->getPomu()->getPomuId(), 3);

    // Emptying takes everything off, cover first.
    place(301, 'g');
    b.marked('g')->changeEmptyGimmick();
    EXPECT_EQ(b.marked('g')->getPomu(), nullptr);
    EXPECT_EQ(b.marked('g')->getGimmick(), nullptr);
}

// --- goal cells, carpets and the selectable guide ------------------------------------------------------

// The goal's and the carpet's animations as small projects: the goal has three picture parts, its ascent
// holds the wait animation in an instance part.
class PomuCellGoalTest : public PomuCellTest {
protected:
    void SetUp() override
    {
        PomuCellTest::SetUp();
        // The loaded projects are kept in a singleton, so anything from earlier tests is dropped
        // before new ones are added under the same keys.
        ss::ResourceManager::getInstance()->removeAllData();
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        const std::vector<UiPart> pictures = {UiPart("ch_dummy_1"), UiPart("ch_dummy_2"), UiPart("ch_dummy_3")};
        std::vector<UiAnime> waits;
        // The number at the end of a name is the count of pieces that have arrived; empty stands
        // for none.
        for (const char* name : {"wait_empty", "wait_1", "wait_2", "wait_3", "dark_empty", "dark_1", "dark_3"})
            waits.emplace_back(name);
        load("gi_00001", {UiPack("gi_00001_wait", pictures, waits),
                          UiPack("gi_00001_goal", pictures, {UiAnime("goal_1"), UiAnime("goal_2"), UiAnime("goal_3")}),
                          UiPack("gi_00001_goal_out", {UiPart("gi_wait", "instance", 0, 0, 0, 0, "gi_00001_wait/wait_3")},
                                 {UiAnime("goal_out")})});
        load("gi_00101", {UiPack("gi_00101_wait", {}, {UiAnime("part_0_wait"), UiAnime("part_0_dark")})});
    }
    void TearDown() override
    {
        // The base goes first because it releases the board, whose players still use the animation
        // data removed on the next line.
        PomuCellTest::TearDown();
        ss::ResourceManager::getInstance()->removeAllData();
    }
    void load(const std::string& key, const std::vector<pomutest::UiPack>& packs)
    {
        const std::string path = files.file(key + ".ssbp");
        pomutest::writeUiProject(path, packs);
        // A fatal check in a helper leaves just the helper, so SetUp would go on to the next
        // project. The key equals the file name without its extension, and the animation names are
        // looked up under it.
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(path), key);
    }
    /// The pomu id of the picture in the goal part, 0 when none.
    static int pictureIn(AnimationPlayer* player, int part)
    {
        AnimationPartSprite* sprite = player->spriteOfPart("ch_dummy_" + std::to_string(part));
        if (sprite == nullptr)
            return 0;
        // The picture is a whole piece hung under the sprite of the part. Other children are
        // skipped by the cast.
        for (engine::Node* child : sprite->getChildren())
            if (auto* p = dynamic_cast<Pomu*>(child))
                return p->getPomuId();
        return 0;
    }
    // Lives as long as the test object, so the written files outlast both SetUp and TearDown.
    pomutest::TempDir files;
};

TEST_F(PomuCellGoalTest, AGoalCountsItsArrivalsAndShowsThemNewestFirst)
{
    BoardPicture& b = draw(R"(
a   .
)");
    PomuCell* cell = b.at(-1, 1);
    cell->setMainGoalCell();
    AnimationPlayer* goal = cell->getGoalPlayer();
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(cell->isGoalTypeCell());
    EXPECT_EQ(goal->getParent(), b.board());
    EXPECT_EQ(goal->getLocalZOrder(), 1);
    // The goal stands at the place of index (0, 0), not at that of its own cell, (-1, 1).
    EXPECT_EQ(goal->getPosition(), PomuCellIndex::getPosition(0, 0));
    EXPECT_EQ(goal->getPlayAnimeName(), "gi_00001_wait/wait_empty");
    EXPECT_EQ(cell->getGoalSprite(), goal->getRootCustomSprite());

    int arrived = 0;
    for (int pomuId : {4, 5, 6}) {
        cell->goalPomulingPomu(pomuId, [&arrived] { ++arrived; });
        // The arrival is counted as soon as it starts, so n already includes it while the
        // callbacks are still at n - 1. The animation is chosen by n, first goal_n and then
        // wait_n.
        const int n = static_cast<int>(cell->getGoaledPomuIds().size());
        EXPECT_EQ(goal->getPlayAnimeName(), "gi_00001_goal/goal_" + std::to_string(n))
            << "the arrival counts the new piece";
        EXPECT_EQ(pictureIn(goal, 1), pomuId) << "the newest in the first part";
        EXPECT_EQ(arrived, n - 1);
        ASSERT_TRUE(et::runUntil([&arrived, n] { return arrived == n; }, 60, "the arrival"));
        EXPECT_EQ(goal->getPlayAnimeName(), "gi_00001_wait/wait_" + std::to_string(n));
    }
    // Each arrival pushes the earlier ones back by a part: 4, then 5 4, then 6 5 4. The oldest
    // piece therefore ends in part 3.
    EXPECT_EQ(cell->getGoaledPomuIds(), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(cell->getGoalDummyNodes().size(), 3u);
    EXPECT_EQ(pictureIn(goal, 1), 6);
    EXPECT_EQ(pictureIn(goal, 3), 4);

    GameManager::getInstance()->setTurnedAround(1);
    // Held, so a picture made where it was is not taken for it.
    const engine::RefPtr<engine::Node> before(cell->getGoalDummyNodes().front());
    // Turning the board does not touch the pictures by itself; the cell has to be told to make
    // them again.
    cell->turnAroundGoaledPomulingPomu();
    EXPECT_NE(cell->getGoalDummyNodes().front(), before.get()) << "the pictures are made again, facing the new way";
    EXPECT_EQ(cell->getGoalDummyNodes().size(), 3u);

    int ascended = 0;
    cell->ascendPomulingPomu([&ascended] { ++ascended; });
    // Lifts the goal from order 1 to above the rest of the board for its way up.
    EXPECT_EQ(goal->getLocalZOrder(), 1000000);
    EXPECT_EQ(goal->getPlayAnimeName(), "gi_00001_goal_out/goal_out");
    // The ascent animation holds the waiting goal as an inner player, so the pictures have to hang
    // on the parts of that player and not on those of the outer one.
    auto* inside = dynamic_cast<AnimationPlayer*>(goal->getInstancePlayer("gi_wait"));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getPlayAnimeName(), "gi_00001_wait/wait_3");
    EXPECT_EQ(pictureIn(inside, 1), 6) << "the pictures rise inside the wait";
    ASSERT_TRUE(et::runUntil([&ascended] { return ascended > 0; }, 60, "the ascent"));
    // Gives a second callback time to show, and the goal time to leave the board.
    et::stepFrames(30);
    EXPECT_EQ(ascended, 1);
    EXPECT_EQ(cell->getGoalPlayer(), nullptr);
    EXPECT_FALSE(cell->isGoalTypeCell());
    EXPECT_EQ(b.board()->getChildren().size(), 1u) << "only the piece is left on the board";
}

TEST_F(PomuCellGoalTest, AGoalWithoutItsAnimationsStillReportsArrivalAndAscent)
{
    // Undoes the loading from SetUp. The completions can then not come from the end of an
    // animation, yet the game must not hang on them.
    ss::ResourceManager::getInstance()->removeAllData();
    BoardPicture& b = draw(R"(
.
)");
    PomuCell* cell = b.at(0, 0);
    cell->setMainGoalCell();
    int done = 0;
    cell->goalPomulingPomu(2, [&done] { ++done; });
    ASSERT_TRUE(et::runUntil([&done] { return done == 1; }, 60, "the arrival without its animation"));
    cell->ascendPomulingPomu([&done] { ++done; });
    ASSERT_TRUE(et::runUntil([&done] { return done == 2; }, 60, "the ascent without its animation"));
    // The count must stay at 2 long after the ascent.
    et::stepFrames(60);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cell->getGoalPlayer(), nullptr);
}

TEST_F(PomuCellGoalTest, CarpetsReachBeyondTheSideEdgesOnce)
{
    BoardPicture& b = draw(R"(
a

  a

a
)");
    PomuCell* edge = b.at(0, 0);
    PomuCell* middle = edge->getRightFront();
    PomuCell* tip = edge->getFront();
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(tip, nullptr);
    edge->addCarpetSprite();
    // Repeated to show that a cell that already has its carpets gets no more.
    edge->addCarpetSprite();
    ASSERT_EQ(edge->getCarpetSprites().size(), 2u) << "a left edge cell covers its missing leftFront; added once";
    // The second carpet lies at (1, 0), an index with no cell. It is laid because the edge cell
    // lacks a leftFront but has a front; the tip has no front, and the middle cell lacks the front
    // that its right side would need.
    EXPECT_EQ(edge->getCarpetSprites()[1]->getPosition(), PomuCellIndex::getPosition(1, 0));
    EXPECT_EQ(edge->getCarpetSprites()[0]->getLocalZOrder(), 0);
    EXPECT_EQ(edge->getCarpetSprites()[0]->getPlayAnimeName(), "gi_00101_wait/part_0_wait");
    tip->addCarpetSprite();
    EXPECT_EQ(tip->getCarpetSprites().size(), 1u) << "no front: no carpet beyond";
    middle->addCarpetSprite();
    EXPECT_EQ(middle->getCarpetSprites().size(), 1u) << "its missing rightFront has no front beside it";

    // Held so that the carpet's parent can be read after the cell has dropped it.
    engine::RefPtr<AnimationPlayer> carpet = edge->getCarpetSprites()[0];
    edge->deleteCarpetSprite();
    EXPECT_TRUE(edge->getCarpetSprites().empty());
    EXPECT_EQ(carpet->getParent(), nullptr);
    EXPECT_EQ(tip->getCarpetSprites()[0]->getParent(), b.board()) << "other cells keep theirs";
}

TEST_F(PomuCellGoalTest, TheGuideDarkensWhatCannotBeChosenAndRestoresEverything)
{
    BoardPicture& b = draw(R"(
f   .
)");
    PomuCell* cell = b.at(0, 0);
    cell->addCarpetSprite();
    Pomu* piece = cell->getPomu();
    PomuGimmick* cover = cell->getOuterGimmick();
    // The filter says what may be chosen. It is asked about each thing on the cell separately, so
    // the cover darkens while the piece under it stays lit, and the carpet darkens without being a
    // candidate at all.
    cell->playSelectableGuide([piece](PomuBase* o) { return o == piece; });
    EXPECT_EQ(cover->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
    EXPECT_NE(piece->getCurrentAnimeType(), PomuBase::UNSELECTABLE) << "the piece can be chosen";
    EXPECT_EQ(cell->getCarpetSprites()[0]->getPlayAnimeName(), "gi_00101_wait/part_0_dark");
    // Stopping brings back the resting animations of the cover, the piece and the carpet.
    cell->stopSelectableGuide(nullptr);
    EXPECT_EQ(cover->getCurrentAnimeType(), PomuBase::STOP);
    EXPECT_EQ(piece->getCurrentAnimeType(), PomuBase::STOP);
    EXPECT_EQ(cell->getCarpetSprites()[0]->getPlayAnimeName(), "gi_00101_wait/part_0_wait");

    PomuCell* goalCell = b.at(-1, 1);
    goalCell->setMainGoalCell();
    int done = 0;
    goalCell->goalPomulingPomu(3, [&done] { ++done; });
    ASSERT_TRUE(et::runUntil([&done] { return done == 1; }, 60, "the arrival"));
    goalCell->playSelectableGuide([](PomuBase*) { return false; });
    // The dark animation is chosen by the number of arrivals, as the waiting one is, so the one
    // piece that has arrived stays visible in the darkened goal.
    EXPECT_EQ(goalCell->getGoalPlayer()->getPlayAnimeName(), "gi_00001_wait/dark_1");
    ASSERT_EQ(goalCell->getGoalDummyNodes().size(), 1u);
    // The picture in the goal is a piece of its own and has to be darkened along with the goal's
    // animation.
    EXPECT_EQ(dynamic_cast<Pomu*>(goalCell->getGoalDummyNodes()[0])->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
    goalCell->stopSelectableGuide(nullptr);
    EXPECT_EQ(goalCell->getGoalPlayer()->getPlayAnimeName(), "gi_00001_wait/wait_1");
}
} // namespace
