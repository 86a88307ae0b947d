/*
 * Checks gimmicks that open, change or pay out on one cell: countdown, candy and sweets boxes and
 * fortune cookies. Setup draws a cell o beside a group and fixes the random seed; placeWith then
 * puts a gimmick on o, and the test either taps the group or calls the gimmick's own step and runs
 * frames until its callback arrives. Results are read from the layers of cell o, the fixture's
 * records and the play's counters. Those counters outlast a single gimmick, which the fortune
 * cookie test relies on.
 */
#include "Game/Gimmick/PomuGimmickBox.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Pomu/PomuCell.h"
#include "support/GimmickBoardTest.h"

#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <set>

namespace et = engine::testing;

namespace {

class PomuGimmickBoxTest : public pomutest::GimmickBoardTest
{
  protected:
    void SetUp() override
    {
        GimmickBoardTest::SetUp();
        drawBesideGroup();
        // The tests of random kinds expect exact results, such as one rare win within 120 cookies.
        // A fixed seed makes the draws the same on each run.
        engine::setRandomSeed(5);
    }
    template <class T> T* placeWith(int id, int pomuId, int inside)
    {
        // The id asked for need not be the id the gimmick reports: 223 becomes a 221 with its
        // countdown at 3. T has to match the class made for the id, as the cast isn't checked.
        auto* g = static_cast<T*>(PomuGimmick::createWithVariables(id, pomuId, inside));
        board->marked('o')->addGimmick(g);
        return g;
    }
    static GameData* play() { return GameManager::getInstance()->getGameData(); }
    [[nodiscard]] int insideId() const
    {
        // Only the inner layer is looked at, and 0 stands for no gimmick there. Content that goes
        // to the outer layer, such as 301, would not show up here.
        const PomuGimmick* g = board->marked('o')->getInnerGimmick();
        return g != nullptr ? g->getGimmickId() : 0;
    }
};

// --- countdown box -----------------------------------------------------------------------------------------

TEST_F(PomuGimmickBoxTest, ABoxCountsDownOncePerMoveAndTurnsInto231WhenItRunsOut)
{
    auto* box = placeWith<PomuGimmickBox>(223, 0, 401);
    engine::RefPtr<PomuGimmick> keep = box;
    EXPECT_EQ(box->getGimmickId(), 221);
    EXPECT_EQ(box->getCountdown(), 3);
    // From 3 the first two counts leave 2 and 1. Each plays its own animation and calls back once
    // within 32 frames, and the box stays a 221.
    for (int left : {2, 1}) {
        int done = 0;
        box->playCountDown([&done] { ++done; });
        EXPECT_EQ(box->getCurrentAnimeType(), PomuBase::GIMMICK_76);
        et::stepFrames(32);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(box->getCountdown(), left);
        EXPECT_EQ(insideId(), 221);
    }
    int done = 0;
    // The third count reaches zero, but the box is not replaced at once: after 28 frames it is
    // still there, and by frame 108 a 231 has its cell and the box has no parent.
    box->playCountDown([&done] { ++done; });
    et::stepFrames(28);
    EXPECT_EQ(insideId(), 221) << "the last count still shows for 30 frames";
    et::stepFrames(80);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(insideId(), 231);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(PomuGimmickBoxTest, AHitBoxOpensIntoItsContent)
{
    auto* box = placeWith<PomuGimmickBox>(225, 0, 401);
    engine::RefPtr<PomuGimmick> keep = box;
    // The cell isn't open for filling after the box goes, because the content, 401 here, takes
    // that same cell.
    EXPECT_FALSE(box->isFillableOnDeleted());
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(insideId(), 401);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(PomuGimmickBoxTest, ABoxHoldingASpecialPieceOpensIntoItWithTheBoxsCharacter)
{
    // The content 10002 is a special piece and not a gimmick, so the inner layer ends up empty.
    // The piece is added at the cell of the box and takes the box's character, 3.
    auto* box = placeWith<PomuGimmickBox>(221, 3, 10002);
    engine::RefPtr<PomuGimmick> keep = box;
    EXPECT_EQ(tapGroup(), 1);
    ASSERT_EQ(fixture->addedPomus.size(), 1u);
    EXPECT_EQ(fixture->addedPomus[0].superPomuId, 10002);
    EXPECT_EQ(fixture->addedPomus[0].pomuId, 3);
    EXPECT_EQ(fixture->addedPomus[0].x, board->marked('o')->getIndex().x);
    EXPECT_EQ(fixture->addedPomus[0].y, board->marked('o')->getIndex().y);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
}

TEST_F(PomuGimmickBoxTest, RandomKindsAreDrawnAtCreation)
{
    std::set<int> countdowns;
    std::set<int> balloons;
    for (int i = 0; i < 200; ++i) {
        engine::RefPtr<PomuGimmickBox> box =
            static_cast<PomuGimmickBox*>(PomuGimmick::createWithVariables(220, 0, 900));
        EXPECT_EQ(box->getGimmickId(), 221);
        countdowns.insert(box->getCountdown());
        balloons.insert(box->getStoredInsideGimmickId());
        if (i % 50 == 0)
            et::stepFrames(1);
    }
    EXPECT_EQ(countdowns, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(balloons, (std::set<int>{901, 902, 903, 904, 905}));
}

// --- candy box ---------------------------------------------------------------------------------------------

TEST_F(PomuGimmickBoxTest, AClosedCandyBoxIgnoresItsNeighboursUntilItOpens)
{
    fixture->setOpenMissions({3401});
    auto* candy = placeWith<PomuGimmickCandyBox>(3403, 0, 0);
    engine::RefPtr<PomuGimmick> keep = candy;
    // tapGroup returns 1 here although the box ignores the hit, so its result says nothing about
    // the gimmick; the id on the cell does.
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(insideId(), 3403);
    int done = 0;
    // The change turns the closed 3403 into 3402. Afterwards the switch animation is named after
    // the new id, so the next change would play the return look and not the change look.
    candy->changeGimmick([&done] { ++done; });
    et::stepFrames(16);
    EXPECT_EQ(candy->getCurrentAnimeName(), "gi_03403_change/change_1");
    et::stepFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(candy->getGimmickId(), 3402);
    EXPECT_EQ(candy->getAnimeName(PomuGimmick::ANIME_SWITCH), "gi_03402_return/return_1");
    // The first tap used up the group beside the box, so a new move must start before a second tap
    // can hit. The opened box then goes and counts under 3401.
    nextMove();
    EXPECT_EQ(tapGroup(), 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    EXPECT_EQ(play()->getMissionResidualCount(3401, -1), 99);
}

TEST_F(PomuGimmickBoxTest, CandyBoxesSwapEveryMoveExceptTheFixedOne)
{
    for (int id : {3402, 3401}) {
        draw(".", "o");
        auto* candy = placeWith<PomuGimmickCandyBox>(id, 0, 0);
        candy->changeGimmick(nullptr);
        et::stepFrames(60);
        // 3402 and 3403 swap, while 3401 keeps its id. A null callback is accepted in both cases.
        EXPECT_EQ(candy->getGimmickId(), id == 3402 ? 3403 : 3401);
    }
}

// --- sweets box --------------------------------------------------------------------------------------------

TEST_F(PomuGimmickBoxTest, AHitSweetsBoxLeavesWhatItHolds)
{
    fixture->setOpenMissions({5101});
    struct Case
    {
        int id, content;
    };
    for (const Case& c : {Case{5102, 201}, Case{5103, 401}, Case{5104, 301}}) {
        drawBesideGroup();
        // Opened again in each round, because each box is expected to bring the count to 99 from a
        // fresh start, whatever the rounds before it did.
        fixture->setOpenMissions({5101});
        auto* box = placeWith<PomuGimmickSweetsBox>(c.id, 0, 0);
        engine::RefPtr<PomuGimmick> keep = box;
        EXPECT_FALSE(box->isFillableOnDeleted());
        EXPECT_EQ(tapGroup(), 1) << c.id;
        PomuCell* cell = board->marked('o');
        // The content decides the layer to look at: 301 lies in the outer layer, 201 and 401 in
        // the inner one.
        const PomuGimmick* content = c.content == 301 ? cell->getOuterGimmick() : cell->getInnerGimmick();
        ASSERT_NE(content, nullptr) << c.id;
        EXPECT_EQ(content->getGimmickId(), c.content);
        EXPECT_EQ(box->getParent(), nullptr);
        EXPECT_EQ(play()->getMissionResidualCount(5101, -1), 99) << c.id;
        // The pieces of the tapped group report first and the box last, so back() is the box. It
        // reports 5101 whichever of the three ids it had.
        ASSERT_EQ(fixture->missions.size(), 3u) << "the two pieces and the box";
        EXPECT_EQ(fixture->missions.back().gimmickId, 5101);
    }
}

TEST_F(PomuGimmickBoxTest, AJellyBoxUnderACoverOpensEmptyWithItsNoObjectLook)
{
    auto* box = placeWith<PomuGimmickSweetsBox>(5104, 0, 0);
    engine::RefPtr<PomuGimmick> keep = box;
    PomuGimmick* cover = PomuGimmick::createWithGimmickId(5001);
    // The cover holds the outer layer, which the 301 in this box would need. The box therefore
    // opens without leaving anything, plays the variant without an object, and the cover stays.
    board->marked('o')->addGimmick(cover);
    int done = 0;
    box->openBox(301, 0, [&done] { ++done; });
    et::stepFrames(1);
    EXPECT_EQ(box->getCurrentAnimeName(), "gi_05104_del/del_1_noobject");
    et::stepFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(board->marked('o')->getOuterGimmick(), cover);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
}

TEST_F(PomuGimmickBoxTest, SweetsBoxesTurnTheirContentsEveryMove)
{
    auto* box = placeWith<PomuGimmickSweetsBox>(5101, 0, 0);
    // The contents turn in the order 5102, 5103, 5104 and back to 5102. A 5101 joins this round at
    // 5103, as a 5102 would.
    for (int next : {5103, 5104, 5102, 5103}) {
        int done = 0;
        box->changeGimmick([&done] { ++done; });
        et::stepFrames(40);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(box->getGimmickId(), next);
    }
    std::set<int> drawn;
    // The id 5105 is a random kind that settles on one of the three at creation, so neither 5105
    // nor 5101 is ever in the set.
    for (int i = 0; i < 60; ++i)
        drawn.insert(PomuGimmick::createWithGimmickId(5105)->getGimmickId());
    EXPECT_EQ(drawn, (std::set<int>{5102, 5103, 5104}));
}

// --- fortune cookie ----------------------------------------------------------------------------------------

TEST_F(PomuGimmickBoxTest, FortuneCookiesPayFiveCoinsAndAPlayHasOneRareWinAtMost)
{
    int rares = 0;
    // Cookie after cookie on one cell of one play.
    for (int i = 0; i < 120; ++i) {
        engine::RefPtr<PomuGimmickFortuneCookie> cookie = placeWith<PomuGimmickFortuneCookie>(1801, 0, 0);
        const int before = play()->getGimmickCoin();
        const int winsBefore = play()->getGimmickWinningCount();
        if (i == 0) {
            // The play must start without a win. With one already counted, each cookie would be
            // plain and the loop could never see the rare one.
            ASSERT_EQ(winsBefore, 0);
        }
        int done = 0;
        cookie->deleteGimmick([&done] { ++done; }, 0);
        rares += cookie->isRare() ? 1 : 0;
        // The coins are compared before any frame runs, so they are paid inside deleteGimmick: 50
        // for the rare cookie and 5 for a plain one.
        EXPECT_EQ(play()->getGimmickCoin() - before, cookie->isRare() ? 50 : 5);
        EXPECT_EQ(cookie->getCurrentAnimeName(),
                  cookie->isRare() ? "gi_01801_del_rare/del_1" : "gi_01801_del_normal/del_1");
        et::stepFrames(40);
        EXPECT_EQ(done, 1);
        // The next pass puts its cookie on the same cell, so the loop stops here if this one
        // hasn't left.
        ASSERT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
        if (winsBefore > 0) {
            EXPECT_FALSE(cookie->isRare()) << "after a rare win every cookie is plain";
        }
        // At least 32 cookies are opened even if the win comes early: after a win at i = 3,
        // another 28 still have to be plain.
        if (rares > 0 && i > 30)
            break;
    }
    EXPECT_EQ(rares, 1);
}

} // namespace
