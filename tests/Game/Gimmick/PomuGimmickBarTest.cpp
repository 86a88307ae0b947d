/*
 * Puts cream eclair and kaminari okoshi bars on a drawn board and checks what a hit does to one
 * segment and to the bar. A test draws a picture with its marks, builds the bar with placeBar,
 * then taps a marked group or calls a segment directly, and reads back the cells, the fixture's
 * mission records and the residual count. An eclair leaves as a whole when its last cream goes,
 * while an okoshi segment is hit and pops on its own. Segments that may leave the board during a
 * test are held in a RefPtr first.
 */
#include "Game/Gimmick/PomuGimmickBar.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/GimmickBoardTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <set>

namespace et = engine::testing;

namespace {

// A two-cell bar along leftFront from o to p. The group t-u (character 1) touches only o, the group w-x
// (character 2) only p.
const char* const BAR = R"(
    a

      a

    .

  .

b

  b
)";
// Marks are matched to BAR by position, so the two pictures must be changed together: t and u lie
// on the a pieces, w and x on the b pieces, o and p on the two empty cells for the bar.
const char* const BAR_MARKS = R"(
    t

      u

    o

  p

w

  x
)";
// A two-cell bar along rightFront from o to q; of the group t-u, t touches both cells and u only o.
const char* const BOTH = R"(
  a

    a

  .

    .
)";
// Here q is the rightFront neighbour of o, so a bar placed with rightFront set and length 2 covers
// o and q.
const char* const BOTH_MARKS = R"(
  u

    t

  o

    q
)";

class PomuGimmickBarTest : public pomutest::GimmickBoardTest
{
  protected:
    /// The segments of bar `id` from the cell marked `first` along the bar, first cell set on each.
    template <class T> std::vector<T*> placeBar(int id, char first, int length, bool rightFront)
    {
        std::vector<T*> segments;
        PomuCell* firstCell = board->marked(first);
        PomuCell* c = firstCell;
        for (int i = 0; i < length; ++i) {
            // The variable tells a segment its place in the bar: 0 first, 1 between, 2 last, so
            // length 3 gives 0, 1, 2. With length 1 the first test wins and the value is 0, not 2.
            const int value = i == 0 ? 0 : i == length - 1 ? 2 : 1;
            auto* segment = static_cast<T*>(PomuGimmick::createWithVariables(id, 0, value));
            // The whole bar shares one first cell, the first segment included. That is why
            // segments[1] later reports the same cell list as segments[0].
            segment->setFirstCell(firstCell);
            c->addGimmick(segment);
            segment->resetPosition();
            segments.push_back(segment);
            // This step also runs after the last segment, where its result is unused. Earlier in
            // the loop a null neighbour would be dereferenced on the next pass, so the drawn board
            // must have a cell for the full length.
            c = rightFront ? c->getRightFront() : c->getLeftFront();
        }
        return segments;
    }
    std::vector<pomutest::GimmickFixture::Mission> gimmickMissions() const
    {
        std::vector<pomutest::GimmickFixture::Mission> out;
        // Records with id 1 are dropped, so the pieces removed by a tap don't blur the check that
        // a bar reports exactly one mission.
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m);
        return out;
    }
    static int residual(int id)
    {
        // The tests read 100 for an open mission before anything counts, so 99 means one count and
        // 98 would reveal a bar counted per segment.
        return GameManager::getInstance()->getGameData()->getMissionResidualCount(id, -1);
    }
    /// The group w-x back, as after a move.
    void nextMoveBelow()
    {
        // The new move starts first, then w and x are refilled only where the piece is gone. The
        // last argument of addPomu is the character, 2 as for b in BAR, so the pair forms a group
        // again.
        nextMove();
        for (char mark : {'w', 'x'}) {
            PomuCell* c = board->marked(mark);
            if (c->getPomu() == nullptr)
                c->addPomu(nullptr, nullptr, nullptr, 1, 2);
        }
    }
};

// --- cream eclair ------------------------------------------------------------------------------------------

TEST_F(PomuGimmickBarTest, AnEclairStaysUntilItsLastCreamGoesThenLeavesWhole)
{
    draw(BAR, BAR_MARKS);
    // The bar is created with id 2102 but counts under 2101, so 2101 is the mission opened here
    // and read back below.
    fixture->setOpenMissions({2101});
    auto segments = placeBar<PomuGimmickCreamEclair>(2102, 'o', 2, false);
    // Both segments leave the board at the second tap and are still asked for their parent
    // afterwards, so the test keeps its own references.
    engine::RefPtr<PomuGimmick> keepFirst = segments[0];
    engine::RefPtr<PomuGimmick> keepLast = segments[1];
    EXPECT_EQ(segments[0]->getCreamEclairCellList(),
              (std::vector<PomuCell*>{board->marked('o'), board->marked('p')}));
    EXPECT_EQ(segments[1]->getCreamEclairCellList(), segments[0]->getCreamEclairCellList());
    EXPECT_EQ(segments[0]->getAllCreamCount(), 2);

    // The group t-u reaches only o, so the cream count goes from 2 to 1. The segment on o has lost
    // its cream but keeps its cell, and nothing is counted or recorded yet.
    EXPECT_EQ(tapGroup('t'), 1);
    EXPECT_TRUE(segments[0]->isCreamGone());
    EXPECT_FALSE(segments[1]->isCreamGone());
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), segments[0]);
    EXPECT_EQ(board->marked('p')->getInnerGimmick(), segments[1]);
    EXPECT_TRUE(gimmickMissions().empty());
    EXPECT_EQ(residual(2101), 100);

    nextMoveBelow();
    // The group w-x takes the cream on p, the last one. Now both segments go together, including
    // the one on o that this tap didn't touch.
    EXPECT_EQ(tapGroup('w'), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(board->marked('p')->getInnerGimmick(), nullptr);
    EXPECT_EQ(segments[0]->getParent(), nullptr);
    EXPECT_EQ(segments[1]->getParent(), nullptr);
    EXPECT_EQ(residual(2101), 99);
    const auto missions = gimmickMissions();
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].gimmickId, 2101);
    // The single record is placed at the mean of the two cell positions, between o and p, and not
    // on p where the last hit fell.
    const engine::Vec2 mid =
        (board->marked('o')->getIndex().getPosition() + board->marked('p')->getIndex().getPosition()) * 0.5f;
    EXPECT_FLOAT_EQ(missions[0].position.x, mid.x);
    EXPECT_FLOAT_EQ(missions[0].position.y, mid.y);
}

TEST_F(PomuGimmickBarTest, AGroupBesideEverySegmentEatsTheEclairInOneMove)
{
    draw(BOTH, BOTH_MARKS);
    fixture->setOpenMissions({2101});
    auto segments = placeBar<PomuGimmickCreamEclair>(2112, 'o', 2, true);
    engine::RefPtr<PomuGimmick> keepFirst = segments[0];
    engine::RefPtr<PomuGimmick> keepLast = segments[1];
    // Confirms that the picture really puts q where the bar's second segment went. Otherwise the
    // tap at t would not prove that one group reached both segments.
    ASSERT_EQ(board->marked('o')->getRightFront(), board->marked('q'));
    EXPECT_EQ(tapGroup('t'), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(board->marked('q')->getInnerGimmick(), nullptr);
    EXPECT_EQ(residual(2101), 99) << "counted once for the whole eclair";
    ASSERT_EQ(gimmickMissions().size(), 1u);
    EXPECT_EQ(gimmickMissions()[0].gimmickId, 2101);
}

TEST_F(PomuGimmickBarTest, AHitOnASegmentWithoutCreamOnlyCallsBack)
{
    draw(BAR, BAR_MARKS);
    auto segments = placeBar<PomuGimmickCreamEclair>(2102, 'o', 2, false);
    // The cream is taken directly, without a tap, while the segment on p keeps its own. The bar
    // therefore has to stay, and the segment on o no longer answers a neighbour's deletion.
    segments[0]->playDamage(1, 0, nullptr);
    EXPECT_TRUE(segments[0]->isCreamGone());
    EXPECT_FALSE(segments[0]->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr));
    int done = 0;
    // The callback has run before any frame is stepped, so it comes from within the call. The 120
    // frames after it show that no delayed removal or mission follows.
    segments[0]->deleteGimmick([&done] { ++done; }, 0);
    EXPECT_EQ(done, 1);
    et::stepFrames(120);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), segments[0]);
    EXPECT_TRUE(gimmickMissions().empty());
}

TEST_F(PomuGimmickBarTest, TargetingTakesACreamForTheMoveAndAResetGivesItBack)
{
    draw(BAR, BAR_MARKS);
    auto segments = placeBar<PomuGimmickCreamEclair>(2102, 'o', 2, false);
    // Targeting a cell lowers the cream count before any damage is played. The bar becomes a
    // delete target only when no cream is left untargeted: one of two after o, none after p, and
    // then both segments say so.
    board->marked('o')->setDeleteTarget();
    EXPECT_EQ(segments[0]->getCreamCount(), 0);
    EXPECT_FALSE(segments[0]->isDeleteTarget());
    board->marked('p')->setDeleteTarget();
    EXPECT_TRUE(segments[0]->isDeleteTarget());
    EXPECT_TRUE(segments[1]->isDeleteTarget());
    board->marked('o')->resetTargetedCount();
    board->marked('p')->resetTargetedCount();
    EXPECT_EQ(segments[0]->getAllCreamCount(), 2);
    // Real damage differs from targeting: the reset that brought the count back to 2 above leaves
    // this segment at 0.
    segments[1]->playDamage(1, 0, nullptr);
    board->marked('p')->resetTargetedCount();
    EXPECT_EQ(segments[1]->getCreamCount(), 0) << "a cream once gone stays gone";
}

TEST_F(PomuGimmickBarTest, EclairSegmentsNameTheirMotionsByFileAndVariant)
{
    draw(BAR, BAR_MARKS);
    auto left = placeBar<PomuGimmickCreamEclair>(2102, 'o', 2, false);
    int loop = 1;
    // The file number is not the segment's id: 2102 uses 02101 and 2115 uses 02111. The variant is
    // the segment value plus one, so the first segment (0) gets _1, the last (2) gets _3 and the
    // middle one (1) gets _2. An eclair has no act motion and returns an empty name.
    EXPECT_EQ(left[0]->getAnmName(PomuBase::WAIT, loop), "gi_02101_wait_1/wait");
    EXPECT_EQ(left[1]->getAnmName(PomuBase::DELETE, loop), "gi_02101_del_3/del_1");
    EXPECT_EQ(left[1]->getAnmName(PomuBase::APPEAR, loop), "gi_02101_appear_3/appear");
    EXPECT_EQ(left[0]->getAnmName(PomuGimmick::ANIME_ACT, loop), "");
    engine::RefPtr<PomuGimmick> right = PomuGimmick::createWithVariables(2115, 0, 1);
    EXPECT_EQ(right->getAnmName(PomuBase::GLOW, loop), "gi_02111_wait_2/glow");
}

// --- kaminari okoshi ---------------------------------------------------------------------------------------

TEST_F(PomuGimmickBarTest, AHitSegmentCountsAtOnceAndThrowsTwoCrackersAtItsPop)
{
    draw(BAR, BAR_MARKS);
    fixture->setOpenMissions({5211});
    auto segments = placeBar<PomuGimmickKaminariOkoshi>(5211, 'o', 2, false);
    engine::RefPtr<PomuGimmick> keep = segments[0];
    EXPECT_EQ(segments[1]->getKaminariOkoshiCellList(),
              (std::vector<PomuCell*>{board->marked('o'), board->marked('p')}));
    // The hit lowers the residual count at once but leaves the segment on its cell, merely ready
    // to pop. The mission record is written only with the pop, which doesn't count again, so the
    // residual stays at 99.
    EXPECT_EQ(tapGroup('t'), 1);
    EXPECT_TRUE(segments[0]->isPopReady());
    EXPECT_FALSE(segments[1]->isPopReady()) << "each segment is hit on its own";
    EXPECT_EQ(residual(5211), 99);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), segments[0]) << "it stays until its pop";
    EXPECT_TRUE(gimmickMissions().empty());

    // Landing cells for the crackers come from this list, so it has to be built before playPop.
    // The next test leaves this call out and no cracker lands.
    board->board()->setGimmickChangeableCellList();
    int popped = 0;
    segments[0]->playPop([&popped] { ++popped; });
    et::stepFrames(200);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(segments[0]->getParent(), nullptr);
    EXPECT_EQ(board->marked('p')->getInnerGimmick(), segments[1]);
    // A set of cells shows that the crackers landed apart: two on the same cell would give a size
    // of 1.
    std::set<PomuCell*> landed;
    for (PomuCell* c : board->cells())
        if (c->getInnerGimmick() != nullptr && c->getInnerGimmick()->getGimmickId() == 5210)
            landed.insert(c);
    EXPECT_EQ(landed.size(), 2u) << "two crackers on two different cells";
    ASSERT_EQ(gimmickMissions().size(), 1u);
    EXPECT_EQ(gimmickMissions()[0].gimmickId, 5211);
    EXPECT_EQ(residual(5211), 99);
}

TEST_F(PomuGimmickBarTest, APopWithNoCellToTakeThrowsNothingAndStillEnds)
{
    draw(BAR, BAR_MARKS);
    auto segments = placeBar<PomuGimmickKaminariOkoshi>(5221, 'o', 1, true);
    engine::RefPtr<PomuGimmick> keep = segments[0];
    int done = 0;
    // The second argument delays the effect. Right after the call the segment isn't ready to pop;
    // four frames later it is, and the callback has run once.
    segments[0]->deleteGimmick([&done] { ++done; }, 2);
    EXPECT_FALSE(segments[0]->isPopReady());
    et::stepFrames(4);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(segments[0]->isPopReady());
    int popped = 0;
    segments[0]->playPop([&popped] { ++popped; });
    et::stepFrames(200);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    for (PomuCell* c : board->cells())
        EXPECT_TRUE(c->getInnerGimmick() == nullptr || c->getInnerGimmick()->getGimmickId() != 5210);
    int again = 0;
    // This cracker was never put on a cell, so there is nothing to animate and the callback runs
    // inside playPop, with no frame stepped.
    auto* small = static_cast<PomuGimmickKaminariOkoshi*>(PomuGimmick::createWithGimmickId(5210));
    small->playPop([&again] { ++again; });
    EXPECT_EQ(again, 1) << "nothing to pop calls back at once";
}

TEST_F(PomuGimmickBarTest, TheSmallCrackerIsAPlainOneCellGimmickHitByItsNeighbours)
{
    drawBesideGroup();
    // The small cracker shares the class of the bar segments but takes one cell and has no variant
    // in its motion name. A tap beside it removes it at once, without the ready state and playPop
    // that a segment goes through.
    auto* small = place<PomuGimmickKaminariOkoshi>(5210);
    engine::RefPtr<PomuGimmick> keep = small;
    EXPECT_TRUE(small->isKaminariOkoshi());
    int loop = 1;
    EXPECT_EQ(small->getAnmName(PomuBase::WAIT, loop), "gi_05210_wait/wait");
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr) << "deleted at once, no pop";
    ASSERT_EQ(gimmickMissions().size(), 1u);
    EXPECT_EQ(gimmickMissions()[0].gimmickId, 5210);
}

TEST_F(PomuGimmickBarTest, KaminariSegmentsNameTheirMotionsByFileAndVariant)
{
    // Names can be asked of a segment that is on no board. The wait and dark motions share file
    // 05221 with variant _2 for value 1, while the act motion uses the segment's own id, 5225, and
    // no variant.
    engine::RefPtr<PomuGimmick> middle = PomuGimmick::createWithVariables(5225, 0, 1);
    int loop = 1;
    EXPECT_EQ(middle->getAnmName(PomuBase::STOP, loop), "gi_05221_wait_2/wait");
    EXPECT_EQ(middle->getAnmName(PomuBase::UNSELECTABLE, loop), "gi_05221_wait_2/dark");
    EXPECT_EQ(middle->getAnmName(PomuGimmick::ANIME_ACT, loop), "gi_05225_act/act");
}

} // namespace
