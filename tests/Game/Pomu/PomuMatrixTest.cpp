/*
 * Exercises the board directly: its refill entries, cell lookup and gimmick placement, the cells
 * it lends for gimmick changes, and its way up to the window that holds it. The fixture tests draw
 * a board from a text picture, and a second picture of the same shape gives letters to the cells
 * so that a test can name them. The set-up tests at the end go another way: they describe a stage,
 * start a real play on it and read the board as it stands before the first move.
 */
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/BoardPicture.h"
#include "support/StagePlay.h"
#include "Wnd/Puzzle/MainWnd.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// Keeps one drawn board at a time. A second draw destroys the BoardPicture of the first, so a
// reference returned earlier must not be used after it.
class PomuMatrixTest : public ::testing::Test {
protected:
    void SetUp() override { et::resetEngine(); }
    void TearDown() override
    {
        // The picture is released by hand because gtest destroys the fixture's members only after
        // TearDown, when the engine has been reset and the GameManager deleted.
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    BoardPicture& draw(const std::string& picture, const std::string& marks)
    {
        board = std::make_unique<BoardPicture>(picture);
        board->setMarks(marks);
        return *board;
    }
    std::unique_ptr<BoardPicture> board;
};

TEST_F(PomuMatrixTest, FillEntriesAreHandedOutInOrderAndOnlyTakenWhenAsked)
{
    PomuMatrix* m = draw("a", "a").board();
    m->addFillPomu({3101, 0, 0});
    m->addFillPomu({1, 4, 0});
    // The argument decides whether the entry is taken. The peek and the first take both give 3101,
    // the second take gives {1, 4, 0}, and the last call finds both entries gone yet still returns
    // an entry rather than null.
    EXPECT_EQ(m->getFillPomu(false)->gimmickId, 3101);
    EXPECT_EQ(m->getFillPomu(true)->gimmickId, 3101) << "a peek leaves the entry";
    const PomuMatrix::FillPomu* second = m->getFillPomu(true);
    EXPECT_EQ(second->gimmickId, 1);
    EXPECT_EQ(second->pomuId, 4);
    const PomuMatrix::FillPomu* spent = m->getFillPomu(true);
    EXPECT_EQ(spent->gimmickId, 1) << "a used-up list gives ordinary pieces";
}

TEST_F(PomuMatrixTest, CellsAreFoundByIndexAndGimmicksPlacedThroughTheBoard)
{
    BoardPicture& b = draw(R"(
    a

  .   .
)",
                           R"(
    t

  l   r
)");
    // The top cell is (0, 0). A step down-left in the picture adds 1 to x and a step down-right
    // adds 1 to y, so front means down the picture.
    PomuMatrix* m = b.board();
    EXPECT_EQ(m->findMatrix(0, 0), b.marked('t'));
    EXPECT_EQ(m->findMatrix(1, 0), b.marked('l'));
    EXPECT_EQ(m->findMatrix(0, 1), b.marked('r'));
    EXPECT_EQ(m->findMatrix(5, 5), nullptr);
    EXPECT_EQ(b.marked('t')->getLeftFront(), b.marked('l'));
    EXPECT_EQ(b.marked('r')->getLeftBack(), b.marked('t'));

    // The third argument becomes the gimmick's pomuId, and its parent is the board, not the cell.
    // Without a cell, nothing is made and null comes back.
    PomuGimmick* g = m->addGimmick(b.marked('l'), 401, 3);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(b.marked('l')->getInnerGimmick(), g);
    EXPECT_EQ(g->getPomuId(), 3);
    EXPECT_EQ(g->getParent(), m);
    EXPECT_EQ(m->addGimmick(nullptr, 401), nullptr);
}

// s holds a special piece, a and e can take a gimmick, x (a maker), p (a Pomuling piece) and the goal g cannot.
const char* const CHANGEABLE = R"(
    V

  a   X

    .   p

      *
)";
const char* const CHANGEABLE_MARKS = R"(
    s

  a   x

    e   p

      g
)";

TEST_F(PomuMatrixTest, ChangeableCellsHandOutOrdinaryCellsBeforeSpecialPieces)
{
    BoardPicture& b = draw(CHANGEABLE, CHANGEABLE_MARKS);
    PomuMatrix* m = b.board();
    EXPECT_EQ(m->getGimmickChangeableCell(nullptr), nullptr) << "nothing listed before the first rebuild";
    m->setGimmickChangeableCellList();
    // Either ordinary cell may come first, so the two are compared as a set. The same cell handed
    // out twice would leave one element and fail.
    std::set<PomuCell*> first = {m->getGimmickChangeableCell(nullptr), m->getGimmickChangeableCell(nullptr)};
    EXPECT_EQ(first, (std::set<PomuCell*>{b.marked('a'), b.marked('e')}));
    EXPECT_EQ(m->getGimmickChangeableCell(nullptr), b.marked('s'));
    EXPECT_EQ(m->getGimmickChangeableCell(nullptr), nullptr);
}

TEST_F(PomuMatrixTest, AChangeableCellAskedByNameIsTakenOnce)
{
    BoardPicture& b = draw(CHANGEABLE, CHANGEABLE_MARKS);
    PomuMatrix* m = b.board();
    m->setGimmickChangeableCellList();
    EXPECT_EQ(m->getGimmickChangeableCell(b.marked('x')), nullptr) << "never listed";
    EXPECT_EQ(m->getGimmickChangeableCell(b.marked('a')), b.marked('a'));
    EXPECT_EQ(m->getGimmickChangeableCell(b.marked('a')), nullptr) << "already taken";
    // Asking by name and asking for any cell draw on the same list: a went by name above, so e is
    // the ordinary cell left, and it still comes before s.
    EXPECT_EQ(m->getGimmickChangeableCell(nullptr), b.marked('e'));
    m->setGimmickChangeableCellList();
    EXPECT_EQ(m->getGimmickChangeableCell(b.marked('a')), b.marked('a')) << "a rebuild lists it again";
}

TEST_F(PomuMatrixTest, TheWindowHeaderAndEffectLayerAreFoundUpTheParentChain)
{
    PomuMatrix* loose = draw("a", "a").board();
    EXPECT_EQ(loose->getMainWnd(), nullptr);
    EXPECT_EQ(loose->getEffectLayer(), nullptr);
    EXPECT_EQ(loose->getHeaderUI(), nullptr);

    board = std::make_unique<BoardPicture>("a", true);
    PomuMatrix* m = board->board();
    ASSERT_NE(board->window(), nullptr);
    EXPECT_EQ(m->getParent(), static_cast<engine::Node*>(board->window()->getPuzzlePlayer())) << "on the window's screen";
    EXPECT_EQ(m->getMainWnd(), board->window());
    EXPECT_EQ(m->getEffectLayer(), board->window()->getEffectLayer());
    EXPECT_EQ(m->getHeaderUI(), board->window()->getHeaderUI());
}

// No two neighbours alike among the given pieces; the two - at (3, 2) and (4, 2) are the only free cells.
const char* const ONE_FREE_PAIR = R"(
abcde
cdeab
eab--
bcdea
deabc
)";

TEST(PomuMatrixSetUpTest, TheOnlyFreePairOfNeighboursStartsAsATappablePair)
{
    // With five kinds, an even draw would match the two cells one time in five, so a single seed
    // could pass by luck.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        pomutest::StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, ONE_FREE_PAIR);
        pomutest::StagePlay game(master, 1, {1, 2, 3, 4, 5}, seed);
        EXPECT_EQ(game.kindAt(3, 2), 1);
        EXPECT_EQ(game.kindAt(4, 2), 1);
        EXPECT_EQ(game.pomuAt(3, 2), game.pomuAt(4, 2));
        EXPECT_NE(game.board()->getPomuGroup(game.cell(3, 2)), nullptr);
    }
}

TEST(PomuMatrixSetUpTest, BeforePlayItemsTakeFreeCellsAsSpecialPieces)
{
    // Six free cells: the line-circle item takes two, the rainbow one.
    pomutest::StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
abcde
cd---
eab--
bcd-a
deabc
)");
    pomutest::StagePlay game(master, 1, {1, 2, 3, 4, 5}, 1, {303, 302});
    // A multiset, so that a special piece made twice shows up. Ids 10002 and 10003 are counted as
    // one, since either is accepted here.
    std::multiset<int> kinds;
    for (PomuCell* c : game.board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->isSuperPomu())
            kinds.insert(c->getPomu()->getGimmickId() == 10003 ? 10002 : c->getPomu()->getGimmickId());
    EXPECT_EQ(kinds, (std::multiset<int>{10001, 10002, 20000})) << "a line, a circle and a rainbow";
    for (int x : {2, 3, 4})
        EXPECT_NE(game.kindAt(x, 1), 0) << "every free cell was filled";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
}

} // namespace
