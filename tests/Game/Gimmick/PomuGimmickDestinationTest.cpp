#include "Game/Gimmick/PomuGimmickDestination.h"

#include "Game/Gimmick/GimmickServices.h"
#include "Game/Pomu/PomuCell.h"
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

// A middle cell o with six neighbours; j, k and m accept jelly, n, p and q do not.
const char* const HEX7 = R"(
    .

  .   .

    .

  .   .

    .
)";
const char* const HEX7_MARKS = R"(
    j

  k   n

    o

  p   m

    q
)";

class PomuGimmickDestinationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        board = std::make_unique<BoardPicture>(HEX7);
        board->setMarks(HEX7_MARKS);
        fixture = std::make_unique<GimmickFixture>();
        GimmickServices& gs = GimmickServices::getInstance();
        gs.replaceGimmick = [this](PomuCell* cell, int id) { replaced.emplace_back(cell, id); };
        gs.isAddableGimmickJelly = [this](PomuCell* cell) { return accepting(cell); };
        gs.addGimmickJelly = [this](PomuCell* cell, int id, std::function<void()> fn) {
            jellied.emplace_back(cell, id);
            if (fn)
                fn();
        };
    }
    void TearDown() override
    {
        board.reset();
        et::resetEngine();
        fixture.reset();
    }
    bool accepting(PomuCell* cell) const
    {
        return cell == board->marked('j') || cell == board->marked('k') || cell == board->marked('m')
            || cell == board->marked('o');
    }
    PomuGimmick* place(int id)
    {
        PomuGimmick* g = PomuGimmick::createWithGimmickId(id);
        board->marked('o')->addGimmick(g);
        return g;
    }
    std::vector<PomuCell*> jellyNeighbours() const
    {
        std::vector<PomuCell*> out;
        for (const auto& j : jellied)
            if (j.first != board->marked('o'))
                out.push_back(j.first);
        return out;
    }
    std::unique_ptr<BoardPicture> board;
    std::unique_ptr<GimmickFixture> fixture;
    std::vector<std::pair<PomuCell*, int>> replaced;
    std::vector<std::pair<PomuCell*, int>> jellied;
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
            et::stepFrames(2);
            EXPECT_EQ(juicer->getCurrentAnimeName(), "gi_0" + std::to_string(c.id) + "_del/del_1");
            et::stepFrames(60);
            EXPECT_EQ(done, delivery) << c.id;
        }
        ASSERT_EQ(fixture->missions.size(), 2u) << c.id;
        for (const auto& m : fixture->missions) {
            EXPECT_EQ(m.gimmickId, c.juice);
            EXPECT_EQ(m.pomuId, 0);
            EXPECT_TRUE(m.counted);
        }
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), juicer) << "the juicer stays on its cell";
        EXPECT_EQ(juicer->getParent(), board->board());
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
    for (const Case& c : {Case{3803, 3801}, Case{4604, 4603}, Case{4605, 4603}}) {
        replaced.clear();
        PomuGimmick* g = place(c.id);
        engine::RefPtr<PomuGimmick> keep = g;
        int done = 0;
        g->deleteGimmick([&done] { ++done; }, 2);
        et::stepFrames(80);
        EXPECT_EQ(done, 1) << c.id;
        ASSERT_EQ(replaced.size(), 1u) << c.id;
        EXPECT_EQ(replaced[0].first, board->marked('o'));
        EXPECT_EQ(replaced[0].second, c.replacement);
        EXPECT_EQ(g->getParent(), nullptr) << c.id;
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), nullptr);
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    }
}

TEST_F(PomuGimmickDestinationTest, AJoinedFruitLeavesTheOuterSlotNotTheInnerOne)
{
    auto* fruit = static_cast<PomuGimmickFruit*>(place(4604));
    PomuGimmick* other = PomuGimmick::createWithGimmickId(401);
    // The board moves the resident part of a join to the outer slot.
    board->marked('o')->swapOuterInnerGimmick();
    board->marked('o')->addGimmick(other);
    engine::RefPtr<PomuGimmick> keep = fruit;
    fruit->deleteGimmick(nullptr, 0);
    EXPECT_TRUE(fruit->isJoined());
    et::stepFrames(80);
    EXPECT_EQ(board->marked('o')->getOuterGimmick(), nullptr);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), other);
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
    et::stepFrames(5 + 44);
    EXPECT_TRUE(jellied.empty()) << "the spread waits 45 frames after the delete";
    et::stepFrames(100);
    EXPECT_EQ(done, 1);
    std::vector<PomuCell*> neighbours = jellyNeighbours();
    EXPECT_EQ(neighbours.size(), 3u);
    for (PomuCell* c : neighbours)
        EXPECT_TRUE(c == board->marked('j') || c == board->marked('k') || c == board->marked('m'));
    EXPECT_EQ(std::count(jellied.begin(), jellied.end(), std::make_pair(board->marked('o'), 301)), 1);
    for (const auto& j : jellied)
        EXPECT_EQ(j.second, 301);
    EXPECT_EQ(material->getParent(), nullptr);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 311);
}

TEST_F(PomuGimmickDestinationTest, UnderACoverTheJellyGoesOnlyToNeighbours)
{
    PomuGimmick* material = place(311);
    board->marked('o')->addGimmick(PomuGimmick::createWithGimmickId(301));
    int done = 0;
    material->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(150);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(jellyNeighbours().size(), jellied.size()) << "nothing on its own covered cell";
    EXPECT_FALSE(jellied.empty());
}

TEST_F(PomuGimmickDestinationTest, AJellyMaterialWithNoAcceptingNeighbourStillCompletes)
{
    GimmickServices::getInstance().isAddableGimmickJelly = [](PomuCell*) { return false; };
    PomuGimmick* material = place(311);
    int done = 0;
    material->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(150);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(jellyNeighbours().size(), 0u);
}

} // namespace
