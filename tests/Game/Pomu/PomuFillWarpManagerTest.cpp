#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuFillWarpManager.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"

#include "engine/Random.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// Two flow lines joined by a warp: pieces come down the right line from its front edge into the warp in I,
// leave at the warp out O and go on down the left line to the destinations d1 (most downstream) and d2.
// A third line on the far left ends at the board edge and passes no warp.
const char* const WARP_BOARD = R"(
.   .       I

  .   .       .

    .   O       .
)";
const char* const WARP_MARKS = R"(
3   1       I

  .   2       .

    .   O       .
)";

class PomuFillWarpManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        engine::setRandomSeed(3);
        board = std::make_unique<BoardPicture>(WARP_BOARD);
        board->setMarks(WARP_MARKS);
        in = board->marked('I');
        out = board->marked('O');
        d1 = board->marked('1');
        d2 = board->marked('2');
        d3 = board->marked('3');
        board->pairWarp(out, in);
        board->pairWarp(in, out);
        mgr = PomuFillWarpManager::getInstance();
        mgr->clear();
    }
    void TearDown() override
    {
        mgr->clear();
        board.reset();
        et::resetEngine();
    }

    std::unique_ptr<BoardPicture> board;
    PomuFillWarpManager* mgr = nullptr;
    PomuCell *in = nullptr, *out = nullptr, *d1 = nullptr, *d2 = nullptr, *d3 = nullptr;
};

TEST_F(PomuFillWarpManagerTest, TheFillDecisionCollectsTheWarpOnTheRoute)
{
    PomuCell* source = nullptr;
    PomuCell* spring = nullptr;
    PomuCell* entry = nullptr;
    std::vector<PomuCell*> warps;
    board->board()->addFillPomu({BoardPicture::FIXED_GIMMICK, 0, 0});
    ASSERT_TRUE(d1->isFillable(&source, warps, &spring, &entry));
    EXPECT_EQ(entry, in->getRightFront()->getRightFront()) << "a new entry appears at the far line's front edge";
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_EQ(warps[0], in);
}

TEST_F(PomuFillWarpManagerTest, QueuesKeepTheDownstreamDestinationFirst)
{
    mgr->pushPomuFillWillWarp(in, d2);
    mgr->pushPomuFillWillWarp(in, d1);
    mgr->pushPomuFillWillWarp(in, d1);
    EXPECT_EQ(mgr->getWillWarpQueue(in), (std::vector<PomuCell*>{d1, d2}));
    EXPECT_EQ(mgr->getMovableCellOnWillWarp(in, d1), in);
    EXPECT_EQ(mgr->getMovableCellOnWillWarp(in, d2), in->getRightFront())
        << "the second in line waits one cell in front of the warp in";

    // A destination on another line keeps its place.
    mgr->clear();
    mgr->pushPomuFillWillWarp(in, d3);
    mgr->pushPomuFillWillWarp(in, d1);
    EXPECT_EQ(mgr->getWillWarpQueue(in), (std::vector<PomuCell*>{d3, d1}));

    // Mixed: the line's downstream destination still goes ahead of its upstream one.
    mgr->clear();
    mgr->pushPomuFillWillWarp(in, d2);
    mgr->pushPomuFillWillWarp(in, d3);
    mgr->pushPomuFillWillWarp(in, d1);
    const std::vector<PomuCell*> mixed = mgr->getWillWarpQueue(in);
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_LT(std::find(mixed.begin(), mixed.end(), d1), std::find(mixed.begin(), mixed.end(), d2));
}

TEST_F(PomuFillWarpManagerTest, AnArrivedPieceLeavesTheQueueAndTheOthersMoveUp)
{
    mgr->pushPomuFillWillWarp(in, d1);
    mgr->pushPomuFillWillWarp(in, d2);
    ASSERT_NE(d1->addPomu(nullptr, nullptr, nullptr, 1, 1), nullptr);
    EXPECT_EQ(mgr->getMovableCellOnWillWarp(in, d2), in);
    EXPECT_EQ(mgr->getWillWarpQueue(in), (std::vector<PomuCell*>{d2}));
    mgr->popPomuFillWillWarp(in, d2);
    EXPECT_TRUE(mgr->getWillWarpQueue(in).empty());
}

TEST_F(PomuFillWarpManagerTest, ADestinationOnTheFeedingLineIsReachedUnlessAWallStandsBetween)
{
    // feed2 lies on the line that feeds the warp in: a piece bound there passes no warp, yet queues at it.
    PomuCell* feed1 = in->getRightFront();
    PomuCell* feed2 = feed1->getRightFront();
    mgr->pushPomuFillWillNotWarp(feed2);
    EXPECT_EQ(mgr->getWillWarpQueue(in), (std::vector<PomuCell*>{feed2}));
    EXPECT_EQ(mgr->getMovableCellOnWillWarp(in, feed2), feed2);
    EXPECT_EQ(mgr->getMovableCellOnWillNotWarp(feed2), feed2);

    // Behind a piece that warps it still goes straight on to its own cell.
    mgr->pushPomuFillWillWarp(in, d1);
    EXPECT_EQ(mgr->getWillWarpQueue(in), (std::vector<PomuCell*>{d1, feed2}));
    EXPECT_EQ(mgr->getMovableCellOnWillNotWarp(feed2), feed2);
    mgr->popPomuFillWillNotWarp(feed2);
    EXPECT_EQ(mgr->getWillWarpQueue(in), (std::vector<PomuCell*>{d1}));

    // A wall on the way stops the walk at the waiting cell.
    PomuGimmickWallBase* wall = BoardPicture::makeWall();
    feed1->addWall(wall, PomuCell::RIGHT_FRONT);
    feed2->addWall(wall, PomuCell::LEFT_BACK);
    mgr->clear();
    mgr->pushPomuFillWillWarp(in, feed2);
    EXPECT_EQ(mgr->getMovableCellOnWillWarp(in, feed2), in);
}

TEST_F(PomuFillWarpManagerTest, RoutesAreConsumedFromTheBack)
{
    mgr->setRoutingWarpInCell(d1, {out, in});
    EXPECT_TRUE(mgr->existRoutingWarpIn(d1));
    EXPECT_EQ(mgr->getRoutingWarpInCell(d1), in);
    mgr->popRoutingWarpInCell(d1);
    EXPECT_EQ(mgr->getRoutingWarpInCell(d1), out);
    mgr->popRoutingWarpInCell(d1);
    mgr->popRoutingWarpInCell(d1);
    EXPECT_FALSE(mgr->existRoutingWarpIn(d1));
    EXPECT_EQ(mgr->getMovableCellOnWillNotWarp(d3), nullptr) << "no warp in behind the far line";
}

TEST_F(PomuFillWarpManagerTest, PiecesWaitingAtTheWarpFallThroughInOrder)
{
    // The two pieces already stand on the feeding line; the board has set their routes.
    PomuCell* feed1 = in->getRightFront();
    PomuCell* feed2 = feed1->getRightFront();
    Pomu* first = d1->addPomu(nullptr, nullptr, nullptr, 1, 1);
    Pomu* second = d2->addPomu(nullptr, nullptr, nullptr, 1, 2);
    first->getMainPlayer()->setPosition(feed1->getIndex().getPosition());
    second->getMainPlayer()->setPosition(feed2->getIndex().getPosition());
    mgr->setRoutingWarpInCell(d1, {in});
    mgr->setRoutingWarpInCell(d2, {in});

    std::vector<int> arrivals;
    first->move(nullptr, [&arrivals] { arrivals.push_back(1); });
    second->move(nullptr, [&arrivals] { arrivals.push_back(2); });
    ASSERT_TRUE(et::runUntil([&arrivals] { return arrivals.size() == 2; }, 600, "both pieces arrive"));
    et::stepFrames(30);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2}));
    EXPECT_EQ(first->getMainPlayer()->getPosition(), d1->getIndex().getPosition());
    EXPECT_EQ(second->getMainPlayer()->getPosition(), d2->getIndex().getPosition());
    EXPECT_FALSE(mgr->existRoutingWarpIn(d1));
    EXPECT_TRUE(mgr->getWillWarpQueue(in).empty());
    for (PomuCell* c : board->cells())
        EXPECT_EQ(c->getMovingTmpPomu(), nullptr) << "no reservation is left behind";
}

TEST_F(PomuFillWarpManagerTest, APieceWhoseFallEndsOnTheWarpOutLeavesNoReservation)
{
    // Its own cell is the warp out: the warp reserves it, and the arrival must give it back, or every later
    // fall that asks for this cell would wait for ever.
    Pomu* p = out->addPomu(nullptr, nullptr, nullptr, 1, 1);
    p->getMainPlayer()->setPosition(in->getRightFront()->getIndex().getPosition());
    mgr->setRoutingWarpInCell(out, {in});
    int arrived = 0;
    p->move(nullptr, [&arrived] { ++arrived; });
    ASSERT_TRUE(et::runUntil([&arrived] { return arrived > 0; }, 600, "the fall through the warp"));
    et::stepFrames(30);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(p->getMainPlayer()->getPosition(), out->getIndex().getPosition());
    for (PomuCell* c : board->cells())
        EXPECT_EQ(c->getMovingTmpPomu(), nullptr) << "no reservation is left behind";
    EXPECT_EQ(p->getMovingTmpCell(), nullptr);
}

TEST_F(PomuFillWarpManagerTest, ARefillOfAFullColumnThroughTheWarpCompletesEveryArrivalOnce)
{
    // The whole column behind the warp out is empty; the feeding line is full. The refill goes as the board
    // runs it: each empty cell, downstream first, takes its fill decision; a source piece moves its cell link
    // at once and falls later, a cell without a source gets a new piece that comes in from outside the board.
    // Pieces wait in front of the warp in for those ahead of them, frame after frame.
    PomuCell* feed1 = in->getRightFront();
    PomuCell* feed2 = feed1->getRightFront();
    for (PomuCell* c : {in, feed1, feed2})
        ASSERT_NE(c->addPomu(nullptr, nullptr, nullptr, 1, 2), nullptr);
    struct Fall {
        engine::RefPtr<Pomu> piece;
        PomuCell* destination;
        bool entering;
    };
    std::vector<Fall> falls;
    for (PomuCell* target : {d1, d2, out, in, feed1, feed2}) {
        PomuCell* source = nullptr;
        PomuCell* spring = nullptr;
        PomuCell* entry = nullptr;
        std::vector<PomuCell*> warps;
        ASSERT_TRUE(target->isFillable(&source, warps, &spring, &entry));
        mgr->setRoutingWarpInCell(target, warps);
        if (source != nullptr) {
            Pomu* p = source->getPomu();
            source->movePomu(target);
            p->setFillMovedFlg(true);
            falls.push_back({p, target, false});
            continue;
        }
        // Ordinary pieces move with the fill, so a new one comes in from outside the board.
        EXPECT_EQ(entry, nullptr);
        falls.push_back({target->addPomu(nullptr, nullptr, nullptr, 1, 3), target, true});
    }
    ASSERT_EQ(falls.size(), 6u);
    EXPECT_EQ(std::count_if(falls.begin(), falls.end(), [](const Fall& f) { return f.entering; }), 3)
        << "the three pieces that went through the warp are replaced from outside";

    std::vector<int> arrivals(falls.size(), 0);
    for (size_t i = 0; i < falls.size(); ++i) {
        auto arrived = [&arrivals, i] { ++arrivals[i]; };
        if (falls[i].entering)
            falls[i].piece->fillIn(nullptr, arrived, static_cast<int>(i));
        else
            falls[i].piece->move(nullptr, arrived);
    }
    auto allArrived = [&arrivals] { return std::count(arrivals.begin(), arrivals.end(), 0) == 0; };
    ASSERT_TRUE(et::runUntil(allArrived, 1200, "every arrival"));
    et::stepFrames(120);
    for (size_t i = 0; i < falls.size(); ++i) {
        EXPECT_EQ(arrivals[i], 1) << "fall " << i;
        EXPECT_EQ(falls[i].piece->getPomuCell(), falls[i].destination) << "fall " << i;
        const engine::Vec2 home = falls[i].destination->getIndex().getPosition();
        EXPECT_EQ(falls[i].piece->getMainPlayer()->getPosition(), home) << "fall " << i;
    }
    for (PomuCell* c : board->cells())
        EXPECT_EQ(c->getMovingTmpPomu(), nullptr) << "no reservation is left behind";
    EXPECT_TRUE(mgr->getWillWarpQueue(in).empty());
}

} // namespace
