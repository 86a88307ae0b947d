/*
 * Checks numbered macarons and jellies, which may be cleared only when their number matches a
 * running count in GimmickInfo. Clearing the macaron in turn advances its count at once. Jellies
 * have a separate count that advances at most once per move: the first clear sets a mark, and no
 * jelly is in turn until the board drops the mark. The tests read the count from the singleton and
 * delete gimmicks either directly or through a tapped group.
 */
#include "Game/Gimmick/PomuGimmickNumber.h"

#include "Data/GimmickInfo.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

// Pieces a, b, c with room for number pieces: x, y, z mark the cells the tests fill.
const char* const ROW = R"(
a   .   .   .

  b   c
)";
const char* const ROW_MARKS = R"(
a   x   y   z

  b   c
)";

// Adds a place that takes the mark first. It hides the one-argument place of the base class, so
// tests here always name the cell.
class PomuGimmickNumberTest : public pomutest::GimmickBoardTest {
protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        draw(ROW, ROW_MARKS);
    }
    PomuGimmick* place(char mark, int id)
    {
        PomuGimmick* g = PomuGimmick::createWithGimmickId(id);
        board->marked(mark)->addGimmick(g);
        return g;
    }
    void clear(PomuGimmick* g)
    {
        int done = 0;
        // Calls the deletion directly, without asking isDeletable, so it can also clear a number
        // that is not in turn. A caller that uses the gimmick afterwards holds its own reference.
        g->deleteGimmick([&done] { ++done; }, 0);
        et::stepFrames(60);
        EXPECT_EQ(done, 1) << g->getGimmickId();
    }
};

TEST_F(PomuGimmickNumberTest, NumberMacaronsAreClearedOnlyInAscendingOrder)
{
    // The numbers are placed as 3, 1, 2, so that only the number, and not the order of placing,
    // can explain the order of clearing.
    PomuGimmick* three = place('x', 2803);
    PomuGimmick* one = place('y', 2801);
    PomuGimmick* two = place('z', 2802);
    engine::RefPtr<PomuGimmick> keep[] = {three, one, two};
    GimmickInfo* numbers = GimmickInfo::getInstance();
    struct Step {
        int current;
        bool oneDeletable, twoDeletable, threeDeletable;
        PomuGimmick* cleared;
    };
    // Each row gives the count, the answers expected at that count, and the macaron to clear,
    // which leads to the next row.
    const Step steps[] = {
        {1, true, false, false, one},
        {2, false, true, false, two},
        {3, false, false, true, three},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(numbers->getCurrentNumberMacaron(), s.current);
        EXPECT_EQ(one->isDeletable(nullptr), s.oneDeletable) << s.current;
        EXPECT_EQ(two->isDeletable(nullptr), s.twoDeletable) << s.current;
        EXPECT_EQ(three->isDeletable(nullptr), s.threeDeletable) << s.current;
        // Here a macaron out of turn counts as never deletable, and the answer flips as the count
        // moves. In the third row two has already been cleared, and its number 2 no longer matches
        // the count of 3.
        EXPECT_EQ(two->isNeverDeletable(), !s.twoDeletable) << s.current;
        EXPECT_EQ(two->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('a'), board->marked('z')),
                  s.twoDeletable)
            << s.current;
        EXPECT_FALSE(two->isShuffleable());
        clear(s.cleared);
    }
    EXPECT_EQ(numbers->getCurrentNumberMacaron(), 4);
    EXPECT_EQ(fixture->decremented(), std::vector<int>({2801, 2802, 2803}));
}

TEST_F(PomuGimmickNumberTest, AMacaronOutOfTurnDoesNotAdvanceTheCount)
{
    PomuGimmick* two = place('x', 2802);
    // The deletion itself completes, but 2 does not match the count of 1, so the count stays.
    clear(two);
    EXPECT_EQ(GimmickInfo::getInstance()->getCurrentNumberMacaron(), 1);
}

TEST_F(PomuGimmickNumberTest, AMacaronUnderABlockingCoverStaysEvenWhenItsTurnComes)
{
    PomuGimmick* one = place('x', 2801);
    place('x', 501);
    // 1 is in turn, so the refusal can only come from cover 501; cover 4401 lets the same number
    // through.
    EXPECT_FALSE(one->isDeletable(nullptr));
    place('y', 2801);
    place('y', 4401);
    EXPECT_TRUE(board->marked('y')->getInnerGimmick()->isDeletable(nullptr)) << "a blocking-but-deletable cover";
}

TEST_F(PomuGimmickNumberTest, NumberJelliesAdvanceAtMostOncePerMove)
{
    // Jellies are covers over pieces.
    board->marked('x')->addPomu(nullptr, nullptr, nullptr, 1, 1);
    board->marked('y')->addPomu(nullptr, nullptr, nullptr, 1, 2);
    PomuGimmick* one = place('x', 5261);
    PomuGimmick* two = place('y', 5262);
    engine::RefPtr<PomuGimmick> keep[] = {one, two};
    GimmickInfo* numbers = GimmickInfo::getInstance();
    EXPECT_TRUE(one->isDeletable(nullptr));
    EXPECT_FALSE(two->isDeletable(nullptr));
    EXPECT_TRUE(two->isNeverDeletable());
    EXPECT_FALSE(one->isShuffleable());
    EXPECT_FALSE(two->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('a'), board->marked('y')));

    // One special piece clears both in the same move: the first advances the count and marks the move.
    int done = 0;
    one->deleteGimmick([&done] { ++done; }, 0);
    EXPECT_TRUE(numbers->isCountedJelly());
    // While the mark is set the count reads 0, which matches neither jelly. The advance to 2 shows
    // only after the mark is dropped.
    EXPECT_EQ(numbers->getCurrentNumberJelly(), 0);
    EXPECT_FALSE(two->isDeletable(nullptr)) << "not in the move that advanced the count";
    EXPECT_TRUE(two->isNeverDeletable());
    two->deleteGimmick(nullptr, 0); // the board would not ask, but a stray hit must not advance the count
    et::stepFrames(60);
    EXPECT_EQ(done, 1);

    // The board clears the mark before the next move.
    numbers->setCountedJelly(false);
    EXPECT_EQ(numbers->getCurrentNumberJelly(), 2) << "a stray hit did not advance the count";
    // The first 5262 has been deleted, so a new one takes the turn. It needs a piece beneath it
    // before it can be deletable.
    PomuGimmick* again = place('z', 5262);
    board->marked('z')->addPomu(nullptr, nullptr, nullptr, 1, 3);
    EXPECT_TRUE(again->isDeletable(nullptr));
}

TEST_F(PomuGimmickNumberTest, ANumberJellyOverAnEmptyCellIsNotDeletable)
{
    PomuGimmick* one = place('x', 5261);
    // Its number is in turn, so the missing piece alone makes it refuse.
    EXPECT_FALSE(one->isDeletable(nullptr)) << "an open cover needs a piece under it";
}

TEST_F(PomuGimmickNumberTest, ATappedGroupClearsTheMacaronBesideItOnlyInItsTurn)
{
    GimmickInfo* info = GimmickInfo::getInstance();
    drawBesideGroup();
    engine::RefPtr<PomuGimmick> two = place('o', 2802);
    EXPECT_EQ(tapGroup(), 1);
    // The tap gives the same result in both halves, so whether the macaron was hit is read from
    // its cell.
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), two.get()) << "2 waits for 1";
    EXPECT_EQ(info->getCurrentNumberMacaron(), 1);

    // Redrawing the board leaves the count at 1, which is what puts the next macaron in turn.
    drawBesideGroup();
    engine::RefPtr<PomuGimmick> one = place('o', 2801);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(info->getCurrentNumberMacaron(), 2);
}

} // namespace
