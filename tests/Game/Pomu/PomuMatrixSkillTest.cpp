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
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Game/Pomu/ScoreCount.h"
#include "Core/RapidJsonConfig.h"
#include "Data/PomuInfo.h"
#include "support/SkillPlay.h"
#include "support/StagePlay.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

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

// My record of a character (1 unless said), given a skill of the type in the character tables (the target tests
// read it there); skill id 7000 + the pomu id. The tables keep a character's first row, so once per character.
const PlayerPomuData* mine(int skillType, int pomuId = 1)
{
    const std::string id = std::to_string(7000 + pomuId);
    const std::string json = R"({"MastPomu": [{"pomuId": )" + std::to_string(pomuId) + R"(, "activeSkillId": )" + id
        + R"(}], "MastPomuSkill": [{"skillId": )" + id + R"(, "type": )" + std::to_string(skillType) + "}]}";
    rapidjson::Document rows;
    rows.Parse(json.c_str());
    PomuInfo::getInstance()->AddPomuMastFromJson(rows);
    PomuInfo::getInstance()->AddPomuSkillMastFromJson(rows);
    static PlayerPomuData record;
    record.pomuId = pomuId;
    return &record;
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

TEST(PomuMatrixSkillTest, AnEndStepWhileTheSkillsPiecesStillPlayLeavesTheEndToTheLastOfThem)
{
    // The end step one frame after the apply step: the pieces the skill plays on (the marked, the tapped, the
    // coin pieces, the popped ones) are still busy, and a board handed back now would take a tap on them.
    struct Case
    {
        SkillType type;
        int x, y; ///< the tapped cell, -1 for none
        int count;
        const char* layout;
    };
    const char* const SPACES = R"(
.abcd
cdeab
db.de
bcdea
cde.b
)";
    const Case cases[] = {
        {2, 0, 0, 0, FIVE_A}, {3, 0, 0, 0, FIVE_A}, {501, -1, -1, 5, FIVE_A}, {521, -1, -1, 2, SPACES}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.type));
        StagePlay game(stage(c.layout), 1, LOTTED);
        SkillPlay skill(game);
        skill.charge();
        ASSERT_TRUE(skill.fire(c.type, 1, c.x < 0 ? nullptr : game.cell(c.x, c.y), true, c.count));
        EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_APPLY, 1, 4);
        et::stepFrames(1);
        EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_END, 0, 0);
        bool busy = false;
        game.board()->every([&busy](PomuBase* o) { busy = busy || o->isCallbackPending(); });
        ASSERT_TRUE(busy);
        EXPECT_EQ(skill.boardDoneCount(), 0) << "the board's part waits for its pieces";
        EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_APPLYING);

        ASSERT_TRUE(et::runUntil([&] { return skill.boardDoneCount() == 1; }, 600, "the last piece's end"));
        busy = false;
        game.board()->every([&busy](PomuBase* o) { busy = busy || o->isCallbackPending(); });
        EXPECT_FALSE(busy) << "nothing waits once the board's part has ended";
        EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_FINISHED);
        et::stepFrames(60);
        EXPECT_EQ(skill.boardDoneCount(), 1);
        expectBoardWhole(game);
    }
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
    EXPECT_EQ(marks, "12211") << "the a in the board's order: (0,0) (1,0) (3,1) (4,3) (3,4)";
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

// --- gather ----------------------------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, GatherPullsTheNearestPiecesOfTheKindNextToTheCentre)
{
    StagePlay game(stage(R"(
bcdeb
cdaec
dbcde
ebcda
acdeb
)"),
                   1, LOTTED);
    SkillPlay skill(game);
    PomuCell* centre = game.cell(2, 1);
    ASSERT_TRUE(PomuSkillManager::getInstance()->checkSkillTarget(game.board(), centre->getPomu(), mine(111)));
    skill.charge();
    ASSERT_TRUE(skill.fire(111, 1, centre, true, 3));
    EXPECT_EQ(skill.result().effectTarget, centre);
    // The a at distance 2 goes to the nearest cell beside the centre it can reach, the one at 5 to the next;
    // the d and c they met take their places.
    EXPECT_EQ(pomutest::picture(game), R"(
bcdeb
cdaec
dbaae
ebcdd
ccdeb
)") << "the model holds the new arrangement at once";
    ASSERT_TRUE(skill.play({{PomuMatrix::SKILL_STEP_CENTRE, 1, 0, 5}, {PomuMatrix::SKILL_STEP_APPLY, 0, 0, 60}}));
    EXPECT_EQ(skill.boardDoneCount(), 1);
    EXPECT_EQ(game.board()->getPomuGroup(centre)->getCells().size(), 3u) << "the centre's group grew to three";
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, GatherOfAnotherKindWithNoValidKindMovesNothing)
{
    // No other kind is on the board: skill 112 finds no kind to gather, gathers kind -1 and ends at the end step.
    StagePlay game(stage(R"(
aaaaa
aaaaa
aaaaa
aaaaa
aaaaa
)"),
                   1, LOTTED);
    SkillPlay skill(game);
    PomuCell* centre = game.cell(0, 0);
    EXPECT_FALSE(PomuSkillManager::getInstance()->checkSkillTarget(game.board(), centre->getPomu(), mine(112)))
        << "the window would not take this target";
    const std::string before = pomutest::picture(game);
    ASSERT_TRUE(skill.use(112, 1, centre, 3));
    EXPECT_EQ(skill.boardDoneCount(), 1);
    EXPECT_EQ(pomutest::picture(game), before);
}

// --- move front and back -------------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, MoveFrontWalksThePiecesDownTheFlowPushingWhatTheyPassBack)
{
    StagePlay game(stage(R"(
babcd
cdeab
dbcde
bcdeb
cdecb
)"),
                   1, LOTTED);
    SkillPlay skill(game);
    // Count 1: the tapped a and one more walk to the front (the bottom line), each piece they pass one cell back.
    ASSERT_TRUE(skill.use(101, 1, game.cell(1, 0), 1));
    EXPECT_EQ(pomutest::picture(game), R"(
bdbcd
cbedb
dccee
bddcb
caeab
)");
    expectBoardWhole(game);
    ASSERT_TRUE(skill.use(102, 1, game.cell(1, 4), 0));
    EXPECT_EQ(pomutest::picture(game), R"(
babcd
cdedb
dbcee
bcdcb
cdeab
)") << "count 0: the tapped piece alone walks back";
}

// --- move away -----------------------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, MoveAwaySendsThePiecesOffWithoutADeletionAndRefills)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    const auto before = pomutest::pieces(game);
    const int missions = play()->getMissionResidualCount(1, 1);
    ASSERT_TRUE(skill.use(301, 1, game.cell(0, 0), 2));
    // The tapped a and two more (of the four others) leave; the rest move up to the back and the refill enters.
    EXPECT_EQ(pomutest::picture(game, &before), R"(
cdbcd
dbeab
bccde
cddeb
++ea+
)");
    EXPECT_EQ(play()->getMissionResidualCount(1, 1), missions) << "no mission counts a piece sent away";
    EXPECT_EQ(play()->getScore(), 0);
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, MoveAwayEndsOnlyOnceEveryLeavingPieceIsGone)
{
    // The last piece's reaction ends first: the skill still waits for the others before it refills.
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(301, 1, game.cell(0, 0), true, 4));
    std::vector<Pomu*> leaving = piecesOf(game, 1);
    PomuMatrix::sortPomuList(leaving);
    const std::vector<engine::RefPtr<Pomu>> keep(leaving.begin(), leaving.end());
    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_APPLY, 0, 10);
    leaving.back()->doSkillCallback();
    et::stepFrames(2);
    EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_APPLYING);
    EXPECT_EQ(skill.boardDoneCount(), 0) << "four pieces are still on their way";
    ASSERT_TRUE(skill.play({}));
    EXPECT_EQ(skill.boardDoneCount(), 1);
    for (const engine::RefPtr<Pomu>& p : keep)
        EXPECT_EQ(p->getParent(), nullptr) << "left the board";
    for (PomuCell* c : game.board()->getCellList())
        EXPECT_NE(c->getPomu(), nullptr) << "refilled after the last removal";
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, AnEndStepBeforeTheApplyStepSendsThePiecesAwayAtOnce)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    const auto before = pomutest::pieces(game);
    const std::vector<Pomu*> ownBefore = piecesOf(game, 1);
    skill.charge();
    ASSERT_TRUE(skill.fire(303, 1, nullptr, true, 3));
    ASSERT_EQ(skill.result().effectTargetList.size(), 3u);
    ASSERT_TRUE(skill.play({}));
    EXPECT_EQ(pomutest::picture(game, &before), R"(
aabcb
cdeae
dbcda
bcde+
+dea+
)") << "a d, a b and a c left at once, the rest moved up and the refill came";
    for (Pomu* a : ownBefore)
        EXPECT_EQ(a->getParent(), game.board()) << "character 1's own kind never leaves";
}

// --- change ------------------------------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, ChangeMostTurnsPiecesOfTheMostNumerousOtherKindIntoTheCharacters)
{
    // Seven d, no more than five of any other kind but a: two of the d become a.
    StagePlay game(stage(R"(
aabcd
cdeab
dbcde
bcdea
cdedb
)"),
                   1, LOTTED);
    SkillPlay skill(game);
    ASSERT_TRUE(skill.use(201, 1, nullptr, 2));
    EXPECT_EQ(pomutest::picture(game), R"(
aabcd
cdeab
abcae
bcdea
cdedb
)");
    EXPECT_EQ(piecesOf(game, 4).size(), 5u);
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, ASecondApplyStepReplaysTheChangeAndLeavesTheBoardWhole)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(203, 1, nullptr, true, 3));
    ASSERT_EQ(skill.result().effectTargetList.size(), 3u);
    ASSERT_TRUE(skill.play({{23, 0, 0, 3},
                            {22, 0, 0, 3},
                            {PomuMatrix::SKILL_STEP_APPLY, 0, 0, 4},
                            {PomuMatrix::SKILL_STEP_APPLY, 0, 0, 60}}));
    EXPECT_EQ(skill.boardDoneCount(), 1) << "the skill ended once";
    for (PomuCell* c : skill.result().effectTargetList)
        EXPECT_EQ(c->getPomu()->getPomuId(), 1);
    EXPECT_EQ(piecesOf(game, 1).size(), 8u);
    EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_FINISHED);
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, ChangeChainTurnsAChainFromTheTappedPieceIntoItsKind)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    PomuCell* tapped = game.cell(3, 1);
    ASSERT_TRUE(PomuSkillManager::getInstance()->checkSkillTarget(game.board(), tapped->getPomu(), mine(202)));
    ASSERT_TRUE(skill.use(202, 1, tapped, 2, true, 6));
    const std::vector<PomuCell*>& chain = skill.result().effectTargetList;
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain.front(), tapped) << "the tapped cell first";
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_TRUE(chain[i - 1]->isNeighboring(chain[i]));
        EXPECT_EQ(chain[i]->getPomu()->getPomuId(), 1);
    }
    EXPECT_EQ(pomutest::picture(game), R"(
aabcd
cdeab
dbcaa
bcdea
cdeab
)") << "the d and the e after the tapped a";
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, DrumOrCoinMakesASpecialPieceOrACoinWorthFive)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    et::CustomEventCapture events({"event_DeleteMission"});
    ASSERT_TRUE(skill.use(211, 1, game.cell(3, 1), 0, true, 2));
    EXPECT_TRUE(game.cell(3, 1)->getPomu()->isSuperPomu());
    EXPECT_EQ(events.count("event_DeleteMission"), 1);
    EXPECT_EQ(play()->getSkillCoin(), 0);

    const auto before = pomutest::pieces(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(211, 1, game.cell(0, 0), false, 0));
    EXPECT_EQ(play()->getSkillCoin(), 5) << "the coins come when the skill is applied";
    ASSERT_TRUE(skill.play(SkillPlay::animation(2)));
    EXPECT_EQ(pomutest::picture(game, &before), R"(
cabcd
ddeVb
bbcde
ccdea
+deab
)") << "the coin left and the refill came";
    expectBoardWhole(game);
}

// --- delete ------------------------------------------------------------------------------------------------------

// Two chocolates beside the a at (2, 2), one more away from it.
const char* const CHOCOLATES = R"(
abcde
bGcdG
cdaGe
deabc
eabcd
)";

TEST(PomuMatrixSkillTest, DeleteChocolatesDeletesTheChocolatesBesideTheTappedPiece)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 401, 3, 0).layout(1, CHOCOLATES);
    StagePlay game(master, 1, LOTTED);
    SkillPlay skill(game);
    const auto before = pomutest::pieces(game);
    ASSERT_TRUE(skill.use(402, 1, game.cell(2, 2), 0));
    EXPECT_EQ(skill.result().effectTarget, game.cell(2, 2));
    EXPECT_EQ(pomutest::picture(game, &before), R"(
abcde
bdcdG
ceabe
daacc
e+b+d
)");
    EXPECT_EQ(play()->getMissionResidualCount(401, 0), 1) << "the two deleted chocolates counted";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, TheChocolateSkillsEndWaitsForItsPendingDeletion)
{
    // The end step comes right after the apply step, before the delayed deletion: the skill ends only when
    // the deletion's chain has run, so the board is handed back once.
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 401, 3, 0).layout(1, CHOCOLATES);
    StagePlay game(master, 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(402, 1, game.cell(2, 2), true, 0));
    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_APPLY, 0, 0);
    EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_END, 0, 0);
    EXPECT_EQ(skill.boardDoneCount(), 0) << "the deletion is still to come";
    ASSERT_TRUE(skill.play({}));
    EXPECT_EQ(skill.boardDoneCount(), 1);
    EXPECT_EQ(game.cell(1, 1)->getInnerGimmick(), nullptr);
    EXPECT_EQ(play()->getMissionResidualCount(401, 0), 1);
}

TEST(PomuMatrixSkillTest, DeleteOneTakesAGimmickBesideTheTappedPiece)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 401, 3, 0).layout(1, CHOCOLATES);
    StagePlay game(master, 1, LOTTED);
    SkillPlay skill(game);
    ASSERT_TRUE(skill.use(401, 1, game.cell(2, 2), 0));
    PomuCell* hit = skill.result().effectTarget;
    ASSERT_TRUE(hit == game.cell(1, 1) || hit == game.cell(3, 2)) << "one of the two beside it";
    EXPECT_EQ(hit->getInnerGimmick(), nullptr);
    EXPECT_EQ(play()->getMissionResidualCount(401, 0), 2);
    EXPECT_NE(game.cell(4, 1)->getInnerGimmick(), nullptr) << "the one away from it stays";
}

TEST(PomuMatrixSkillTest, DeleteRandomHitsCountTargetsOtherThanTheTappedPieceAndScoresThem)
{
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    SkillPlay skill(game);
    const auto before = pomutest::pieces(game);
    PomuCell* tapped = game.cell(0, 0);
    Pomu* tappedPiece = tapped->getPomu();
    skill.charge();
    ASSERT_TRUE(skill.fire(451, 1, tapped, true, 3));
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_SKILL_APPLY);
    ASSERT_TRUE(skill.play(SkillPlay::animation()));
    EXPECT_EQ(tapped->getPomu(), tappedPiece) << "never the tapped piece";
    // Three of the others went through the board's deletion (a d, a d and an e); their columns refilled.
    EXPECT_EQ(pomutest::picture(game, &before), R"(
aabcd
cdeab
dbcea
bceab
cd+++
)");
    et::stepFrames(200);
    EXPECT_GE(play()->getScore(), 150) << "the deleted pieces scored";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
}

TEST(PomuMatrixSkillTest, ASkillThatClearsTheLastMissionWinsTheStage)
{
    StageMaster master;
    master.stage(1, 1, 10, 2, 5).mission(1, 401, 2, 0).layout(1, R"(
abcde
bGcdb
cdaGe
deabc
eabcd
)");
    StagePlay game(master, 1, LOTTED);
    SkillPlay skill(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(402, 1, game.cell(2, 2), true, 0));
    ASSERT_TRUE(skill.play(SkillPlay::animation()));
    ASSERT_EQ(game.window()->ends.size(), 1u);
    EXPECT_EQ(game.window()->ends[0], PomuMatrix::END_CLEAR_BONUS) << "won, with the ten taps left";
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_CLEAR);
    EXPECT_EQ(skill.boardDoneCount(), 1);
}

// --- refill skills ---------------------------------------------------------------------------------------------

TEST(PomuMatrixSkillTest, FillFixForcesTheNextRefilledPiecesIntoTheCharactersKind)
{
    // Three b in a row: a tap refills three cells, all with character 5's e; two forced pieces are left.
    StagePlay game(stage(R"(
bbbcd
cdeab
dacde
acdea
cdeab
)"),
                   1, LOTTED);
    SkillPlay skill(game);
    std::vector<std::pair<int, int>> counter;
    EventManager events;
    events.addPlaySkillFillPomuFixNumEventListener([&counter](int pomuId, int num, bool) { counter.emplace_back(pomuId, num); });
    ASSERT_TRUE(skill.use(511, 5, nullptr, 5));
    ASSERT_EQ(counter.size(), 1u);
    EXPECT_EQ(counter.back(), std::make_pair(5, 5)) << "the header's counter at the skill's end";
    const auto before = pomutest::pieces(game);
    ASSERT_TRUE(game.move(0, 0));
    int forced = 0;
    for (PomuCell* c : game.board()->getCellList())
        if (before.count(c->getPomu()) == 0) {
            EXPECT_EQ(c->getPomu()->getPomuId(), 5);
            ++forced;
        }
    EXPECT_EQ(forced, 3);
    EXPECT_EQ(game.board()->getFillFixCount(), 2);
    EXPECT_EQ(counter.back(), std::make_pair(5, 2));
}

TEST(PomuMatrixSkillTest, SpaceDropPopsFillEntriesIntoEmptyCellsOnce)
{
    StagePlay game(stage(R"(
.abcd
cdeab
db.de
bcdea
cde.b
)"),
                   1, LOTTED);
    SkillPlay skill(game);
    ASSERT_TRUE(PomuSkillManager::getInstance()->checkSkillUse(game.board(), mine(521)));
    const auto before = pomutest::pieces(game);
    skill.charge();
    ASSERT_TRUE(skill.fire(521, 1, nullptr, true, 2));
    ASSERT_TRUE(skill.play({{PomuMatrix::SKILL_STEP_APPLY, 0, 0, 20}, {PomuMatrix::SKILL_STEP_APPLY, 0, 0, 40}}));
    EXPECT_EQ(pomutest::picture(game, &before), R"(
+abcd
cdeab
db+de
bcdea
cde.b
)") << "two of the three empty cells took a piece, once";
    EXPECT_EQ(skill.boardDoneCount(), 1);
    expectBoardWhole(game);
}

TEST(PomuMatrixSkillTest, ASkillWithNoTargetOnTheBoardEndsWithoutChangingIt)
{
    // No empty cell and no chocolate: the window would refuse the space drop and the chocolate skill (the latter
    // with its reason, the stage has no gimmick it could delete); applied anyway, they change nothing and end.
    StagePlay game(stage(FIVE_A), 1, LOTTED);
    const PomuSkillManager* rules = PomuSkillManager::getInstance();
    EXPECT_FALSE(rules->checkSkillUse(game.board(), mine(402)));
    EXPECT_FALSE(rules->checkSkillUse(game.board(), mine(521, 2)));
    UnusableSkillError why = SKILL_USABLE;
    EXPECT_FALSE(rules->isUsableActiveSkill(7001, why));
    EXPECT_EQ(why, SKILL_NO_DELETABLE_GIMMICK);
    SkillPlay skill(game);
    const std::string before = pomutest::picture(game);
    ASSERT_TRUE(skill.use(521, 1, nullptr, 3));
    ASSERT_TRUE(skill.use(402, 1, game.cell(0, 0), 0));
    ASSERT_TRUE(skill.use(201, 1, nullptr, 0));
    EXPECT_EQ(pomutest::picture(game), before);
    EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
}

TEST(PomuMatrixSkillTest, EveryOtherSkillTypeEndsOnceAndLeavesTheBoardWhole)
{
    struct Case {
        SkillType type;
        bool success;
        int x, y;
        int count;
        size_t listed; ///< cells the operation returns for the window's effects
    };
    const Case cases[] = {
        {5, true, -1, -1, 0, 0},  {6, true, -1, -1, 0, 0},   {102, true, 1, 4, 2, 0}, {113, true, -1, -1, 3, 0},
        {114, true, 3, 1, 3, 0},  {114, false, 3, 1, 3, 0},  {204, true, -1, -1, 2, 3}, {302, true, 3, 1, 3, 0},
        {304, true, 3, 1, 2, 2},  {401, false, 3, 1, 200, 0}, {402, false, 3, 1, 200, 0}, {999, true, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.type) + (c.success ? "" : " failing"));
        StagePlay game(stage(FIVE_A), 1, LOTTED);
        SkillPlay skill(game);
        skill.charge();
        ASSERT_TRUE(skill.fire(c.type, 1, c.x < 0 ? nullptr : game.cell(c.x, c.y), c.success, c.count, c.count));
        EXPECT_EQ(skill.result().effectTargetList.size(), c.listed);
        ASSERT_TRUE(skill.play(SkillPlay::animation(3)));
        EXPECT_EQ(skill.boardDoneCount(), 1);
        EXPECT_EQ(game.status(), PomuMatrix::GAME_STATUS_WAIT);
        EXPECT_EQ(game.board()->getSkillStatus(), PomuMatrix::SKILL_STATUS_FINISHED);
        for (PomuCell* cell : game.board()->getCellList()) {
            EXPECT_NE(cell->getPomu(), nullptr) << "every cell filled again";
        }
        expectBoardWhole(game);
        if (!c.success && c.type != 114) {
            EXPECT_EQ(GameManager::getInstance()->getScoreCount()->getPomuScore(1), 200) << "the consolation score";
        }
    }
}

} // namespace
