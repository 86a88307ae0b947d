/*
 * Checks gimmicks that need a partner. Joining sweets merge when one part lands on another and
 * leave a single product in the cell; the helper join replays that meeting step by step.
 * Chocolates come as pairs that a tapped group breaks only when both stand beside it. The tests
 * place parts on a small board, trigger a join, a tap or a direct delete, and read the cells, the
 * motion names and the mission counts.
 */
#include "Game/Gimmick/PomuGimmickJoining.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;

namespace {

// The group t-u (character 1); o and p stand next to it, q does not.
const char* const PAIRS = R"(
  a

a   .

  .

    .
)";
const char* const PAIRS_MARKS = R"(
  t

u   p

  o

    q
)";

class PomuGimmickJoiningTest : public pomutest::GimmickBoardTest
{
  protected:
    /// What the fill does when part `arriving` lands on the part standing in o: the resident moves to the
    /// outer slot, the arriving part takes the cell and acts, and the resident is told and deleted. How
    /// often the resident's completion came.
    int join(PomuGimmickJoiningSweet* resident, int arriving)
    {
        PomuCell* cell = board->marked('o');
        // The resident leaves the inner slot first, so that addGimmick finds it free for the
        // arriving part.
        cell->setInnerGimmick(nullptr);
        cell->setOuterGimmick(resident);
        engine::RefPtr<PomuGimmick> part = PomuGimmick::createWithGimmickId(arriving);
        cell->addGimmick(part.get());
        part->resetPosition();
        int acted = 0;
        part->actionAnimation([&acted] { ++acted; });
        // The resident must learn its partner's id before it is deleted: the id decides which
        // motion it plays, and without a fitting one it falls back to the plain delete motion.
        // With 5112, a flag of 5114 gives join_2 and 5113 gives join_3.
        resident->setFlg(arriving);
        int done = 0;
        resident->deleteGimmick([&done] { ++done; }, 0);
        // The name is read one frame in, while the resident is still in its motion, and kept for
        // the caller because the resident is gone after the 150 frames.
        et::stepFrames(1);
        joinedMotion = resident->getCurrentAnimeName();
        et::stepFrames(150);
        EXPECT_EQ(acted, 1);
        EXPECT_EQ(part->getParent(), nullptr) << "the arriving part left";
        return done;
    }
    [[nodiscard]] int innerId(char mark) const
    {
        const PomuGimmick* g = board->marked(mark)->getInnerGimmick();
        return g != nullptr ? g->getGimmickId() : 0;
    }
    static int residual(int id)
    {
        return GameManager::getInstance()->getGameData()->getMissionResidualCount(id, -1);
    }
    std::string joinedMotion;
};

// --- joining sweets ----------------------------------------------------------------------------------------

TEST_F(PomuGimmickJoiningTest, ARiceCakeLosesALayerFromNextDoorWhileAStrawberryIsNeverHit)
{
    drawBesideGroup();
    auto* mochi = place<PomuGimmickSakuraMochi>(5256);
    engine::RefPtr<PomuGimmick> keep = mochi;
    EXPECT_FALSE(mochi->isFillableOnDeleted());
    // One layer off turns 5256 into 5255 on the object itself, which is why mochi can be asked for
    // its id after the tap.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(mochi->getGimmickId(), 5255);
    EXPECT_EQ(innerId('o'), 5255);

    drawBesideGroup();
    place<PomuGimmickIchigoDaifuku>(5112);
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(innerId('o'), 5112);
}

TEST_F(PomuGimmickJoiningTest, JoinedPartsLeaveTheirProductInTheCell)
{
    struct Case
    {
        int resident, arriving, product;
        const char* motion;
    };
    // Motion names carry the resident's id. A product can be the resident of the next join: 5253
    // and 5254 make 5251, which with 5252 makes 5250.
    const Case cases[] = {
        {5256, 5253, 5251, "gi_05256_union/union"}, // a three-layer rice cake joins whatever its layers
        {5253, 5254, 5251, "gi_05253_union/union"}, {5251, 5252, 5250, "gi_05251_union/union"},
        {5112, 5114, 5111, "gi_05112_join/join_2"}, {5112, 5113, 5111, "gi_05112_join/join_3"},
        {5115, 5112, 5111, "gi_05115_join/join_1"},
    };
    for (const Case& c : cases) {
        draw(".", "o");
        auto* resident = static_cast<PomuGimmickJoiningSweet*>(PomuGimmick::createWithGimmickId(c.resident));
        engine::RefPtr<PomuGimmick> keep = resident;
        board->marked('o')->addGimmick(resident);
        EXPECT_EQ(join(resident, c.arriving), 1) << c.resident << "+" << c.arriving;
        EXPECT_EQ(joinedMotion, c.motion);
        EXPECT_EQ(innerId('o'), c.product) << c.resident << "+" << c.arriving;
        EXPECT_EQ(board->marked('o')->getOuterGimmick(), nullptr);
        EXPECT_EQ(resident->getParent(), nullptr);
        EXPECT_FALSE(resident->isJoined()) << "cleared with its cell";
    }
}

TEST_F(PomuGimmickJoiningTest, JoinedSweetsAreNamedTheirOwnWay)
{
    engine::RefPtr<PomuGimmick> mochi = PomuGimmick::createWithGimmickId(5254);
    EXPECT_EQ(mochi->getAnimeName(PomuBase::GROWTH), "gi_05254_wait/wait");
    EXPECT_EQ(mochi->getAnimeName(PomuGimmick::ANIME_ACT), "gi_05254_wait/wait");
    EXPECT_EQ(mochi->getAnimeName(PomuBase::DELETE), "gi_05254_del/del_1") << "not joined: the base name";
    mochi->setFlg(4001);
    EXPECT_EQ(mochi->getAnimeName(PomuBase::DELETE), "gi_05254_del/del_1")
        << "no sakura partner: the base name";
    mochi->setFlg(0);
    EXPECT_EQ(mochi->getAnimeName(PomuBase::DELETE), "gi_05254_del/del_1");
}

// --- colourful chocolate -----------------------------------------------------------------------------------

TEST_F(PomuGimmickJoiningTest, AChocolateBreaksOnlyWithItsPartnerBesideTheSameGroup)
{
    draw(PAIRS, PAIRS_MARKS);
    fixture->setOpenMissions({5160});
    auto* odd = place<PomuGimmickColorfulChocolate>(5161, 'o');
    auto* even = place<PomuGimmickColorfulChocolate>(5162, 'p');
    engine::RefPtr<PomuGimmick> keepOdd = odd;
    engine::RefPtr<PomuGimmick> keepEven = even;
    EXPECT_EQ(odd->getPairGimmickId(), 5162);
    EXPECT_EQ(even->getPairGimmickId(), 5161);
    EXPECT_FALSE(odd->isDeletable(nullptr)) << "its partner is on the board and not being deleted";
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(innerId('o'), 0);
    EXPECT_EQ(innerId('p'), 0);
    // Two chocolates go but the residual falls once, from 100 to 99. Both still raise an entry for
    // 5160, one counted and one not, so the loop below sorts them by that flag.
    EXPECT_EQ(residual(5160), 99) << "only the odd member counts";
    int counted = 0;
    int uncounted = 0;
    for (const auto& m : fixture->missions) {
        if (m.gimmickId != 5160)
            continue;
        (m.counted ? counted : uncounted) += 1;
    }
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(uncounted, 1);
}

TEST_F(PomuGimmickJoiningTest, AChocolateWhosePartnerStandsAwayFromTheGroupStays)
{
    draw(PAIRS, PAIRS_MARKS);
    place<PomuGimmickColorfulChocolate>(5161, 'o');
    place<PomuGimmickColorfulChocolate>(5162, 'q');
    // The tap itself succeeds; q is out of the group's reach, so the partner is not hit and the
    // one on o, which is beside the group, must stay as well.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(innerId('o'), 5161);
    EXPECT_EQ(innerId('q'), 5162);
}

TEST_F(PomuGimmickJoiningTest, AChocolateWithoutItsPartnerOnTheBoardIsFreeForSpecialPiecesButNotForGroups)
{
    draw(PAIRS, PAIRS_MARKS);
    fixture->setOpenMissions({5160});
    auto* odd = place<PomuGimmickColorfulChocolate>(5161, 'o');
    // With no 5162 on the board the direct question is answered yes, the opposite of the paired
    // case above, while the tap next to it still leaves the piece standing.
    EXPECT_TRUE(odd->isDeletable(nullptr));
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(innerId('o'), 5161);

    // 5164 is even but not the partner of 5161. It is removed by a direct call, as a tap on the
    // group would not reach q.
    auto* even = place<PomuGimmickColorfulChocolate>(5164, 'q');
    engine::RefPtr<PomuGimmick> keep = even;
    int done = 0;
    even->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(residual(5160), 100) << "an even member lowers no count";
    EXPECT_EQ(
        PomuGimmick::createWithGimmickId(5160)->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr),
        false);
}

TEST_F(PomuGimmickJoiningTest, ACoverThatCannotBeBrokenShieldsAChocolate)
{
    draw(PAIRS, PAIRS_MARKS);
    auto* odd = place<PomuGimmickColorfulChocolate>(5161, 'o');
    place<PomuGimmickColorfulChocolate>(5162, 'p');
    // 5162 stands beside the group here, so the pair could otherwise break as in the first
    // chocolate test; the cover on o is what stops it.
    board->marked('o')->addGimmick(PomuGimmick::createWithGimmickId(pomutest::BoardPicture::BLOCKING_COVER));
    EXPECT_FALSE(odd->isDeletable(nullptr));
    EXPECT_FALSE(odd->isDeletableOnNeighborPomuDeletedNormal(1, nullptr, nullptr, {odd}));
}

} // namespace
