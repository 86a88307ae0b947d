/*
 * Covers gimmicks that move or swallow pieces and a switch that counts hits. A soda entry and exit
 * are linked by pairWarp, after which a piece sent into the entry cell ends up in the exit cell.
 * The cola inlet answers what it may gulp or delete from its own running count. The turn switch
 * keeps its progress in its gimmick id, which goes from 5131 to 5134 by hits and back to 5131
 * through playInit.
 */
#include "Game/Gimmick/PomuGimmickWarp.h"

#include "Game/Pomu/Pomu.h"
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

class PomuGimmickWarpTest : public pomutest::GimmickBoardTest {
protected:
};

TEST_F(PomuGimmickWarpTest, ASodaCarriesAPieceFromItsEntryToItsExit)
{
    BoardPicture& b = draw(R"(
I   .

  .   O
)");
    PomuCell* in = b.at(0, 0);
    PomuCell* out = b.at(-1, 2);
    // The cells (0, 0) and (-1, 2) do not touch, so the link made here is what joins them. It must
    // exist before a piece is sent in.
    b.pairWarp(in, out);
    // A soda is the outer gimmick of its cell, which leaves room for a piece in the same cell.
    auto* entry = dynamic_cast<PomuGimmickSoda*>(in->getOuterGimmick());
    auto* exit = dynamic_cast<PomuGimmickSoda*>(out->getOuterGimmick());
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(entry->isWarpIn());
    EXPECT_FALSE(entry->isWarpOut());
    EXPECT_TRUE(entry->isFillable());
    EXPECT_TRUE(exit->isWarpOut());
    EXPECT_FALSE(exit->isWarpIn());
    EXPECT_FALSE(exit->isFillable()) << "nothing falls into an exit";
    EXPECT_NE(entry->getFgPlayer(), nullptr) << "the warp's top is drawn over the pieces";
    int loop = 1;
    EXPECT_EQ(entry->getAnmName(PomuBase::APPEAR, loop), "gi_00111_wait/wait");

    Pomu* piece = in->addPomu(nullptr, nullptr, nullptr, 1, 2);
    int done = 0;
    piece->playSodaInOut(in, [&done] { ++done; });
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 300, "the warp"));
    // Runs on after the first completion, so that a second call of the callback would show up as
    // done being 2.
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(out->getPomu(), piece);
    EXPECT_EQ(in->getPomu(), nullptr);
    EXPECT_EQ(out->getOuterGimmick(), exit) << "the exit stays under the arrived piece";
}

TEST_F(PomuGimmickWarpTest, TheSpringOutSodaIsAnExitOfItsOwn)
{
    BoardPicture& b = draw("S");
    PomuGimmick* spring = b.at(0, 0)->getOuterGimmick();
    // No pairing is made here: this soda counts as an exit without any entry linked to it.
    ASSERT_NE(dynamic_cast<PomuGimmickSpringOutSoda*>(spring), nullptr);
    EXPECT_FALSE(spring->isWarpIn());
    EXPECT_TRUE(spring->isWarpOut());
    EXPECT_FALSE(spring->isFillable());
}

TEST_F(PomuGimmickWarpTest, TheGulpColaInletCountsWhatItSwallows)
{
    BoardPicture& b = draw(".");
    auto* cola = static_cast<PomuGimmickGulpColaIn*>(PomuGimmick::createWithGimmickId(4901));
    b.at(0, 0)->addGimmick(cola);
    EXPECT_FALSE(cola->isFillable());
    // The table below stores raw pointers, so these references must outlive the loop over it.
    engine::RefPtr<Pomu> piece = Pomu::createWithVariables(1, 1);
    engine::RefPtr<Pomu> pomuling = Pomu::createWithVariables(11, 1);
    engine::RefPtr<PomuGimmick> fixed = PomuGimmick::createWithGimmickId(401);
    engine::RefPtr<PomuGimmick> taiyaki = PomuGimmick::createWithGimmickId(5180);
    struct Case {
        int swallowed;
        const PomuBase* piece;
        bool gulp, del;
    };
    // Five gulps fill the inlet. With 3 swallowed a piece may be gulped and deleted, with 4 it may
    // still be gulped but not deleted, and with 5 neither. A null piece asks about room alone and
    // never allows a deletion. The 5180 gimmick is the reverse case: deleted but not gulped.
    const Case cases[] = {
        {0, piece.get(), true, true},    {3, piece.get(), true, true},      {4, piece.get(), true, false},
        {5, piece.get(), false, false},  {0, nullptr, true, false},         {5, nullptr, false, false},
        {0, pomuling.get(), false, false}, {0, fixed.get(), false, false},  {0, taiyaki.get(), false, true},
    };
    for (const Case& c : cases) {
        // The count stays with the object, so each case needs a new inlet to start from 0.
        engine::RefPtr<PomuGimmick> fresh = PomuGimmick::createWithGimmickId(4901);
        auto* g = static_cast<PomuGimmickGulpColaIn*>(fresh.get());
        for (int i = 0; i < c.swallowed; ++i)
            g->gulp();
        EXPECT_EQ(g->isPossibleGulp(c.piece), c.gulp) << c.swallowed << " " << (c.piece ? c.piece->getGimmickId() : 0);
        EXPECT_EQ(g->isPossibleDelete(c.piece), c.del) << c.swallowed << " " << (c.piece ? c.piece->getGimmickId() : 0);
    }
}

TEST_F(PomuGimmickWarpTest, TheTurnSwitchFiresOnItsThirdHitAndIsReArmedAfterTheTurn)
{
    BoardPicture& b = draw(R"(
a

  .
)");
    auto* sw = static_cast<PomuGimmickTurnSwitch*>(PomuGimmick::createWithGimmickId(5131));
    b.at(0, 1)->addGimmick(sw);
    PomuCell* pieceCell = b.at(0, 0);
    // Each hit raises the id by one, and the motion played belongs to the id before the hit: the
    // round that expects 5132 shows gi_05131_act.
    for (int expected : {5132, 5133, 5134}) {
        EXPECT_TRUE(sw->isDeletable(nullptr));
        EXPECT_TRUE(sw->isDeletableOnNeighborPomuDeletedNormal(1, pieceCell, b.at(0, 1)));
        int done = 0;
        sw->deleteGimmick([&done] { ++done; }, 4);
        EXPECT_EQ(done, 0);
        // The hit was given a delay of 4 frames, so its motion is running by frame 5.
        et::stepFrames(5);
        EXPECT_EQ(sw->getCurrentAnimeName(), "gi_0" + std::to_string(expected - 1) + "_act/act");
        et::stepFrames(60);
        EXPECT_EQ(done, 1) << expected;
        EXPECT_EQ(sw->getGimmickId(), expected);
    }
    EXPECT_TRUE(sw->isFired());
    EXPECT_FALSE(sw->isDeletable(nullptr));
    EXPECT_FALSE(sw->isDeletableOnNeighborPomuDeletedNormal(1, pieceCell, b.at(0, 1)));

    int ignored = 0;
    // A fired switch ignores the hit but still calls back, so a caller waiting on the completion
    // is not left hanging. With a delay of 6 nothing has come by frame 5, and one call has come by
    // frame 7.
    sw->deleteGimmick([&ignored] { ++ignored; }, 6);
    et::stepFrames(5);
    EXPECT_EQ(ignored, 0) << "the completion waits for the delay";
    et::stepFrames(2);
    EXPECT_EQ(ignored, 1);
    EXPECT_EQ(sw->getGimmickId(), 5134);

    int armed = 0;
    sw->playInit([&armed] { ++armed; });
    // The fired state drops as soon as playInit is called, while the id has returned to 5131 once
    // the motion is over.
    EXPECT_FALSE(sw->isFired());
    et::stepFrames(2);
    EXPECT_EQ(sw->getCurrentAnimeName(), "gi_05134_act/act");
    et::stepFrames(60);
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(sw->getGimmickId(), 5131);
    sw->playInit([&armed] { ++armed; });
    EXPECT_EQ(armed, 2) << "a switch that did not fire completes at once";
}

TEST_F(PomuGimmickWarpTest, ATurnSwitchUnderABlockingCoverIsNotHit)
{
    BoardPicture& b = draw(".");
    PomuGimmick* sw = PomuGimmick::createWithGimmickId(5131);
    b.at(0, 0)->addGimmick(sw);
    // The second gimmick shares the cell with the switch and is what makes isDeletable answer
    // false.
    b.at(0, 0)->addGimmick(PomuGimmick::createWithGimmickId(501));
    EXPECT_FALSE(sw->isDeletable(nullptr));
    int loop = 1;
    EXPECT_EQ(sw->getAnmName(PomuBase::WAIT, loop), "gi_05131_wait/wait");
    EXPECT_EQ(loop, 0) << "the idle loops";
}

TEST_F(PomuGimmickWarpTest, TapsBesideTheTurnSwitchCountItToItsFiring)
{
    drawBesideGroup();
    engine::RefPtr<PomuGimmickTurnSwitch> sw = place<PomuGimmickTurnSwitch>(5131);
    for (int expected : {5132, 5133, 5134}) {
        EXPECT_EQ(tapGroup(), 1);
        EXPECT_EQ(sw->getGimmickId(), expected);
        nextMove();
    }
    EXPECT_TRUE(sw->isFired());
    // The tap itself still works as before; the switch just no longer counts it.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(sw->getGimmickId(), 5134) << "a fired switch is not hit again";
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), sw.get());
}

} // namespace
