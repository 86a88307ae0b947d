/*
 * Starts animations on a single piece of a tiny board, steps the engine by frames and checks the
 * pose, the completions, the sounds and the node tree. Pieces mostly come from onePiece(), which
 * replaces the whole board, so a raw pointer from one call must not be used after the next.
 * Completions are lambdas that raise a local counter, which tells a missing completion from one
 * that runs twice. The engine, the animation data and the game manager are shared by the whole
 * process, so the fixture resets them around the tests.
 */
#include "App/GameManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/BoardPicture.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

#include "engine/RefPtr.h"
#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace et = engine::testing;
using pomutest::BoardPicture;

namespace {

// The character effects: skill, coin, propeller and release animations of the character piece. Without
// animation data every animation ends after the pieces' fixed wait; the score-up and coin tests load small
// projects of their own.
class PomuEffectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        // The same seed before every test, so that whatever draws from the engine's random numbers
        // gets the same sequence on each run.
        engine::setRandomSeed(3);
        ss::setLenientMode(false);
        // A project left by another test would give animations to the tests that count on the
        // pieces' fixed waits.
        ss::ResourceManager::getInstance()->removeAllData();
        sounds = std::make_unique<pomutest::SoundLog>();
    }
    void TearDown() override
    {
        // The board goes first, while the animation data and the engine its players were made with
        // still exist. Deleting the game manager last keeps a turned-around flag set on it from
        // reaching the next test.
        board.reset();
        sounds.reset();
        ss::ResourceManager::getInstance()->removeAllData();
        et::resetEngine();
        GameManager::deleteGameManager();
    }
    /// One ordinary piece of pomu id 5 beside an empty cell.
    Pomu* onePiece()
    {
        // Assignment alone would build the new board while the old one still lives, because the
        // old object is destroyed only after the new one is made.
        board.reset();
        board = std::make_unique<BoardPicture>("\na   .\n");
        return board->at(0, 0)->getPomu();
    }
    void load(const std::string& key, const std::string& project)
    {
        const std::string path = files.file(key + ".ssbp");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before addData() reads it.
        std::ofstream(path) << project;
        // The key is the file name without its extension. A failed ASSERT leaves only this helper;
        // the calling test runs on.
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData(path), key)
            << ss::ResourceManager::getInstance()->getLastError();
    }
    /// The cell the part of a player shows, "" for its own.
    static std::string cellOf(AnimationPlayer* player, const char* part)
    {
        const int index = player->getCellOverride(player->indexOfPart(part));
        // A negative index means no override. That and a null cell both give "", so a check
        // against a cell name fails plainly instead of reading through a null pointer.
        const ss::Cell* cell = index >= 0 ? player->getCell(index) : nullptr;
        return cell != nullptr ? cell->name : "";
    }
    /// The animation players among the node's children.
    static std::vector<AnimationPlayer*> players(engine::Node* node)
    {
        std::vector<AnimationPlayer*> out;
        // Looks at direct children only and keeps their order, which the coin test needs when it
        // takes the last player as the newest.
        for (engine::Node* child : node->getChildren())
            if (auto* p = dynamic_cast<AnimationPlayer*>(child))
                out.push_back(p);
        return out;
    }
    static int count(const std::vector<int>& effects, int effect)
    {
        return static_cast<int>(std::count(effects.begin(), effects.end(), effect));
    }

    std::unique_ptr<BoardPicture> board;
    std::unique_ptr<pomutest::SoundLog> sounds;
    // Belongs to the fixture object, which is made anew for each test, so two tests may write a
    // project of the same key.
    pomutest::TempDir files;
};

TEST_F(PomuEffectTest, EverySkillAnimationCompletesOnceAfterItsSteps)
{
    struct Case {
        SkillType skill;
        int mode;
        // The pose expected right after the call, before any frame is stepped.
        PomuBase::EAnimeType first;
        const char* what;
    };
    const Case cases[] = {
        {1, 4, PomuBase::STOP_ALT, "score-up at the start of a move"},
        {1, 3, PomuBase::CHANGE, "score-up that stays"},
        {3, 0, PomuBase::PUSHED_FIX, "score-up in mode 0"},
        {4, 1, PomuBase::CHANGE, "score-up in another mode"},
        {2, -1, PomuBase::WAIT, "the score-up of a chosen piece, resting"},
        {2, 0, PomuBase::WAIT, "the score-up of a chosen piece"},
        {101, 0, PomuBase::PUSHED, "move front"},
        {102, 0, PomuBase::PUSHED, "move back"},
        {111, 0, PomuBase::JUMP, "a gathered piece flies"},
        {201, -1, PomuBase::SURPRISED_FIX, "a change, glowing"},
        {202, 2, PomuBase::STOP, "a change by its effect"},
        {203, 0, PomuBase::CHANGE, "a change"},
        {211, 0, PomuBase::JUMP_FADE, "a collected piece flies off"},
        {301, 0, PomuBase::JUMP_FADE, "a piece flies aside"},
        {501, 0, PomuBase::CHANGE, "a plain reaction"},
    };
    for (const Case& c : cases) {
        Pomu* p = onePiece();
        int done = 0;
        // With a delay of 0 the first step runs inside the call, so its pose can be checked at
        // once while the completion must still be outstanding.
        p->playActiveSkillAnime(c.skill, c.mode, [&done] { ++done; }, 0, 12);
        EXPECT_EQ(p->getCurrentAnimeType(), c.first) << c.what;
        EXPECT_EQ(done, 0) << c.what;
        EXPECT_TRUE(p->isCallbackPending()) << c.what << ": the idle fidget waits";
        EXPECT_TRUE(et::runUntil([&done] { return done > 0; }, 200, c.what));
        // Sixty frames beyond the completion give a step that is still scheduled the time to
        // report a second time.
        et::stepFrames(60);
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_FALSE(p->isCallbackPending()) << c.what;
    }
}

TEST_F(PomuEffectTest, SkillsWithoutAnAnimationCompleteInsideTheCall)
{
    // Kinds with no animation complete at once, whatever the delay; a gather's resting step as soon as it runs.
    struct Case {
        SkillType skill;
        int mode, delay;
    };
    for (const Case& c : {Case{11, 0, 30}, Case{7, 1, 30}, Case{111, -1, 0}, Case{113, -1, 0}}) {
        Pomu* p = onePiece();
        int done = 0;
        p->playActiveSkillAnime(c.skill, c.mode, [&done] { ++done; }, c.delay, 0);
        // No frame is stepped between the call and this check, so a count of 1 can only come from
        // a completion run inside the call, even in the rows with a delay of 30.
        EXPECT_EQ(done, 1) << c.skill;
        EXPECT_FALSE(p->isCallbackPending()) << c.skill;
    }

    // A gather's centre jumps and leaves its completion to the move step that comes later.
    Pomu* centre = onePiece();
    int done = 0;
    centre->playActiveSkillAnime(112, 2, [&done] { ++done; }, 0, 0);
    EXPECT_EQ(centre->getCurrentAnimeType(), PomuBase::JUMP);
    et::stepFrames(120);
    EXPECT_EQ(done, 0);
    // No completion is passed here: the one given to playActiveSkillAnime() must still be held
    // after the 120 frames, and the end of this move runs it.
    centre->playActiveSkillMoveAnime(centre->calcPosition(), PomuBase::JUMP, 10);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 20, "the move step"));
    EXPECT_EQ(done, 1);
}

TEST_F(PomuEffectTest, ADelayedSkillStartsItsStepThatManyFramesLater)
{
    Pomu* p = onePiece();
    int done = 0;
    p->playActiveSkillAnime(501, 0, [&done] { ++done; }, 8, 0);
    // The checks at 6 and 10 frames lie two frames either side of the delay of 8, so they don't
    // depend on which exact frame the step runs in.
    et::stepFrames(6);
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::STOP) << "still waiting";
    et::stepFrames(4);
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::CHANGE);

    // Mode 4 of a score-up skill changes 25 frames after its start.
    Pomu* q = onePiece();
    q->playActiveSkillAnime(5, 4, [&done] { ++done; }, 0, 0);
    // Likewise 22 and 27 frames lie either side of the change at 25.
    et::stepFrames(22);
    EXPECT_EQ(q->getCurrentAnimeType(), PomuBase::STOP_ALT);
    et::stepFrames(5);
    EXPECT_EQ(q->getCurrentAnimeType(), PomuBase::CHANGE);
}

TEST_F(PomuEffectTest, ADeletionThatStartsDuringASkillReactionEndsTheReactionAndKeepsItsOwnCompletion)
{
    // The reaction's later steps (an effect's end, a delayed change, a move step) would otherwise put the
    // reaction's end in the place of the deletion's, and the deletion would never report.
    struct Case
    {
        SkillType skill;
        int mode, delay;
        const char* what;
    };
    const Case cases[] = {
        {3, 1, 0, "score-up, resting at its effect's end"},
        {1, 4, 0, "score-up changing 25 frames later"},
        {2, 0, 0, "the score-up of a chosen piece"},
        {501, 0, 0, "a coin reaction"},
        {501, 0, 8, "a reaction still waiting for its delay"},
        {101, 0, 0, "move front, its move step to come"},
        {202, 2, 0, "a change by its effect"},
        {211, 1, 0, "a collected piece, its jump to come"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pomu* p = onePiece();
        // The deletion takes the piece out of its parent. Without this reference the piece could
        // be freed then, and the checks after the deletion would read a dead object.
        engine::RefPtr<Pomu> keep(p);
        int reacted = 0;
        int deleted = 0;
        p->playActiveSkillAnime(
            c.skill, c.mode, [&reacted] { ++reacted; }, c.delay, 12);
        // Three frames are fewer than the delay of 8 and the change at 25, so those rows are
        // deleted with their step still to come. The ASSERT below makes sure that every row is
        // still in its reaction.
        et::stepFrames(3);
        ASSERT_TRUE(p->isActiveSkillPlaying());
        p->deleteFromCell([&deleted] { ++deleted; }, 6, false, 3);
        // Checked before another frame runs: the deletion completes the reaction at once rather
        // than dropping it, so whoever waits for the skill is not left waiting.
        EXPECT_EQ(reacted, 1) << "the deletion ends the reaction";
        EXPECT_FALSE(p->isActiveSkillPlaying());
        EXPECT_TRUE(p->isCallbackPending()) << "the deletion's own completion waits";
        ASSERT_TRUE(et::runUntil([&deleted] { return deleted > 0; }, 200, "the deletion's end"));
        // Long enough for the steps the reaction had scheduled, such as the change at 25 frames,
        // to show up as a second count if they were still alive.
        et::stepFrames(120);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(reacted, 1);
        EXPECT_EQ(p->getParent(), nullptr) << "the piece left the board";
    }
}

TEST_F(PomuEffectTest, MoveStepsEndWhereTheirSkillSends)
{
    struct Case {
        SkillType skill;
        int mode;
        engine::Vec2 offset;
        // True when the offset is the end position itself: 211 ends at (-240, -704) wherever it
        // began. False when it is added to the start: 301 ends 400 to the right, and 111 with (0,
        // 0) ends where it started.
        bool absolute;
    };
    const Case cases[] = {{301, 0, engine::Vec2(400, 0), false},
                          {211, 0, engine::Vec2(-240, -704), true},
                          {111, 0, engine::Vec2(0, 0), false}};
    for (const Case& c : cases) {
        Pomu* p = onePiece();
        // Read before the skill starts, since it is the main player that moves and its start would
        // be lost afterwards.
        const engine::Vec2 start = p->getMainPlayer()->getPosition();
        int done = 0;
        p->playActiveSkillAnime(c.skill, c.mode, [&done] { ++done; }, 0, 12);
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 120, "the move"));
        const engine::Vec2 expected = c.absolute ? c.offset : start + c.offset;
        EXPECT_NEAR(p->getMainPlayer()->getPositionX(), expected.x, 0.01) << c.skill;
        EXPECT_NEAR(p->getMainPlayer()->getPositionY(), expected.y, 0.01) << c.skill;
    }
    // The jump of a moving skill sounds when it starts.
    sounds->clear();
    Pomu* p = onePiece();
    // A skill may be started without a completion; only the pose and the sound matter here.
    p->playActiveSkillAnime(101, 0, nullptr, 0, 5);
    ASSERT_TRUE(et::runUntil([&p] { return p->getCurrentAnimeType() == PomuBase::JUMP; }, 60, "the jump"));
    et::stepFrames(1);
    EXPECT_EQ(count(sounds->effects(), 21), 1);
}

TEST_F(PomuEffectTest, AScoreUpEffectFacesTheBoardAndTurnsWithIt)
{
    // The key is the pomu id padded to four digits, 5 giving sk_0005, and the animation pack
    // repeats it. The endings _r and _l are the two directions of the lasting effect; the plain
    // name is the passing one.
    load("sk_0005", R"({ "cellMaps": [], "animePacks": [ { "name": "sk_0005_effect",
        "parts": [ { "name": "root", "type": "null" } ],
        "animations": [ { "name": "effect", "fps": 60, "frameCount": 10 },
                        { "name": "effect_r", "fps": 60, "frameCount": 10 },
                        { "name": "effect_l", "fps": 60, "frameCount": 10 } ] } ] })");
    Pomu* p = onePiece();
    p->setSkillScoreUpPomuId(5);
    int done = 0;
    p->playActiveSkillAnime(1, 3, [&done] { ++done; }, 0, 0);
    auto* effect = dynamic_cast<AnimationPlayer*>(p->getScoreUpEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), p);
    EXPECT_EQ(effect->getPlayAnimeName(), "sk_0005_effect/effect_r");
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 60, "the skill"));
    // Three times the effect's length of 10 frames, so an effect that played only once would be
    // gone.
    et::stepFrames(30);
    EXPECT_EQ(p->getScoreUpEffect(), effect) << "the looping effect stays";

    GameManager::getInstance()->setTurnedAround(1);
    p->playAnime(PomuBase::TURN_2, 1);
    // Fetched again after the turn, because the piece may now hold another player than the one in
    // "effect".
    auto* turned = dynamic_cast<AnimationPlayer*>(p->getScoreUpEffect());
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->getPlayAnimeName(), "sk_0005_effect/effect_l");
    et::stepFrames(1);
    // A fifth player would mean that the effect facing the old way was left beside the new one.
    EXPECT_EQ(players(p).size(), 4u) << "main, effect and button players and one score-up effect";

    // Mode 4 shows a passing, undirected effect, mirrored while the board is turned around.
    Pomu* q = onePiece();
    q->setSkillScoreUpPomuId(5);
    // The turned-around flag set above still holds for this new piece, hence the scale of -1
    // checked below.
    q->playActiveSkillAnime(5, 4, nullptr, 0, 0);
    // Keeps the player alive after it leaves the piece, so that its parent can still be asked for.
    engine::RefPtr<AnimationPlayer> passing;
    for (AnimationPlayer* child : players(q))
        if (child->getPlayAnimeName() == "sk_0005_effect/effect")
            passing = child;
    ASSERT_NE(passing, nullptr);
    EXPECT_EQ(passing->getScaleX(), -1.0f);
    // A passing effect is not recorded as the piece's score-up effect, unlike the lasting one of
    // mode 3.
    EXPECT_EQ(q->getScoreUpEffect(), nullptr);
    et::stepFrames(20);
    EXPECT_EQ(passing->getParent(), nullptr) << "it leaves at its end";
}

TEST_F(PomuEffectTest, ACharacterChangeTakesThePendingCharacter)
{
    Pomu* p = onePiece();
    p->setSkillScoreUpPomuId(5);
    p->setPendingPomuId(9);
    int done = 0;
    p->playActiveSkillAnime(202, 0, [&done] { ++done; }, 0, 0);
    // No frame has been stepped yet: the piece takes the pending id inside the call, not at the
    // animation's end. Both the pending id and the score-up id are then back at -1.
    EXPECT_EQ(p->getPomuId(), 9);
    EXPECT_EQ(p->getPendingPomuId(), -1);
    EXPECT_EQ(p->getSkillScoreUpPomuId(), -1);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 60, "the change"));
}

// Coins: the coin animation with its nested number, and the gain numbers.
const char* const SK_COMMON = R"({ "cellMaps": [ { "name": "sk_coinget", "imagePath": "coins.png", "cells": [
        { "name": "ski_coin_1", "x": 0, "y": 0, "width": 8, "height": 8 },
        { "name": "ski_coin_2", "x": 8, "y": 0, "width": 8, "height": 8 },
        { "name": "ski_coin_7", "x": 16, "y": 0, "width": 8, "height": 8 } ] } ],
    "animePacks": [
      { "name": "sk_eff_coin_1",
        "parts": [ { "name": "root", "type": "null" },
                   { "name": "sk_num_2digit_2", "parent": 0, "type": "instance",
                     "refAnime": "sk_num_coin_1/num_2digit" } ],
        "animations": [ { "name": "coin", "fps": 60, "frameCount": 20 } ] },
      { "name": "sk_num_coin_1",
        "parts": [ { "name": "root", "type": "null" }, { "name": "ski_0009_center", "parent": 0 },
                   { "name": "ski_0009_right", "parent": 0 } ],
        "animations": [ { "name": "num_1digit", "fps": 60, "frameCount": 5 },
                        { "name": "num_2digit", "fps": 60, "frameCount": 5 } ] },
      { "name": "sk_num_coin_2",
        "parts": [ { "name": "root", "type": "null" }, { "name": "ski_0009_center", "parent": 0 },
                   { "name": "ski_0009_right", "parent": 0 } ],
        "animations": [ { "name": "num_1digit", "fps": 60, "frameCount": 10 },
                        { "name": "num_2digit", "fps": 60, "frameCount": 10 } ] } ] })";

TEST_F(PomuEffectTest, APieceTurnsIntoCoinsWithOneOrTwoDigitsAndLeaves)
{
    load("sk_common", SK_COMMON);
    // 7 switches the nested number to num_1digit and shows ski_coin_7 in the centre. 12 needs two
    // parts: its tens digit 1 in the centre and its units digit 2 at the right.
    for (int value : {7, 12}) {
        Pomu* p = onePiece();
        // Taken while the piece is still on the board, because the cell must be found empty after
        // the piece has left it.
        PomuCell* cell = p->getPomuCell();
        engine::RefPtr<Pomu> keep = p;
        sounds->clear();
        int done = 0;
        p->changeCoin(value, [&done] { ++done; });
        EXPECT_EQ(p->getMainPlayer()->getPlayAnimeName(), "sk_eff_coin_1/coin");
        auto* number = dynamic_cast<AnimationPlayer*>(p->getMainPlayer()->getInstancePlayer("sk_num_2digit_2"));
        ASSERT_NE(number, nullptr);
        if (value == 7) {
            EXPECT_EQ(number->getPlayAnimeName(), "sk_num_coin_1/num_1digit");
            EXPECT_EQ(cellOf(number, "ski_0009_center"), "ski_coin_7");
        } else {
            EXPECT_EQ(cellOf(number, "ski_0009_center"), "ski_coin_1");
            EXPECT_EQ(cellOf(number, "ski_0009_right"), "ski_coin_2");
        }
        et::stepFrames(1);
        EXPECT_EQ(count(sounds->effects(), 41), 1);
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 60, "the coin"));
        et::stepFrames(30);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(cell->getPomu(), nullptr);
        EXPECT_EQ(keep->getParent(), nullptr);
    }

    Pomu* p = onePiece();
    const size_t before = board->board()->getChildren().size();
    p->playGetCoin(12);
    const std::vector<AnimationPlayer*> shown = players(board->board());
    ASSERT_EQ(board->board()->getChildren().size(), before + 1);
    // The gain is a child of the board, not of the piece. It is picked out before any frame is
    // stepped, while the child just added is still the last one.
    AnimationPlayer* gain = shown.back();
    EXPECT_EQ(gain->getLocalZOrder(), p->getLocalZOrder() - 1);
    EXPECT_EQ(gain->getPlayAnimeName(), "sk_num_coin_2/num_2digit");
    EXPECT_EQ(cellOf(gain, "ski_0009_center"), "ski_coin_1");
    EXPECT_EQ(cellOf(gain, "ski_0009_right"), "ski_coin_2");
    // Twice the 10 frames of the number's animation in sk_num_coin_2.
    et::stepFrames(20);
    EXPECT_EQ(board->board()->getChildren().size(), before) << "the gain leaves at its end";
}

TEST_F(PomuEffectTest, APropellerPomulingTakesOffAndLandsOnItsCell)
{
    board = std::make_unique<BoardPicture>("\n.\n");
    PomuCell* cell = board->at(0, 0);
    Pomu* p = cell->addPomu(nullptr, nullptr, nullptr, 21, 1);
    // Puts the shown piece at the place of cell (3, 3) while it belongs to (0, 0), so that the
    // landing is a real move and not one that starts at its goal.
    p->getMainPlayer()->setPosition(PomuCellIndex::getPosition(3, 3));
    int done = 0;
    p->playPropellerPomulingMoveAnime([&done] { ++done; }, 4, 20);
    EXPECT_TRUE(p->isCallbackPending());
    et::stepFrames(5);
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::PUSHED);
    ASSERT_TRUE(et::runUntil([&p] { return p->getCurrentAnimeType() == PomuBase::JUMP; }, 60, "the take-off"));
    et::stepFrames(1);
    EXPECT_EQ(count(sounds->effects(), 139), 1);
    ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 30, "the landing"));
    // calcPosition() follows the cell the piece belongs to, so this fails if the piece stays at
    // (3, 3).
    EXPECT_EQ(p->getMainPlayer()->getPosition(), p->calcPosition());
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::WAIT);
    EXPECT_FALSE(p->isCallbackPending());
    et::stepFrames(60);
    EXPECT_EQ(done, 1);
}

TEST_F(PomuEffectTest, ReleasesFromContainersRestTheirPiece)
{
    for (int turned : {0, 1}) {
        // Set before the piece is made. The loop leaves the flag at 1, so the release from agar
        // below runs with the board turned around.
        GameManager::getInstance()->setTurnedAround(turned);
        Pomu* p = onePiece();
        sounds->clear();
        int done = 0;
        p->playReleaseDounut([&done] { ++done; }, 3);
        EXPECT_TRUE(p->isCallbackPending());
        et::stepFrames(1);
        EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::STOP) << "the release waits its frames";
        ASSERT_TRUE(et::runUntil([&p] { return p->getCurrentAnimeType() == PomuBase::DOUNUT_RELEASE; }, 5,
                                 "the release"));
        ASSERT_TRUE(et::runUntil([&done] { return done > 0; }, 60, "the release"));
        EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::STOP);
        // The flag doubles as the expected count: no sound for 0, one for 1.
        EXPECT_EQ(count(sounds->effects(), 21), turned) << "the release sounds only while turned around";
    }

    Pomu* p = onePiece();
    // This release takes no completion, so its end is seen by isCallbackPending() turning false.
    // With 0 frames to wait, the pose changes inside the call.
    p->playReleaseAgar(0);
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::TURN_1);
    EXPECT_TRUE(p->isCallbackPending());
    ASSERT_TRUE(et::runUntil([&p] { return !p->isCallbackPending(); }, 60, "the release from agar"));
    EXPECT_EQ(p->getCurrentAnimeType(), PomuBase::STOP);
}

} // namespace
