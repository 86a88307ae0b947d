#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickCookieCan.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "support/StagePlay.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace et = engine::testing;
using pomutest::StageMaster;
using pomutest::StagePlay;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }

// Every cell's outer gimmick, inner gimmick, piece kind and character, in the board's order.
std::string boardState(const StagePlay& game)
{
    std::string out;
    for (PomuCell* c : game.board()->getCellList()) {
        const PomuGimmick* outer = c->getOuterGimmick();
        const PomuGimmick* inner = c->getInnerGimmick();
        const Pomu* piece = c->getPomu();
        out += std::to_string(outer != nullptr ? outer->getGimmickId() : 0) + "/"
            + std::to_string(inner != nullptr ? inner->getGimmickId() : 0) + "/"
            + std::to_string(piece != nullptr ? piece->getGimmickId() : 0) + ":"
            + std::to_string(piece != nullptr ? piece->getPomuId() : 0) + " ";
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

// --- the parfait's draws -------------------------------------------------------------------------------------

struct ParfaitPlay {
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

} // namespace
