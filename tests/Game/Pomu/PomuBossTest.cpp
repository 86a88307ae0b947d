/*
 * Exercises the boss, a piece that covers a block of four cells, against a real board and the
 * engine's frame loop. PomuBossTest registers a boss row and a mission with the shared singletons
 * and can draw a board from a text picture; PomuBossMoveTest adds a board that already holds a
 * boss. A test looks cells up by their marks, acts on the boss, then steps frames until a callback
 * or an animation type shows the result. Taps and the end of a refill reach the boss as named
 * events, so the tests dispatch those themselves.
 */
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Data/BossInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "support/BoardPicture.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <set>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// Boss 7 has 1000 hit points and moves every 3 taps; the stage has its mission in phase 1.
class PomuBossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        engine::setRandomSeed(5);
        rapidjson::Document master;
        master.Parse(R"({"MastBoss":[{"bossId":7,"resourceId":7,"hitPoint":1000,"moveFreq":3}]})");
        BossInfo::getInstance()->AddBossMastFromJson(master);
        GameData* play = GameManager::getInstance()->getGameData();
        play->getGameRule().clearMissionData();
        play->getGameRule().addMissionData({99999, 0, 2, 7, 1});
        play->setMissionPhase(1);
        // Runs after the mission and the phase are set, so that the counts start from them.
        play->resetMissionCount();
    }
    // The board holds engine nodes, so it is released before the engine is reset. The game manager
    // is deleted last so that the mission and the phase do not carry over into the next test.
    void TearDown() override
    {
        board.reset();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    // The marks are a second picture of the same layout that gives cells a letter to be found by.
    // Drawing again destroys the earlier board, so cells and references taken from it must not be
    // used afterwards.
    BoardPicture& draw(const std::string& picture, const std::string& marks = "")
    {
        board = std::make_unique<BoardPicture>(picture);
        if (!marks.empty())
            board->setMarks(marks);
        return *board;
    }
    static void tap() { EventManager::dispatch("event_MatrixTapBegin"); }

    std::unique_ptr<BoardPicture> board;
};

TEST_F(PomuBossTest, TheRecordComesFromTheBossRow)
{
    engine::RefPtr<PomuBoss> boss = PomuBoss::createWithBossId(7);
    EXPECT_EQ(boss->getBossId(), 7);
    EXPECT_EQ(boss->getPomuId(), 0);
    EXPECT_EQ(boss->getGimmickId(), 99999);
    EXPECT_EQ(boss->getHitPoint(), 1000);
    EXPECT_EQ(boss->getMoveFreq(), 3);
    EXPECT_EQ(boss->getMoveCount(), 3);
    // The count stops at 0: from 3 the calls give 2, 1 and 0, and the fourth leaves 0 instead of
    // going to -1.
    for (int left : {2, 1, 0, 0}) {
        boss->decrementMoveCount();
        EXPECT_EQ(boss->getMoveCount(), left);
    }
    EXPECT_FALSE(boss->isDeletable(nullptr));
    EXPECT_FALSE(boss->isMovable());
    EXPECT_FALSE(boss->isFillable());

    // An id with no row still gives a boss object, with zero hit points and a zero move count, not
    // a null pointer.
    engine::RefPtr<PomuBoss> unknown = PomuBoss::createWithBossId(99);
    EXPECT_EQ(unknown->getHitPoint(), 0);
    EXPECT_EQ(unknown->getMoveCount(), 0);

    struct Case {
        PomuBase::EAnimeType type;
        const char* name;
    };
    // The names are built on the gimmick id 99999, not on the boss id 7. Types 25 and 26 are the
    // two halves of a move: the move tests see 25 at the lift-up and 26 at the landing.
    const Case names[] = {{PomuBase::STOP, "gi_99999_wait/boss_stop"},
                          {PomuBase::HEADER_STOP, "gi_99999_wait/boss_stop"},
                          {PomuBase::WAIT, "gi_99999_wait/boss_wait"},
                          {PomuBase::APPEAR, "gi_99999_wait/boss_wait"},
                          {PomuBase::DELETE, "gi_99999_hit/boss_hit"},
                          {PomuBase::DELETE_SUPER, "gi_99999_hit/boss_hit_loop"},
                          {PomuBase::TAP, "gi_99999_wait/boss_glow"},
                          {static_cast<PomuBase::EAnimeType>(25), "gi_99999_move/boss_move_1"},
                          {static_cast<PomuBase::EAnimeType>(26), "gi_99999_move/boss_move_2"},
                          {PomuBase::UNSELECTABLE, "gi_99999_wait/boss_dark"},
                          {PomuBase::FADE, ""}};
    for (const Case& c : names)
        EXPECT_EQ(boss->getAnimeName(c.type), c.name) << c.type;

    boss->decrementCountOnDeleteFromCell();
    EXPECT_EQ(GameManager::getInstance()->getGameData()->getMissionResidualCount(99999, 0), 1)
        << "the boss mission of the phase takes one count";
}

TEST_F(PomuBossTest, ItsHitAreaIsTheRingNoWallCutsOff)
{
    // The boss on m, l, r and f; a wall between l and its lower-left neighbour.
    BoardPicture& b = draw(R"(
    .   .   .

  .   .   .   .

.   .   .   .   .
   /
  .   .   .   .

    .   .   .

      .   .
)",
                           R"(
    a   d   .

  b   m   e   .

.   l   r   .   .
   /
  h   f   g   .

    c   i   .

      j   .
)");
    PomuBoss* boss = b.marked('m')->addBoss(7);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(b.marked('m')->getLeftFront(), b.marked('l'));
    ASSERT_EQ(b.marked('m')->getRightFront(), b.marked('r'));
    ASSERT_EQ(b.marked('m')->getFront(), b.marked('f'));
    // The four cells, then the ring: m's back is off the board; l's back, leftBack, (leftFront behind the wall,)
    // front; r's back, rightBack, rightFront, front; f's front.
    std::vector<PomuCell*> expected;
    for (char mark : {'m', 'l', 'r', 'f', 'a', 'b', 'c', 'd', 'e', 'g', 'i', 'j'})
        expected.push_back(b.marked(mark));
    // Comparing vectors checks order and duplicates too. The cell a is both l's back and m's
    // upper-left neighbour, and d lies likewise between m and r, yet both are listed once: 4
    // covered cells and 8 around them make 12.
    EXPECT_EQ(boss->getHitCellList(), expected) << "l's lower-left neighbour h lies behind a wall";

    // A group beside the boss hits it, unless its cell holds a hole or a doughnut.
    for (const auto& [gimmick, hits] : {std::pair{0, true}, std::pair{101, false}, std::pair{502, false},
                                        std::pair{5001, false}, std::pair{301, true}}) {
        engine::RefPtr<PomuGroup> g = PomuGroup::create();
        g->add(b.marked('j'));
        if (gimmick != 0)
            b.marked('j')->addGimmick(PomuGimmick::createWithGimmickId(gimmick));
        EXPECT_EQ(g->checkHitBoss(boss), hits) << gimmick;
        // The cell is cleared so that the next case starts bare; in the case of 0 there is nothing
        // to remove.
        if (PomuGimmick* placed = b.marked('j')->getGimmick())
            placed->removeFromCell();
    }
    engine::RefPtr<PomuGroup> behindWall = PomuGroup::create();
    behindWall->add(b.marked('h'));
    EXPECT_FALSE(behindWall->checkHitBoss(boss));
}

TEST_F(PomuBossTest, CombosCountDamagingMovesInARow)
{
    engine::RefPtr<PomuBoss> boss = PomuBoss::createWithBossId(7);
    // What the board does with a move that damages the boss.
    auto damagingMove = [&boss] {
        // The tap comes first because it settles the move before it: with the flag set it clears
        // the flag and keeps the combo, without the flag it sets the combo to 0. So two damaging
        // moves give 2, the next tap leaves 2, and the one after that gives 0.
        tap();
        boss->setHitInThisMove(true);
        boss->setComboHits(boss->getComboHits() + 1);
    };
    damagingMove();
    damagingMove();
    EXPECT_EQ(boss->getComboHits(), 2);
    tap();
    EXPECT_EQ(boss->getComboHits(), 2) << "the tap after a damaging move keeps the combo";
    EXPECT_FALSE(boss->getHitInThisMove());
    tap();
    EXPECT_EQ(boss->getComboHits(), 0) << "a move without damage in between ends it";
}

class PomuBossMoveTest : public PomuBossTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it registers the row that addBoss(7) is to find.
        PomuBossTest::SetUp();
        // Two blocks of four: the boss on the upper one, pieces on the lower one, fixed gimmicks between.
        draw(R"(
  .

.   .

  .

X   X

  a

a   a

  a
)",
             R"(
  o

.   .

  .

.   .

  t

.   .

  .
)");
        boss = board->marked('o')->addBoss(7);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the pointer without checking it again.
        ASSERT_NE(boss, nullptr);
    }
    /// Where the board may put the boss: a cell whose block of four is free of gimmicks and bosses.
    PomuCell* freeBlock() const
    {
        for (PomuCell* c : board->cells())
            if (c->isAddableBoss(nullptr))
                return c;
        return nullptr;
    }
    /// The board's mover: moves the boss onto a free block when there is one, then lets it go on.
    PomuBoss::Mover mover()
    {
        return [this](std::function<void()> next) {
            // The search runs when the boss calls the mover, not when the mover is made. At that
            // moment the boss still covers its old block, so that block does not count as free.
            if (PomuCell* to = freeBlock())
                boss->getPomuCell()->moveBoss(to);
            // Called with or without a free block, because the rest of the move hangs on it.
            next();
        };
    }
    std::set<PomuCell*> footprint() const
    {
        PomuCell* m = boss->getPomuCell();
        return {m, m->getLeftFront(), m->getRightFront(), m->getFront()};
    }

    // A plain pointer that keeps nothing alive; it is good for as long as the drawn board stands.
    PomuBoss* boss = nullptr;
};

TEST_F(PomuBossMoveTest, TheBossLandsOnAFreeBlockOnlyAfterTheSlideAndTheRefill)
{
    PomuCell* to = freeBlock();
    ASSERT_EQ(to, board->marked('t')) << "the only free block; the boss's own is taken by the boss";
    std::vector<engine::RefPtr<Pomu>> crushed;
    // The references keep the pieces alive after they leave the board, so that their parent can
    // still be read at the end.
    for (PomuCell* c : {to, to->getLeftFront(), to->getRightFront(), to->getFront()})
        crushed.emplace_back(c->getPomu());
    // Brings the count down to 2, so that the 3 read after the start of the move proves that it
    // was refilled.
    boss->decrementMoveCount();
    int moved = 0, done = 0;
    boss->move(mover(), [&moved] { ++moved; }, [&done] { ++done; });
    EXPECT_TRUE(boss->getIsMoveing());
    EXPECT_TRUE(boss->isFillable()) << "its old cells refill while it moves";
    EXPECT_EQ(boss->getMoveCount(), 3);
    EXPECT_EQ(static_cast<int>(boss->getCurrentAnimeType()), 25);
    // The mover runs when the lift-up ends and the second callback follows it, so the boss already
    // belongs to the new cell here while its picture has yet to slide there.
    ASSERT_TRUE(et::runUntil([&moved] { return moved > 0; }, 60, "the lift-up"));
    EXPECT_EQ(boss->getPomuCell(), to);
    et::stepFrames(60);
    EXPECT_EQ(boss->getMainPlayer()->getPosition(), boss->calcPosition()) << "slid to its new cells";
    EXPECT_NE(static_cast<int>(boss->getCurrentAnimeType()), 26) << "the landing waits for the refill";
    EventManager::dispatch("event_BossMoveFillEnd");
    EXPECT_EQ(static_cast<int>(boss->getCurrentAnimeType()), 26);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 60, "the landing"));
    // Further frames would reveal a completion that is called twice.
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(boss->getIsMoveing());
    for (const auto& piece : crushed)
        EXPECT_EQ(piece->getParent(), nullptr) << "crushed under the landing";
    for (PomuCell* c : footprint()) {
        EXPECT_EQ(c->getBoss(), boss);
        EXPECT_EQ(c->getPomu(), nullptr);
    }

    // The refill may end before the slide: the landing then follows the slide.
    done = 0;
    // The mover changes nothing, so the boss comes down on the cells it has. The refill's end is
    // announced from the second callback, before the slide is over, and has to be remembered until
    // then or the landing would never start.
    boss->move([](std::function<void()> next) { next(); }, [] { EventManager::dispatch("event_BossMoveFillEnd"); },
               [&done] { ++done; });
    ASSERT_TRUE(et::runUntil([this] { return static_cast<int>(boss->getCurrentAnimeType()) == 26; }, 90,
                             "the landing after the slide"));
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 60, "the landing"));
    EXPECT_EQ(done, 1);
}

TEST_F(PomuBossMoveTest, WithNoFreeBlockTheBossStaysWhereItIs)
{
    // One gimmick on the top cell is enough to spoil the lower block, the last free one.
    board->marked('t')->addGimmick(PomuGimmick::createWithGimmickId(BoardPicture::DELETABLE_GIMMICK));
    ASSERT_EQ(freeBlock(), nullptr);
    const std::set<PomuCell*> before = footprint();
    int done = 0;
    boss->move(mover(), [] { EventManager::dispatch("event_BossMoveFillEnd"); }, [&done] { ++done; });
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 200, "the move in place"));
    EXPECT_EQ(footprint(), before);
    for (PomuCell* c : before)
        EXPECT_EQ(c->getBoss(), boss);
    EXPECT_FALSE(boss->getIsMoveing());
}

TEST_F(PomuBossMoveTest, ItsReactionsEndInItsRest)
{
    boss->playDamage();
    EXPECT_EQ(boss->getCurrentAnimeType(), PomuBase::DELETE);
    ASSERT_TRUE(et::runUntil([this] { return boss->getCurrentAnimeType() == PomuBase::STOP; }, 60, "the hit"));
    boss->playDamageLoop();
    EXPECT_EQ(boss->getCurrentAnimeType(), PomuBase::DELETE_SUPER);
    // Unlike the single hit, which falls back to rest by itself, the loop is still running after
    // these frames; the pop-up below is what replaces it.
    et::stepFrames(40);
    boss->playDamageLoop();
    EXPECT_EQ(boss->getCurrentAnimeType(), PomuBase::DELETE_SUPER) << "it loops and is not restarted";
    int popped = 0;
    boss->popUp([&popped] { ++popped; });
    EXPECT_EQ(boss->getCurrentAnimeType(), PomuBase::APPEAR);
    ASSERT_TRUE(et::runUntil([&popped] { return popped > 0; }, 60, "the pop-up"));
    EXPECT_EQ(boss->getCurrentAnimeType(), PomuBase::STOP);
    boss->playPomuTap();
    EXPECT_EQ(boss->getCurrentAnimeType(), PomuBase::TAP);
}

TEST_F(PomuBossMoveTest, AtRestItFidgetsNowAndThen)
{
    // Five taps left or fewer: the fidget wait is 30 frames.
    GameManager::getInstance()->getGameData()->setTapLimit(3);
    // Rest is started again after the tap limit has changed, so that the shorter wait applies to
    // it.
    boss->playPomuStop();
    ASSERT_TRUE(et::runUntil([this] { return boss->getCurrentAnimeType() == PomuBase::WAIT; }, 600, "a fidget"));
    ASSERT_TRUE(et::runUntil([this] { return boss->getCurrentAnimeType() == PomuBase::STOP; }, 60, "the rest"));

    engine::RefPtr<PomuBoss> picture = PomuBoss::createWithBossIdForImageOnly(7);
    // The picture has to hang in the running scene to receive frames, otherwise its staying at
    // rest would prove nothing.
    board->board()->addChild(picture);
    et::stepFrames(600);
    EXPECT_EQ(picture->getCurrentAnimeType(), PomuBase::STOP) << "a picture never fidgets";
}

} // namespace
