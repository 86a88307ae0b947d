/*
 * Checks what happens when something is delivered to a gimmick standing on the middle cell o of a
 * seven-cell board. Juicers and the sweet tea stay and serve each delivery, a plate or fruit gives
 * way to another gimmick, and a jelly material spreads jelly before it leaves. The usual path is
 * to place the gimmick, call deleteGimmick with a completion callback, step frames, and then read
 * the slots of the cell, the callback count and the mission entries.
 */
#include "Game/Gimmick/PomuGimmickDestination.h"

#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/GimmickBoardTest.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

// A middle cell o with six neighbours; j, k and m accept jelly, n, p and q hold a maker and do not.
const char* const HEX7 = R"(
    .

  .   X

    .

  X   .

    X
)";
const char* const HEX7_MARKS = R"(
    j

  k   n

    o

  p   m

    q
)";

class PomuGimmickDestinationTest : public pomutest::GimmickBoardTest {
protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        draw(HEX7, HEX7_MARKS);
    }
    // Cells under a jelly, in board order.
    std::vector<PomuCell*> jellied() const
    {
        std::vector<PomuCell*> out;
        for (PomuCell* c : board->cells())
            if (c->getOuterGimmick() != nullptr && c->getOuterGimmick()->getGimmickId() == JELLY)
                out.push_back(c);
        return out;
    }
    std::vector<PomuCell*> jellyNeighbours() const
    {
        std::vector<PomuCell*> out = jellied();
        // o is taken out so that jelly on the material's own cell is judged apart from the spread.
        // std::remove keeps the order, which a test that compares whole lists relies on.
        out.erase(std::remove(out.begin(), out.end(), board->marked('o')), out.end());
        return out;
    }
    static constexpr int JELLY = 301;
};

TEST_F(PomuGimmickDestinationTest, AJuicerCollectsWhatReachesItAndStays)
{
    struct Case {
        int id, juice;
    };
    for (const Case& c : {Case{1511, 1513}, Case{4602, 4601}}) {
        fixture->missions.clear();
        PomuGimmick* juicer = place(c.id);
        EXPECT_EQ(juicer->getFgPlayer(), nullptr) << "the juicer draws under the pieces";
        int done = 0;
        for (int delivery = 1; delivery <= 2; ++delivery) {
            juicer->deleteGimmick([&done] { ++done; }, 7);
            // Two frames are fewer than the 7 passed to the call, so the motion must already run
            // before that number is used up.
            et::stepFrames(2);
            EXPECT_EQ(juicer->getCurrentAnimeName(), "gi_0" + std::to_string(c.id) + "_del/del_1");
            et::stepFrames(60);
            EXPECT_EQ(done, delivery) << c.id;
        }
        ASSERT_EQ(fixture->missions.size(), 2u) << c.id;
        for (const auto& m : fixture->missions) {
            // Each delivery is entered under the juice and not the juicer: 1511 gives two entries
            // of 1513.
            EXPECT_EQ(m.gimmickId, c.juice);
            EXPECT_EQ(m.pomuId, 0);
            EXPECT_TRUE(m.counted);
        }
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), juicer) << "the juicer stays on its cell";
        EXPECT_EQ(juicer->getParent(), board->board());
        // A juicer does not leave by itself, so its slot is emptied and the node taken off the
        // board before the next one is placed on o.
        board->marked('o')->setOuterGimmick(nullptr);
        juicer->removeFromParent();
    }
}

TEST_F(PomuGimmickDestinationTest, DeliveriesArrivingTogetherAreServedOneAfterAnother)
{
    struct Case {
        int id, counted;
    };
    for (const Case& c : {Case{1511, 1513}, Case{3301, 3301}}) {
        fixture->missions.clear();
        PomuGimmick* g = place(c.id);
        int first = 0, second = 0;
        g->deleteGimmick([&first] { ++first; }, 2);
        et::stepFrames(3);
        // This call comes 3 frames after the first, so the two overlap. Separate counters show
        // that the second neither replaces the first callback nor gets lost, and the 200 frames
        // leave room for both in a row.
        g->deleteGimmick([&second] { ++second; }, 2);
        et::stepFrames(200);
        EXPECT_EQ(first, 1) << c.id;
        EXPECT_EQ(second, 1) << c.id;
        ASSERT_EQ(fixture->missions.size(), 2u) << c.id;
        EXPECT_EQ(fixture->missions[1].gimmickId, c.counted);
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), g);
        board->marked('o')->setOuterGimmick(nullptr);
        g->removeFromParent();
    }
}

TEST_F(PomuGimmickDestinationTest, ASweetTeaServesEachDeliveryAndStays)
{
    PomuGimmick* tea = place(3301);
    for (int i = 1; i <= 2; ++i) {
        int done = 0;
        tea->deleteGimmick([&done] { ++done; }, 3);
        et::stepFrames(80);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(fixture->missions.size(), static_cast<size_t>(i));
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), tea);
    }
    EXPECT_EQ(fixture->missions.back().gimmickId, 3301);
}

TEST_F(PomuGimmickDestinationTest, APlateBecomesAHotCakeAndAFruitABasket)
{
    struct Case {
        int id, replacement;
    };
    PomuCell* o = board->marked('o');
    for (const Case& c : {Case{3803, 3801}, Case{4604, 4603}, Case{4605, 4603}}) {
        PomuGimmick* g = place(c.id);
        // The gimmick is off the board by the time its parent is read, so a reference of the
        // test's own keeps it alive until then.
        engine::RefPtr<PomuGimmick> keep = g;
        int done = 0;
        g->deleteGimmick([&done] { ++done; }, 2);
        et::stepFrames(80);
        EXPECT_EQ(done, 1) << c.id;
        EXPECT_EQ(g->getParent(), nullptr) << c.id;
        PomuGimmick* now = o->getGimmick();
        ASSERT_NE(now, nullptr) << c.id;
        EXPECT_EQ(now->getGimmickId(), c.replacement);
        EXPECT_EQ(now->getParent(), board->board());
        EXPECT_TRUE(now->getChangeGimmickIdFlg());
        // The replacement has to go before the next pass, which places another gimmick on o and
        // reads getGimmick again.
        now->removeFromCell();
        EXPECT_EQ(o->getGimmick(), nullptr);
    }
}

TEST_F(PomuGimmickDestinationTest, AJoinedFruitLeavesTheOuterSlotNotTheInnerOne)
{
    auto* fruit = static_cast<PomuGimmickFruit*>(place(4604));
    PomuGimmick* other = PomuGimmick::createWithGimmickId(401);
    // The board moves the resident part of a join to the outer slot.
    board->marked('o')->swapOuterInnerGimmick();
    // After the swap the inner slot is free for 401, while the fruit sits in the outer one. The
    // fruit's removal must then clear the outer slot, and 4603 must end up in the inner one in
    // place of 401.
    board->marked('o')->addGimmick(other);
    engine::RefPtr<PomuGimmick> keep = fruit;
    fruit->deleteGimmick(nullptr, 0);
    // The join is known at once, before a frame has run; it also makes the name for DELETE the
    // join motion below.
    EXPECT_TRUE(fruit->isJoined());
    et::stepFrames(80);
    EXPECT_EQ(board->marked('o')->getOuterGimmick(), nullptr);
    ASSERT_NE(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(board->marked('o')->getInnerGimmick()->getGimmickId(), 4603) << "the basket takes in the other part";
    int loop = 1;
    EXPECT_EQ(fruit->getAnmName(PomuBase::DELETE, loop), "gi_04604_join/join");
}

TEST_F(PomuGimmickDestinationTest, HotCakesAreHitByNeighboursTheirMaterialIsNot)
{
    engine::RefPtr<PomuGimmick> cake = PomuGimmick::createWithGimmickId(3801);
    engine::RefPtr<PomuGimmick> material = PomuGimmick::createWithGimmickId(3802);
    EXPECT_TRUE(cake->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr));
    EXPECT_FALSE(material->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr));
    int loop = 1;
    EXPECT_EQ(material->getAnmName(PomuGimmick::ANIME_ACT, loop), "gi_03802_del/del_1");
}

TEST_F(PomuGimmickDestinationTest, AJellyMaterialSpreadsJellyAroundAndOnItsCell)
{
    PomuGimmick* material = place(311);
    engine::RefPtr<PomuGimmick> keep = material;
    int done = 0;
    material->deleteGimmick([&done] { ++done; }, 5);
    // 5 frames of delay plus 44 is 49, one frame short of the spread at 5 + 45 = 50.
    et::stepFrames(5 + 44);
    EXPECT_TRUE(jellied().empty()) << "the spread waits 45 frames after the delete";
    et::stepFrames(100);
    EXPECT_EQ(done, 1);
    std::vector<PomuCell*> neighbours = jellyNeighbours();
    EXPECT_EQ(neighbours.size(), 3u);
    for (PomuCell* c : neighbours)
        EXPECT_TRUE(c == board->marked('j') || c == board->marked('k') || c == board->marked('m'));
    EXPECT_EQ(board->marked('o')->getOuterGimmick()->getGimmickId(), JELLY) << "its own cell too";
    EXPECT_EQ(material->getParent(), nullptr);
    // The jelly went to the outer slot, so an empty inner slot shows that the material itself is
    // gone.
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 311);
}

TEST_F(PomuGimmickDestinationTest, UnderACoverTheJellyGoesOnlyToNeighbours)
{
    PomuGimmick* material = place(311);
    PomuGimmick* cover = PomuGimmick::createWithGimmickId(JELLY);
    // The cover is itself jelly, so finding jelly on o would prove nothing; the last check
    // compares the pointer to see that it is still this one.
    board->marked('o')->addGimmick(cover);
    int done = 0;
    material->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(150);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(jellyNeighbours(), (std::vector<PomuCell*>{board->marked('j'), board->marked('k'), board->marked('m')}));
    EXPECT_EQ(board->marked('o')->getOuterGimmick(), cover) << "nothing new on its own covered cell";
}

TEST_F(PomuGimmickDestinationTest, AJellyMaterialWithNoAcceptingNeighbourStillCompletes)
{
    for (char open : {'j', 'k', 'm'})
        board->marked(open)->addGimmick(PomuGimmick::createWithGimmickId(BoardPicture::BLOCKING_COVER));
    PomuGimmick* material = place(311);
    int done = 0;
    material->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(150);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(jellyNeighbours().size(), 0u);
}

TEST_F(PomuGimmickDestinationTest, ATappedGroupHitsTheHotCakeBesideItNotItsMaterial)
{
    for (int id : {3801, 3802}) {
        drawBesideGroup();
        engine::RefPtr<PomuGimmick> g = place(id);
        EXPECT_EQ(tapGroup(), 1) << id;
        // One check serves both ids: for 3801 an empty slot gives true == true, for 3802 a filled
        // one gives false == false.
        EXPECT_EQ(board->marked('o')->getInnerGimmick() == nullptr, id == 3801) << id;
    }
}

} // namespace
