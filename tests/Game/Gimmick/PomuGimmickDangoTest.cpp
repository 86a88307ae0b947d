/*
 * Checks that a stick and the balls behind it act as one skewer: which balls get linked, which
 * cell counts as the top, and what one tap beside the stick takes away. The tests share the board
 * drawn in SetUp. Those that need a skewer put parts on o, p and q through lay, which links them
 * once all are in their cells, then either ask the parts about their links or remove some and look
 * at the cells, the residual counts and the raised events.
 */
#include "Game/Gimmick/PomuGimmickDango.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

// A stick on o pointing rightFront with room for two balls on p and q; the group t-u touches only the stick.
const char* const SKEWER = R"(
  a

a

  .

    .

      .
)";
const char* const SKEWER_MARKS = R"(
  t

u

  o

    p

      q
)";

class PomuGimmickDangoTest : public pomutest::GimmickBoardTest
{
  protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        draw(SKEWER, SKEWER_MARKS);
        // Counts start at 100 here, so a residual of 99 means one removal was counted. 4801 is the
        // id a 4803 stick counts under.
        fixture->setOpenMissions({4801, 4806, 4807, 4808});
    }
    /// Parts of a skewer on o, p and q (0 leaves a cell empty), linked from the stick the way the layout
    /// does.
    std::vector<PomuGimmick*> lay(int stick, int first, int second)
    {
        std::vector<PomuGimmick*> parts;
        const char marks[] = {'o', 'p', 'q'};
        const int ids[] = {stick, first, second};
        // An id of 0 adds no entry, so indexes in parts follow the parts made and not the cells:
        // lay(4805, 0, 0) returns one element.
        for (int i = 0; i < 3; ++i) {
            if (ids[i] == 0)
                continue;
            PomuGimmick* g = PomuGimmick::createWithGimmickId(ids[i]);
            board->marked(marks[i])->addGimmick(g);
            g->resetPosition();
            parts.push_back(g);
        }
        // The stick must be given, since front() is taken for it. Both stick classes are tried; a
        // cast that does not match yields null and is skipped.
        if (auto* dango = dynamic_cast<PomuGimmickDango*>(parts.front()))
            dango->setManagerAllCell(board->marked('o'));
        if (auto* mitarashi = dynamic_cast<PomuGimmickMitarashiDango*>(parts.front()))
            mitarashi->setManagerAllCell(board->marked('o'));
        return parts;
    }
    static int residual(int id)
    {
        return GameManager::getInstance()->getGameData()->getMissionResidualCount(id, -1);
    }
    std::vector<int> gimmickMissions() const
    {
        std::vector<int> out;
        // Entries with id 1 are left out so that the skewer test can compare the rest with a plain
        // list.
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m.gimmickId);
        return out;
    }
    [[nodiscard]] int innerId(char mark) const
    {
        const PomuGimmick* g = board->marked(mark)->getInnerGimmick();
        return g != nullptr ? g->getGimmickId() : 0;
    }
};

TEST_F(PomuGimmickDangoTest, TheStickLinksOnlyTheBallsThatFollowItsCycle)
{
    auto parts = lay(4803, 4806, 4808);
    EXPECT_EQ(parts[0]->getManagerCell(), board->marked('o'));
    EXPECT_EQ(parts[1]->getManagerCell(), board->marked('o'));
    EXPECT_EQ(parts[2]->getManagerCell(), nullptr) << "4808 is not the next of 4806";
    EXPECT_EQ(parts[0]->getDangoCount(), 1);
    // The list starts with the stick's own cell, so one ball gives two entries while the count
    // stays 1.
    EXPECT_EQ(parts[1]->getDangoCellList(), (std::vector<PomuCell*>{board->marked('o'), board->marked('p')}));
    EXPECT_EQ(parts[2]->getDangoCount(), 0);
    EXPECT_TRUE(parts[2]->getDangoCellList().empty());
    EXPECT_EQ(parts[2]->getTopDangoCell(), nullptr);
}

TEST_F(PomuGimmickDangoTest, ASaucedSkewerTakesItsBallsInAnyOrder)
{
    // Two balls out of ascending order, 5346 before 5345, still both link, where the plain stick
    // above stops at a ball out of turn.
    auto parts = lay(5342, 5346, 5345);
    EXPECT_EQ(parts[0]->getDangoCount(), 2);
    EXPECT_EQ(parts[2]->getTopDangoCell(), board->marked('q'));
}

TEST_F(PomuGimmickDangoTest, ASkewerIsEatenFromItsTopAndTheStickGoesWithTheLastBall)
{
    auto parts = lay(4803, 4806, 4807);
    EXPECT_EQ(parts[0]->getTopDangoCell(), board->marked('q'));
    EXPECT_EQ(tapGroup(), 1) << "the group beside the stick";
    EXPECT_EQ(innerId('q'), 0) << "the top ball went";
    EXPECT_EQ(innerId('p'), 4806);
    EXPECT_EQ(innerId('o'), 4803);
    EXPECT_EQ(residual(4807), 99);
    EXPECT_EQ(parts[0]->getTopDangoCell(), board->marked('p'));

    nextMove();
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(innerId('p'), 0);
    EXPECT_EQ(innerId('o'), 0) << "the stick goes with the last ball";
    EXPECT_EQ(residual(4806), 99);
    // The 4803 stick lowers the count of 4801. Both balls lowered counts of their own, yet neither
    // added an entry to the missions list.
    EXPECT_EQ(residual(4801), 99);
    EXPECT_EQ(gimmickMissions(), std::vector<int>({4801})) << "only the stick raises an event";
}

TEST_F(PomuGimmickDangoTest, AStickWithoutBallsIsItsOwnTop)
{
    auto parts = lay(4805, 0, 0);
    EXPECT_EQ(parts[0]->getDangoCount(), 0);
    EXPECT_EQ(parts[0]->getTopDangoCell(), board->marked('o'));
}

TEST_F(PomuGimmickDangoTest, ASaucedBallLeavesItsSauceAndAPlainOneNothing)
{
    for (int ball : {5345, 5346}) {
        // Redrawn in each pass, so the sauce left on p by 5345 cannot be mistaken for one left by
        // 5346.
        draw(SKEWER, SKEWER_MARKS);
        auto parts = lay(5342, ball, 0);
        int done = 0;
        parts[1]->deleteGimmick([&done] { ++done; }, 0);
        et::stepFrames(100);
        EXPECT_EQ(done, 1) << ball;
        EXPECT_EQ(innerId('p'), 0) << ball;
        const PomuGimmick* sauce = board->marked('p')->getOuterGimmick();
        if (ball == 5345) {
            ASSERT_NE(sauce, nullptr);
            EXPECT_EQ(sauce->getGimmickId(), 5340);
            EXPECT_FALSE(sauce->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr));
        } else {
            EXPECT_EQ(sauce, nullptr);
        }
    }
}

TEST_F(PomuGimmickDangoTest, TheSauceGrowsInWithItsAddMotion)
{
    engine::RefPtr<PomuGimmick> sauce = PomuGimmick::createWithGimmickId(5340);
    EXPECT_EQ(sauce->getAnimeName(PomuBase::GROWTH), "gi_05340_add/add");
    engine::RefPtr<PomuGimmick> ball = PomuGimmick::createWithGimmickId(5345);
    EXPECT_EQ(ball->getAnimeName(PomuBase::GROWTH), "gi_05345_growth/growth");
}

} // namespace
