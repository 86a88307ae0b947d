#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickCookieCan.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace et = engine::testing;
using pomutest::StageMaster;
using pomutest::StagePlay;

namespace {

GameData* play()
{
    return GameManager::getInstance()->getGameData();
}

// Every cell's outer gimmick, inner gimmick, piece kind and character, in the board's order.
std::string boardState(const StagePlay& game)
{
    std::string out;
    for (PomuCell* c : game.board()->getCellList()) {
        const PomuGimmick* outer = c->getOuterGimmick();
        const PomuGimmick* inner = c->getInnerGimmick();
        const Pomu* piece = c->getPomu();
        out += std::to_string(outer != nullptr ? outer->getGimmickId() : 0) + "/" +
               std::to_string(inner != nullptr ? inner->getGimmickId() : 0) + "/" +
               std::to_string(piece != nullptr ? piece->getGimmickId() : 0) + ":" +
               std::to_string(piece != nullptr ? piece->getPomuId() : 0) + " ";
    }
    return out;
}

// The first cell (in the board's order) whose piece has a group to tap.
PomuCell* firstGroupedCell(const StagePlay& game)
{
    for (PomuCell* c : game.board()->getCellList())
        if (game.board()->getPomuGroup(c) != nullptr)
            return c;
    return nullptr;
}

// --- the parfait's draws
// -------------------------------------------------------------------------------------

struct ParfaitPlay
{
    std::vector<int> characters;
    std::vector<std::string> boards;
    int score = 0;
};

ParfaitPlay playParfaitStage(uint32_t seed)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 1, 60, 0).mission(1, 3201, 1, 0).set(1, 3204, 1, 1);
    StagePlay game(master, 1, {1, 2, 3, 4, 5}, seed);
    ParfaitPlay out;
    for (PomuCell* c : game.board()->getCellList())
        if (const auto* parfait = dynamic_cast<const PomuGimmickParfaitPortrait*>(c->getInnerGimmick()))
            out.characters = parfait->getPomuIds();
    for (int move = 0; move < 6 && game.window()->ends.empty(); ++move) {
        PomuCell* tapped = firstGroupedCell(game);
        if (tapped == nullptr || !game.move(tapped->getIndex().x, tapped->getIndex().y))
            break;
        out.boards.push_back(boardState(game));
    }
    out.score = play()->getScore();
    return out;
}

TEST(PomuMatrixGimmickMoveTest, AParfaitStageReplaysTheSameUnderOneSeedWhateverTheClockSays)
{
    int64_t now = int64_t(1709622489) * 1000;
    GameManager::setDeviceClock([&now] { return now; });
    const ParfaitPlay first = playParfaitStage(9);
    now += int64_t(7203) * 1000; // two hours and three seconds later
    const ParfaitPlay second = playParfaitStage(9);
    GameManager::setDeviceClock(nullptr);

    ASSERT_EQ(first.characters.size(), 5u) << "the parfait holds the stage's characters";
    EXPECT_EQ(first.characters, second.characters) << "the parfait's characters come from the seed";
    ASSERT_EQ(first.boards.size(), 6u);
    EXPECT_EQ(first.boards, second.boards);
    EXPECT_EQ(first.score, second.score);
}

// --- the families' whole moves
// ---------------------------------------------------------------------------------

const PomuGimmick* gimmickIn(const PomuCell* cell, bool outer)
{
    return outer ? cell->getOuterGimmick() : cell->getInnerGimmick();
}

// Cells whose inner (or outer) gimmick lies in [from, to].
int countOf(const StagePlay& game, bool outer, int from, int to)
{
    int n = 0;
    for (PomuCell* c : game.board()->getCellList())
        if (const PomuGimmick* g = gimmickIn(c, outer);
            g != nullptr && g->getGimmickId() >= from && g->getGimmickId() <= to)
            ++n;
    return n;
}

int innerCount(const StagePlay& game, int from, int to)
{
    return countOf(game, false, from, to);
}
int outerCount(const StagePlay& game, int from, int to)
{
    return countOf(game, true, from, to);
}

// The id of the inner (or outer) gimmick on a cell, 0 for none.
int idAt(const StagePlay& game, bool outer, int x, int y)
{
    const PomuGimmick* g = gimmickIn(game.cell(x, y), outer);
    return g != nullptr ? g->getGimmickId() : 0;
}

int innerAt(const StagePlay& game, int x, int y)
{
    return idAt(game, false, x, y);
}
int outerAt(const StagePlay& game, int x, int y)
{
    return idAt(game, true, x, y);
}

TEST(PomuMatrixGimmickMoveTest, ABalloonBesideTheTappedPairDropsItsFourGimmicksAtTheMovesPop)
{
    // The pair a-a at (0, 0) and (1, 0); the balloon B anchored at (1, 1), a large one covering the cells
    // marked -.
    struct Case
    {
        int balloon;
        const char* picture;
        int balloonsAfter;
    };
    const Case cases[] = {
        {5201, "aabcd\ncBeab\ndbcde\nbcdea\ncdeab\n", 0},
        {5202, "aabcd\ncB-ab\nd--de\nbcdea\ncdeab\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balloon);
        StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, c.picture, 1, {{'B', c.balloon}});
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        ASSERT_EQ(innerAt(game, 1, 1), c.balloon);
        ASSERT_TRUE(game.move(0, 0));
        EXPECT_TRUE(game.window()->ends.empty());
        EXPECT_EQ(innerCount(game, 5201, 5202), c.balloonsAfter);
        if (c.balloonsAfter > 0) {
            EXPECT_EQ(innerAt(game, 1, 1), 5201) << "the large balloon shrank into its anchor";
        }
        EXPECT_EQ(innerCount(game, 5120, 5120), 1) << "a chocolate chip cookie";
        EXPECT_GE(innerCount(game, 801, 801), 1) << "a cotton candy (which may have spread since)";
        EXPECT_EQ(innerCount(game, 1322, 1322), 1);
        EXPECT_EQ(innerCount(game, 3401, 3403), 1) << "a candy box";
    }
}

TEST(PomuMatrixGimmickMoveTest, APoppingCandyHitByTheTappedPairPopsOntoUpToThreeTargetsTheMoveDeletes)
{
    // The pair a-a, the candy P beside it, holes (#) everywhere else but the lone pieces the candy may aim
    // at.
    struct Case
    {
        const char* picture;
        int lone;
        int deleted;
    };
    const Case cases[] = {
        {"aaP##\n#####\n#####\n#####\n#####\n", 0, 0},
        {"aaP##\n#####\n##b##\n#####\n#####\n", 1, 1},
        {"aaP##\n#####\nb#c#d\n#####\n#####\n", 3, 3},
        {"aaP##\n#####\nb#c#d\n#####\ne#b##\n", 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, c.picture, 1, {{'P', 3101}});
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        std::vector<engine::RefPtr<Pomu>> lone;
        for (PomuCell* cell : game.board()->getCellList())
            if (cell->getIndex().y > 0 && cell->getPomu() != nullptr)
                lone.emplace_back(cell->getPomu());
        ASSERT_EQ(static_cast<int>(lone.size()), c.lone);
        ASSERT_TRUE(game.move(0, 0));
        EXPECT_EQ(innerCount(game, 3101, 3101), 0) << "the candy went";
        int gone = 0;
        for (const engine::RefPtr<Pomu>& piece : lone) {
            bool onBoard = false;
            for (PomuCell* cell : game.board()->getCellList())
                onBoard = onBoard || cell->getPomu() == piece.get();
            gone += onBoard ? 0 : 1;
        }
        EXPECT_EQ(gone, c.deleted);
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    }
}

// In the pictures below a cell is filled from the cell under it (y + 1): what stands on (1, 2) is what the
// refill brings to (1, 1). The pair a-a at (3, 0) and (4, 0) is tapped far from both.
const char* const RESIDENT_AND_ARRIVING = "bcdaa\ncRbcd\ndAeab\nbcdea\ncdeab\n";

TEST(PomuMatrixGimmickMoveTest, TheRefillJoinsAnArrivingHalfWithTheHalfItReachesIntoTheirProduct)
{
    struct Case
    {
        int resident, arriving, product;
    };
    const Case cases[] = {
        {5113, 5112, 5111}, {5114, 5112, 5111}, {5112, 5115, 5111}, // strawberry and daifuku
        {5254, 5253, 5251}, {5253, 5256, 5251},                     // bean paste and rice cake
        {5251, 5252, 5250}, {5252, 5251, 5250},                     // leafless sakura mochi and its leaves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resident) + " reached by " + std::to_string(c.arriving));
        StageMaster master;
        master.stage(1, 1, 10, 2, 5)
            .mission(1, 1, 30, 0)
            .layout(1, RESIDENT_AND_ARRIVING, 1, {{'R', c.resident}, {'A', c.arriving}});
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        ASSERT_EQ(innerAt(game, 1, 1), c.resident);
        ASSERT_EQ(innerAt(game, 1, 2), c.arriving);
        ASSERT_TRUE(game.move(3, 0));
        EXPECT_EQ(innerAt(game, 1, 1), c.product);
        EXPECT_EQ(outerAt(game, 1, 1), 0) << "no half is left over the product";
        EXPECT_EQ(innerCount(game, c.arriving, c.arriving), 0) << "the arriving half left the board";
        EXPECT_EQ(innerCount(game, c.resident, c.resident), c.resident == c.product ? 1 : 0);
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    }
}

TEST(PomuMatrixGimmickMoveTest, ADorayakiReachingADorayakiPortraitMakerTurnsItIntoThePortraitOfItsCharacter)
{
    // The maker (an outer gimmick) lies over the piece on (1, 1); what stands under it comes next.
    struct Case
    {
        char arriving;
        int pomuIndex;
        int innerAfter;
        int outerAfter;
    };
    const Case cases[] = {
        {'D', 2, 4501, 0}, // a dorayaki: the portrait of the maker's character
        {'D', 0, 4501, 0},
        {'e', 2, 0, 4503}, // an ordinary piece never enters the maker's cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.arriving) + " " + std::to_string(c.pomuIndex));
        std::string picture = "bcdaa\nc.bcd\ndAeab\nbcdea\ncdeab\n";
        picture[picture.find('A')] = c.arriving;
        StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, picture, 1, {{'D', 4502}});
        master.set(1, 4503, 1, 1, c.pomuIndex);
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        ASSERT_EQ(outerAt(game, 1, 1), 4503);
        const int character = game.cell(1, 1)->getOuterGimmick()->getPomuId();
        ASSERT_EQ(character, c.pomuIndex + 1) << "the stage's kind at the maker's index";
        ASSERT_TRUE(game.move(3, 0));
        EXPECT_EQ(innerAt(game, 1, 1), c.innerAfter);
        EXPECT_EQ(outerAt(game, 1, 1), c.outerAfter);
        if (c.innerAfter == 4501) {
            EXPECT_EQ(game.cell(1, 1)->getInnerGimmick()->getPomuId(), character);
        }
        EXPECT_EQ(innerCount(game, 4502, 4502), 0) << "the dorayaki left the board";
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    }
}

TEST(PomuMatrixGimmickMoveTest, CookiesTheRefillBringsFillAnEmptyAssortmentCanUntilItIsFullAndHittable)
{
    // The can anchored at (1, 1) covers the cells marked -; its lower cells fill from (1, 3) and (2, 3). The
    // second move taps a group beside the can. A cookie the refill moved waits for the next move's refill to
    // enter the can.
    using Fill = PomuGimmickAssortmentCookieCan::EFill;
    struct State
    {
        Fill fill;
        int total, remaining;
    };
    struct Case
    {
        const char* picture;
        State afterFirst, afterSecond;
    };
    const Case cases[] = {
        // One cookie of 4: half full, and a half-full can ignores the group beside it.
        {"bcdaa\ncK-cd\nd--ab\nbOdea\ncdeab\n", {Fill::HALF, 4, 4}, {Fill::HALF, 4, 4}},
        // Cookies of 4 and 2 side by side: full with 6, and the group beside it takes cookies.
        {"bcdaa\ncK-cd\nd--ab\nbOQea\ncdeab\n", {Fill::FULL, 6, 6}, {Fill::FULL, 6, 5}},
        // Cookies of 4 and 3 one behind the other: the second comes with the second move.
        {"bcdaa\ncK-cd\nd--ab\nbOdea\ncTeab\n", {Fill::HALF, 4, 4}, {Fill::FULL, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        StageMaster master;
        master.stage(1, 1, 10, 2, 5)
            .mission(1, 1, 30, 0)
            .layout(1, c.picture, 1, {{'K', 5350}, {'O', 5351}, {'T', 5352}, {'Q', 5353}});
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        engine::RefPtr<PomuGimmickAssortmentCookieCan> can(
            dynamic_cast<PomuGimmickAssortmentCookieCan*>(game.cell(1, 1)->getInnerGimmick()));
        ASSERT_NE(can, nullptr);
        ASSERT_EQ(can->getFill(), Fill::EMPTY);
        const auto expect = [&can](const State& s) {
            EXPECT_EQ(can->getFill(), s.fill);
            EXPECT_EQ(can->getTotalCookies(), s.total);
            EXPECT_EQ(can->getRemainingCount(), s.remaining);
        };
        ASSERT_TRUE(game.move(3, 0));
        expect(c.afterFirst);
        PomuCell* beside = nullptr;
        for (PomuCell* own : can->getPomuCellList())
            for (PomuCell* n : own->getNeighborCellList(nullptr, true))
                if (beside == nullptr && n->getPomu() != nullptr && n->getPomu()->getGimmickId() == 1 &&
                    game.board()->getPomuGroup(n) != nullptr)
                    beside = n;
        ASSERT_NE(beside, nullptr);
        ASSERT_TRUE(game.move(beside->getIndex().x, beside->getIndex().y));
        expect(c.afterSecond);
        EXPECT_EQ(innerCount(game, 5351, 5354), 0) << "every cookie went into the can";
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    }
}

// A move's tap on an ordinary piece with a group and no cover, the first in the board's order.
PomuCell* anyOpenGroup(const StagePlay& game)
{
    for (PomuCell* cell : game.board()->getCellList())
        if (cell->getOuterGimmick() == nullptr && cell->getPomu() != nullptr &&
            cell->getPomu()->getGimmickId() == 1 && game.board()->getPomuGroup(cell) != nullptr)
            return cell;
    return nullptr;
}

TEST(PomuMatrixGimmickMoveTest, ABottleBrokenByALinePieceSplashesItsNeriameOverItsCellAndItsCrossNeighbours)
{
    // The line piece V at (1, 4) fires along its column through the bottle N at (1, 2) and two of the
    // bottle's cross neighbours, which the splash covers all the same. Splashed creeping neriame counts one
    // more than stands, so it first creeps in the move after.
    struct Case
    {
        int bottle, neriame, afterNextMove;
    };
    const Case cases[] = {{4402, 4401, 5}, {5271, 5270, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottle);
        StageMaster master;
        master.stage(1, 1, 10, 2, 5)
            .mission(1, 1, 30, 0)
            .layout(1, "bcdaa\ncdeab\ndNcde\nbcdea\ncVeab\n", 1, {{'N', c.bottle}});
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        std::vector<PomuCell*> splashed = {game.cell(1, 2)};
        for (PomuCell* n : game.cell(1, 2)->getCrossNeighborCellList(nullptr, true))
            splashed.push_back(n);
        ASSERT_EQ(splashed.size(), 5u);
        ASSERT_TRUE(game.move(1, 4));
        EXPECT_EQ(innerCount(game, c.bottle, c.bottle), 0) << "the bottle broke";
        for (PomuCell* cell : splashed) {
            const PomuGimmick* outer = cell->getOuterGimmick();
            EXPECT_EQ(outer != nullptr ? outer->getGimmickId() : 0, c.neriame)
                << "(" << cell->getIndex().x << ", " << cell->getIndex().y << ")";
        }
        EXPECT_EQ(outerCount(game, c.neriame, c.neriame), 5);
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
        PomuCell* next = anyOpenGroup(game);
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(game.move(next->getIndex().x, next->getIndex().y));
        EXPECT_EQ(outerCount(game, c.neriame, c.neriame), c.afterNextMove);
    }
}

TEST(PomuMatrixGimmickMoveTest, CreepingNeriameGrowsOneCellAfterEachMoveThatLeftItAlone)
{
    // Creeping neriame (E) over pieces; the line piece V at (1, 4) fires along its column. Neriame laid with
    // the stage counts one more than stands, so it first creeps after the second move.
    struct Case
    {
        const char* picture;
        struct Tap
        {
            int x, y;
        } taps[3];
        int counts[3];
    };
    const Case cases[] = {
        {"bcdaa\ncdeab\ndbcde\nbcdea\ncdeaE\n", {{3, 0}, {-1, -1}, {-1, -1}}, {1, 2, 3}},
        // The line breaks the neriame on (1, 2) in the second move: nothing creeps in that move.
        {"bcdaa\ncdeab\ndEcde\nbcdea\ncVeaE\n", {{3, 0}, {1, 4}, {-1, -1}}, {2, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        StageMaster master;
        master.stage(1, 1, 10, 2, 5).mission(1, 1, 30, 0).layout(1, c.picture, 1, {{'E', 5270}});
        StagePlay game(master, 1, {1, 2, 3, 4, 5});
        for (int move = 0; move < 3; ++move) {
            SCOPED_TRACE("move " + std::to_string(move + 1));
            PomuCell* tapped =
                c.taps[move].x >= 0 ? game.cell(c.taps[move].x, c.taps[move].y) : anyOpenGroup(game);
            ASSERT_NE(tapped, nullptr);
            ASSERT_TRUE(game.move(tapped->getIndex().x, tapped->getIndex().y));
            EXPECT_EQ(outerCount(game, 5270, 5270), c.counts[move]);
        }
    }
}

} // namespace
