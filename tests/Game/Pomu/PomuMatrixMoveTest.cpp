/*
 * Plays whole moves on small boards laid out by letter and checks what each one leaves behind:
 * pieces, taps used, score, mission counts, turns, shuffles and the end reported. A test fills a
 * StageMaster with the stage's rows first, then builds a StagePlay from it, which gives the board
 * its starting pieces. A tap then runs through deletion, refill and whatever the stage adds, until
 * the board waits again or an end has been reported. Results are read from the board, from the
 * recording window and from the game data and log behind the GameManager singleton, so they
 * describe the StagePlay built last.
 */
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;
using pomutest::PAIR_BOARD;
using pomutest::StageMaster;
using pomutest::StagePlay;

namespace {

// Asks the singleton on every call, so no test keeps a pointer taken before its own StagePlay was
// built.
GameData* play() { return GameManager::getInstance()->getGameData(); }

TEST(PomuMatrixMoveTest, ATapOnAGroupOfTwoDeletesItScoresItAndCountsTheTap)
{
    StageMaster master;
    // The third argument of stage is the number of taps. The fourth says how the stage turns: the
    // tests below that turn the board pass 1 (after every move) or 0 (by hand) instead of 2. The
    // last argument of mission is an index into the characters given to StagePlay, so 0 stands for
    // character 1.
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    ASSERT_EQ(game.board()->getCellList().size(), 25u);
    Pomu* left = game.cell(0, 0)->getPomu();
    Pomu* right = game.cell(1, 0)->getPomu();
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->getPomuId(), 1);
    ASSERT_EQ(right->getPomuId(), 1);

    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(play()->getUseTapCount(), 1);
    // The count is asked for by character id, not by the index used in the mission row: 30 - 2 =
    // 28 for character 1.
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), 28) << "both pieces count for the mission";
    EXPECT_NE(game.cell(0, 0)->getPomu(), left) << "the pair left and the refill took its cells";
    EXPECT_NE(game.cell(0, 0)->getPomu(), nullptr);
    EXPECT_NE(game.cell(1, 0)->getPomu(), nullptr);
    // The score is read well after the move has settled, so points that arrive late are still
    // included.
    et::stepFrames(200);
    EXPECT_EQ(play()->getScore(), 100) << "two pieces of an unowned character score 50 each";
    EXPECT_TRUE(game.window()->ends.empty());
}

TEST(PomuMatrixMoveTest, APieceWithoutAGroupIsNoTap)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* lone = game.cell(2, 0)->getPomu();
    // Sends only the tap and steps the frames by hand, because no move is expected to start. The
    // waiting status alone would also fit a move that had already ended; the tap count and the
    // unchanged piece rule that out.
    game.tap(lone);
    et::stepFrames(60);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_EQ(play()->getUseTapCount(), 0);
    EXPECT_EQ(game.cell(2, 0)->getPomu(), lone);
}

TEST(PomuMatrixMoveTest, AGroupLargeEnoughLeavesItsSpecialPieceOnTheTappedCell)
{
    // Seven a in one group: the size of a vertical line piece.
    StageMaster master;
    // The text opens with a line break, yet the first row of letters is y = 0, and x counts along
    // the row. The a's are five on y = 0 and two on y = 1.
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
aaaaa
aabcd
bcdeb
cdebc
debcd
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    // Refilling pieces move towards y = 0, so a special piece made on this row has no further to
    // go and is still on the tapped cell after the refill. Tapped lower down, it could have been
    // moved on.
    ASSERT_TRUE(game.move(2, 0));
    EXPECT_EQ(game.kindAt(2, 0), 10002);
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), 23) << "all seven count, the tapped one too";
}

TEST(PomuMatrixMoveTest, HoldingAPieceShowsItsGroupAndAReleaseAfterTheHighlightDeletesNothing)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    Pomu* held = game.cell(0, 0)->getPomu();
    // Holds a reference for the whole test, so the address compared at the end cannot have been
    // given to a new piece after this one was deleted.
    engine::RefPtr<PomuBase> keep(held);
    // Calls the button handlers directly, because the test needs to control the time between press
    // and release. At 60 frames a second, the 10 frames below are about 0.17 s and the 30 in all
    // are 0.5 s, on either side of the 0.3 s limit.
    held->onButtonSelected();
    et::stepFrames(10);
    EXPECT_FALSE(game.board()->isGroupSelected()) << "no highlight before 0.3 s";
    et::stepFrames(20);
    EXPECT_TRUE(game.board()->isGroupSelected()) << "the highlight after 0.3 s";
    held->onButtonUnselected(nullptr);
    // The tap still arrives after the release, as it does for a quick press. It must be ignored
    // because the highlight was already showing.
    held->onButtonTapped();
    et::stepFrames(60);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_EQ(play()->getUseTapCount(), 0) << "holding only showed the preview";
    EXPECT_EQ(game.cell(0, 0)->getPomu(), held);
    EXPECT_FALSE(game.board()->isGroupSelected());
    // The same piece tapped quickly deletes.
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(play()->getUseTapCount(), 1);
    EXPECT_NE(game.cell(0, 0)->getPomu(), held);
}

TEST(PomuMatrixMoveTest, ATapOnASpecialPieceFiresItsShape)
{
    // The vertical line runs along the fall axis (y): every cell of column x = 2.
    StageMaster master;
    // The mission asks for index 1, which is character 2, the b. Column x = 2 holds five of them,
    // and the middle one is replaced below, which leaves four to count.
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 1).layout(1, R"(
acbda
cdbea
debcd
acbde
bdbea
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    // Turns the b in the middle into a vertical line piece by hand. The groups were worked out
    // with five b in this column, so they have to be refreshed before the tap.
    game.cell(2, 2)->getPomu()->setPomuId(0, 10002);
    game.board()->refreshGroup();
    // Held, so a refilled piece made where one of them was is not taken for it.
    std::vector<engine::RefPtr<Pomu>> column;
    for (int y = 0; y < 5; ++y)
        column.emplace_back(game.cell(2, y)->getPomu());
    ASSERT_TRUE(game.move(2, 2));
    // 30 - 4 = 26. The line piece also leaves the board but no longer counts as a b, or this would
    // be 25.
    EXPECT_EQ(play()->getMissionResidualCount(1, 2), 26) << "the four b of the column";
    for (int y = 0; y < 5; ++y)
        EXPECT_NE(game.cell(2, y)->getPomu(), column[static_cast<size_t>(y)].get()) << "y = " << y;
    EXPECT_EQ(game.cell(1, 2)->getPomu()->getPomuId(), 5) << "the next column stays";
}

TEST(PomuMatrixMoveTest, TheLastMissionWinsAndTheTapsLeftBecomeSpecialPiecesWorthTheirBonus)
{
    StageMaster master;
    // Four taps and a mission of two: the pair clears the stage with the first tap, and three are
    // left for the bonus.
    master.stage(1, 1, 4, 2, 5).mission(1, 1, 2, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_CLEAR_BONUS) << "taps were left";
    // The taps turned into special pieces are booked as used: 1 for the pair + 3 = 4, the stage's
    // full number.
    EXPECT_EQ(play()->getUseTapCount(), 4) << "each of the three taps left was turned into a special piece";
    EXPECT_EQ(game.window()->tapCountBonuses, 1);
    EXPECT_EQ(game.window()->moveBonusCompletes, 1);
    et::stepFrames(300);
    // 100 for the pair and 3 x 500 for the taps left (10 x the companions' 50), with what the three special
    // pieces set off scored on top.
    EXPECT_GE(play()->getScore(), 1600);
    for (PomuCell* c : game.board()->getCellList())
        EXPECT_FALSE(c->getPomu() != nullptr && c->getPomu()->isSuperPomu()) << "every special piece was set off";
}

TEST(PomuMatrixMoveTest, AWinWithNoTapLeftAndNoSpecialPieceEndsWithThePlainClear)
{
    StageMaster master;
    // The only tap both meets the mission and uses up the taps. The clear has to win over the
    // failure for lack of taps.
    master.stage(1, 1, 1, 2, 5).mission(1, 1, 2, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_CLEAR);
    EXPECT_EQ(game.window()->tapCountBonuses, 0);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_CLEAR);
}

TEST(PomuMatrixMoveTest, RunningOutOfTapsFailsTheStage)
{
    StageMaster master;
    master.stage(1, 1, 1, 2, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    // The capture has to exist before the move, since both events are looked for in what the move
    // sends.
    et::CustomEventCapture events({"event_FotterTapiokaStop", "event_TapEnd"});
    // The pair leaves 28 of 30 open with no tap to go. The move counts as finished although the
    // status never returns to waiting, because an end was reported.
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_FAILED_NO_TAP);
    EXPECT_EQ(events.count("event_FotterTapiokaStop"), 1);
    EXPECT_EQ(events.count("event_TapEnd"), 0) << "the failed move reports no ordinary end";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_MOVE) << "the window takes over from here";
}

// A circle among juicers: once it went, its cell cannot refill, since nothing comes through a juicer.
const char* const LONE_CIRCLE = R"(
CJJJJ
JJJJJ
JJJJJ
JJJJ-
JJJJ-
)";

TEST(PomuMatrixMoveTest, ADeadBoardShufflesIntoAGroup)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, LONE_CIRCLE);
    // Lays ordinary pieces on the two cells the picture leaves open with -, of index 0 and 1, so
    // characters 1 and 2. They touch but differ, so no group is left once the circle has gone.
    master.set(1, 1, 4, 3, 0).set(1, 1, 4, 4, 1);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_NE(game.pomuAt(4, 3), game.pomuAt(4, 4));
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_TRUE(game.window()->ends.empty());
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_EQ(game.window()->getHeaderUI()->getShuffleTextCount(), 1);
    EXPECT_TRUE(game.board()->isShuffledInMove());
    EXPECT_EQ(game.pomuAt(4, 3), game.pomuAt(4, 4)) << "with no pair to bring together, one piece took the other's kind";
    EXPECT_NE(game.board()->getPomuGroup(game.cell(4, 4)), nullptr);
}

TEST(PomuMatrixMoveTest, ASecondDeadEndWithinOneMoveFailsTheStage)
{
    // Nothing to shuffle and no two free neighbours to lay a pair in: the rebuild leaves a dead board again.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, LONE_CIRCLE);
    // With 1511 on both open cells there is no ordinary piece to shuffle. The rebuild can only
    // fill (0, 0), whose neighbours are juicers, so the new piece stands alone and the board is
    // dead a second time.
    master.set(1, 1511, 4, 3).set(1, 1511, 4, 4);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.move(0, 0));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_FAILED_DEAD_END);
    EXPECT_EQ(game.window()->getHeaderUI()->getShuffleTextCount(), 1) << "one shuffle, then the dead-end text";
    EXPECT_EQ(game.kindAt(0, 0), 1) << "the rebuild laid a piece into the empty cell";
}

TEST(PomuMatrixMoveTest, AStageThatTurnsTurnsTheBoardAfterEveryMoveAndTellsTheWindow)
{
    StageMaster master;
    master.stage(1, 1, 10, 1, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    // The direction lives in the singleton, so this makes sure the test starts unturned; the
    // checks for non-zero and for zero again below depend on it.
    ASSERT_EQ(GameManager::getInstance()->getTurnedAround(), 0);
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_NE(GameManager::getInstance()->getTurnedAround(), 0);
    EXPECT_EQ(game.window()->turnsAuto, 1);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    for (PomuCell* c : game.board()->getCellList())
        EXPECT_NE(c->getPomu(), nullptr) << "the refill after the turn filled every cell";
    // Whatever group the turned board offers, the next move turns it back.
    PomuCell* grouped = nullptr;
    // The refill after the turn brings pieces the picture does not fix, so the cell to tap is
    // searched for: the first one in the board's order that has a group.
    for (PomuCell* c : game.board()->getCellList())
        if (grouped == nullptr && game.board()->getPomuGroup(c) != nullptr)
            grouped = c;
    ASSERT_NE(grouped, nullptr);
    ASSERT_TRUE(game.move(grouped->getIndex().x, grouped->getIndex().y));
    EXPECT_EQ(GameManager::getInstance()->getTurnedAround(), 0);
    EXPECT_EQ(game.window()->turnsAuto, 2);
}

TEST(PomuMatrixMoveTest, AManualTurnOnTheLastTapUsesItAndFailsTheStage)
{
    StageMaster master;
    master.stage(1, 1, 1, 0, 5).mission(1, 1, 30, 0).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(game.board()->isTurnable());
    // A turn has no cell to tap, so it is started on the board itself and settle then runs it to
    // its end. It costs a tap like any move: 0 + 1 reaches the stage's limit of 1 while the
    // mission is still open.
    game.board()->pomuTurnAroundOnManual();
    EXPECT_FALSE(game.board()->isTurnable()) << "the turn is a move";
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(play()->getUseTapCount(), 1);
    EXPECT_NE(GameManager::getInstance()->getTurnedAround(), 0);
    EXPECT_EQ(game.window()->turnsAuto, 0) << "the player turned it, not the stage";
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_FAILED_NO_TAP);
}

TEST(PomuMatrixMoveTest, AClearedPhaseWaitsForTheHeaderThenOpensTheNextPhase)
{
    // Phase 1 asks for the pair of a, phase 2 for thirty more.
    StageMaster master;
    // The fifth argument of mission is its phase. Both rows ask for character 1, and the pair
    // meets only the first.
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 2, 0, 1).mission(1, 1, 30, 0, 2).layout(1, PAIR_BOARD);
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(play()->getMissionPhase(), 1);
    et::CustomEventCapture events({"event_PuzzleHeaderMissionPhaseOK", "event_TapEnd"});
    game.tap(0, 0);
    int waitedInPhase1 = 0;
    // Steps one frame at a time, because the wait between the cleared phase and the next one would
    // be over by the time a whole move returned. The tap must already have taken the status out of
    // waiting, or the loop ends at once and the counter stays 0. The limit of 3000 frames turns a
    // move that never ends into a failed check.
    for (int frame = 0; frame < 3000 && game.status() != PomuMatrix::GAME_STATUS_WAIT; ++frame) {
        et::stepFrames(1);
        if (play()->getMissionPhase() == 1 && play()->checkPhaseClear())
            ++waitedInPhase1;
    }
    ASSERT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_GT(waitedInPhase1, 0) << "the cleared phase stayed open until the header's animation ended";
    EXPECT_EQ(events.count("event_PuzzleHeaderMissionPhaseOK"), 1);
    EXPECT_EQ(play()->getMissionPhase(), 2);
    EXPECT_EQ(events.count("event_TapEnd"), 1) << "the move ended once, in the new phase";
    EXPECT_TRUE(game.window()->ends.empty()) << "phase 2 is still open";
    EXPECT_FALSE(play()->checkGameClear());
}

TEST(PomuMatrixMoveTest, ARainbowWithALinePieceTurnsItsColourIntoLinesAndSetsThemAllOff)
{
    // The rainbow and the vertical line touch; the rainbow's colour is a, three of which lie apart on the board.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, R"(
RVbcd
cdeab
dbcde
bcdea
cdeab
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    // Read before the move, since the rainbow is gone afterwards.
    const int colour = game.cell(0, 0)->getPomu()->getPomuId();
    ASSERT_EQ(game.kindAt(0, 0), 20000);
    ASSERT_EQ(game.kindAt(1, 0), 10002);
    // The pieces held, so a refilled piece made where one of them was is not taken for it.
    std::vector<std::pair<PomuCell*, engine::RefPtr<Pomu>>> ofColour;
    for (PomuCell* c : game.board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->getGimmickId() == 1 && c->getPomu()->getPomuId() == colour)
            ofColour.emplace_back(c, c->getPomu());
    // The a's stand on (3, 1), (4, 3) and (3, 4). Every other letter appears at least four times
    // in the picture, so a count of three also shows that the colour is a.
    ASSERT_EQ(ofColour.size(), 3u) << "colour " << colour;
    ASSERT_TRUE(game.move(0, 0));
    EXPECT_EQ(play()->getUseTapCount(), 1);
    for (const auto& [cell, before] : ofColour)
        EXPECT_NE(cell->getPomu(), before.get()) << "(" << cell->getIndex().x << ", " << cell->getIndex().y
                                           << ") was changed and set off";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    EXPECT_GT(play()->getScore(), 0);
}

TEST(PomuMatrixMoveTest, APomulingPieceReachingItsGoalIsLoggedWithItsPointsInTheMoveThatBroughtIt)
{
    // The goal is (0, 0), left empty; the Pomuling piece (p) under it rises into it with the first refill.
    StageMaster master;
    // Both missions stay open after this move, with one goal reached of two and two a's of thirty,
    // so no end interferes with the log.
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).mission(1, 11, 2, 1).layout(1, R"(
.bcde
pdeab
aacde
bcdea
cdeab
)");
    StagePlay game(master, 1, {1, 2, 3, 4, 5});
    // The piece is still below the goal after the stage was built, so it is the move's refill that
    // brings it there. Its character is noted now for comparison with the logged row.
    ASSERT_EQ(game.kindAt(0, 1), 11);
    const int pomuling = game.pomuAt(0, 1);
    ASSERT_TRUE(game.move(0, 2));
    const GameLogData* log = GameManager::getInstance()->getGameLogData();
    EXPECT_EQ(log->getPomulingPomuGoalCount(), 1);
    // A single entry shows that the goal was added to the move that caused it and not logged as a
    // turn of its own.
    ASSERT_EQ(log->getEachTurnResultList().size(), 1u) << "the pair's move";
    const GameLogData::TurnResult& move = log->getEachTurnResultList()[0];
    const GameLogData::Row* goal = nullptr;
    int rows = 0;
    // Adds up all rows of the move, the goal's included, and picks out the goal's row by its kind,
    // 11.
    for (const GameLogData::Row& r : move.rows) {
        rows += r.score;
        if (r.gimmickId == 11)
            goal = &r;
    }
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->pomuId, pomuling);
    // A piece of 50 points, 9 taps left, x 10, the first goal of the move.
    EXPECT_EQ(goal->score, 50 * 9 * 10);
    EXPECT_EQ(move.score, rows) << "the goal's points join the move's";
}

} // namespace
