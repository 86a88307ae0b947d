// The board's steps around a move, each on a stage picture played through the real board: items, the
// dead-end shuffle, the boss's walk, the refresh and the refill.
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickPopcorn.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;
using pomutest::StageMaster;
using pomutest::StagePlay;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }

// Runs the item as the window does: item status, the per-turn reset, the item, and its end.
int useItem(StagePlay& game, const std::function<void(PomuMatrix*, const std::function<void()>&)>& item)
{
    PomuMatrix* board = game.board();
    board->setGameStatus(PomuMatrix::GAME_STATUS_ITEM);
    board->initPerTurn();
    int ended = 0;
    item(board, [&ended] { ++ended; });
    (void)et::runUntil([&ended] { return ended > 0; }, 3000, "the item's end");
    et::stepFrames(60);
    return ended;
}

TEST(PomuMatrixStepTest, AHandbellOnSomethingThatCanNeverGoStillEndsItsUse)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
abcde
bcXab
cdeab
deabc
eabcd
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    PomuBase* fixed = game.cell(2, 1)->getInnerGimmick();
    ASSERT_NE(fixed, nullptr);
    ASSERT_TRUE(fixed->isNeverDeletable());
    EXPECT_EQ(useItem(game, [fixed](PomuMatrix* b, const std::function<void()>& fn) { b->applyItemHandbell(fixed, fn); }),
              1) << "the use ends once, though nothing was removed";
    EXPECT_EQ(game.cell(2, 1)->getInnerGimmick(), fixed);
}

TEST(PomuMatrixStepTest, AHandbellOnAPieceRemovesItAndShowsItsScore)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
abcde
bcdab
cdeab
deabc
eabcd
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* piece = game.cell(2, 2)->getPomu();
    EXPECT_EQ(useItem(game, [piece](PomuMatrix* b, const std::function<void()>& fn) { b->applyItemHandbell(piece, fn); }),
              1);
    EXPECT_NE(game.cell(2, 2)->getPomu(), piece) << "the piece went and the refill took its cell";
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), 30) << "an e is not the mission's a";
    EXPECT_EQ(play()->getScore(), 50) << "the piece's score, shown at once";
    EXPECT_EQ(play()->getUseTapCount(), 0) << "an item uses no tap";
}

// No pair anywhere: only the drums' own firing deletes.
const char* const NO_PAIR_BOARD = R"(
abcde
cdeab
eabcd
bcdea
deabc
)";

TEST(PomuMatrixStepTest, ASnowDrumTurnsAPieceIntoABigCrossAndFiresIt)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, NO_PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* target = game.cell(2, 2)->getPomu();
    // Held (the target among them), so a refilled piece made where one of them was is not taken for it.
    std::vector<engine::RefPtr<Pomu>> before;
    for (PomuCell* c : game.board()->getCellList())
        before.emplace_back(c->getPomu());
    EXPECT_EQ(useItem(game, [target](PomuMatrix* b, const std::function<void()>& fn) { b->applyItemSnowDrum(target, fn); }),
              1);
    EXPECT_NE(game.cell(2, 2)->getPomu(), target);
    int gone = 0;
    for (size_t i = 0; i < before.size(); ++i)
        gone += game.board()->getCellList()[i]->getPomu() != before[i].get() ? 1 : 0;
    EXPECT_GT(gone, 5) << "the cross took more than the drummed piece and its neighbours";
    EXPECT_LT(gone, 25) << "but not the whole board";
    EXPECT_EQ(play()->getUseTapCount(), 0) << "an item uses no tap";
    EXPECT_GT(play()->getScore(), 0);
}

TEST(PomuMatrixStepTest, ARainbowDrumSetsOffEveryPieceOfItsKindAndEndsOnceThoughItsSparklesCannotPlay)
{
    // The sparkle art is not shipped to the tests, so no sparkle plays: the drum still fires.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, NO_PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* target = game.cell(0, 0)->getPomu();
    const int kind = target->getPomuId();
    // The pieces held, so a refilled piece made where one of them was is not taken for it.
    std::vector<std::pair<PomuCell*, engine::RefPtr<Pomu>>> ofKind;
    for (PomuCell* c : game.board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->getPomuId() == kind)
            ofKind.emplace_back(c, c->getPomu());
    ASSERT_EQ(ofKind.size(), 5u) << "one a on every line";
    PomuMatrix* board = game.board();
    board->setGameStatus(PomuMatrix::GAME_STATUS_ITEM);
    board->initPerTurn();
    int ended = 0;
    board->applyItemRainbowDrum(target, [&ended] { ++ended; });
    EXPECT_EQ(target->getGimmickId(), 40003);
    ASSERT_TRUE(et::runUntil([&ended] { return ended > 0; }, 3000, "the item's end"));
    et::stepFrames(60);
    EXPECT_EQ(ended, 1);
    for (const auto& [cell, piece] : ofKind)
        EXPECT_NE(cell->getPomu(), piece.get()) << "(" << cell->getIndex().x << ", " << cell->getIndex().y << ")";
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), 25) << "every a counts for the mission";
}

TEST(PomuMatrixStepTest, ATaiyakiSwimsOneCellAgainstTheFlowAndKnocksOutWhatStoodThere)
{
    // The pair at the top goes; the taiyaki at (2, 3) swims back to (2, 2), whose e is knocked out.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
aabcd
cdeab
deaab
bc-ea
cdeab
)");
    master.set(1, 5180, 2, 3);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_NE(game.cell(2, 3)->getInnerGimmick(), nullptr);
    PomuBase* taiyaki = game.cell(2, 3)->getInnerGimmick();
    // Held, so a refilled piece made where it was is not taken for it.
    const engine::RefPtr<Pomu> knocked(game.cell(2, 2)->getPomu());
    ASSERT_NE(knocked.get(), nullptr);
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(game.cell(2, 2)->getInnerGimmick(), taiyaki);
    EXPECT_EQ(game.cell(2, 3)->getInnerGimmick(), nullptr);
    EXPECT_NE(game.cell(2, 3)->getPomu(), nullptr) << "the refill took the taiyaki's old cell";
    for (PomuCell* c : game.board()->getCellList())
        EXPECT_NE(c->getPomu(), knocked.get()) << "the knocked-out piece left the board";
}

TEST(PomuMatrixStepTest, APropellerPomulingPieceFliesOnePlaceAlongTheFlow)
{
    StageMaster master;
    // A Pomuling piece comes only with its mission.
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).mission(1, 21, 1, 2).layout(1, R"(
aabcd
cd-ab
deaab
bcdea
cdeab
)");
    master.set(1, 21, 2, 1, 2);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* propeller = game.cell(2, 1)->getPomu();
    ASSERT_NE(propeller, nullptr);
    ASSERT_EQ(propeller->getGimmickId(), 21);
    Pomu* ahead = game.cell(2, 2)->getPomu();
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(game.cell(2, 2)->getPomu(), propeller);
    EXPECT_EQ(game.cell(2, 1)->getPomu(), ahead) << "the piece it passed took its place";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
}

TEST(PomuMatrixStepTest, AnAddedGimmickEntersTheRefillUpToItsLimitOnTheBoard)
{
    // Every entry rolls the chocolate (weight 100); two stand on the board, out of the way. A cell takes its
    // refill from its front (y + 1), so the pair's columns move up and take two entries at y = 4.
    struct Case {
        int limit;
        int after;
    };
    for (const Case& c : {Case{2, 2}, Case{3, 3}, Case{0, 4}}) {
        SCOPED_TRACE(c.limit);
        StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
aabcd
cdeab
dbcde
bcdea
cdeGG
)");
        master.addGimmick(1, 401, 100, c.limit);
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        auto chocolates = [&game] {
            int n = 0;
            for (PomuCell* cell : game.board()->getCellList())
                n += cell->getInnerGimmick() != nullptr && cell->getInnerGimmick()->getGimmickId() == 401 ? 1 : 0;
            return n;
        };
        ASSERT_EQ(chocolates(), 2);
        ASSERT_TRUE(game.move(0, 0));
        EXPECT_EQ(chocolates(), c.after);
        for (int x : {0, 1})
            EXPECT_NE(game.cell(x, 4)->getInner(), nullptr) << "entry at x = " << x;
    }
}

TEST(PomuMatrixStepTest, APopcornDrawsEachTargetCellOnce)
{
    // The line sets the popcorn off; the popcorn has one cell to throw at, the d. Three grains, one target.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 3).layout(1, R"(
VJJJJ
JJJJJ
-JdJJ
JJJJJ
JJJJJ
)");
    master.set(1, 1001, 0, 2);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    auto* popcorn = dynamic_cast<PomuGimmickPopcorn*>(game.cell(0, 2)->getInnerGimmick());
    ASSERT_NE(popcorn, nullptr);
    game.tap(0, 0);
    EXPECT_EQ(popcorn->getActionCount(), 1u) << "a cell is drawn at most once per popcorn";
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(play()->getMissionResidualCount(1, 4), 29) << "the d is deleted and counted once";
}

TEST(PomuMatrixStepTest, TheShuffleKeepsPiecesThatAreNeitherOrdinaryNorSpecialInTheirSlot)
{
    // a and b become a pair by force; the item-target piece below them neither moves nor changes slot.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
CJJJJ
JJJJJ
JJJJa
JJJJb
JJJJc
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* target = game.cell(4, 4)->getPomu();
    target->setItemGimmickId(40001);
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_TRUE(game.window()->ends.empty());
    EXPECT_TRUE(game.board()->isShuffledInMove());
    EXPECT_EQ(game.cell(4, 4)->getPomu(), target);
    EXPECT_EQ(game.cell(4, 4)->getInnerGimmick(), nullptr);
    EXPECT_EQ(game.pomuAt(4, 2), game.pomuAt(4, 3));
}

TEST(PomuMatrixStepTest, ABossDropOfAKindThatMakesNothingStillLetsTheMoveEnd)
{
    // The boss walks after every move (frequency 0); its drop row names id 0, of which nothing is made.
    StageMaster master;
    master.stage(1, 5, 10, 2, 5).mission(1, 99999, 1, 0, 1, 7).set(1, 99999, 3, 3, 0, 0, 1, 7);
    master.boss(7, 100000, 0).bossDrop(7, 1, 0, 100).bossDrop(7, 2, 11, 100);
    master.set(1, 1, 7, 7, 0).set(1, 1, 8, 7, 0);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_NE(game.board()->getBoss(), nullptr);
    PomuCell* before = game.board()->getBossCell();
    ASSERT_TRUE(game.move(7, 7));
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_NE(game.board()->getBossCell(), before) << "the boss walked to another block";
    EXPECT_EQ(game.board()->getBoss()->getPomuCell(), game.board()->getBossCell());
}

TEST(PomuMatrixStepTest, ADamagedKindRecoversOneStepPerRefresh)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
aabcd
cdeab
debcd
bcdea
cdeab
)");
    master.set(1, 3501, 4, 4);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(game.cell(4, 4)->getInnerGimmick()->getGimmickId(), 3501);
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(game.cell(4, 4)->getInnerGimmick()->getGimmickId(), 3502);
}

} // namespace
