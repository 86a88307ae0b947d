/*
 * Breaks bottles and checks which cells their neriame covers reach: the bottle's own cell and its
 * cross neighbours, unless a wall, the board's edge or an existing cover is in the way. The
 * fixture's helpers run a break to its end and read the cover left on a marked cell. The last test
 * looks at neriame by itself, on an empty cell and by its animation names.
 */
#include "Game/Gimmick/PomuGimmickNeriame.h"

#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

// A bottle on o with its four cross neighbours; a wall stands between o and its left front l.
const char* const BOTTLE = R"(
.   .

  .
 /
.   .
)";
const char* const BOTTLE_MARKS = R"(
k   m

  o

l   r
)";
// A bottle in the top corner: only its right front r is a cross neighbour on the board.
const char* const CORNER = R"(
.

  .

.
)";
// f lies straight below o in the picture, two rows down, so it is no cross neighbour.
const char* const CORNER_MARKS = R"(
o

  r

f
)";

class PomuGimmickNeriameTest : public pomutest::GimmickBoardTest
{
  protected:
    /// Breaks the bottle of `id` on o and runs it to the end; how often its completion came.
    int breakBottle(int id)
    {
        PomuGimmick* bottle = place(id);
        // The bottle leaves the board during the run, and the reference keeps it valid for the
        // parent check below.
        engine::RefPtr<PomuGimmick> keep = bottle;
        int done = 0;
        bottle->deleteGimmick([&done] { ++done; }, 2);
        et::stepFrames(150);
        EXPECT_EQ(bottle->getParent(), nullptr);
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
        return done;
    }
    [[nodiscard]] int outerId(char mark) const
    {
        const PomuGimmick* g = board->marked(mark)->getOuterGimmick();
        // 0 stands for a cell without a cover.
        return g != nullptr ? g->getGimmickId() : 0;
    }
};

TEST_F(PomuGimmickNeriameTest, ABrokenBottleSplashesItsCellAndTheCrossNeighboursOnItsSideOfTheWall)
{
    for (int id : {4402, 5271}) {
        draw(BOTTLE, BOTTLE_MARKS);
        // The cover's id is one below its bottle's: 4402 leaves 4401, and 5271 leaves 5270.
        const int neriame = id == 4402 ? 4401 : 5270;
        EXPECT_EQ(breakBottle(id), 1) << id;
        EXPECT_EQ(outerId('o'), neriame) << id;
        EXPECT_EQ(outerId('k'), neriame) << id;
        EXPECT_EQ(outerId('m'), neriame) << id;
        EXPECT_EQ(outerId('r'), neriame) << id;
        EXPECT_EQ(outerId('l'), 0) << id << ": behind the wall";
        // One entry is expected in the second round too, so the record has to start empty after
        // each draw.
        ASSERT_EQ(fixture->missions.size(), 1u);
        EXPECT_EQ(fixture->missions[0].gimmickId, id);
    }
}

TEST_F(PomuGimmickNeriameTest, ABottleUnderACoverLeavesTheCoverAndSplashesOnlyItsNeighbours)
{
    draw(BOTTLE, BOTTLE_MARKS);
    PomuGimmick* cover = PomuGimmick::createWithGimmickId(301);
    // The cover goes on before breakBottle places the bottle beneath it, so the outer slot is
    // already taken when the splash comes.
    board->marked('o')->addGimmick(cover);
    EXPECT_EQ(breakBottle(4402), 1);
    EXPECT_EQ(board->marked('o')->getOuterGimmick(), cover);
    EXPECT_EQ(outerId('k'), 4401);
}

TEST_F(PomuGimmickNeriameTest, ABottleInACornerSplashesTheNeighboursThatExist)
{
    draw(CORNER, CORNER_MARKS);
    EXPECT_EQ(breakBottle(4402), 1);
    EXPECT_EQ(outerId('o'), 4401);
    EXPECT_EQ(outerId('r'), 4401);
    EXPECT_EQ(outerId('f'), 0) << "the front is not a cross neighbour";
}

TEST_F(PomuGimmickNeriameTest, NeriameOverAnEmptyCellIsDeletable)
{
    draw(".", "o");
    for (int id : {4401, 5270}) {
        PomuGimmick* neriame = place(id);
        EXPECT_FALSE(board->marked('o')->hasPomu());
        EXPECT_TRUE(neriame->isDeletable(nullptr)) << id;
        // The slot is emptied before the next id is placed on the same cell.
        board->marked('o')->setOuterGimmick(nullptr);
        neriame->removeFromCell();
    }
    engine::RefPtr<PomuGimmick> creeping = PomuGimmick::createWithGimmickId(5270);
    // This animation type is given by number and has a pack of its own, growth_1; GROWTH uses the
    // plain pack, with the same motion name.
    EXPECT_EQ(creeping->getAnimeName(static_cast<PomuBase::EAnimeType>(56)), "gi_05270_growth_1/growth");
    EXPECT_EQ(creeping->getAnimeName(PomuBase::GROWTH), "gi_05270_growth/growth");
}

} // namespace
