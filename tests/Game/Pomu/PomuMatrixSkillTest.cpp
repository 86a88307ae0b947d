// Character skills played on a stage: the board drawn as a stage picture, the gauge full, the skill fired as
// the puzzle window fires it and its effect steps sent, then the board compared with its picture after.
// Pictures: one line per y, a-e the pieces of characters 1-5, G a gimmick inside, . an empty cell, + a piece
// that was not on the board before the skill (the refill's or the skill's own).
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Game/Pomu/ScoreCount.h"
#include "support/SkillPlay.h"
#include "support/StagePlay.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace et = engine::testing;
using pomutest::SkillPlay;
using pomutest::SkillStep;
using pomutest::StageMaster;
using pomutest::StagePlay;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }

// Characters 1 to 5 are the pieces a to e.
const std::vector<int> LOTTED = {1, 2, 3, 4, 5};

// The five a (character 1): two at the top left, one on each of the three lines below.
const char* const FIVE_A = R"(
aabcd
cdeab
dbcde
bcdea
cdeab
)";

StageMaster stage(const char* layout, int moves = 10)
{
    StageMaster m;
    m.stage(1, 1, moves, 2, 5).mission(1, 1, 99, 0).layout(1, layout);
    return m;
}

std::vector<Pomu*> piecesOf(const StagePlay& game, int pomuId)
{
    std::vector<Pomu*> out;
    for (PomuCell* c : game.board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->isEqualNormalPomuId(pomuId))
            out.push_back(c->getPomu());
    return out;
}

// Every piece stands in the cell that holds it and no completion is left waiting.
void expectBoardWhole(const StagePlay& game)
{
    for (PomuCell* c : game.board()->getCellList()) {
        const Pomu* p = c->getPomu();
        if (p == nullptr)
            continue;
        EXPECT_EQ(p->getPomuCell(), c) << c->getIndex().x << "," << c->getIndex().y;
        EXPECT_FALSE(p->isActiveSkillPlaying()) << c->getIndex().x << "," << c->getIndex().y;
        EXPECT_EQ(p->getPendingPomuId(), -1);
    }
}

// --- the framework -------------------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, AScoreUpSkillMarksAtOnceAndEndsWhenItsLastReactionEnds)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    EXPECT_FALSE(skill.fire(1, 1, nullptr, true, 0)) << "an empty gauge fires nothing";
    skill.charge();
    ASSERT_TRUE(skill.fire(1, 1, nullptr, true, 0));
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getActiveSkillPoint(), 0);
    EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_APPLIED);
    for (Pomu* p : piecesOf(game, 1))
        EXPECT_EQ(p->getSkillScoreUpPomuId(), 1) << "marked before any step";
    EXPECT_EQ(game.board()->findMatrix(2, 0)->getPomu()->getSkillScoreUpPomuId(), -1) << "a b stays unmarked";

    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_APPLY, 0, 3);
    EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_APPLYING);
    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_END, 0, 0);
    EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_APPLYING) << "the reactions end the skill";
    ASSERT_TRUE(et::runUntil([&] { return skill.boardDoneCount() == 1; }, 600, "the last reaction"));
    EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_FINISHED);
    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_END, 0, 0);
    et::stepFrames(10);
    EXPECT_EQ(skill.boardDoneCount(), 1) << "a step after the end reaches nothing";
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, AnEndStepWithoutTheApplyStepEndsAnAppliedSkillAtOnce)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(4, 2, nullptr, true, 0));
    ASSERT_TRUE(skill.play({}));
    EXPECT_EQ(skill.boardDoneCount(), 1);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT) << "the window handed the board back";
    for (PomuCell* c : game.board()->getCellList())
        EXPECT_EQ(c->getPomu()->getSkillScoreUpPomuId(), 2) << "every ordinary piece carries character 2's mark";
}

TEST(PomuMatrixSkillTest, StepsOnThirdsReturnTheirPartOfTheListToRest)
{
    // Skill 11 lists the five a in the board's order; with all five showing their hint, 41 to 43 put back 1, 1
    // and 3 of them.
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(11, 1, nullptr, true, 2));
    const std::vector<Pomu*> a = piecesOf(game, 1);
    ASSERT_EQ(a.size(), 5u);
    auto resting = [&a] {
        std::string out;
        for (Pomu* p : a)
            out += p->getCurrentAnimeType() == PomuBase::GUIDE_1 ? 'g' : 'r';
        return out;
    };
    for (Pomu* p : a)
        p->playPomuGuide1();
    EXPECT_EQ(resting(), "ggggg");
    EventManager::dispatchPlaySkillEffectEvent(41, 0, 0);
    EXPECT_EQ(resting(), "rgggg");
    EventManager::dispatchPlaySkillEffectEvent(42, 0, 0);
    EXPECT_EQ(resting(), "rrggg");
    EventManager::dispatchPlaySkillEffectEvent(43, 0, 0);
    EXPECT_EQ(resting(), "rrrrr");
    ASSERT_TRUE(skill.play({}));
}

// --- score, coins and moves ----------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, AScoreUpNeverMarksAPieceTwice)
{
    // Skill 2 on the b at (2, 0) marks its four neighbours with b's character: the a at (1, 0) and (3, 1), the c
    // and the e. Skill 1 of character 1 then marks only the three a that carry no mark.
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    PomuCell* tapped = game.cell(2, 0);
    ASSERT_TRUE(skill.use(2, 3, tapped, 0));
    EXPECT_EQ(tapped->getPomu()->getSkillScoreUpPomuId(), -1) << "the tapped piece itself stays unmarked";
    const std::vector<PomuCell*> around = tapped->getNeighborCellList(nullptr, true);
    ASSERT_EQ(around.size(), 4u);
    for (PomuCell* n : around)
        EXPECT_EQ(n->getPomu()->getSkillScoreUpPomuId(), 2) << "marked with the tapped piece's character";

    ASSERT_TRUE(skill.use(1, 1, nullptr, 0));
    std::string marks;
    for (Pomu* a : piecesOf(game, 1))
        marks += std::to_string(a->getSkillScoreUpPomuId());
    EXPECT_EQ(marks, "12211") << "the a in the board's order: (0,0) (1,0) (3,1) (4,3) (2,4)";
    // Skill 3 marks the tapped piece alone, with its own character.
    ASSERT_TRUE(skill.use(3, 4, game.cell(4, 0), 0));
    EXPECT_EQ(game.cell(4, 0)->getPomu()->getSkillScoreUpPomuId(), 4);
    EXPECT_EQ(game.cell(3, 0)->getPomu()->getSkillScoreUpPomuId(), 2);
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, TheMovesSkillRaisesTheTapLimitOnItsApplyStepOrItsEnd)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    ASSERT_TRUE(skill.use(11, 1, nullptr, 3));
    EXPECT_EQ(play()->getTapLimit(), 13);
    // No apply step: the end step's force function adds them.
    skill.charge();
    ASSERT_TRUE(skill.fire(11, 1, nullptr, true, 2));
    ASSERT_TRUE(skill.play({}));
    EXPECT_EQ(play()->getTapLimit(), 15);
}

TEST(PomuMatrixSkillTest, AFailedRollGivesTheConsolationScoreOnce)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    et::CustomEventCapture events({"event_AddScore", "event_AddScoreSkill", "event_AddMoves"});
    skill.charge();
    ASSERT_TRUE(skill.fire(11, 1, nullptr, false, 3, 500));
    EXPECT_EQ(GameManager::getInstance()->getScoreCount()->getPomuScore(1), 500) << "added when applied";
    ASSERT_TRUE(skill.play({{PomuMatrix::SKILL_STEP_APPLY, 0, 0, 5},
                            {PomuMatrix::SKILL_STEP_APPLY, 99, 0, 30},
                            {PomuMatrix::SKILL_STEP_APPLY, 99, 0, 5}}));
    EXPECT_EQ(events.count("event_AddMoves"), 0);
    EXPECT_EQ(events.count("event_AddScore"), 1) << "shown once, on the first step of subType 99";
    EXPECT_EQ(events.count("event_AddScoreSkill"), 5) << "one score-up flies from each a";
    EXPECT_EQ(GameManager::getInstance()->getScoreCount()->getPomuScore(1), 500);
}

TEST(PomuMatrixSkillTest, TheCoinSkillPaysTenForEachListedPieceWhenApplied)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(501, 1, nullptr, true, 3));
    EXPECT_EQ(skill.result().effectValue, 30) << "three of the five a";
    EXPECT_EQ(play()->getSkillCoin(), 30);
    ASSERT_TRUE(skill.play(SkillPlay::animation()));
    ASSERT_TRUE(skill.use(501, 1, nullptr, 9));
    EXPECT_EQ(skill.result().effectValue, 50) << "no more than the five there are";
    expectBoardWhole(game);
}

} // namespace
