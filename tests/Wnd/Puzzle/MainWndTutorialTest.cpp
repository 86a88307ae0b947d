#include "Wnd/Puzzle/MainWnd.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/MapInfo.h"
#include "Data/TutorialInfo.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuCellIndex.h"
#include "Game/Pomu/PomuGroup.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/CommodityMast.h"
#include "Master/TutorialMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/DialogAnswer.h"
#include "support/PartTouch.h"
#include "support/PuzzleWindowTest.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace et = engine::testing;
using pomutest::TUTORIAL_LOG_PATH;

namespace {

// Stage 1's start tutorial: step 5001 lets only the pair at (0, 0) and (1, 0) be tapped; step 5002 lays the
// board anew with a pair of character 3 (lotted index 2) at (2, 2) and (3, 2) (focus group 1) and lets only those be tapped;
// group 7 of step 5002 has no cell on the board.
const char* const TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 5001, "type": 1, "trigger": 2, "stage": 1, "nextId": 5002},
  {"tutorialId": 5002, "type": 2, "trigger": 0, "stage": 0, "nextId": 0}],
 "MastTutorialStageSet": [
  {"tutorialId": 5001, "gimmickId": 1, "pomuIndex": 1, "leftIndex": 0, "rightIndex": 0, "type": 1},
  {"tutorialId": 5001, "gimmickId": 1, "pomuIndex": 1, "leftIndex": 1, "rightIndex": 0, "type": 1},
  {"tutorialId": 5002, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 2, "rightIndex": 2, "type": 1},
  {"tutorialId": 5002, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 3, "rightIndex": 2, "type": 1},
  {"tutorialId": 5002, "gimmickId": 1, "pomuIndex": 3, "leftIndex": 30, "rightIndex": 30, "type": 7}], )";

// The dinner tutorial: one talk, due at the end of a dinner play once the dinner map is open.
const char* const DINNER_TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 811, "type": 201, "trigger": 99, "stage": 0, "nextId": 0}],
 "MastTutorialText": [{"tutorialId": 811, "seq": 0, "text": "dinner", "pomugamiType": 1, "type": 0}], )";

// The handbell's button tutorial at the start of stage 1 (a chain that introduces the in-play items).
const char* const ITEM_TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 150201, "type": 3001, "trigger": 2, "stage": 1, "nextId": 0}], )";

// The skill button's tutorial at the start of stage 1, then a board step laid for itself (a pair of character
// 3 at (2, 2) and (3, 2)).
const char* const SKILL_TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 5101, "type": 3004, "trigger": 2, "stage": 1, "nextId": 5102},
  {"tutorialId": 5102, "type": 2, "trigger": 0, "stage": 0, "nextId": 0}],
 "MastTutorialStageSet": [
  {"tutorialId": 5102, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 2, "rightIndex": 2, "type": 1},
  {"tutorialId": 5102, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 3, "rightIndex": 2, "type": 1}], )";

// The skill button's tutorial as the whole start tutorial of stage 1.
const char* const SKILL_ONLY_TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 5111, "type": 3004, "trigger": 2, "stage": 1, "nextId": 0}], )";

// A corner of the screen no piece of the board covers, where a pressed button is moved for its touch.
const engine::Vec2 BUTTON_CORNER(700.0f, 30.0f);

// A press step at the start of stage 1: the player holds a finger on the pair at (0, 0) and (1, 0).
const char* const PRESS_TUTORIAL = R"("MastTutorial": [
  {"tutorialId": 5201, "type": 11, "trigger": 2, "stage": 1, "nextId": 0}],
 "MastTutorialStageSet": [
  {"tutorialId": 5201, "gimmickId": 1, "pomuIndex": 1, "leftIndex": 0, "rightIndex": 0, "type": 1},
  {"tutorialId": 5201, "gimmickId": 1, "pomuIndex": 1, "leftIndex": 1, "rightIndex": 0, "type": 1}], )";

// A tap step at the start of stage 1 on the piece at (0, 0), then a step that guides to the piece it took.
// The tutorial's board holds character 2 (lotted index 1) at (0, 0) and at `others`.
std::string tappedPieceTutorial(const std::vector<std::pair<int, int>>& others)
{
    auto row = [](int x, int y, int group) {
        return R"({"tutorialId": 5301, "gimmickId": 1, "pomuIndex": 1, "leftIndex": )" + std::to_string(x) +
               R"(, "rightIndex": )" + std::to_string(y) + R"(, "type": )" + std::to_string(group) + "}";
    };
    std::string rows = row(0, 0, 1);
    for (const auto& [x, y] : others)
        rows += ", " + row(x, y, 0);
    return R"("MastTutorial": [
  {"tutorialId": 5301, "type": 1, "trigger": 2, "stage": 1, "nextId": 5302},
  {"tutorialId": 5302, "type": 3, "trigger": 0, "stage": 0, "nextId": 0}],
 "MastTutorialStageSet": [)" +
           rows + "], ";
}

// Start tutorials of stage 1 whose moves delete pieces of its mission (character 1, lotted index 0): the three
// in-play items' button tutorials, and board steps that lay pairs of it where they guide the tap.
std::string itemTutorial(int id, int type)
{
    return R"("MastTutorial": [{"tutorialId": )" + std::to_string(id) + R"(, "type": )" + std::to_string(type) +
           R"(, "trigger": 2, "stage": 1, "nextId": 0}], )";
}

// Steps of the given types, each guiding to a group of the mission's character: `first` of them from (0, 0)
// rightwards for the first step, (2, 2) and (3, 2) for the second. A chain with a type-1 step plays on a board of
// its own.
std::string missionPairTutorial(const std::vector<int>& types, int first = 2)
{
    std::string steps, rows;
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string id = std::to_string(5701 + types.size() * 10 + i);
        const std::string next = i + 1 < types.size() ? std::to_string(5701 + types.size() * 10 + i + 1) : "0";
        steps += std::string(i == 0 ? "" : ", ") + R"({"tutorialId": )" + id + R"(, "type": )" +
                 std::to_string(types[i]) + R"(, "trigger": )" + (i == 0 ? "2" : "0") + R"(, "stage": )" +
                 (i == 0 ? "1" : "0") + R"(, "nextId": )" + next + "}";
        const int y = static_cast<int>(i) * 2;
        for (int x = y; x < y + (i == 0 ? first : 2); ++x)
            rows += std::string(rows.empty() ? "" : ", ") + R"({"tutorialId": )" + id +
                    R"(, "gimmickId": 1, "pomuIndex": 0, "leftIndex": )" + std::to_string(x) +
                    R"(, "rightIndex": )" + std::to_string(y) + R"(, "type": 1})";
    }
    return R"("MastTutorial": [)" + steps + R"(], "MastTutorialStageSet": [)" + rows + "], ";
}

constexpr const char* DINNER_RESULT_PATH = "/dinner/dinnerStagePlayResult";

// The first node of a kind under the running scene that is not closing.
template <typename T> T* findOpen()
{
    return pomutest::openDialogIn<T>(engine::Director::getInstance()->getRunningScene());
}

class MainWndTutorialTest : public pomutest::PuzzleWindowTest {
protected:
    // A companion whose skill the tutorial steps of the master text guide.
    static Setup skillTutorial(const std::string& master)
    {
        Setup setup;
        setup.skillType = 451;
        setup.effectVal = 2;
        setup.extraMaster = master;
        return setup;
    }
    void TearDown() override
    {
        TutorialManager::getInstance()->setIsDinnerTutorialPlay(false);
        pomutest::PuzzleWindowTest::TearDown();
    }
    void startWithTutorial()
    {
        Setup setup;
        setup.extraMaster = TUTORIAL;
        start(setup);
    }
    // A play whose first move clears the stage, that move taken, ending on the dinner map once that is open to
    // me (the dinner stage rows are not in this master: the map is set once the move is taken).
    void clearOnTheDinnerMap(const std::string& master)
    {
        Setup setup;
        setup.missionCount = 2;
        setup.extraMaster = master;
        start(setup);
        ASSERT_TRUE(ready());
        tap(0, 0); // the mission's pair
        GameManager* gm = GameManager::getInstance();
        gm->getGameData()->setLastMapType(MapInfo::DINNER);
        gm->getMyPlayerData()->setPlayerStageData({200, 1000, 3, 0});
        gm->getMyPlayerData()->updateStageId();
        ASSERT_TRUE(MainWnd::checkDinnerTutorial());
    }
    [[nodiscard]] static int currentStep()
    {
        const TutorialMast* step = TutorialManager::getInstance()->getCurrentTutorial();
        return step != nullptr ? step->tutorialId : 0;
    }
    // A finger on the piece's button: down, `hold` frames (each run by `frame`), up.
    void touchPieceHeld(PomuBase* piece, int hold, const std::function<void()>& frame = nullptr) const
    {
        engine::RefPtr<PomuBase> keep(piece);
        AnimationPartSprite* button = piece->getButtonSprite();
        const engine::Vec2 at =
            button != nullptr ? pomutest::buttonHitPoint(button) : et::worldCenterOf(piece);
        et::touchBegin(at);
        for (int i = 0; i < hold; ++i)
            frame ? frame() : et::stepFrames(1);
        et::touchEnd(at);
    }
    // A finger on the first skill button, moved to a corner of its own (placeholder parts share their
    // player's origin): down, `hold` frames (each run by `frame`), up.
    void pressSkillButton(int hold, const std::function<void()>& frame = nullptr) const
    {
        AnimationPlayer* buttons = footer()->playerOfPart("ch_set_skillbutton_active_3");
        ASSERT_NE(buttons, nullptr);
        const std::string part = "button_chara_chara_1";
        AnimationPartSprite* sprite = buttons->spriteOfPart(part);
        ASSERT_NE(sprite, nullptr);
        auto moveToCorner = [buttons, sprite, &part] {
            buttons->movePartClear(part);
            const engine::Vec2 here = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
            buttons->movePart(part, BUTTON_CORNER.x - here.x, BUTTON_CORNER.y - here.y);
        };
        moveToCorner();
        et::touchBegin(BUTTON_CORNER);
        for (int i = 0; i < hold; ++i) {
            frame ? frame() : et::stepFrames(1);
            moveToCorner(); // the button's look may change under the finger
        }
        et::touchEnd(BUTTON_CORNER);
        buttons->movePartClear(part);
    }
    // A piece the skill waiting for its target leaves light.
    [[nodiscard]] PomuBase* lightPiece() const
    {
        for (PomuCell* c : board()->getCellList()) {
            PomuBase* piece = c->getPomu();
            if (piece != nullptr && piece->getCurrentAnimeType() != PomuBase::UNSELECTABLE)
                return piece;
        }
        return nullptr;
    }
    // The board takes a quick tap on a group, once its pieces have settled: the group's move begins and ends.
    // The piece tapped stands still (no idle look under the finger).
    void expectBoardTakesATap() const
    {
        auto waiting = [this] {
            return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT && !board()->isDeletePending();
        };
        ASSERT_TRUE(et::runUntil([this, &waiting] { return waiting() && !completionPending(); }, 600,
                                 "the board taking taps"));
        PomuBase* pick = nullptr;
        for (const auto& group : board()->getGroupList())
            for (PomuCell* cell : group->getCells())
                if (cell->getInner() != nullptr && cell->getInner()->getCurrentAnimeType() == PomuBase::STOP)
                    pick = cell->getInner();
        ASSERT_NE(pick, nullptr);
        et::CustomEventCapture taps({EventName::EVENT_MATRIX_TAP_BEGIN});
        touchPieceHeld(pick, 2);
        EXPECT_EQ(taps.count(EventName::EVENT_MATRIX_TAP_BEGIN), 1) << "the board took the tap";
        EXPECT_TRUE(et::runUntil(waiting, 600, "the move's end"));
    }
    // Frames until the skill step has begun: its board status is set.
    [[nodiscard]] static bool skillStepBegun(int step, PomuMatrix* matrix)
    {
        return et::runUntil(
            [step, matrix] {
                return currentStep() == step && matrix->getGameStatus() == PomuMatrix::GAME_STATUS_TUTORIAL;
            },
            600, "the skill step");
    }
    [[nodiscard]] float worldX(int x, int y) const
    {
        return board()->convertToWorldSpace(PomuCellIndex::getPosition(x, y)).x;
    }
};

TEST_F(MainWndTutorialTest, TheStartTutorialPlaysItsStepsInOrderWithTapsForcedOntoTheGuidedGroupAndLogsOnce)
{
    startWithTutorial();
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL)) << "the first step restricts the board";
    EXPECT_EQ(currentStep(), 5001);
    EXPECT_TRUE(wnd->isPlayingFocus()) << "the spotlight on the guided pair";
    EXPECT_EQ(pieceAt(2, 0)->getCurrentAnimeType(), PomuBase::UNSELECTABLE) << "outside the group is dark";

    engine::RefPtr<PomuBase> outside(pieceAt(2, 1));
    tap(outside.get());
    et::stepFrames(30);
    EXPECT_EQ(pieceAt(2, 1), outside.get()) << "a tap outside the guided group does nothing";
    EXPECT_EQ(currentStep(), 5001);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_TUTORIAL);

    engine::RefPtr<PomuBase> guided(pieceAt(0, 0));
    tap(guided.get());
    EXPECT_FALSE(wnd->isPlayingFocus()) << "the spotlight goes with the guided tap";
    ASSERT_TRUE(until([] { return currentStep() == 5002; }, "the second step"));
    EXPECT_NE(pieceAt(0, 0), guided.get()) << "the guided pair was deleted";
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL));
    ASSERT_TRUE(until([this] { return pieceAt(2, 2) != nullptr && pieceAt(2, 2)->getPomuId() == 3; },
                      "the step's own board"));
    EXPECT_EQ(pieceAt(3, 2)->getPomuId(), 3);
    EXPECT_TRUE(wnd->isPlayingFocus());

    engine::RefPtr<PomuBase> second(pieceAt(2, 2));
    tap(pieceAt(0, 0));
    et::stepFrames(30);
    EXPECT_EQ(currentStep(), 5002) << "the first step's cells are no longer guided";
    tap(second.get());
    ASSERT_TRUE(until([] { return !TutorialManager::getInstance()->isPlaying(); }, "the tutorial's end"));
    ASSERT_TRUE(ready()) << "the play starts after the tutorial";
    EXPECT_TRUE(wnd->isTapable());
    // The log goes out without waiting: it reaches the server a round trip later.
    ASSERT_TRUE(until([this] { return requests(TUTORIAL_LOG_PATH) > 0; }, "the tutorial log"));
    et::stepFrames(30);
    EXPECT_EQ(requests(TUTORIAL_LOG_PATH), 1u) << "the tutorial log once";
    EXPECT_EQ(lastField(TUTORIAL_LOG_PATH, "tutorialId"), 5001);
    EXPECT_EQ(lastField(TUTORIAL_LOG_PATH, "recordType"), 1);
}

TEST_F(MainWndTutorialTest, APressStepEndsItsSpotlightWhenTheGroupLightsUpAndMovesOnAfterTheHold)
{
    Setup setup;
    setup.extraMaster = PRESS_TUTORIAL;
    start(setup);
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL));
    EXPECT_EQ(currentStep(), 5201);
    EXPECT_TRUE(wnd->isPlayingFocus());
    engine::RefPtr<PomuBase> held(pieceAt(0, 0));
    held->onButtonSelected(); // the finger stays down
    ASSERT_TRUE(until([this] { return !wnd->isPlayingFocus(); }, "the group lighting up"));
    EXPECT_TRUE(TutorialManager::getInstance()->isPlaying()) << "the step waits for the hold";
    ASSERT_TRUE(until([] { return !TutorialManager::getInstance()->isPlaying(); }, "the step's end"));
    EXPECT_EQ(pieceAt(0, 0), held.get()) << "a press deletes nothing";
    ASSERT_TRUE(ready());
}

TEST_F(MainWndTutorialTest, TheSpotlightCentresOnItsGroupWidensByTheOffsetsAboveAndAGroupWithoutCellsHasNone)
{
    startWithTutorial();
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL));
    engine::Vec2 centre;
    ASSERT_TRUE(wnd->getMatrixFocusPosition(5001, 1, centre));
    const float half = std::fabs(worldX(1, 0) - worldX(0, 0)) / 2;
    ASSERT_GT(half, 0.0f);
    const engine::Vec2 scale = wnd->getMatrixFocusScale(5001, centre, 1);
    EXPECT_NEAR(scale.x, 1.0f + half / 128.0f, 1e-4f);

    engine::Vec2 none(12.0f, 34.0f);
    EXPECT_FALSE(wnd->getMatrixFocusPosition(5002, 7, none)) << "no cell: no centre, no division by zero";
    EXPECT_EQ(none, engine::Vec2(12.0f, 34.0f));
    engine::Size size(5.0f, 5.0f);
    engine::Vec2 at(12.0f, 34.0f);
    wnd->setUpMatrixGuide(5001, at, size, 7);
    EXPECT_EQ(size.width, 0.0f) << "no hole in the shade";
    EXPECT_EQ(at, engine::Vec2(12.0f, 34.0f));
}

TEST_F(MainWndTutorialTest, AStepOnTheTappedPieceGuidesToThatPieceOnlyWhileItIsOnTheBoard)
{
    // The first step's tap changes its piece in place or deletes it, and new pieces fall into the board. The
    // next step guides to that same piece and takes only its tap; once the piece is gone it guides to none,
    // whatever new piece was made where it was in memory.
    for (const bool inPlace : {true, false}) { // deleted last: its tutorial is left waiting
        SCOPED_TRACE(inPlace ? "changed in place" : "deleted");
        Setup setup;
        // Seven of a kind make a special piece in place of the tapped one; a pair is deleted.
        setup.extraMaster = inPlace ? tappedPieceTutorial({{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}})
                                    : tappedPieceTutorial({{1, 0}});
        start(setup);
        ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL));
        ASSERT_EQ(currentStep(), 5301);
        engine::RefPtr<PomuBase> tapped(pieceAt(0, 0));
        ASSERT_TRUE(until([&tapped] { return !tapped->isCallbackPending(); }, "the piece landed"));
        tap(tapped.get());
        if (!inPlace)
            tapped.reset(); // nothing here keeps the deleted piece
        ASSERT_TRUE(until([] { return currentStep() == 5302; }, "the step on the tapped piece"));
        ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL));
        if (inPlace) {
            EXPECT_EQ(pieceAt(0, 0), tapped.get());
            EXPECT_TRUE(tapped->isSuperPomu());
            EXPECT_EQ(board()->getTutorialTappedPomu(), tapped.get());
        }
        EXPECT_EQ(wnd->isPlayingFocus(), inPlace) << "the spotlight on the piece while it is on the board";

        et::CustomEventCapture taps({EventName::EVENT_MATRIX_TAP_BEGIN});
        for (PomuCell* c : board()->getCellList()) {
            engine::RefPtr<PomuBase> piece(c->getInner());
            if (piece == nullptr || piece == tapped)
                continue;
            EXPECT_EQ(piece->getCurrentAnimeType(), PomuBase::UNSELECTABLE) << "not guided to";
            tap(piece.get());
        }
        et::stepFrames(30);
        EXPECT_EQ(taps.count(EventName::EVENT_MATRIX_TAP_BEGIN), 0) << "every other piece is refused";
        EXPECT_EQ(currentStep(), 5302);
        if (!inPlace)
            continue;
        EXPECT_NE(tapped->getCurrentAnimeType(), PomuBase::UNSELECTABLE);
        tap(tapped.get());
        EXPECT_EQ(taps.count(EventName::EVENT_MATRIX_TAP_BEGIN), 1);
        EXPECT_EQ(board()->getTutorialTappedPomu(), nullptr) << "forgotten with the tap";
        ASSERT_TRUE(until([] { return !TutorialManager::getInstance()->isPlaying(); }, "the tutorial's end"));
        ASSERT_TRUE(ready());
    }
}

TEST_F(MainWndTutorialTest, TheSkillButtonTutorialReadiesTheGaugeFromAnyPoints)
{
    Setup setup;
    setup.skillType = 451;
    start(setup);
    ASSERT_TRUE(ready());
    GameManager::getInstance()->getMyPlayerData()->setActiveSkillPoint(40);
    wnd->setUpButtonTutorial(3004);
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getActiveSkillPoint(), 100);
    ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
    EXPECT_EQ(wnd->getTutorialFocusPart(3004), wnd->getSkillButtonSprites().front());
}

TEST_F(MainWndTutorialTest, TheSkillButtonStepReadiesTheSkillAndTheNextStepPlaysWhenTheSkillHasEnded)
{
    start(skillTutorial(SKILL_TUTORIAL));
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL));
    EXPECT_EQ(currentStep(), 5101);
    ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getActiveSkillPoint(), 100);

    tapButton(footer()->playerOfPart("ch_set_skillbutton_active_3"), "button_chara_chara_1");
    ASSERT_EQ(wnd->getSkillUseState(), 1) << "the guided button chose the skill";
    PomuBase* target = nullptr;
    for (PomuCell* c : board()->getCellList())
        if (c->getPomu() != nullptr && c->getPomu()->getPomuId() == 1 && c->getPomu()->getGimmickId() == 1)
            target = c->getPomu();
    ASSERT_NE(target, nullptr);
    tap(target);
    EXPECT_GE(wnd->getSkillUseState(), 2);
    ASSERT_TRUE(until([this] { return wnd->getSkillUseState() == 0 && currentStep() == 5102; }, "the skill's end"));
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL)) << "the next step restricts the board again";
    ASSERT_TRUE(until([this] { return pieceAt(2, 2) != nullptr && pieceAt(2, 2)->getPomuId() == 3; },
                      "the step's own board"));
    EXPECT_TRUE(wnd->isPlayingFocus());
    ASSERT_TRUE(until([this] { return !pieceAt(2, 2)->isCallbackPending(); }, "the step's pieces landed"));
    tap(2, 2);
    ASSERT_TRUE(until([] { return !TutorialManager::getInstance()->isPlaying(); }, "the tutorial's end"));
    ASSERT_TRUE(ready());
}

TEST_F(MainWndTutorialTest, TheSkillStepMovesOnOnlyWithASkillThatRunsHoweverEarlyItsButtonIsPressed)
{
    // The step readies the skill by charging the gauge, so for its first frames the button is not ready: a
    // press then starts no skill and leaves the step where it is, and a press once it is ready chooses the
    // skill. The guided pair's step plays when the skill has ended, and the play starts after it.
    for (const int offset : {0, 2, 5, 10, 20, 40}) {
        SCOPED_TRACE(std::to_string(offset) + " frames into the step");
        start(skillTutorial(SKILL_TUTORIAL));
        ASSERT_TRUE(skillStepBegun(5101, board()));
        et::stepFrames(offset);
        ASSERT_NO_FATAL_FAILURE(pressSkillButton(3));
        if (offset == 0) {
            ASSERT_EQ(wnd->getSkillUseState(), 0) << "the button was not ready yet";
        }
        if (wnd->getSkillUseState() == 0) {
            EXPECT_EQ(currentStep(), 5101) << "a press that starts no skill leaves the step";
            EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_TUTORIAL);
            ASSERT_TRUE(
                et::runUntil([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; },
                             120, "ready"));
            ASSERT_NO_FATAL_FAILURE(pressSkillButton(3));
        }
        ASSERT_EQ(wnd->getSkillUseState(), 1) << "the press on the ready button chose the skill";
        EXPECT_EQ(currentStep(), 5101) << "the step waits for the skill";
        PomuBase* target = lightPiece();
        ASSERT_NE(target, nullptr);
        touchPieceHeld(target, 3);
        ASSERT_GE(wnd->getSkillUseState(), 2) << "the skill took its target";
        EXPECT_EQ(currentStep(), 5101);
        ASSERT_TRUE(et::runUntil([this] { return wnd->getSkillUseState() == 0; }, 1200, "the skill's end"));
        EXPECT_EQ(currentStep(), 5102) << "the next step comes with the skill's end";
        ASSERT_TRUE(et::runUntil(
            [this] {
                PomuBase* guided = pieceAt(2, 2);
                return board()->getGameStatus() == PomuMatrix::GAME_STATUS_TUTORIAL &&
                       !board()->isDeletePending() && guided != nullptr && guided->getPomuId() == 3 &&
                       !guided->isCallbackPending();
            },
            600, "the guided pair's step"));
        touchPieceHeld(pieceAt(2, 2), 3);
        ASSERT_TRUE(et::runUntil([] { return !TutorialManager::getInstance()->isPlaying(); }, 600,
                                 "the tutorial's end"));
        ASSERT_NO_FATAL_FAILURE(expectBoardTakesATap());
    }
}

TEST_F(MainWndTutorialTest, AChainEndingOnTheSkillStepEndsWhenTheSkillHasEndedAndThePlayStartsAfterIt)
{
    for (const int offset : {0, 40}) {
        SCOPED_TRACE(std::to_string(offset) + " frames into the step");
        start(skillTutorial(SKILL_ONLY_TUTORIAL));
        writeSkillAnimation(40);
        ASSERT_TRUE(skillStepBegun(5111, board()));
        et::stepFrames(offset);
        ASSERT_NO_FATAL_FAILURE(pressSkillButton(3));
        if (wnd->getSkillUseState() == 0) {
            EXPECT_TRUE(TutorialManager::getInstance()->isPlaying())
                << "a press that starts no skill ends nothing";
            ASSERT_TRUE(
                et::runUntil([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; },
                             120, "ready"));
            ASSERT_NO_FATAL_FAILURE(pressSkillButton(3));
        }
        ASSERT_EQ(wnd->getSkillUseState(), 1);
        et::stepFrames(20);
        EXPECT_TRUE(TutorialManager::getInstance()->isPlaying()) << "the skill waits for its target";
        EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_SKILL);
        EXPECT_EQ(wnd->getSkillUseState(), 1);
        engine::RefPtr<PomuBase> target(lightPiece());
        ASSERT_NE(target, nullptr);
        touchPieceHeld(target.get(), 3);
        ASSERT_GE(wnd->getSkillUseState(), 2) << "the skill took its target";
        // Frame by frame: the tutorial lasts as long as the skill.
        int frames = 0;
        while (wnd->getSkillUseState() != 0 && frames < 1200) {
            ASSERT_TRUE(TutorialManager::getInstance()->isPlaying())
                << "the skill still runs at frame " << frames;
            et::stepFrames(1);
            ++frames;
        }
        ASSERT_EQ(wnd->getSkillUseState(), 0) << "the skill ended";
        EXPECT_FALSE(TutorialManager::getInstance()->isPlaying()) << "the chain ended with the skill";
        ASSERT_NO_FATAL_FAILURE(expectBoardTakesATap());
    }
}

TEST_F(MainWndTutorialTest, RandomPlaysOfTheSkillStepEndTheTutorialAndLeaveABoardThatTakesTaps)
{
    // Seeded plays of three chains around the skill step: presses on the skill button, taps on pieces and
    // touches on no button (the skill's choice keeps through them in a tutorial), each held 1 to 8 frames, 0
    // to 20 frames apart. The skill step is left only at the end of a skill, and the tutorial ends with a
    // board that takes taps.
    struct Chain
    {
        const char* name;
        std::string master;
        int skillStep;
        std::pair<int, int> guided; // the pair a board step guides to
    };
    const Chain chains[] = {
        {"the skill step, then a guided pair", SKILL_TUTORIAL, 5101, {2, 2}},
        {"the skill step alone", SKILL_ONLY_TUTORIAL, 5111, {2, 2}},
        {"a guided pair, then the skill step",
         R"("MastTutorial": [
  {"tutorialId": 5121, "type": 2, "trigger": 2, "stage": 1, "nextId": 5122},
  {"tutorialId": 5122, "type": 3004, "trigger": 0, "stage": 0, "nextId": 0}],
 "MastTutorialStageSet": [
  {"tutorialId": 5121, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 2, "rightIndex": 2, "type": 1},
  {"tutorialId": 5121, "gimmickId": 1, "pomuIndex": 2, "leftIndex": 3, "rightIndex": 2, "type": 1}], )",
         5122,
         {2, 2}},
    };
    constexpr int PLAYS = 30;
    constexpr int PLAY_FRAMES = 4000;
    TutorialManager* tutorial = TutorialManager::getInstance();
    int refusedPresses = 0;
    for (int play = 0; play < PLAYS; ++play) {
        const Chain& chain = chains[play % 3];
        const uint32_t seed = 7101 + static_cast<uint32_t>(play);
        SCOPED_TRACE(std::string(chain.name) + ", seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto draw = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
        Setup setup = skillTutorial(chain.master);
        setup.seed = seed;
        start(setup);
        writeSkillAnimation(20 + draw(40));
        et::CustomEventCapture ends({EventName::EVENT_ACTIVE_SKILL_END});
        int frames = 0;
        bool broken = false;
        // One frame, then what must hold after it: the skill step is left only with a skill's end.
        int lastStep = currentStep();
        int lastEnds = 0;
        auto check = [&] {
            const int now = currentStep();
            const int endsNow = ends.count(EventName::EVENT_ACTIVE_SKILL_END);
            if (lastStep == chain.skillStep && now != lastStep && endsNow == lastEnds) {
                ADD_FAILURE() << "the skill step left at frame " << frames << " with no skill's end";
                broken = true;
            }
            if (lastStep == chain.skillStep && wnd->getSkillUseState() != 0 && now != lastStep) {
                ADD_FAILURE() << "the skill step left at frame " << frames << " while the skill runs";
                broken = true;
            }
            lastStep = now;
            lastEnds = endsNow;
        };
        auto frame = [&] {
            et::stepFrames(1);
            ++frames;
            check();
        };
        while (!broken && frames < PLAY_FRAMES &&
               (tutorial->isPlaying() || board()->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT ||
                board()->isDeletePending())) {
            for (int wait = draw(21); wait > 0; --wait)
                frame();
            if (!tutorial->isPlaying())
                continue;
            const int hold = 1 + draw(8);
            const int kind = draw(10);
            const bool choosing = wnd->getSkillUseState() == 1;
            if (kind < 4 && !choosing) {
                const bool wasReady = wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE;
                pressSkillButton(hold, frame);
                check();
                if (!wasReady && currentStep() == chain.skillStep && wnd->getSkillUseState() == 0)
                    ++refusedPresses;
                continue;
            }
            if (kind < 9) {
                // A piece: mostly the guided one, or one the skill's guide leaves light.
                PomuBase* piece = nullptr;
                if (draw(3) != 0)
                    piece = choosing ? lightPiece() : pieceAt(chain.guided.first, chain.guided.second);
                if (piece == nullptr) {
                    const std::vector<PomuCell*> cells = board()->getCellList();
                    piece = cells[static_cast<size_t>(draw(static_cast<int>(cells.size())))]->getInner();
                }
                if (piece != nullptr) {
                    touchPieceHeld(piece, hold, frame);
                    check();
                }
                continue;
            }
            // No button: a corner of the board's side.
            const engine::Vec2 at(60.0f, 1200.0f);
            et::touchBegin(at);
            for (int i = 0; i < hold; ++i)
                frame();
            et::touchEnd(at);
            check();
        }
        ASSERT_FALSE(broken);
        ASSERT_FALSE(tutorial->isPlaying()) << "the tutorial ended within " << PLAY_FRAMES << " frames";
        EXPECT_GE(ends.count(EventName::EVENT_ACTIVE_SKILL_END), 1) << "after the skill ran";
        ASSERT_NO_FATAL_FAILURE(expectBoardTakesATap());
    }
    RecordProperty("refusedPresses", refusedPresses);
    EXPECT_GT(refusedPresses, 0) << "the plays pressed the button before it was ready";
}

TEST_F(MainWndTutorialTest, TheItemButtonTutorialGivesOneItemAndMovesOnWhenTheItemsMoveHasEnded)
{
    start(Setup{});
    ASSERT_TRUE(ready());
    wnd->setUpButtonTutorial(3002);
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getItemNum(412), 1);
    EXPECT_TRUE(wnd->getItemBadgePlayers().at(2)->isVisible()) << "one more than I hold";
    EXPECT_EQ(wnd->getTutorialFocusPart(3002), wnd->getItemButtonSprites().at(1));
    EventManager::dispatch(EventName::EVENT_AFTER_ITEM_END);
    EXPECT_FALSE(wnd->getItemBadgePlayers().at(2)->isVisible()) << "the badge shows my own count again";
}

TEST_F(MainWndTutorialTest, TheHandbellTutorialUsesItsTwinOnATappedTargetAndTheStageStartsWhenTheMoveHasEnded)
{
    Setup setup;
    setup.extraMaster = ITEM_TUTORIAL;
    start(setup);
    ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL)) << "the button step restricts the board";
    EXPECT_EQ(currentStep(), 150201);
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getItemNum(411), 1) << "the tutorial's own handbell";
    EXPECT_TRUE(wnd->getItemBadgePlayers().at(1)->isVisible());
    EXPECT_TRUE(wnd->isPlayingFocus()) << "the spotlight on the handbell button";

    tapButton(footer(), "button_puzzle_item_puzzle_i_1");
    ASSERT_EQ(wnd->getItemUseState(), 1);
    ASSERT_NE(wnd->getSelectedItem(), nullptr);
    EXPECT_EQ(wnd->getSelectedItem()->commodityId, 411) << "the tutorial twin";
    EXPECT_EQ(currentStep(), 150201) << "the step waits for the item's move";

    engine::RefPtr<PomuBase> target(pieceAt(2, 2));
    tap(target.get());
    ASSERT_TRUE(until([this] { return requests(pomutest::USE_COMMODITY_PATH) == 1; }, "the use request"));
    EXPECT_EQ(lastField(pomutest::USE_COMMODITY_PATH, "commodityId"), 411);
    EXPECT_EQ(lastField(pomutest::USE_COMMODITY_PATH, "freeItemFlg"), 0);
    EXPECT_EQ(requests(pomutest::BUY_COMMODITY_PATH), 0u) << "the tutorial's handbell is held";
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getItemNum(411), 0);
    ASSERT_TRUE(until([] { return !TutorialManager::getInstance()->isPlaying(); }, "the step's end after the move"));
    EXPECT_NE(pieceAt(2, 2), target.get()) << "the handbell rang the tapped piece";
    ASSERT_TRUE(ready()) << "the play starts after the tutorial";
    EXPECT_EQ(wnd->getItemUseState(), 0);
    EXPECT_FALSE(wnd->getItemBadgePlayers().at(1)->isVisible()) << "my own count again: none";
}

TEST_F(MainWndTutorialTest, TheDinnerTutorialPlaysBeforeTheFirstDinnerResultThenItsHelpPageThenTheResultIsSent)
{
    server.on(DINNER_RESULT_PATH, pomuserver::Reply("{}"));
    ASSERT_NO_FATAL_FAILURE(clearOnTheDinnerMap(DINNER_TUTORIAL));
    GameManager* gm = GameManager::getInstance();
    engine::RefPtr<MainWnd> keep(wnd);
    ASSERT_TRUE(until([] { return findOpen<TutorialPomugamiDialog>() != nullptr; }, "the dinner talk"));
    EXPECT_TRUE(TutorialManager::getInstance()->getIsDinnerTutorialPlay());
    EXPECT_EQ(requests(DINNER_RESULT_PATH), 0u) << "the result waits for the tutorial";
    et::stepFrames(60);
    findOpen<TutorialPomugamiDialog>()->close(E_RESULT_OK);

    ASSERT_TRUE(until([] { return findOpen<OptionTutorialPageDialog>() != nullptr; }, "the dinner help page"));
    EXPECT_EQ(findOpen<OptionTutorialPageDialog>()->getPage(), 11);
    EXPECT_TRUE(gm->isCompletedTutorial(811));
    et::stepFrames(30);
    EXPECT_EQ(requests(DINNER_RESULT_PATH), 0u) << "the result waits for the help page";
    findOpen<OptionTutorialPageDialog>()->close(E_RESULT_CANCEL);

    ASSERT_TRUE(until([this] { return requests(DINNER_RESULT_PATH) == 1; }, "the dinner result"));
    EXPECT_EQ(lastField(DINNER_RESULT_PATH, "playResultType"), 1);
    EXPECT_EQ(requests(pomutest::STAGE_RESULT_PATH), 0u);
    ASSERT_TRUE(until([&keep] { return keep->isClosing() || keep->getParent() == nullptr; }, "the window closing"));
    EXPECT_FALSE(MainWnd::checkDinnerTutorial()) << "done: the next dinner result goes at once";
}

TEST_F(MainWndTutorialTest, TheFlowArrowTurnsWithTheBoardAsSoonAsTheTurnStarts)
{
    struct Case {
        int turnMode;
        const char* how;
    };
    for (const Case& c : {Case{1, "the board turns after a move"}, Case{0, "the turn button"}}) {
        SCOPED_TRACE(c.how);
        Setup setup;
        setup.turnMode = c.turnMode;
        start(setup);
        ASSERT_TRUE(ready());
        GameManager* gm = GameManager::getInstance();
        gm->setTurnedAround(0);
        auto* arrow = dynamic_cast<AnimationPlayer*>(wnd->getPuzzlePlayer()->getChildByName("arrow"));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getPlayAnimeName(), "layout_arrow/arrow_r_25");
        if (c.turnMode == 1)
            tap(0, 0);
        else
            tapButton(wnd->getTurnPlayer(), "button_turn_button_turn_1");
        ASSERT_TRUE(until([gm] { return gm->getTurnedAround() != 0; }, "the turn"));
        EXPECT_EQ(arrow->getPlayAnimeName(), "layout_arrow/arrow_l_25") << "the arrow follows the turn at once";
        ASSERT_TRUE(ready());
        gm->setTurnedAround(0);
    }
}

TEST_F(MainWndTutorialTest, ADinnerTutorialThatCannotStartLetsTheFirstDinnerResultGoAtOnce)
{
    server.on(DINNER_RESULT_PATH, pomuserver::Reply("{}"));
    struct Case {
        const char* master;
        const char* why;
    };
    const Case cases[] = {
        {"", "no row of it"},
        {R"("MastTutorial": [{"tutorialId": 811, "type": 201, "trigger": 0, "stage": 0, "nextId": 0}], )",
         "a row no chain leads to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const size_t sent = requests(DINNER_RESULT_PATH);
        ASSERT_NO_FATAL_FAILURE(clearOnTheDinnerMap(c.master));
        engine::RefPtr<MainWnd> keep(wnd);
        ASSERT_TRUE(until([this, sent] { return requests(DINNER_RESULT_PATH) == sent + 1; }, "the dinner result"));
        EXPECT_EQ(findOpen<TutorialPomugamiDialog>(), nullptr) << "no talk";
        EXPECT_FALSE(TutorialManager::getInstance()->getIsDinnerTutorialPlay());
        ASSERT_TRUE(until([&keep] { return keep->isClosing() || keep->getParent() == nullptr; }, "the window closing"));
        GameManager::getInstance()->getGameData()->setLastMapType(MapInfo::NORMAL);
    }
}

TEST_F(MainWndTutorialTest, PlayingStepZeroLeavesTheBoardAlone)
{
    start(Setup{});
    ASSERT_TRUE(ready());
    wnd->playTutorial(0);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_WAIT);
}

TEST_F(MainWndTutorialTest, TheDinnerTutorialIsNotDueOffTheDinnerMapOrBeforeItIsOpen)
{
    start(Setup{});
    GameData* data = GameManager::getInstance()->getGameData();
    EXPECT_FALSE(MainWnd::checkDinnerTutorial()) << "not the dinner map";
    data->setLastMapType(MapInfo::DINNER);
    ASSERT_FALSE(GameManager::getInstance()->isValidDinnerMap());
    EXPECT_FALSE(MainWnd::checkDinnerTutorial()) << "the dinner map is not open to me yet";
}

TEST_F(MainWndTutorialTest, AStageWhoseStartTutorialDeletedMissionPiecesPlaysOnToItsClearAndItsResult)
{
    // What a tutorial deletes counts in the play while the header counts nothing; once it has ended the header
    // agrees with the play, and the play's last mission piece ends the stage. A move of the tutorial that clears
    // the stage ends the tutorial with it; on a board of its own the stage is then laid afresh, and the steps
    // left of the chain play no more.
    struct Case {
        const char* name;
        std::string master;
        int item; // the item button the tutorial guides to (then the piece at (0, 0)); 0: none
        std::vector<std::pair<int, int>> guided; // the pieces its board steps guide to, in order
        bool ownBoard;
    };
    const Case cases[] = {
        {"no tutorial", "", 0, {}, false},
        {"the handbell's tutorial", itemTutorial(150201, 3001), 1, {}, false},
        {"the snow drum's tutorial", itemTutorial(160201, 3002), 2, {}, false},
        {"the rainbow drum's tutorial", itemTutorial(170201, 3003), 3, {}, false},
        {"a guided pair on the stage's board", missionPairTutorial({2}), 0, {{0, 0}}, false},
        {"a guided pair on a board of its own", missionPairTutorial({1}), 0, {{0, 0}}, true},
        {"two guided pairs on a board of its own", missionPairTutorial({1, 2}), 0, {{0, 0}, {2, 2}}, true},
        {"a guided four and a pair on a board of its own", missionPairTutorial({1, 2}, 4), 0, {{0, 0}, {2, 2}},
         true},
    };
    GameData* data = GameManager::getInstance()->getGameData();
    TutorialManager* tutorial = TutorialManager::getInstance();
    auto playToTheEnd = [this, data, tutorial](const Case& c, int size) {
        tutorial->skipTutorial(false);
        const size_t results = requests(pomutest::STAGE_RESULT_PATH);
        Setup setup;
        setup.moves = 40;
        setup.missionCount = size;
        setup.extraMaster = c.master;
        start(setup);
        engine::RefPtr<MainWnd> keep(wnd);
        // A board step's piece once its step restricts the board; an item's target once the item is chosen.
        auto tapGuided = [this, tutorial](int x, int y, bool boardStep) {
            ASSERT_TRUE(until(
                [this, tutorial, x, y, boardStep] {
                    const bool guided = boardStep ? board()->getGameStatus() == PomuMatrix::GAME_STATUS_TUTORIAL
                                                  : wnd->getItemUseState() == 1;
                    return !tutorial->isPlaying() ||
                           (guided && pieceAt(x, y) != nullptr && !pieceAt(x, y)->isCallbackPending());
                },
                "the guided piece landed"));
            if (!tutorial->isPlaying())
                return;
            ASSERT_EQ(pieceAt(x, y)->getPomuId(), 1) << "a piece of the mission";
            tap(x, y);
        };
        if (!c.master.empty()) {
            ASSERT_TRUE(ready(PomuMatrix::GAME_STATUS_TUTORIAL)) << "the tutorial's first step";
        }
        if (c.item != 0) {
            tapButton(footer(), "button_puzzle_item_puzzle_i_" + std::to_string(c.item));
            tapGuided(0, 0, false);
        }
        for (const auto& [x, y] : c.guided)
            tapGuided(x, y, true);
        if (!c.master.empty()) {
            ASSERT_TRUE(until([tutorial] { return !tutorial->isPlaying(); }, "the tutorial's end"));
            EXPECT_EQ(keep->getHeaderUI()->getMissionCount(0), data->getMissionResidualCount(1, 1))
                << "the header agrees with the play";
            if (c.ownBoard) {
                EXPECT_EQ(data->getMissionResidualCount(1, 1), size) << "the tutorial's own board counts nothing";
            }
        }
        // Each move deletes a group holding the mission's character where one has it.
        for (int move = 0; move < setup.moves && keep->getGameEndCode() == E_RESULT_OK; ++move) {
            ASSERT_TRUE(et::runUntil(
                [this, &keep] {
                    return keep->getGameEndCode() != E_RESULT_OK ||
                           board()->getGameStatus() == PomuMatrix::GAME_STATUS_CLEAR ||
                           (board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT && !board()->isDeletePending());
                },
                1800))
                << "the board takes taps or has ended";
            if (board()->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT)
                break;
            PomuBase* pick = nullptr;
            for (const auto& group : board()->getGroupList())
                for (PomuCell* cell : group->getCells())
                    if (cell->getInner() != nullptr && (pick == nullptr || cell->getInner()->getPomuId() == 1))
                        pick = cell->getInner();
            ASSERT_NE(pick, nullptr);
            tap(pick);
        }
        ASSERT_TRUE(et::runUntil([&keep] { return keep->getGameEndCode() != E_RESULT_OK; }, 1800))
            << "the stage ends once its missions are done";
        EXPECT_EQ(data->getMissionResidualCount(1, 1), 0);
        EXPECT_TRUE(keep->getGameEndCode() == 110 || keep->getGameEndCode() == 111) << keep->getGameEndCode();
        EXPECT_TRUE(keep->getHeaderUI()->isAllMissionOK());
        ASSERT_TRUE(until([this, results] { return requests(pomutest::STAGE_RESULT_PATH) == results + 1; },
                          "the stage result"));
        EXPECT_EQ(lastField(pomutest::STAGE_RESULT_PATH, "playResultType"), 1);
        EXPECT_FALSE(tutorial->isPlaying());
        ASSERT_TRUE(until(
            [] {
                BaseScene* scene = BaseScene::getRunningBaseScene();
                return scene != nullptr && std::string(scene->getSceneName()) == "MapScene";
            },
            "the map"));
    };
    for (const Case& c : cases) {
        for (const int size : {2, 4, 6, 10, 16}) {
            SCOPED_TRACE(std::string(c.name) + ", a mission of " + std::to_string(size));
            playToTheEnd(c, size);
        }
    }
}

} // namespace

