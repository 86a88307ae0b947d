#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/StageMast.h"
#include "support/BoardPicture.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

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
        engine::setRandomSeed(7);
    }
    void TearDown() override
    {
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    BoardPicture& draw(const std::string& picture)
    {
        board = std::make_unique<BoardPicture>(picture);
        return *board;
    }
    void turnAround() { GameManager::getInstance()->setTurnedAround(1); }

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
        StageMast stage;
        stage.boardId = boardId;
        GameManager::getInstance()->getGameData()->getGameRule().setStageMast(&stage);
        EXPECT_EQ(b.at(0, 0)->getIndex().getPosition(), engine::Vec2(0, static_cast<float>(offsets[boardId - 1])));
        for (const Corner& c : corners) {
            PomuCell* cell = b.at(c.x, c.y);
            EXPECT_EQ(cell->getNeighborCellList(nullptr, false).size(), c.neighbours)
                << "board " << boardId << " (" << c.x << "," << c.y << ")";
            const engine::Vec2 at = cell->getIndex().getPosition();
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
        GameManager::getInstance()->getGameData()->getGameRule().setStageMast(nullptr);
    }
}

TEST_F(PomuCellTest, ScreenPositionsFollowTheBoardType)
{
    struct Case {
        int boardId, x, y;
        float sx, sy;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 218}, {2, 0, 0, 0, 244}, {3, 2, 0, -158, 193}, {4, 0, 2, 158, 225},
        {5, 4, 4, 0, -7},  {1, 0, 10, 790, -272},
    };
    for (const Case& c : cases) {
        StageMast stage;
        stage.boardId = c.boardId;
        GameManager::getInstance()->getGameData()->getGameRule().setStageMast(&stage);
        const engine::Vec2 p = PomuCellIndex::getPosition(c.x, c.y);
        EXPECT_EQ(p.x, c.sx) << "board " << c.boardId << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(p.y, c.sy) << "board " << c.boardId << " (" << c.x << "," << c.y << ")";
        GameManager::getInstance()->getGameData()->getGameRule().setStageMast(nullptr);
    }
}

TEST_F(PomuCellTest, TurningAroundMirrorsTheFlowAxisOnly)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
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
    EXPECT_TRUE(top->isNeighboring(lower)) << "one wall leaves the way round the other side";
    EXPECT_TRUE(lower->isNeighboring(top));

    PomuGimmickWallBase* second = BoardPicture::makeWall();
    top->addWall(second, 0, 1);
    b.at(0, 1)->addWall(second, 0, 0);
    EXPECT_FALSE(top->isNeighboring(lower));
    EXPECT_FALSE(lower->isNeighboring(top));
    EXPECT_EQ(top->getWallDirection(second), PomuCell::RIGHT_FRONT);
    EXPECT_EQ(b.at(0, 1)->getWallDirection(second), PomuCell::LEFT_BACK);
    EXPECT_EQ(second->getPomuCell(), top) << "a wall belongs to the back-side cell of its pair";

    // The first wall of a side stays.
    PomuGimmickWallBase* third = BoardPicture::makeWall();
    top->addWall(third, PomuCell::RIGHT_FRONT);
    EXPECT_EQ(top->getWall(PomuCell::RIGHT_FRONT), second);
    // An index that is no neighbour lands on side 2.
    top->addWall(third, 7, 7);
    EXPECT_EQ(top->getWall(PomuCell::RIGHT_BACK), third);

    // Each wall is visited once, from its own cell.
    int walls = 0;
    for (PomuCell* c : b.cells())
        c->every([&walls](PomuBase* o) { walls += o->isWall() ? 1 : 0; });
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
    wall->setWallType(1); // lowered
    EXPECT_TRUE(top->isNeighboring(b.at(0, 1)));
    EXPECT_EQ(top->getFrontDirectionConsiderBlocking(), b.at(0, 1));
    EXPECT_TRUE(top->hasWall(PomuCell::RIGHT_FRONT, false));
    EXPECT_FALSE(top->hasWall(PomuCell::RIGHT_FRONT, true));
    EXPECT_FALSE(top->isAddableLatgeGimmick(nullptr));
}

TEST_F(PomuCellTest, AMovedBossLeavesItsOldFootprintAndCoversTheNewOne)
{
    std::string empty = HEX19;
    std::replace(empty.begin(), empty.end(), 'a', '.');
    BoardPicture& b = draw(empty);
    PomuCell* from = b.at(0, 0);
    PomuCell* to = b.at(2, 2);
    ASSERT_TRUE(to->isAddableBoss(nullptr));
    PomuBoss* boss = from->addBoss(12);
    ASSERT_NE(boss, nullptr);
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
    b.at(0, 2)->addWall(wall, 0, 3);
    b.at(0, 3)->addWall(wall, 0, 2);
    EXPECT_EQ(b.at(0, 0)->getFrontDirectionConsiderBlocking(), nullptr);
}

// --- the fill decision -------------------------------------------------------------------------------------

struct Fill {
    bool fillable;
    PomuCell* source;
    PomuCell* springOut;
    PomuCell* entry;
    std::vector<PomuCell*> warps;
};

Fill decide(PomuCell* cell)
{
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
    EXPECT_EQ(f.source, nullptr);
    EXPECT_EQ(f.entry, nullptr);

    PomuMatrix* m = b.board();
    m->addFillPomu({BoardPicture::MOVING_GIMMICK, 0, 0});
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
    Fill f = decide(b.at(0, 0));
    EXPECT_TRUE(f.fillable);
    EXPECT_EQ(f.source, b.at(2, 0));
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
    b.at(0, 1)->getPomu()->setFillMovedFlg(true);
    EXPECT_FALSE(decide(b.at(0, 0)).fillable);
}

TEST_F(PomuCellTest, BlockingGimmicksAndStandingGimmicksStopTheFill)
{
    BoardPicture& b = draw(R"(
.       .

  X       A
)");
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
    EXPECT_EQ(b.at(0, 0)->getSkillTargetMoveFront(false), b.at(0, 3));
    EXPECT_EQ(b.at(0, 0)->getSkillTargetMoveFront(true), b.at(0, 1));
    EXPECT_EQ(b.at(0, 3)->getSkillTargetMoveBack(false), b.at(0, 1));
}

TEST_F(PomuCellTest, AreaAndChainGrowFromTheCell)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
    std::vector<PomuCell*> near = c->getNearCell(nullptr, 1);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], c);
    EXPECT_EQ(c->getNeighborDirection(near[1]) != PomuCell::NONE, true);
    EXPECT_EQ(c->getNearCell(nullptr, 7).size(), 7u);
    EXPECT_EQ(c->getNearCell(nullptr, 100).size(), 19u);

    std::vector<PomuCell*> one = c->getChainCell(nullptr, 1);
    ASSERT_EQ(one.size(), 1u);
    std::vector<PomuCell*> chain = c->getChainCell(nullptr, 6);
    ASSERT_EQ(chain.size(), 6u);
    for (size_t i = 1; i < chain.size(); ++i)
        EXPECT_TRUE(chain[i - 1]->isNeighboring(chain[i]));
}

TEST_F(PomuCellTest, NearestCellsBorderTheRegionAtTheSmallestDistance)
{
    BoardPicture& b = draw(HEX19);
    PomuCell* c = b.at(2, 2);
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
    const Case cases[] = {
        {"\n.   a\n\n  G\n", 5001, 'l'},  {"\na   .\n\n  G\n", 5001, 'l'}, {"\nX   .\n\n  G\n", 5001, '-'},
        {"\nA   .\n\n  G\n", 5001, '-'},  {"\n*   .\n\n  G\n", 5001, '-'}, {"\n.   .\n \\\n  G\n", 5001, '-'},
        {"\n.   a\n\n  G\n", 5182, 'r'},  {"\n.   X\n\n  G\n", 5182, '-'}, {"\n.   .\n\n  .\n", 5001, '-'},
    };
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
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::setRandomSeed(seed);
        picked.insert(t->getRandomNormalCellFromAround());
    }
    EXPECT_EQ(picked, (std::set<PomuCell*>{b.marked('d'), b.marked('e')}));
    EXPECT_EQ(t->getNeighborPomuCell(), b.marked('d')) << "the only plain piece around";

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
    for (const Case& c : {Case{'i', BoardPicture::DELETABLE_GIMMICK, false}, Case{'o', BoardPicture::OPEN_COVER, true}}) {
        PomuCell* cell = b.marked(c.cell);
        int done = 0;
        PomuGimmick* g = cell->replaceGimmick(c.id, [&done] { ++done; });
        ASSERT_NE(g, nullptr) << c.id;
        EXPECT_TRUE(g->getChangeGimmickIdFlg());
        EXPECT_EQ(g->getParent(), b.board());
        EXPECT_NE(cell->getPomu(), nullptr) << "the piece stays until the animation ends";
        et::stepFrames(120);
        EXPECT_EQ(done, 1) << c.id;
        EXPECT_EQ(cell->getPomu() != nullptr, c.pieceKept) << c.id;
        EXPECT_EQ(c.pieceKept ? cell->getOuterGimmick() : cell->getInnerGimmick(), g);
    }

    PomuCell* cell = b.marked('i');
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
    cell.initWithIndex(0, 0, nullptr);
    int done = 0;
    EXPECT_EQ(cell.replaceGimmick(BoardPicture::DELETABLE_GIMMICK, [&done] { ++done; }), nullptr);
    cell.addGimmickJelly(BoardPicture::OPEN_COVER, [&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cell.getGimmick(), nullptr);
}

} // namespace
