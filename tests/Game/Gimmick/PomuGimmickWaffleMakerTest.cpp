/*
 * Drives gimmicks that hand out a mission item when hit and checks what remains of the mission,
 * the cell and the motion afterwards. Hits come in two ways: a tap on the group beside the cell
 * marked 'o', or a direct call that takes a completion callback and a delay in frames. The outcome
 * is read from the events recorded by the fixture and from the residual count in the game data.
 * The missions are opened on a freshly drawn board before the gimmick is placed or hit.
 */
#include "Game/Gimmick/PomuGimmickWaffleMaker.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

class PomuGimmickWaffleMakerTest : public pomutest::GimmickBoardTest
{
  protected:
    // Returns a raw pointer. A test that still reads the gimmick after it has left its cell must
    // hold a RefPtr of its own, as the cup removal test does.
    PomuGimmick* placeWith(int id, int pomuId)
    {
        auto* g = PomuGimmick::createWithVariables(id, pomuId, 0);
        board->marked('o')->addGimmick(g);
        return g;
    }
    static int residual(int item)
    {
        return GameManager::getInstance()->getGameData()->getMissionResidualCount(item, -1);
    }
    // Events under id 1 are left out, so the lists hold the item ids alone in recorded order: two
    // hits on 1491 give {1401, 1401}.
    std::vector<int> itemEvents() const
    {
        std::vector<int> out;
        for (const auto& m : fixture->missions)
            if (m.gimmickId != 1)
                out.push_back(m.gimmickId);
        return out;
    }
};

TEST_F(PomuGimmickWaffleMakerTest, EveryHitHandsOutOneItemAndTheGimmickStays)
{
    struct Case
    {
        int id, item;
    };
    // The item is no fixed offset from the gimmick id, so the table spells out both: 1491 gives
    // 1401, which is 90 less, while 5152 gives 5151.
    for (const Case& c :
         {Case{1491, 1401}, Case{1492, 1402}, Case{1991, 1901}, Case{3791, 3701}, Case{5152, 5151}}) {
        drawBesideGroup();
        fixture->setOpenMissions({c.item});
        PomuGimmick* g = placeWith(c.id, 1);
        EXPECT_EQ(g->getInsideGimmickId(), c.item);
        // The second pass shows that a hit gimmick can be hit again: the residual count goes from
        // 100 to 99 to 98, and the event list grows by one item per move.
        for (int move = 1; move <= 2; ++move) {
            EXPECT_EQ(tapGroup(), 1) << c.id;
            EXPECT_EQ(board->marked('o')->getInnerGimmick(), g) << c.id;
            EXPECT_EQ(residual(c.item), 100 - move) << c.id;
            EXPECT_EQ(itemEvents(), std::vector<int>(static_cast<size_t>(move), c.item)) << c.id;
            EXPECT_EQ(g->getCurrentAnimeType(), PomuBase::WAIT) << c.id;
            nextMove();
        }
    }
}

TEST_F(PomuGimmickWaffleMakerTest, AWaffleMakerShowsWhetherItsMissionStillNeedsWaffles)
{
    for (bool open : {true, false}) {
        drawBesideGroup();
        fixture->setOpenMissions(open ? std::vector<int>{1401} : std::vector<int>{});
        PomuGimmick* maker = placeWith(1491, 0);
        int done = 0;
        // Called directly instead of through a tap, so that the completion can be counted.
        maker->deleteGimmick([&done] { ++done; }, 0);
        EXPECT_EQ(maker->getCurrentAnimeName(), open ? "gi_01491_del/del_2" : "gi_01491_del/del_1");
        // Two motions play in turn and the completion follows the second one. Frame 40 falls
        // inside change_wait with done still 0, and frame 80 lies past its end.
        et::stepFrames(40);
        EXPECT_EQ(maker->getCurrentAnimeName(), "gi_01491_change/change_wait");
        EXPECT_EQ(done, 0);
        et::stepFrames(40);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(itemEvents(), std::vector<int>({1401})) << "a met mission still gets its waffle";
    }
}

TEST_F(PomuGimmickWaffleMakerTest, ACupWhoseMissionIsMetIsLeftAloneAndThenRemoved)
{
    drawBesideGroup();
    fixture->setOpenMissions({});
    auto* cup = static_cast<PomuGimmickMarshmallowCup*>(placeWith(1991, 0));
    // Removal takes the cup off its cell and its parent. Without this reference the reads of cup
    // at the end could touch a freed object.
    engine::RefPtr<PomuGimmick> keep = cup;
    EXPECT_FALSE(cup->isDeletable(nullptr));
    EXPECT_FALSE(cup->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('t'), board->marked('o')));
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_TRUE(itemEvents().empty());

    int done = 0;
    // With a delay of 3 the cup first stands in STOP; by frame 4 the removal motion has begun and
    // the cup is at the raised draw order.
    cup->removeGimmick([&done] { ++done; }, 3);
    EXPECT_EQ(cup->getCurrentAnimeType(), PomuBase::STOP);
    et::stepFrames(4);
    EXPECT_EQ(cup->getCurrentAnimeName(), "gi_01991_del_2/del_1");
    EXPECT_EQ(cup->getLocalZOrder(), cup->calcLocalZOrder(15000));
    et::stepFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(cup->getParent(), nullptr);
    EXPECT_TRUE(itemEvents().empty()) << "taking the cup away counts nothing";
}

TEST_F(PomuGimmickWaffleMakerTest, PortraitKindsAnswerOnlyTheirOwnCharacter)
{
    drawBesideGroup();
    fixture->setOpenMissions({1402, 5151});
    for (int id : {1492, 5152}) {
        // Both cells are null, so the character id alone decides the answer here.
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithVariables(id, 2, 0);
        EXPECT_TRUE(g->isDeletableOnNeighborPomuDeletedNormal(2, nullptr, nullptr)) << id;
        EXPECT_FALSE(g->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr)) << id;
    }
    PomuGimmick* cup = placeWith(5152, 2);
    // The same tap does hit a gimmick placed with character 1, as the first test shows; with
    // character 2 the count stays at 100.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_TRUE(itemEvents().empty());
    EXPECT_EQ(residual(5151), 100);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), cup);
}

TEST_F(PomuGimmickWaffleMakerTest, MotionNames)
{
    struct Case
    {
        int id;
        PomuBase::EAnimeType type;
        const char* name;
        int loop;
    };
    const Case cases[] = {
        {1491, PomuBase::WAIT, "gi_01491_wait/wait", 0},
        {1491, PomuBase::APPEAR, "gi_01491_wait/wait", 1},
        {1491, PomuBase::DELETE_SUPER, "gi_01491_del/del_2", 1},
        {1991, PomuBase::DELETE, "gi_01991_del_1/del_1", 1},
        {1991, PomuBase::DELETE_SUPER, "gi_01991_del_2/del_1", 1},
        {1991, PomuBase::STOP, "gi_01991_wait/wait", 0},
        {3791, PomuBase::APPEAR, "gi_03791_appear/appear", 1},
        {3791, PomuBase::DELETE_SUPER, "gi_03791_del_2/del_1", 1},
    };
    for (const Case& c : cases) {
        engine::RefPtr<PomuGimmick> g = PomuGimmick::createWithGimmickId(c.id);
        // Starts at 1, so the rows that expect 0 show that getAnmName writes the loop count
        // through its argument.
        int loop = 1;
        EXPECT_EQ(g->getAnmName(c.type, loop), c.name) << c.id << " type " << c.type;
        EXPECT_EQ(loop, c.loop) << c.id << " type " << c.type;
    }
}

} // namespace
