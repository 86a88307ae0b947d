/*
 * Checks arrow gimmicks, which break when the neighbour they point at is cleared, and balloon
 * gimmicks, which are not bound to one side. The fixture draws a middle cell with six neighbours;
 * a test places a gimmick in the middle, then questions it directly, deletes it or taps a group
 * beside it. Animations advance by counted frames, and callbacks run on the way. Results are read
 * from the board and from the fixture's records of lowered counts, missions and added moves.
 */
#include "Game/Gimmick/PomuGimmickArrowChocolate.h"

#include "Game/Pomu/PomuCell.h"
#include "UI/UIManager.h"
#include "support/GimmickBoardTest.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

// The middle cell o and its six neighbours: B back, R right back, r right front, F front, l left front,
// L left back.
const char* const HEX7 = R"(
    a

  a   a

    .

  a   a

    a
)";
// Has the same shape as HEX7, so each letter names the cell drawn at the same place there. The two
// drawings have to change together.
const char* const HEX7_MARKS = R"(
    B

  L   R

    o

  l   r

    F
)";

class PomuGimmickArrowChocolateTest : public pomutest::GimmickBoardTest {
protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        draw(HEX7, HEX7_MARKS);
        // A fixed seed gives the same random kinds run after run, so a failure can be repeated.
        engine::setRandomSeed(7);
    }
};

// The tens digit of the id gives the side, clockwise from the back: 1 is B, 2 R, 3 r, 4 F, 5 l and
// 6 L. So 1641 breaks from F alone, and 1761 from L.
TEST_F(PomuGimmickArrowChocolateTest, AnArrowBreaksOnlyFromTheCellItPointsAt)
{
    struct Case {
        int id;
        char pointed;
    };
    const Case cases[] = {{1611, 'B'}, {1621, 'R'}, {1631, 'r'}, {1641, 'F'}, {1651, 'l'}, {1661, 'L'},
                          {1711, 'B'}, {1741, 'F'}, {1761, 'L'}};
    for (const Case& c : cases) {
        engine::RefPtr<PomuGimmick> g = place(c.id);
        for (char mark : std::string("BRrFlL")) {
            EXPECT_EQ(g->isDeletableOnNeighborPomuDeletedNormal(1, board->marked(mark), board->marked('o')),
                      mark == c.pointed)
                << c.id << " with " << mark << " cleared";
        }
        // Empties the middle cell for the next kind. `g` holds a reference, so the gimmick still
        // exists when it is taken off its parent.
        board->marked('o')->setInnerGimmick(nullptr);
        g->removeFromParent();
    }
}

TEST_F(PomuGimmickArrowChocolateTest, RandomArrowsTakeADirectionWhenMade)
{
    struct Case {
        int random;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {1691, {1611, 1621, 1631, 1641, 1651, 1661}},
        {1791, {1711, 1721, 1731, 1741, 1751, 1761}},
        {900, {901, 902, 903, 904, 905}},
        {910, {911, 912, 913, 914, 915}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Each of the 40 draws must land in the family, and at least two different kinds must turn
        // up; that the whole family appears is not required.
        for (int i = 0; i < 40; ++i) {
            engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(c.random);
            EXPECT_EQ(c.kinds.count(g->getGimmickId()), 1u) << c.random << " became " << g->getGimmickId();
            seen.insert(g->getGimmickId());
        }
        EXPECT_GT(seen.size(), 1u) << c.random << " always gave the same kind";
    }
}

TEST_F(PomuGimmickArrowChocolateTest, EveryArrowCountsAsItsFamilysFirstKind)
{
    struct Case {
        int id, counted;
    };
    for (const Case& c : {Case{1651, 1611}, Case{1611, 1611}, Case{1731, 1711}}) {
        // The checks below expect exactly one lowered count and one mission, so the records of the
        // round before have to go.
        fixture->missions.clear();
        fixture->resetCounts();
        PomuGimmick* g = place(c.id);
        engine::RefPtr<PomuGimmick> keep = g;
        int done = 0;
        g->deleteGimmick([&done] { ++done; }, 4);
        et::stepFrames(80);
        EXPECT_EQ(done, 1) << c.id;
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr) << c.id;
        EXPECT_EQ(g->getParent(), nullptr) << c.id;
        EXPECT_EQ(fixture->decremented(), std::vector<int>({c.counted})) << c.id;
        ASSERT_EQ(fixture->missions.size(), 1u) << c.id;
        EXPECT_EQ(fixture->missions[0].gimmickId, c.counted);
        EXPECT_EQ(fixture->missions[0].pomuId, 0);
        EXPECT_TRUE(fixture->missions[0].counted);
    }
}

TEST_F(PomuGimmickArrowChocolateTest, ASpinningArrowTurnsOneSideAfterEachMove)
{
    auto* g = static_cast<PomuGimmickArrowChocolateSpin*>(place(1711));
    int done = 0;
    // Each turn adds 10 to the id until 1761 wraps round to 1711, so six turns come full circle.
    for (int expected : {1721, 1731, 1741, 1751, 1761, 1711}) {
        g->changeGimmick([&done] { ++done; });
        et::stepFrames(16);
        EXPECT_NE(g->getCurrentAnimeName().find("_change/change"), std::string::npos) << "turns after 15 frames";
        et::stepFrames(60);
        EXPECT_EQ(g->getGimmickId(), expected);
    }
    EXPECT_EQ(done, 6);
    // The same object is still in the cell: a turn changes the gimmick in place and does not
    // replace it.
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), g);
}

TEST_F(PomuGimmickArrowChocolateTest, APoppedBalloonFliesAwayAndAddsItsTaps)
{
    PomuGimmick* g = place(905);
    engine::RefPtr<PomuGimmick> keep = g;
    // Both heights are taken before the flight, which moves the gimmick itself upwards and its
    // player sideways.
    const float b0y = g->getPosition().y;
    const float startY = g->getMainPlayer()->getPosition().y;
    EXPECT_TRUE(g->isDeletableOnNeighborPomuDeletedNormal(3, board->marked('B'), board->marked('o')));
    int loop = 1;
    EXPECT_EQ(g->getAnmName(PomuBase::DELETE, loop), "gi_00905_del/del");
    int done = 0;
    g->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(35);
    EXPECT_TRUE(fixture->addedMoves.empty()) << "the taps come when the flight ends";
    et::stepFrames(40);
    EXPECT_EQ(fixture->addedMoves, (std::vector<std::pair<int, int>>{{5, 3}}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(g->getParent(), nullptr);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(g->getMainPlayer()->getPosition().x, -288.0f) << "it left to the left";
    // Solved for the gimmick, its final height is b0y - startY + bottom + 1140. With b0y 100,
    // startY 20 and a bottom of 0, that would be 1220.
    EXPECT_FLOAT_EQ(g->getPosition().y + startY, b0y + UIManager::getInstance()->getBottomY() + 1140.0f)
        << "and rose off the top";
}

TEST_F(PomuGimmickArrowChocolateTest, AKeyBalloonIsHitByNeighboursButAddsNoTaps)
{
    PomuGimmick* g = place(912);
    engine::RefPtr<PomuGimmick> keep = g;
    EXPECT_TRUE(g->isDeletableOnNeighborPomuDeletedNormal(3, board->marked('F'), board->marked('o')));
    int done = 0;
    g->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(80);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fixture->addedMoves.empty());
    ASSERT_EQ(fixture->missions.size(), 1u);
    // A key balloon is reported under its own id, unlike the arrows, which are reported under the
    // first kind of their family.
    EXPECT_EQ(fixture->missions[0].gimmickId, 912);
}

TEST_F(PomuGimmickArrowChocolateTest, ATappedGroupBreaksTheArrowsThatPointAtItsPieces)
{
    // The group t-u borders o from its back (t) and its left back (u).
    struct Case {
        int id;
        bool breaks;
    };
    const Case cases[] = {{1611, true},  {1621, false}, {1631, false}, {1641, false}, {1651, false},
                          {1661, true},  {1711, true},  {1741, false}, {1761, true}};
    for (const Case& c : cases) {
        // Draws a fresh board for each id; the expected counts cover one tap, so nothing may
        // remain from the round before.
        drawBesideGroup();
        engine::RefPtr<PomuGimmick> g = place(c.id);
        EXPECT_EQ(tapGroup(), 1) << c.id;
        EXPECT_EQ(board->marked('o')->getInnerGimmick() == nullptr, c.breaks) << c.id;
        // 1661 is counted as 1611 and 1761 as 1711.
        const int family = c.id < 1700 ? 1611 : 1711;
        EXPECT_EQ(fixture->decremented(), c.breaks ? std::vector<int>{family} : std::vector<int>{}) << c.id;
    }
}

TEST_F(PomuGimmickArrowChocolateTest, ATappedGroupPopsTheBalloonsBesideIt)
{
    struct Case {
        int id;
        std::vector<std::pair<int, int>> taps;
    };
    for (const Case& c : {Case{905, {{5, 3}}}, Case{912, {}}}) {
        drawBesideGroup();
        engine::RefPtr<PomuGimmick> g = place(c.id);
        EXPECT_EQ(tapGroup(), 1) << c.id;
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr) << c.id;
        EXPECT_EQ(g->getParent(), nullptr) << c.id;
        // Both t and u border the balloon, yet it pops once: 905 adds a single pair and 912 none.
        EXPECT_EQ(fixture->addedMoves, c.taps) << c.id;
    }
}

} // namespace
