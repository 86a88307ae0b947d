/*
 * Runs the puzzle window through a companion skill's life: the gauge charges, the button is
 * tapped, a target or a whole-board tap starts the skill, a scripted animation plays and the board
 * takes taps again. A typical test calls start with a Setup, waits for ready(), brings the points
 * to 98 and dispatches one charge event, writes the animation and then taps the button. Points,
 * score and tap counts are read through the GameManager singleton, and local EventManager
 * listeners record what the board announces. Work that spans frames is awaited with until, while
 * fixed frame counts serve to show that something does not happen.
 */
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Game/Pomu/ScoreCount.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Dialog/Stage/SkillUseDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/PuzzleWindowTest.h"
#include "support/SoundLog.h"

#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace et = engine::testing;
using pomutest::USE_SKILL_PATH;

namespace {

// Looked up again at each call, so no test holds the player data pointer across a new start().
PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

int points() { return me()->getActiveSkillPoint(); }

// The skill use state read throughout is 0 when idle, 1 while a target is awaited, 2 or more once
// the tap has started the skill and 3 while its animation plays.
class MainWndSkillTest : public pomutest::PuzzleWindowTest {
protected:
    // Character 1's skill, delete-random (451) of 2 pieces around the tapped one of its kind.
    void startWithSkill(int skillType = 451)
    {
        // Fields not set here keep the defaults of Setup, so tests needing a probability, a second
        // effect value or other slots fill a Setup of their own.
        Setup setup;
        setup.skillType = skillType;
        setup.effectVal = 2;
        start(setup);
    }
    [[nodiscard]] AnimationPlayer* skillButtons() const { return footer()->playerOfPart("ch_set_skillbutton_active_3"); }
    void fillGauge()
    {
        // One charge is worth 2 points, so the single event takes 98 to the full 100. The last
        // step goes through the event so that the window itself sees the gauge fill and turns the
        // button active.
        me()->setActiveSkillPoint(98);
        chargeEvents(1);
        // ASSERT needs a void function and leaves just this helper when it fails; the calling test
        // carries on to its own checks.
        ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
    }
    [[nodiscard]] std::string shownText() const
    {
        // The cast of a null child is null too, so a missing text and a child of another type take
        // the same fallback instead of crashing.
        auto* text = dynamic_cast<AnimationPlayer*>(wnd->getTextEffectLayer()->getChildByName("text"));
        return text != nullptr ? text->getPlayAnimeName() : "";
    }
    // Deleted pieces of character 1 seen by the window, as the board announces them.
    static void chargeEvents(int count)
    {
        // The events go out back to back with no frame between them, and the points follow later,
        // so callers wait or step frames before reading them.
        for (int i = 0; i < count; ++i)
            EventManager::dispatchChargeSkillEvent(1, engine::Vec2(100.0f, 100.0f));
    }
};

// Follows one skill from an empty gauge to the server request. The gauge part counts pieces at 2
// points each: 2 from the tapped pair, 47 by event, then the fiftieth that fills it.
TEST_F(MainWndSkillTest, FiftyCompanionPiecesFillTheGaugeAndATargetedSkillRunsToItsEndBeforeTheBoardTakesTapsAgain)
{
    startWithSkill();
    ASSERT_TRUE(ready());
    EXPECT_EQ(points(), 2) << "the mission intro's forced charge";
    EXPECT_EQ(wnd->getSkillButtonStatus(), MainWnd::SKILL_BUTTON_WAIT);
    // Clears the intro's 2 points so that the count below starts from zero; otherwise the 49th
    // piece would already reach 100.
    me()->setActiveSkillPoint(0);

    tap(0, 0); // the pair of character 1
    ASSERT_TRUE(until([] { return points() == 4; }, "the two deleted companion pieces charging"));
    ASSERT_TRUE(ready());
    // 47 events add 94 to the 4 points of the pair, which gives 98 for 49 pieces.
    chargeEvents(47);
    ASSERT_TRUE(until([] { return points() == 98; }, "49 pieces charged"));
    // until returns as soon as 98 is reached, so further frames are stepped to catch a late charge
    // or a button that turns active too early.
    et::stepFrames(40);
    EXPECT_EQ(points(), 98);
    EXPECT_EQ(wnd->getSkillButtonStatus(), MainWnd::SKILL_BUTTON_WAIT) << "49 pieces do not fill it";
    chargeEvents(1);
    ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; },
                      "the full gauge's ready button"));
    EXPECT_EQ(points(), 100);
    // Three more pieces would make 106 without the cap; the 60 frames give them time to arrive.
    chargeEvents(3);
    et::stepFrames(60);
    EXPECT_EQ(points(), 100) << "a full gauge takes no more charges";

    // The length matters: the 150 frames stepped after the intro must still fall inside these 240.
    // The animation is written before the button tap that begins the skill.
    writeSkillAnimation(240);
    tapButton(skillButtons(), "button_chara_chara_1");
    ASSERT_EQ(wnd->getSkillUseState(), 1) << "the skill waits for its target";
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_SKILL);
    EXPECT_NE(dynamic_cast<SkillUseDialog*>(wnd->getPuzzlePlayer()->getChildByName("skill_dialog")), nullptr);
    // The piece at column 2 of this row is of another kind than character 1, so the guide darkens
    // it.
    PomuBase* other = pieceAt(2, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getCurrentAnimeType(), PomuBase::UNSELECTABLE) << "only the companion's kind is a target";
    tap(other);
    EXPECT_EQ(wnd->getSkillUseState(), 1) << "a dark piece is no target";
    EXPECT_EQ(points(), 100);

    PomuBase* target = nullptr;
    // Both ids must match, which passes over special pieces, whose gimmick ids start at 10000.
    // There is no break, so the last match in the list is taken.
    for (PomuCell* c : board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->getPomuId() == 1 && c->getPomu()->getGimmickId() == 1)
            target = c->getPomu();
    ASSERT_NE(target, nullptr);
    tap(target);
    // Not an exact 2, since the state may already have moved on to 3 when the tap returns.
    EXPECT_GE(wnd->getSkillUseState(), 2);
    EXPECT_EQ(points(), 0) << "the points are spent at the tap";
    // The server is awaited only after the skill's end: frames stepped while waiting could run its animations out.
    ASSERT_TRUE(until([this] { return wnd->getSkillUseState() == 3; }, "the intro's end"));
    et::stepFrames(150);
    EXPECT_EQ(wnd->getSkillUseState(), 3) << "the animation still plays: the skill has not ended";
    EXPECT_NE(board()->getGameStatus(), PomuMatrix::GAME_STATUS_WAIT) << "no taps before the animation's end";
    ASSERT_TRUE(ready());
    EXPECT_EQ(wnd->getSkillUseState(), 0);
    EXPECT_EQ(wnd->getSkillButtonStatus(), MainWnd::SKILL_BUTTON_WAIT);
    ASSERT_TRUE(until([this] { return requests(USE_SKILL_PATH) == 1; }, "the skill-use request"));
    EXPECT_EQ(lastField(USE_SKILL_PATH, "pomuId"), 1);
}

// The companion list ends at the first empty slot. With {1, 0, 2} character 1 counts and 2 does
// not; with {0, 1} the list is empty at once, so even character 1, who has the skill, neither
// charges nor shows a gauge.
TEST_F(MainWndSkillTest, OnlyTheCompanionsBeforeAnEmptySlotChargeAndGetAButton)
{
    struct Case
    {
        std::vector<int> slots;
        bool companion;
    };
    // Character 1 has the skill; 2, owned, stands after an empty slot.
    const Case cases[] = {{{1, 0, 2}, true}, {{0, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.slots));
        Setup setup;
        setup.skillType = 451;
        setup.companionSlots = c.slots;
        start(setup);
        ASSERT_TRUE(ready());
        // Removes what the intro charged, so that the points read below come from the events of
        // this loop alone.
        me()->setActiveSkillPoint(0);
        // For {1, 0, 2} two events go out, yet 2 points are expected, the worth of one; a charge
        // from character 2 would show as 4.
        for (int id : c.slots)
            if (id != 0)
                EventManager::dispatchChargeSkillEvent(id, engine::Vec2(100.0f, 100.0f));
        // Fixed frames instead of until, because the second case expects nothing to happen and has
        // no condition to wait for.
        et::stepFrames(60);
        EXPECT_EQ(points(), c.companion ? 2 : 0) << "one charge of character 1's piece, none of 2's";
        ss::PartState gauge;
        ASSERT_TRUE(footer()->getPartState(gauge, "ui_puzzle_skillguage_base_1"));
        EXPECT_EQ(gauge.visible, c.companion);
        // Without a companion the gauge cannot fill, and fillGauge would wait for an active button
        // in vain.
        if (!c.companion)
            continue;
        fillGauge();
        EXPECT_EQ(wnd->getSkillButtonSprites().size(), 1u);
    }
}

// Checks the order of the last charge: points and charge sound, ready sound, the button's start
// animation, then its loop.
TEST_F(MainWndSkillTest, TheLastChargeSoundsAfterTheFlightAndPlaysTheReadyButtonThenItsLoop)
{
    startWithSkill();
    ASSERT_TRUE(ready());
    pomutest::SoundLog sounds;
    // fillGauge is not used here because it waits for the active status, and by then the start
    // animation checked below could be over. The test stops at the moment the points reach 100.
    me()->setActiveSkillPoint(98);
    chargeEvents(1);
    ASSERT_TRUE(until([] { return points() == 100; }, "the charge"));
    // Kept as one vector, since the iterators of both searches must belong to the same container.
    const std::vector<int> heard = sounds.effects();
    const auto charge = std::find(heard.begin(), heard.end(), 91);
    ASSERT_NE(charge, heard.end());
    // The search starts at the charge sound, so a 92 heard earlier would not satisfy it.
    EXPECT_NE(std::find(charge, heard.end(), 92), heard.end()) << "the ready sound follows the charge";
    EXPECT_EQ(skillButtons()->getPlayAnimeName(), "ch_set_skillbutton/start_1");
    ASSERT_TRUE(until([this] { return skillButtons()->getPlayAnimeName() == "ch_set_skillbutton/active_1"; },
                      "the ready loop"));
    EXPECT_EQ(wnd->getSkillButtonStatus(), MainWnd::SKILL_BUTTON_ACTIVE);
}

// Cancelling has to undo what the button tap began: the use state returns to 0, the dark pieces
// light up again, no points are spent and no request goes out.
TEST_F(MainWndSkillTest, CancellingTheSkillDialogReturnsTheBoardToTapsAndKeepsThePoints)
{
    startWithSkill();
    ASSERT_TRUE(ready());
    me()->setActiveSkillPoint(98);
    chargeEvents(1);
    ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
    tapButton(skillButtons(), "button_chara_chara_1");
    ASSERT_EQ(wnd->getSkillUseState(), 1);
    auto* dialog = dynamic_cast<SkillUseDialog*>(wnd->getPuzzlePlayer()->getChildByName("skill_dialog"));
    ASSERT_NE(dialog, nullptr);
    // Closes the dialog with the cancel result directly, without a tap on one of its buttons.
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(ready());
    EXPECT_EQ(wnd->getSkillUseState(), 0);
    EXPECT_EQ(points(), 100);
    EXPECT_EQ(requests(USE_SKILL_PATH), 0u);
    EXPECT_EQ(pieceAt(2, 0)->getCurrentAnimeType() == PomuBase::UNSELECTABLE, false) << "the guide stopped";
}

// Two conditions guard the button, a full gauge and a waiting board, and each is broken in turn
// while the use state must stay 0.
TEST_F(MainWndSkillTest, AButtonTapWhileTheBoardIsBusyOrTheGaugeIsNotFullDoesNothing)
{
    startWithSkill();
    ASSERT_TRUE(ready());
    // Only the intro's 2 points are in the gauge at this moment.
    tapButton(skillButtons(), "button_chara_chara_1");
    EXPECT_EQ(wnd->getSkillUseState(), 0) << "the gauge is not full: the button is not active";
    me()->setActiveSkillPoint(98);
    chargeEvents(1);
    ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
    // The status is set by hand and no piece really moves, so the board stays as it is and can be
    // put back to waiting below.
    board()->setGameStatus(PomuMatrix::GAME_STATUS_MOVE);
    wnd->onTappedSkillButton(0);
    EXPECT_EQ(wnd->getSkillUseState(), 0) << "a move runs";
    board()->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
    // The same call that was refused now succeeds, which shows that the board's status alone made
    // the difference.
    wnd->onTappedSkillButton(0);
    EXPECT_EQ(wnd->getSkillUseState(), 1);
}

// The gauge fills and the button turns active even for an unusable skill; the refusal comes at the
// tap, before the board changes status or points are spent.
TEST_F(MainWndSkillTest, AnUnusableSkillShowsItsReasonAndTheDialogInItsUnusableFormWithoutReachingTheBoard)
{
    // A skill of a type the rules do not know is unusable everywhere: the plain "not" message.
    startWithSkill(9999);
    ASSERT_TRUE(ready());
    me()->setActiveSkillPoint(98);
    chargeEvents(1);
    ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
    tapButton(skillButtons(), "button_chara_chara_1");
    EXPECT_EQ(wnd->getSkillUseState(), 0);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_WAIT) << "the board never sees it";
    SkillUseDialog* shown = nullptr;
    // In this form the dialog is a child of the window itself, not of the puzzle player where the
    // usable one is found by name, so it is searched by type.
    for (engine::Node* child : wnd->getChildren())
        if (auto* d = dynamic_cast<SkillUseDialog*>(child))
            shown = d;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isUsable());
    EXPECT_TRUE(wnd->isTapable()) << "the window stays tappable";
    auto* text = dynamic_cast<AnimationPlayer*>(wnd->getTextEffectLayer()->getChildByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPlayAnimeName(), "anm_skill_select_txt/skill_select_txt_not");
    EXPECT_EQ(points(), 100);
}

TEST_F(MainWndSkillTest, AWholeBoardSkillStartsAtAnyLightTapAndACoinSkillShowsTheCoinsItWon)
{
    // Coin skill (501) of 2 pieces of character 1, 10 coins each; the animation shows its coins at frame 8.
    startWithSkill(501);
    ASSERT_TRUE(ready());
    fillGauge();
    writeSkillAnimation(120, {{8, 51}});
    tapButton(skillButtons(), "button_chara_chara_1");
    ASSERT_EQ(wnd->getSkillUseState(), 1);
    EXPECT_EQ(shownText(), "anm_skill_select_txt/skill_select_txt_whole");
    // Takes a light piece that is not of character 1, to show that the kind does not matter for a
    // whole-board skill; with a targeted skill such a piece would be dark.
    PomuBase* any = nullptr;
    for (PomuCell* c : board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->getCurrentAnimeType() != PomuBase::UNSELECTABLE &&
            c->getPomu()->getPomuId() != 1)
            any = c->getPomu();
    ASSERT_NE(any, nullptr);
    tap(any);
    EXPECT_GE(wnd->getSkillUseState(), 2) << "no target to choose: any light piece starts it";
    EXPECT_EQ(wnd->getSkillData().getTarget(), nullptr);

    AnimationPlayer* coins = nullptr;
    ASSERT_TRUE(until(
        [this, &coins] {
            // rfind with position 0 tests for a prefix, so the number is found whatever its digit
            // count. The search runs at each poll because the number appears only once the
            // animation reaches its coin frame.
            for (engine::Node* child : wnd->getChildren())
                if (auto* p = dynamic_cast<AnimationPlayer*>(child);
                    p != nullptr && p->getPlayAnimeName().rfind("sk_num_coin_3/", 0) == 0)
                    coins = p;
            return coins != nullptr;
        },
        "the coin number"));
    // 2 pieces at 10 coins each make 20, and two digits choose the num_2digit animation.
    EXPECT_EQ(wnd->getSkillData().getEffectValue(), 20);
    EXPECT_EQ(coins->getPlayAnimeName(), "sk_num_coin_3/num_2digit");
    EXPECT_EQ(GameManager::getInstance()->getGameData()->getSkillCoin(), 20);
    ASSERT_TRUE(ready());
    EXPECT_EQ(wnd->getSkillUseState(), 0);
}

// Probabilities of 100 and 0 make the roll certain, so both outcomes can be checked without
// depending on chance.
TEST_F(MainWndSkillTest, TheSuccessRollPicksTheMoveSkillOrItsConsolationScoreAndTheFinaleShowsWhich)
{
    // Type 11: 3 more moves on success, else 500 points for character 1; the finale comes at frame 10.
    struct Case {
        int probability;
        const char* finale;
        int moves;
        int score;
    };
    for (const Case c : {Case{100, "sk_0001_finally/success", 3, 0}, Case{0, "sk_0001_finally/faild", 0, 500}}) {
        SCOPED_TRACE(c.finale);
        Setup setup;
        setup.skillType = 11;
        setup.effectVal = 3;
        setup.effectVal2 = 500;
        setup.probability = c.probability;
        start(setup);
        ASSERT_TRUE(ready());
        fillGauge();
        writeSkillAnimation(120, {{10, 61}});
        std::vector<std::pair<int, int>> moves;
        // Declared after the vector its callback writes to, and therefore destroyed before it.
        EventManager listener;
        listener.addAddMovesEventListener([&moves](int added, int type) { moves.emplace_back(added, type); });
        // The score is compared as a difference, so points scored before the skill do not count.
        // On success the difference must be 0, as the consolation is paid on failure only.
        const int scoreBefore = GameManager::getInstance()->getScoreCount()->getPomuScore(1);
        tapButton(skillButtons(), "button_chara_chara_1");
        ASSERT_EQ(wnd->getSkillUseState(), 1);
        EXPECT_EQ(shownText(), "anm_skill_select_txt/skill_select_txt_probablly");
        tap(2, 2);
        // Keeps a copy of the name rather than the player, so the comparison below does not depend
        // on the effect still being there.
        std::string finale;
        ASSERT_TRUE(until(
            [this, &finale] {
                for (engine::Node* child : wnd->getChildren())
                    if (auto* p = dynamic_cast<AnimationPlayer*>(child);
                        p != nullptr && p->getPlayAnimeName().rfind("sk_0001_finally/", 0) == 0)
                        finale = p->getPlayAnimeName();
                return !finale.empty();
            },
            "the finale"));
        EXPECT_EQ(finale, c.finale);
        ASSERT_TRUE(ready());
        EXPECT_EQ(GameManager::getInstance()->getScoreCount()->getPomuScore(1) - scoreBefore, c.score);
        // Looks for 3 moves announced with type 4 among all recorded events, so other
        // announcements do not disturb the check. In the failing case the pair must be absent.
        const bool movesAdded = std::find(moves.begin(), moves.end(), std::make_pair(3, 4)) != moves.end();
        EXPECT_EQ(movesAdded, c.moves == 3);
    }
}

TEST_F(MainWndSkillTest, AChainSkillsListEffectMarksItsCellsFromBeginToEndAndCommand42ClearsThem)
{
    // Change-chain (202) of 3 pieces from the tapped one; the list effect at frame 8, 2 frames a cell; cleared at 60.
    startWithSkill(202);
    ASSERT_TRUE(ready());
    fillGauge();
    // At 2 frames a cell, three cells are marked about 6 frames after frame 8, well before frame
    // 60 clears them, which leaves time to inspect the marks.
    writeSkillAnimation(120, {{8, 41, 2}, {60, 42, 0}});
    tapButton(skillButtons(), "button_chara_chara_1");
    ASSERT_EQ(wnd->getSkillUseState(), 1);
    PomuBase* target = nullptr;
    for (PomuCell* c : board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->getCurrentAnimeType() != PomuBase::UNSELECTABLE)
            target = c->getPomu();
    ASSERT_NE(target, nullptr);
    tap(target);
    // Reads the layer afresh at each call, so the same lambda serves to wait for the marks, to
    // copy them and to see them gone.
    auto marks = [this] {
        std::vector<std::string> names;
        for (engine::Node* child : wnd->getEffectLayer()->getChildren())
            if (auto* p = dynamic_cast<AnimationPlayer*>(child);
                p != nullptr && p->getPlayAnimeName().rfind("sk_0001_eff_", 0) == 0)
                names.push_back(p->getPlayAnimeName());
        return names;
    };
    size_t cells = 0;
    ASSERT_TRUE(until(
        [this, &cells, &marks] {
            cells = wnd->getSkillData().getEffectTargetList().size();
            // Each cell gets two marks, so 3 cells mean 6. The lower bound of 2 keeps the wait
            // from ending at once on an empty list, where 0 equals 0, and makes the first and last
            // cells different ones.
            return cells >= 2 && marks().size() == 2 * cells;
        },
        "every cell marked"));
    const std::vector<std::string> shown = marks();
    auto has = [&shown](const std::string& prefix) {
        return std::any_of(shown.begin(), shown.end(), [&prefix](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("sk_0001_eff_4/begin_")) << "the first cell";
    EXPECT_TRUE(has("sk_0001_eff_4/end_")) << "the last cell";
    EXPECT_TRUE(has("sk_0001_eff_3/end"));
    // Each cell's pair of marks stands on the cell's piece.
    engine::Node* layer = wnd->getEffectLayer();
    for (PomuCell* c : wnd->getSkillData().getEffectTargetList()) {
        // Pieces and marks hang under different parents, so the piece's origin goes through world
        // space into the layer's space before the positions are compared.
        const engine::Vec2 at = layer->convertToNodeSpace(
            c->getInner()->getMainPlayer()->convertToWorldSpace(engine::Vec2::ZERO));
        // Counts just the marks within 0.01 of this piece; exactly 2 rules out marks of several
        // cells piled on one spot, which the total alone would not show.
        int there = 0;
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<AnimationPlayer*>(child);
                p != nullptr && p->getPlayAnimeName().rfind("sk_0001_eff_", 0) == 0 &&
                p->getPosition().distance(at) < 0.01f)
                ++there;
        EXPECT_EQ(there, 2) << c->getIndex().x << "," << c->getIndex().y;
    }
    ASSERT_TRUE(until([&marks] { return marks().empty(); }, "command 42"));
    ASSERT_TRUE(ready());
}

TEST_F(MainWndSkillTest, TheFestivalBonusAtAWinAddsItsPercentOfThePlaysScoreThenGoesOnASecondLater)
{
    start(Setup{});
    ASSERT_TRUE(ready());
    rapidjson::Document reply;
    reply.Parse(R"({"scoreBonusPoint": 2160})"); // the fourth step: 10 percent
    EventInfo::getInstance()->updateFestScoreBalloonBonus(reply);
    GameData* data = GameManager::getInstance()->getGameData();
    // Adding the difference brings the score to exactly 15000, of which 10 percent is 1500. The
    // listener is registered afterwards, so this addition is not taken for the bonus.
    data->addScore(15000 - data->getScore());
    std::vector<std::pair<int, int>> added;
    EventManager listener;
    listener.addAddScoreEventListener([&added](int score, int type) { added.emplace_back(score, type); });
    bool done = false;
    wnd->playFestScoreUpEffect([&done] { done = true; });
    ASSERT_TRUE(until([&added] { return !added.empty(); }, "the bonus score"));
    EXPECT_EQ(added.front(), std::make_pair(1500, 0));
    EXPECT_FALSE(done);
    // Too few frames for the second to pass, so the completion must still be outstanding.
    et::stepFrames(20);
    EXPECT_FALSE(done) << "a second after the bonus";
    ASSERT_TRUE(until([&done] { return done; }, "the completion"));

    // EventInfo is a singleton: the bonus stays until it is cleared, here for the second half and
    // for whatever runs later.
    EventInfo::getInstance()->clearFestScoreBalloonBonus();
    added.clear();
    done = false;
    wnd->playFestScoreUpEffect([&done] { done = true; });
    // No frame is stepped after the call, so the completion must have been called from within it.
    EXPECT_TRUE(done) << "without a bonus at once";
    EXPECT_TRUE(added.empty());
}

// A finger on the piece's button, through the touch dispatcher.
void touch(PomuBase* piece)
{
    ASSERT_NE(piece, nullptr);
    // The tap can make the board delete the piece, so a reference is held until tapNode has
    // returned.
    engine::RefPtr<PomuBase> keep(piece);
    et::tapNode(piece->getButtonSprite());
}

bool anyCompletionPending(const PomuMatrix* board)
{
    bool pending = false;
    // Visits each piece without stopping early; once one is pending the result stays true.
    board->every([&pending](PomuBase* o) { pending = pending || o->isCallbackPending(); });
    return pending;
}

// Covers the gap between the end of the skill animation and the end of the pieces' own reactions.
// A tap in that gap must cost no move, and once the board waits again no completion may be left
// over that could disturb the next move.
TEST_F(MainWndSkillTest, APieceStillPlayingItsSkillTakesNoTapAndATapOnceTheBoardWaitsEndsItsMove)
{
    // The skill animation ends 4 frames after its apply step, while the skill's pieces still play; the finger
    // is on the pair of character 1 at the top left, a piece the skill plays on.
    struct Case
    {
        int type;
        // The tapped target, none for a whole-board skill; the piece the finger comes back to.
        int targetX;
        int fingerX;
    };
    const Case cases[] = {{3, 0, 0}, {2, 0, 1}, {501, -1, 0}};
    // Each case is tried right at the animation's end and 10 frames later, so the refused tap
    // falls at two points of the reaction.
    for (const Case& c : cases)
        for (int framesAfterEnd : {0, 10}) {
            SCOPED_TRACE("type " + std::to_string(c.type) + ", finger " + std::to_string(framesAfterEnd) +
                         " frames after the animation's end");
            Setup setup;
            setup.skillType = c.type;
            setup.effectVal = 5;
            start(setup);
            ASSERT_TRUE(ready());
            fillGauge();
            writeSkillAnimation(10);
            bool ended = false;
            EventManager steps;
            // Latches the end step, so the wait below sees it even if other steps are announced
            // afterwards.
            steps.addPlaySkillEffectEventListener(
                [&ended](int type, int, int) { ended = ended || type == PomuMatrix::SKILL_STEP_END; });
            tapButton(skillButtons(), "button_chara_chara_1");
            ASSERT_EQ(wnd->getSkillUseState(), 1);
            touch(c.targetX >= 0 ? pieceAt(c.targetX, 0) : pieceAt(2, 2));
            ASSERT_GE(wnd->getSkillUseState(), 2);
            ASSERT_TRUE(until([&ended] { return ended; }, "the skill animation's end"));

            // The reference keeps the piece alive after the board deletes it, since its parent is
            // still read at the end. The cast to Pomu gives access to isActiveSkillPlaying.
            engine::RefPtr<Pomu> finger(dynamic_cast<Pomu*>(pieceAt(c.fingerX, 0)));
            ASSERT_NE(finger, nullptr);
            GameData* data = GameManager::getInstance()->getGameData();
            const int used = data->getUseTapCount();
            et::stepFrames(framesAfterEnd);
            // Must hold before the tap: if the reaction were already over, a refused tap would say
            // nothing about this gap.
            ASSERT_TRUE(finger->isActiveSkillPlaying()) << "the piece still plays the skill's reaction";
            touch(finger.get());
            EXPECT_EQ(data->getUseTapCount(), used) << "no move while the skill's pieces play";
            EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_SKILL);

            int waitingWithCompletions = 0;
            ASSERT_TRUE(until(
                [this, &waitingWithCompletions] {
                    if (board()->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT)
                        return false;
                    // Counted at each poll that finds the board waiting, not just at the last one,
                    // so even one frame of waiting with a pending completion is noticed.
                    waitingWithCompletions += anyCompletionPending(board()) ? 1 : 0;
                    return !board()->isDeletePending();
                },
                "the skill's end"));
            EXPECT_EQ(waitingWithCompletions, 0) << "the board took taps while a completion was pending";
            EXPECT_EQ(wnd->getSkillUseState(), 0);

            // The skill must have left this very piece in its cell, or the tap below would land on
            // something other than what was refused before.
            ASSERT_EQ(pieceAt(c.fingerX, 0), finger.get());
            touch(finger.get());
            EXPECT_EQ(data->getUseTapCount(), used + 1) << "the tap once the board waits is a move";
            ASSERT_TRUE(ready()) << "the move ends";
            EXPECT_FALSE(anyCompletionPending(board()));
            EXPECT_EQ(finger->getParent(), nullptr) << "the tapped pair was deleted";
            EXPECT_NE(pieceAt(c.fingerX, 0), finger.get());
        }
}

TEST_F(MainWndSkillTest, AnEffectAtTheTargetPlaysWhereTheTargetStandsAndNotOnceTheSkillHasTakenItOffTheBoard)
{
    // The skill animation asks for an effect at its target before the apply step and again on its last frame.
    // Failing, 211 turns the target into a coin that is collected; 301 sends it off the board; succeeding,
    // 211 turns it into a special piece that stays in its cell.
    struct Case
    {
        int type;
        int probability;
        bool standsAtTheEnd;
    };
    const Case cases[] = {{211, 0, false}, {301, 100, false}, {211, 100, true}};
    constexpr int FRAMES = 240;
    constexpr int EARLY = 4;
    const std::string effect = "sk_0001_effect/target";
    const std::string record = "animeName:" + effect + "\npos:target";
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", probability " + std::to_string(c.probability));
        Setup setup;
        setup.skillType = c.type;
        setup.probability = c.probability;
        setup.effectVal = 2;
        start(setup);
        ASSERT_TRUE(ready());
        fillGauge();
        // The same record is placed at frame 4, before the skill is applied, and at frame 239, the
        // last one, so one run shows the target both before and after its change.
        writeSkillAnimation(FRAMES, {{EARLY, 0, 0, record}, {FRAMES - 1, 0, 0, record}});
        tapButton(skillButtons(), "button_chara_chara_1");
        ASSERT_EQ(wnd->getSkillUseState(), 1);
        PomuCell* cell = nullptr;
        // Pieces that are not dark are valid targets; the last one in the list is used. The cell
        // is kept rather than the piece, because the skill may replace the piece in it.
        for (PomuCell* candidate : board()->getCellList())
            if (candidate->getPomu() != nullptr &&
                candidate->getPomu()->getCurrentAnimeType() != PomuBase::UNSELECTABLE)
                cell = candidate;
        ASSERT_NE(cell, nullptr);
        engine::Node* layer = wnd->getEffectLayer();
        // Where a piece of the cell shows, in the effect layer.
        auto standing = [layer, cell] {
            return layer->convertToNodeSpace(
                cell->getPomu()->getMainPlayer()->convertToWorldSpace(engine::Vec2::ZERO));
        };
        // Taken before the tap, as the place where the early effect has to appear.
        const engine::Vec2 target = standing();
        // Doubles as the signal for the wait below, which goes on until the end step replaces -1
        // with the board's skill status at that moment.
        int endStatus = -1;
        EventManager steps;
        steps.addPlaySkillEffectEventListener([this, &endStatus](int type, int, int) {
            if (type == PomuMatrix::SKILL_STEP_END)
                endStatus = board()->getSkillStatus();
        });
        touch(cell->getPomu());
        ASSERT_GE(wnd->getSkillUseState(), 2);

        // Each effect player held once seen, with where it was put.
        std::vector<engine::RefPtr<engine::Node>> seen;
        std::vector<engine::Vec2> placed;
        ASSERT_TRUE(until(
            [&] {
                // New effects are collected before the end is tested, so one placed on the last
                // frame is still picked up by the final poll.
                for (engine::Node* child : layer->getChildren()) {
                    if (child->getName() != effect ||
                        std::find(seen.begin(), seen.end(), child) != seen.end())
                        continue;
                    seen.emplace_back(child);
                    placed.push_back(child->getPosition());
                }
                return endStatus != -1;
            },
            "the skill animation's end"));
        if (!c.standsAtTheEnd) {
            EXPECT_EQ(endStatus, PomuMatrix::SKILL_STATUS_FINISHED)
                << "the target left before the last frame";
        }
        // Two effects if the target still stands at the last frame, one if it has left: the second
        // request must then place nothing, not even at the old spot.
        ASSERT_EQ(seen.size(), c.standsAtTheEnd ? 2u : 1u);
        EXPECT_NEAR(placed[0].x, target.x, 0.01f) << "the early effect at the target";
        EXPECT_NEAR(placed[0].y, target.y, 0.01f);
        if (c.standsAtTheEnd) {
            EXPECT_GE(cell->getPomu()->getGimmickId(), 10000) << "a special piece";
            EXPECT_NEAR(placed[1].x, standing().x, 0.01f)
                << "the last one at the target, changed in its cell";
            EXPECT_NEAR(placed[1].y, standing().y, 0.01f);
        }
        ASSERT_TRUE(ready());
        EXPECT_EQ(wnd->getSkillUseState(), 0);
    }
}

// digitCount is called without a window. Zero and negative values count as one digit, so the
// result is at least 1; from there it grows with each power of ten, 9 giving 1 and 10 giving 2.
TEST(MainWndSkillDigitsTest, ACoinValueOfZeroHasOneDigit)
{
    struct Case {
        int value;
        int digits;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{1234, 4}, Case{99999, 5}})
        EXPECT_EQ(MainWnd::digitCount(c.value), c.digits) << c.value;
}

} // namespace
