/*
 * Checks how walls on the sides of hexagonal cells choose their motion and position, and when they
 * block. The plain wall 151 picks a joint from the walls and cells around it, 152 toggles between
 * up and down on each change, and 153 stands or drops according to the mission phase held in the
 * shared GameData. A test draws a board, attaches walls to cell sides and then asks for names or
 * steps frames. For 152 and 153 the wall type is set before the default motion is played, because
 * it decides which motion that is.
 */
#include "Game/Gimmick/PomuGimmickWall.h"

#include "App/GameData.h"
#include "App/GameManager.h"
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

class PomuGimmickWallTest : public pomutest::GimmickBoardTest {
protected:
    // A wall of `id` on `side` of cell (x, y).
    PomuGimmickWallBase* wall(int id, int x, int y, PomuCell::ECellDirection side)
    {
        // The cast is unchecked, so the id must be one that creates a wall, such as 151, 152 or
        // 153.
        auto* w = static_cast<PomuGimmickWallBase*>(PomuGimmick::createWithGimmickId(id));
        board->at(x, y)->addWall(w, side);
        return w;
    }
    // Asks for the name without playing anything; the loop count that comes back is dropped.
    std::string idleName(PomuGimmickWallBase* w)
    {
        int loop = 1;
        return w->getAnmName(PomuBase::WAIT, loop);
    }
};

TEST_F(PomuGimmickWallTest, AWallPicksItsJointFromTheWallsAroundIt)
{
    struct Side {
        int x, y;
        PomuCell::ECellDirection side;
    };
    struct Case {
        const char* name;
        const char* picture;
        Side wall;
        std::vector<Side> others;
        const char* motion;
    };
    // Two cells, one straight in front of the other: (0, 0) at the back and (1, 1) four lines
    // below it. Neither has a neighbour at its sides.
    const char* const column = R"(
.



.
)";
    // (0, 0) is at the top, (1, 0) at its left front and (1, 1) in front of it. Its right front
    // cell (0, 1) is not on the board.
    const char* const noRightFront = R"(
  .

.

  .
)";
    // Right back and left front walls use the part_l motions, left back and right front walls use
    // part_r, and front and back walls use part_center. Within a family the surroundings choose
    // the variant: the right back wall of (1, 1) is "side" while (0, 0) behind it is bare, and
    // becomes "all" once (0, 0) has a right front wall to meet it.
    const Case cases[] = {
        {"right back without a back neighbour", column, {0, 0, PomuCell::RIGHT_BACK}, {},
         "gi_00151_wait/part_l_all_wait"},
        {"right back under a back cell without walls", column, {1, 1, PomuCell::RIGHT_BACK}, {},
         "gi_00151_wait/part_l_side_wait"},
        {"right back joined by the back cell's right front wall", column, {1, 1, PomuCell::RIGHT_BACK},
         {{0, 0, PomuCell::RIGHT_FRONT}}, "gi_00151_wait/part_l_all_wait"},
        {"left back under a back cell without walls", column, {1, 1, PomuCell::LEFT_BACK}, {},
         "gi_00151_wait/part_r_side_wait"},
        {"left back joined by its own right back wall", column, {1, 1, PomuCell::LEFT_BACK},
         {{1, 1, PomuCell::RIGHT_BACK}}, "gi_00151_wait/part_r_all_wait"},
        {"front", column, {0, 0, PomuCell::FRONT}, {}, "gi_00151_wait/part_center_wait"},
        {"back", column, {1, 1, PomuCell::BACK}, {}, "gi_00151_wait/part_center_wait"},
        {"right front with a bare left front, no right front and a bare front", noRightFront,
         {0, 0, PomuCell::RIGHT_FRONT}, {}, "gi_00151_wait/part_r_back_wait"},
        {"right front beside a front cell's right back wall", noRightFront, {0, 0, PomuCell::RIGHT_FRONT},
         {{1, 1, PomuCell::RIGHT_BACK}}, "gi_00151_wait/part_r_all_wait"},
        {"left front with no left back, a bare right front side", noRightFront, {0, 0, PomuCell::LEFT_FRONT}, {},
         "gi_00151_wait/part_l_all_wait"},
    };
    for (const Case& c : cases) {
        draw(c.picture);
        // The other walls go in first, so the wall under test sees its complete surroundings when
        // its name is asked for. Drawing the board anew for each case keeps earlier walls out.
        for (const Side& o : c.others)
            wall(151, o.x, o.y, o.side);
        PomuGimmickWallBase* w = wall(151, c.wall.x, c.wall.y, c.wall.side);
        EXPECT_EQ(idleName(w), c.motion) << c.name;
    }
    // A wall that sits on no cell has no neighbours to look at, yet it still gets a name. The
    // RefPtr holds it, since no cell does.
    engine::RefPtr<PomuGimmick> loose = PomuGimmick::createWithGimmickId(151);
    int loop = 1;
    EXPECT_EQ(loose->getAnmName(PomuBase::UNSELECTABLE, loop), "gi_00151_wait/part_r_all_dark");
}

TEST_F(PomuGimmickWallTest, BackWallsAreDrawnFromTheNeighbourRow)
{
    draw(R"(
.



.
)");
    PomuGimmickWallBase* back = wall(151, 1, 1, PomuCell::BACK);
    PomuGimmickWallBase* leftBack = wall(151, 1, 1, PomuCell::LEFT_BACK);
    PomuGimmickWallBase* rightBack = wall(151, 1, 1, PomuCell::RIGHT_BACK);
    PomuGimmickWallBase* front = wall(151, 1, 1, PomuCell::FRONT);
    // A wall on a back side takes the position of the cell across that side: from (1, 1) that is
    // (0, 0) for back, (1, 0) for left back and (0, 1) for right back. The last two are not on
    // this board, so the position must come from the index and not from an existing cell. A front
    // wall stays at its own cell.
    EXPECT_EQ(back->calcPosition(), PomuCellIndex::getPosition(0, 0));
    EXPECT_EQ(leftBack->calcPosition(), PomuCellIndex::getPosition(1, 0));
    EXPECT_EQ(rightBack->calcPosition(), PomuCellIndex::getPosition(0, 1));
    EXPECT_EQ(front->calcPosition(), PomuCellIndex::getPosition(1, 1));
}

TEST_F(PomuGimmickWallTest, AProtrudingWallTogglesOnEveryChange)
{
    BoardPicture& b = draw(R"(
.



.
)");
    auto* w = static_cast<PomuGimmickWallProtrude*>(wall(152, 0, 0, PomuCell::FRONT));
    // The front side of (0, 0) and the back side of (1, 1) are the same edge, so one wall object
    // is registered with both cells.
    b.at(1, 1)->addWall(w, PomuCell::BACK);
    // Type 0 starts the wall raised; type 1, used in the next test, starts it lowered.
    w->setWallType(0);
    w->playDefaultWallAnime();
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_part_center_wait/part_center_wait");
    EXPECT_TRUE(b.at(0, 0)->hasWall(PomuCell::FRONT, true));

    int done = 0;
    // The result tells whether the wall stands after the change. It is known at once, as is the
    // new answer of hasWall, while the motion still has to play.
    EXPECT_FALSE(w->changeWallType([&done] { ++done; }));
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_part_center_down/part_center_down");
    EXPECT_FALSE(b.at(0, 0)->hasWall(PomuCell::FRONT, true)) << "pieces pass at once";
    // The completion comes later than the switch to the stay motion: at frame 40 the stay motion
    // shows and done is 0, by frame 80 done is 1.
    et::stepFrames(40);
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_stay_center_wait/stay_center_wait");
    EXPECT_EQ(done, 0);
    et::stepFrames(40);
    EXPECT_EQ(done, 1);

    EXPECT_TRUE(w->changeWallType([&done] { ++done; }));
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_part_center_pop/part_center_pop");
    et::stepFrames(100);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_part_center_wait/part_center_wait");
    EXPECT_TRUE(b.at(0, 0)->hasWall(PomuCell::FRONT, true));
}

TEST_F(PomuGimmickWallTest, AProtrudingWallBuiltDownPlaysItsDropOnce)
{
    draw(".");
    auto* w = static_cast<PomuGimmickWallProtrude*>(wall(152, 0, 0, PomuCell::FRONT));
    w->setWallType(1);
    w->playDefaultWallAnime();
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_part_center_down/part_center_down");
    et::stepFrames(40);
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_stay_center_wait/stay_center_wait");
    // The wall already rests in its stay motion; a restart would show part_center_down here again.
    w->playDefaultWallAnime();
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00152_stay_center_wait/stay_center_wait");
}

TEST_F(PomuGimmickWallTest, AWhiteWallStandsInTheMarkedPhases)
{
    struct Case {
        int type;
        bool phases[5]; // phases 1 to 5
    };
    // The type reads as decimal digits from left to right, one per phase, filled with leading
    // zeros to at least three digits. So 1011 stands in phases 1, 3 and 4, and 10 becomes 010 and
    // stands in phase 2. A phase past the last digit has no wall, as phase 4 for 101.
    const Case cases[] = {
        {101, {true, false, true, false, false}},
        {1011, {true, false, true, true, false}},
        {10, {false, true, false, false, false}},
        {1000, {true, false, false, false, false}},
        {0, {false, false, false, false, false}},
    };
    draw(".");
    GameData* play = GameManager::getInstance()->getGameData();
    for (const Case& c : cases) {
        auto* w = static_cast<PomuGimmickWallWhite*>(PomuGimmick::createWithGimmickId(153));
        w->setWallType(c.type);
        for (int phase = 1; phase <= 5; ++phase) {
            // The phase lives in the shared game data, so the wall is asked again after each
            // change without being told of it.
            play->setMissionPhase(phase);
            EXPECT_EQ(w->isValidWall(), c.phases[phase - 1]) << c.type << " phase " << phase;
        }
    }
}

TEST_F(PomuGimmickWallTest, AWhiteWallFollowsThePhaseAfterEachMove)
{
    BoardPicture& b = draw(R"(
.



.
)");
    GameData* play = GameManager::getInstance()->getGameData();
    // A left back side of a cell with a bare back neighbour: the right family's side variant.
    auto* w = static_cast<PomuGimmickWallWhite*>(wall(153, 1, 1, PomuCell::LEFT_BACK));
    // Type 101 stands in phase 1, is down in phase 2 and stands again in phase 3, the path this
    // test walks.
    w->setWallType(101);
    w->playDefaultWallAnime();
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00153_part_r_3c_wait/part_r_side_wait");
    EXPECT_TRUE(b.at(1, 1)->hasWall(PomuCell::LEFT_BACK, true));

    int done = 0;
    EXPECT_TRUE(w->changeWallType([&done] { ++done; }));
    EXPECT_EQ(done, 1) << "an unchanged phase completes at once";
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00153_part_r_3c_wait/part_r_side_wait") << "and plays nothing";

    play->setMissionPhase(2);
    // The passage opens as soon as the phase is set, before changeWallType runs; that call plays
    // the matching motion and reports completion.
    EXPECT_FALSE(b.at(1, 1)->hasWall(PomuCell::LEFT_BACK, true));
    EXPECT_FALSE(w->changeWallType([&done] { ++done; }));
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00153_part_r_3c_down/part_r_side_down");
    et::stepFrames(40);
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00153_stay_r_3c_wait/stay_r_side_wait");
    et::stepFrames(40);
    EXPECT_EQ(done, 2);

    play->setMissionPhase(3);
    EXPECT_TRUE(w->changeWallType([&done] { ++done; }));
    EXPECT_EQ(w->getCurrentAnimeName(), "gi_00153_part_r_3c_pop/part_r_side_pop");
    et::stepFrames(100);
    EXPECT_EQ(done, 3);
}

TEST_F(PomuGimmickWallTest, AGroupDeletedBesideAWallDoesNotHitTheGimmickBehindIt)
{
    // t and u are deleted; the chocolate borders only u, across the wall in the second picture.
    const char* const open = R"(
  a

    a

      G
)";
    const char* const walled = R"(
  a

    a
     \
      G
)";
    const char* const marks = R"(
  t

    u

      o
)";
    for (const char* picture : {open, walled}) {
        draw(picture, marks);
        // The check below takes an empty cell as a hit, so the gimmick has to be there before the
        // tap.
        ASSERT_NE(board->marked('o')->getInnerGimmick(), nullptr);
        EXPECT_EQ(tapGroup(), 1);
        // The piece at u goes in both pictures, which leaves the wall as the one difference
        // between the two outcomes.
        EXPECT_EQ(board->marked('u')->getPomu(), nullptr);
        const bool hit = board->marked('o')->getInnerGimmick() == nullptr;
        // Compares pointers, not text. That works because the loop variable is a copy of either
        // open or walled.
        EXPECT_EQ(hit, picture == open) << (picture == open ? "open" : "walled");
    }
}

} // namespace
