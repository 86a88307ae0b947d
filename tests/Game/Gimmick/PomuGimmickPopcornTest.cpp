/*
 * Runs popcorns, big popcorns and big scones through their hits and throws, checking both timing
 * and targets. Callers register a target cell with a step; a grain that lands on a piece runs that
 * step and the popcorn completes only when the step calls back, while a grain without a usable
 * target misses. A big popcorn throws only on its last hit, and a big scone is hit first and split
 * later by playPop. A small popcorn's grains are its own children, but the big ones throw into the
 * board's effect layer, so tests count flying players in different places.
 */
#include "Game/Gimmick/PomuGimmickPopcorn.h"

#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"
#include "support/GimmickFixture.h"
#include "support/TempDir.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace et = engine::testing;
using pomutest::BoardPicture;
using pomutest::GimmickFixture;

namespace {

// The popcorn stands on o; t holds a piece, e is empty.
const char* const BOARD = R"(
    .

  a   .

    .
)";
const char* const MARKS = R"(
    o

  t   e

    f
)";

class PomuGimmickPopcornTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is reset before the board is built on it. The fixed seed makes the random
        // draws the same in every run.
        et::resetEngine();
        useBoard(BOARD, MARKS);
        fixture = std::make_unique<GimmickFixture>();
        engine::setRandomSeed(9);
    }
    // A board in a puzzle window of a fresh scene, the effect layer the window's.
    void useBoard(const char* picture, const char* marks)
    {
        // The old board is destroyed before the new one is built, so two boards never exist side
        // by side.
        board.reset();
        board = std::make_unique<BoardPicture>(picture, true);
        board->setMarks(marks);
        // This pointer belongs to the board and has to be fetched again whenever the board is
        // replaced.
        effects = board->board()->getEffectLayer();
    }
    void TearDown() override
    {
        // The board goes while the engine it was built on is still up, and the fixture goes last.
        board.reset();
        et::resetEngine();
        fixture.reset();
    }
    template <class T> T* place(int id)
    {
        // The cast is unchecked, so the caller has to pick a T that fits the id.
        auto* g = static_cast<T*>(PomuGimmick::createWithGimmickId(id));
        board->marked('o')->addGimmick(g);
        return g;
    }
    // Flying players named after `prefix` under `parent`.
    static int flying(engine::Node* parent, const std::string& prefix)
    {
        int n = 0;
        // rfind with position 0 can match only at the start of the name, so this counts names that
        // begin with the prefix.
        for (engine::Node* child : parent->getChildren())
            if (child->getName().rfind(prefix, 0) == 0)
                ++n;
        return n;
    }
    std::unique_ptr<BoardPicture> board;
    engine::Node* effects = nullptr;
    std::unique_ptr<GimmickFixture> fixture;
};

TEST_F(PomuGimmickPopcornTest, APopcornWithoutTargetsThrowsThreeMissesAndCompletes)
{
    auto* popcorn = place<PomuGimmickPopcorn>(1001);
    engine::RefPtr<PomuGimmick> keep = popcorn;
    int done = 0;
    popcorn->deleteGimmick([&done] { ++done; }, 3);
    // The first 3 frames are the delay given to deleteGimmick; within the next 19 all three grains
    // are out.
    et::stepFrames(3 + 19);
    EXPECT_EQ(flying(popcorn, "gi_01001_pop/pop_miss_"), 3);
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(popcorn->getParent(), nullptr);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 1001);
    EXPECT_EQ(fixture->decremented(), std::vector<int>({1001}));
}

TEST_F(PomuGimmickPopcornTest, AMissThatPlaysLongerThanItsDriftStillCompletesThePopcorn)
{
    // The popcorn's data: miss motions of 90 frames, twice the grain's drift.
    const std::string project = R"({ "cellMaps": [],
        "animePacks": [ { "name": "gi_01001_pop", "parts": [ { "name": "root", "type": "null" } ],
            "animations": [ { "name": "pop_miss_1", "fps": 60, "frameCount": 90 },
                            { "name": "pop_miss_2", "fps": 60, "frameCount": 90 },
                            { "name": "pop_miss_3", "fps": 60, "frameCount": 90 } ] } ] })";
    pomutest::TempDir files;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // addData reads it.
    std::ofstream(files.file("gi_01001.ssbp")) << project;
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    ASSERT_EQ(resources->addData(files.file("gi_01001.ssbp")), "gi_01001") << resources->getLastError();

    auto* popcorn = place<PomuGimmickPopcorn>(1001);
    engine::RefPtr<PomuGimmick> keep = popcorn;
    int done = 0;
    popcorn->deleteGimmick([&done] { ++done; }, 0);
    // All grains are out by frame 19. Sixty frames later their 45-frame drift is over, but the
    // 90-frame motion is still playing, so this is the gap the test is after.
    et::stepFrames(19 + 60);
    EXPECT_EQ(flying(popcorn, "gi_01001_pop/pop_miss_"), 3) << "the grains stay while their motion plays";
    et::stepFrames(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(popcorn->getParent(), nullptr);
    // The resource manager is shared, so the long motions are removed before another test can pick
    // them up.
    resources->removeAllData();
}

TEST_F(PomuGimmickPopcornTest, AGrainForAnEmptyCellMissesAndItsActionNeverRuns)
{
    auto* popcorn = place<PomuGimmickPopcorn>(1001);
    int runs = 0;
    // A step receives a function that it must call when finished. This one would call it at once,
    // so only the count of runs can show whether it was used.
    popcorn->addGimmickAction(nullptr, board->marked('e'), [&runs](std::function<void()> fn) {
        ++runs;
        fn();
    });
    int done = 0;
    popcorn->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(20);
    EXPECT_EQ(flying(popcorn, "gi_01001_pop/pop_miss_"), 3);
    et::stepFrames(200);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(PomuGimmickPopcornTest, AGrainLandsOnItsTargetAndThePopcornWaitsForTheTargetsStep)
{
    auto* popcorn = place<PomuGimmickPopcorn>(1001);
    std::function<void()> landed;
    // The step stores its continuation instead of calling it, which holds the popcorn open for as
    // long as the test wants.
    popcorn->addGimmickAction(nullptr, board->marked('t'),
                              [&landed](std::function<void()> fn) { landed = std::move(fn); });
    int done = 0;
    popcorn->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(20);
    EXPECT_EQ(flying(popcorn, "gi_01001_pop/pop_1"), 1);
    EXPECT_EQ(flying(popcorn, "gi_01001_pop/pop_miss_"), 2);
    // The grain for t has landed 63 frames after the deletion began.
    et::stepFrames(43);
    ASSERT_TRUE(landed) << "the grain reached the piece";
    // However long the wait, the popcorn does not complete by itself.
    et::stepFrames(200);
    EXPECT_EQ(done, 0);
    // Calling the continuation completes the popcorn at once, with no further frame.
    landed();
    EXPECT_EQ(done, 1);
}

TEST_F(PomuGimmickPopcornTest, ABigPopcornCountsItsHitsAndThrowsItsPopsOnTheLastOne)
{
    auto* big = place<PomuGimmickBigPopcorn>(1011);
    engine::RefPtr<PomuGimmick> keep = big;
    EXPECT_FALSE(big->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('t'), board->marked('o')));
    EXPECT_EQ(big->getTargetMax(), 6);
    // Two hits after a delay of 3 frames: the remaining hits drop from 6 to 4 immediately, and the
    // target maximum follows them. The animation starts only after the delay, hence the 4 frames
    // below.
    big->playDamage(2, 3, nullptr);
    EXPECT_EQ(big->getRemainingHits(), 4);
    EXPECT_EQ(big->getTargetMax(), 4);
    et::stepFrames(4);
    EXPECT_EQ(big->getCurrentAnimeName(), "gi_01011_del_base/hit");
    et::stepFrames(60);

    int done = 0;
    // Both values have to be set before deleteGimmick, which otherwise treats the hit as an
    // ordinary one and keeps the popcorn.
    big->setLastHit(true);
    big->setPops(12);
    big->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(1);
    EXPECT_EQ(big->getCurrentAnimeName(), "gi_01011_del_base/del_1");
    et::stepFrames(18);
    EXPECT_EQ(flying(effects, "gi_01011_pop/pop_miss_"), 12) << "no targets: every pop misses";
    et::stepFrames(300);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(big->getParent(), nullptr);
    // The pops live in the effect layer and not under the popcorn, so their removal is checked
    // separately.
    EXPECT_EQ(flying(effects, "gi_01011_pop/"), 0);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 1011);
}

TEST_F(PomuGimmickPopcornTest, ABigPopcornsPopsTakeTheRegisteredTargetsInTurn)
{
    // The big popcorn covers o, l, r and f; t holds a piece and e is empty.
    useBoard(R"(
    .

  .   .

    .   a

      .
)",
             R"(
    o

  l   r

    f   t

      e
)");
    auto* big = place<PomuGimmickBigPopcorn>(1011);
    // The popcorn is placed on o but is found on f as well, because it spans four cells.
    ASSERT_EQ(board->marked('f')->getInnerGimmick(), big);
    engine::RefPtr<PomuGimmick> keep = big;
    int landed = 0, missed = 0;
    std::function<void()> finishLanding;
    big->addGimmickAction(nullptr, board->marked('t'), [&](std::function<void()> fn) {
        ++landed;
        finishLanding = std::move(fn);
    });
    big->addGimmickAction(nullptr, board->marked('e'), [&missed](std::function<void()> fn) {
        ++missed;
        fn();
    });
    big->setLastHit(true);
    // Three pops meet two registrations: the first flies to t, the second belongs to the empty e
    // and misses, and the third has no target and misses too.
    big->setPops(3);
    int done = 0;
    big->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(19);
    EXPECT_EQ(flying(effects, "gi_01011_pop/pop_1"), 1) << "the first pop flies to the piece";
    EXPECT_EQ(flying(effects, "gi_01011_pop/pop_miss_"), 2);
    et::stepFrames(300);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(missed, 0) << "an empty target cell takes no step";
    EXPECT_EQ(done, 0) << "the hit waits for the landed pop's step";
    // The test stops here if no step was stored, since calling an empty std::function throws.
    ASSERT_TRUE(finishLanding);
    finishLanding();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(big->getParent(), nullptr);

    // The board empties the registrations before every move.
    auto* next = place<PomuGimmickBigPopcorn>(1011);
    next->addGimmickAction(nullptr, board->marked('t'), nullptr);
    // initBigPopcorn drops the registration made just above, so targets from one move cannot carry
    // over to the next.
    next->initBigPopcorn();
    EXPECT_EQ(next->getActionCount(), 0u);
}

TEST_F(PomuGimmickPopcornTest, ABigPopcornHitThatIsNotTheLastKeepsItOnTheBoard)
{
    auto* big = place<PomuGimmickBigPopcorn>(1011);
    int done = 0;
    // Without setLastHit the deletion still reports its end, but the popcorn keeps its cell and no
    // mission is recorded.
    big->deleteGimmick([&done] { ++done; }, 0);
    et::stepFrames(100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), big);
    EXPECT_TRUE(fixture->missions.empty());
}

TEST_F(PomuGimmickPopcornTest, ABigPopcornWithACallbackPendingOnlyCompletes)
{
    auto* big = place<PomuGimmickBigPopcorn>(1011);
    big->storeCallback([] {}, PomuBase::FID_ON_CHANGE);
    int done = 0;
    const std::string before = big->getCurrentAnimeName();
    big->deleteGimmick([&done] { ++done; }, 5);
    // The completion comes inside the call, ignoring the delay of 5 frames, because the pending
    // callback blocks the hit.
    EXPECT_EQ(done, 1);
    big->playDamage(1, 0, nullptr);
    // The damage is refused as well: the hits stay at 6 and the animation does not change.
    EXPECT_EQ(big->getRemainingHits(), 6);
    et::stepFrames(60);
    EXPECT_EQ(big->getCurrentAnimeName(), before);
    EXPECT_EQ(done, 1);
}

TEST_F(PomuGimmickPopcornTest, ABigSconeSplitsIntoTwoSmallScones)
{
    auto* scone = place<PomuGimmickSconeBig>(3902);
    PomuMatrix* m = board->board();
    m->setGimmickChangeableCellList();
    // Asking for t takes it out of the list. The scone stands on o, so only e and f remain and the
    // landing cells are known in advance.
    ASSERT_EQ(m->getGimmickChangeableCell(board->marked('t')), board->marked('t')) << "e and f are left";
    auto smallScone = [](PomuCell* c) {
        return c->getInnerGimmick() != nullptr && c->getInnerGimmick()->getGimmickId() == 3901;
    };
    engine::RefPtr<PomuGimmick> keep = scone;
    EXPECT_TRUE(scone->isDeletableOnNeighborPomuDeletedNormal(1, board->marked('t'), board->marked('o')));
    int hitDone = 0;
    scone->deleteGimmick([&hitDone] { ++hitDone; }, 4);
    EXPECT_FALSE(scone->isReadyToPop());
    // The hit has a delay of 4 frames, so the scone is not ready straight away but is after 6.
    et::stepFrames(6);
    EXPECT_TRUE(scone->isReadyToPop());
    EXPECT_EQ(hitDone, 1);
    EXPECT_NE(scone->getParent(), nullptr) << "the scone waits for the board's pop";

    int popDone = 0;
    scone->playPop([&popDone] { ++popDone; });
    et::stepFrames(16);
    EXPECT_EQ(flying(effects, "gi_03902_pop/pop_"), 2);
    // This is frame 56 of the pop and neither scone has landed; three frames later, at 59, both
    // have.
    et::stepFrames(40);
    EXPECT_FALSE(smallScone(board->marked('e')) || smallScone(board->marked('f')))
        << "a small scone lands 43 frames after its throw";
    et::stepFrames(3);
    EXPECT_TRUE(smallScone(board->marked('e')));
    EXPECT_TRUE(smallScone(board->marked('f')));
    // Asking with null takes whichever cell is left, so a null answer means that the list is used
    // up.
    EXPECT_EQ(m->getGimmickChangeableCell(nullptr), nullptr) << "each throw took one cell";
    et::stepFrames(100);
    EXPECT_EQ(popDone, 1);
    EXPECT_EQ(scone->getParent(), nullptr);
    EXPECT_EQ(board->marked('o')->getInnerGimmick(), nullptr);
    ASSERT_EQ(fixture->missions.size(), 1u);
    EXPECT_EQ(fixture->missions[0].gimmickId, 3902);
}

TEST_F(PomuGimmickPopcornTest, ABigSconeWithNowhereToLandStillCompletes)
{
    auto* scone = place<PomuGimmickSconeBig>(3902);
    engine::RefPtr<PomuGimmick> keep = scone;
    int done = 0;
    scone->playPop([&done] { ++done; });
    // The completion comes at once, so a board that waits for every pop is not held up by a scone
    // that has nothing to do.
    EXPECT_EQ(done, 1) << "a scone that was not hit pops nothing";
    EXPECT_EQ(scone->getParent(), board->board());

    scone->deleteGimmick(nullptr, 0);
    et::stepFrames(2);
    // No changeable list was built, so the split finds no cell, yet the scone still leaves the
    // board and reports.
    scone->playPop([&done] { ++done; });
    et::stepFrames(100);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(scone->getParent(), nullptr);
}

TEST_F(PomuGimmickPopcornTest, ABigSconeUnderACoverThatBlocksIsNotHit)
{
    auto* scone = place<PomuGimmickSconeBig>(3902);
    EXPECT_TRUE(scone->isDeletable(nullptr));
    board->marked('o')->addGimmick(PomuGimmick::createWithGimmickId(501));
    EXPECT_FALSE(scone->isDeletable(nullptr));
    // The outer slot is emptied so that the second cover can take it. 501 blocks the hit and 4401
    // does not.
    board->marked('o')->setOuterGimmick(nullptr);
    board->marked('o')->addGimmick(PomuGimmick::createWithGimmickId(4401));
    EXPECT_TRUE(scone->isDeletable(nullptr));
}

TEST_F(PomuGimmickPopcornTest, AGroupTappedBesideASconeReadiesItButPassesThePopcorns)
{
    struct Case {
        int id;
        bool hit;
    };
    for (const Case& c : {Case{3902, true}, Case{1001, false}}) {
        useBoard("\n  a\n\na\n\n  .\n", "\n  t\n\nu\n\n  o\n");
        // The old fixture is released first, because a plain assignment would build the new one
        // while the old one still exists.
        fixture.reset();
        fixture = std::make_unique<GimmickFixture>();
        engine::RefPtr<PomuGimmickPopcorn> g = place<PomuGimmickPopcorn>(c.id);
        engine::RefPtr<PomuGroup> group = PomuGroup::create();
        // The group has to find its pieces before deletePomu can remove them.
        group->scanDeleteNormalPomu(board->marked('t'));
        int done = 0;
        group->setOnDeletedPomuCallback([&done] { ++done; });
        group->deletePomu(board->marked('t'), false, 0, false);
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 400, "the group's deletion")) << c.id;
        // A hit scone waits on its cell for the board's pop; a popcorn is not hit by a deletion beside it.
        EXPECT_EQ(board->marked('o')->getInnerGimmick(), g.get()) << c.id;
        // The cast gives null for the popcorn, so readiness is checked for the scone alone.
        if (auto* scone = dynamic_cast<PomuGimmickSconeBig*>(g.get())) {
            EXPECT_EQ(scone->isReadyToPop(), c.hit);
        }
        // The scone is counted as soon as it is hit, although it still stands on its cell waiting
        // for the pop.
        EXPECT_EQ(fixture->decremented(), c.hit ? std::vector<int>{c.id} : std::vector<int>{}) << c.id;
    }
}

TEST_F(PomuGimmickPopcornTest, AMissedGrainDriftsByTheFirstDrawAcrossAndTheSecondUp)
{
    // A board with nothing else on it, so the popcorn's grains are the only draws.
    useBoard("\n.\n", "\no\n");
    auto* popcorn = place<PomuGimmickPopcorn>(1001);
    engine::RefPtr<PomuGimmick> keep = popcorn;
    // The two draws are read ahead from a known seed, and the same seed is set again below so that
    // the popcorn repeats them.
    engine::setRandomSeed(5);
    // The remainder runs from 0 to 600 and so the drift from -300 to 300; a draw with remainder
    // 450 gives 150.
    const float dx = static_cast<float>(static_cast<int>(engine::random() % 601) - 300);
    const float dy = static_cast<float>(static_cast<int>(engine::random() % 601) - 300);
    // If the two sizes were close, swapped axes could pass unnoticed.
    ASSERT_GT(std::abs(std::abs(dx) - std::abs(dy)), 50.0f) << "a seed whose two draws tell x from y";
    engine::setRandomSeed(5);
    popcorn->deleteGimmick([] {}, 0);
    engine::Node* grain = nullptr;
    auto thrown = [&] { return (grain = popcorn->getChildByName("gi_01001_pop/pop_miss_1")) != nullptr; };
    ASSERT_TRUE(et::runUntil(thrown, 60, "the first grain"));
    const engine::Vec2 start = grain->getPosition();
    et::stepFrames(20);
    const engine::Vec2 moved = grain->getPosition() - start;
    // The grain must have moved far enough for its direction to mean something. Only the direction
    // is compared, so the test does not depend on how far the drift has got by frame 20.
    ASSERT_GT(moved.length(), 10.0f);
    EXPECT_NEAR(moved.x / moved.length(), dx / std::hypot(dx, dy), 0.01f);
    EXPECT_NEAR(moved.y / moved.length(), dy / std::hypot(dx, dy), 0.01f);
    et::stepFrames(200);
}

} // namespace
