// Touches on the board of the real puzzle window as a finger gives them: down and up frames apart, through the
// touch dispatcher, while the pieces change their looks under the finger (the pop-up's end at the start of a
// play, the idle look, the group's highlight at 0.3 s). A quick tap deletes its group; a press held past the
// highlight only ends its preview, and the window's buttons and the next tap work after it.
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Dialog/Stage/PauseDialog.h"
#include "Dialog/Stage/PuzzleItemUseDialog.h"
#include "Dialog/Stage/SkillUseDialog.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/DialogAnswer.h"
#include "support/PartTouch.h"
#include "support/PuzzleWindowTest.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace et = engine::testing;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }
PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// Frames of a quick tap; the highlight comes at 0.3 s, 18 frames.
constexpr int QUICK_TAPS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

class MainWndTouchTest : public pomutest::PuzzleWindowTest {
protected:
    // Few moves left: the idle look comes often, as near the end of a play.
    static Setup fewMoves()
    {
        Setup setup;
        setup.moves = 5;
        return setup;
    }
    [[nodiscard]] bool grouped(const PomuBase* piece) const
    {
        return piece != nullptr && piece->getPomuCell() != nullptr && piece->getGimmickId() == 1 &&
               board()->getPomuGroup(piece->getPomuCell()) != nullptr;
    }
    [[nodiscard]] std::vector<PomuBase*> groupedPieces() const
    {
        std::vector<PomuBase*> out;
        for (PomuCell* c : board()->getCellList())
            if (grouped(c->getInner()))
                out.push_back(c->getInner());
        return out;
    }
    // A finger down at the piece's button, held `frames` frames, lifted where it went down; `eachFrame` runs
    // after each frame of the hold.
    static void hold(PomuBase* piece, int frames, const std::function<void()>& eachFrame = {})
    {
        engine::RefPtr<PomuBase> keep(piece);
        const engine::Vec2 at = pomutest::buttonHitPoint(piece->getButtonSprite());
        et::touchBegin(at);
        for (int i = 0; i < frames; ++i) {
            et::stepFrames(1);
            if (eachFrame)
                eachFrame();
        }
        et::touchEnd(at);
    }
    // A held press the board took as a quick tap: its move began at the lift.
    [[nodiscard]] bool tookTheMove(int movesBefore) const
    {
        return board()->getGameStatus() == PomuMatrix::GAME_STATUS_MOVE && play()->getUseTapCount() == movesBefore + 1;
    }
    [[nodiscard]] bool settled() const
    {
        return until([this] { return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT && !completionPending(); },
                     "the board at rest");
    }
    // Steps frames until a piece of a group begins its idle look; that piece, held.
    engine::RefPtr<PomuBase> idleLookBeginning()
    {
        std::vector<std::pair<engine::RefPtr<PomuBase>, bool>> looking;
        for (PomuBase* p : groupedPieces())
            looking.emplace_back(p, p->getCurrentAnimeType() == PomuBase::WAIT);
        for (int frame = 0; frame < 600; ++frame) {
            et::stepFrames(1);
            for (auto& [piece, was] : looking) {
                const bool now = piece->getCurrentAnimeType() == PomuBase::WAIT;
                if (now && !was && grouped(piece.get()))
                    return piece;
                was = now;
            }
        }
        ADD_FAILURE() << "no idle look began";
        return nullptr;
    }
    // Frames after the board first takes taps until each popping piece of a group lands, by cell.
    [[nodiscard]] std::vector<std::pair<PomuCellIndex, int>> landings()
    {
        std::vector<std::pair<PomuCellIndex, int>> out;
        EXPECT_TRUE(until([this] { return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT; }, "taps"));
        std::vector<engine::RefPtr<PomuBase>> popping;
        for (PomuBase* p : groupedPieces())
            if (p->isCallbackPending())
                popping.emplace_back(p);
        for (int frame = 1; frame <= 60 && !popping.empty(); ++frame) {
            et::stepFrames(1);
            for (auto it = popping.begin(); it != popping.end();) {
                if ((*it)->isCallbackPending()) {
                    ++it;
                    continue;
                }
                out.emplace_back((*it)->getPomuCell()->getIndex(), frame);
                it = popping.erase(it);
            }
        }
        return out;
    }
};

TEST_F(MainWndTouchTest, AQuickTapWhilePiecesLandAtTheStartOfAPlayDeletesItsGroup)
{
    // The piece that lands last after the board takes taps; each hold has its landing inside it.
    start(fewMoves());
    const std::vector<std::pair<PomuCellIndex, int>> landed = landings();
    ASSERT_FALSE(landed.empty()) << "no piece of a group still popping when the board takes taps";
    const auto [cell, landing] = landed.back();
    ASSERT_GE(landing, 6) << "the last landing must fall inside the quick taps";
    ASSERT_TRUE(settled());
    for (int frames : QUICK_TAPS) {
        SCOPED_TRACE(std::to_string(frames) + " frames held");
        start(fewMoves());
        ASSERT_TRUE(until([this] { return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT; }, "taps"));
        // Pressed so the piece lands (and its button is made again) halfway through the hold.
        et::stepFrames(std::max(0, landing - 1 - (frames - 1) / 2));
        PomuBase* piece = pieceAt(cell.x, cell.y);
        ASSERT_TRUE(grouped(piece));
        ASSERT_TRUE(piece->isCallbackPending()) << "still popping at the press";
        bool landedHeld = false;
        hold(piece, frames, [&] { landedHeld = landedHeld || !piece->isCallbackPending(); });
        EXPECT_TRUE(landedHeld) << "landed under the finger";
        EXPECT_TRUE(tookTheMove(0)) << "status " << board()->getGameStatus();
        ASSERT_TRUE(settled());
    }
}

TEST_F(MainWndTouchTest, AQuickTapAcrossThePiecesIdleLookDeletesItsGroup)
{
    start(fewMoves());
    ASSERT_TRUE(settled());
    // The length of an idle look, from the first one a piece of a group begins.
    const engine::RefPtr<PomuBase> looking = idleLookBeginning();
    ASSERT_NE(looking, nullptr);
    int length = 0;
    while (looking->getCurrentAnimeType() == PomuBase::WAIT && length < 300) {
        et::stepFrames(1);
        ++length;
    }
    ASSERT_GE(length, 7) << "an idle look shorter than half the longest quick tap";
    for (int frames : QUICK_TAPS) {
        SCOPED_TRACE(std::to_string(frames) + " frames held");
        if (frames % 4 == 1)
            start(fewMoves()); // a fresh play before the taps run out
        ASSERT_TRUE(settled());
        // Pressed so the look ends (and the button is made again) halfway through the hold.
        const engine::RefPtr<PomuBase> piece = idleLookBeginning();
        ASSERT_NE(piece, nullptr);
        et::stepFrames(length - 1 - (frames - 1) / 2);
        ASSERT_EQ(piece->getCurrentAnimeType(), PomuBase::WAIT);
        bool ended = false;
        const int before = play()->getUseTapCount();
        hold(piece.get(), frames, [&] { ended = ended || piece->getCurrentAnimeType() != PomuBase::WAIT; });
        EXPECT_TRUE(ended) << "the look ended under the finger";
        EXPECT_TRUE(tookTheMove(before)) << "status " << board()->getGameStatus();
        ASSERT_TRUE(settled());
    }
}

TEST_F(MainWndTouchTest, APressHeldPastTheHighlightOnlyEndsThePreviewAndTheButtonsAndTheNextTapWork)
{
    for (int frames : {20, 30, 45}) {
        SCOPED_TRACE(std::to_string(frames) + " frames held");
        Setup setup;
        setup.skillType = 451;
        setup.effectVal = 2;
        setup.heldItems = {{401, 1}, {402, 1}};
        start(setup);
        pomutest::writeDialogProject(dir.file("ui_pause_01_normal.ssbp"),
                                     {{"anm_dlg_pause", {"dlg_pause"}, {"dlg_pose_dialog_pause"}}});
        ASSERT_TRUE(settled());
        me()->setActiveSkillPoint(98);
        EventManager::dispatchChargeSkillEvent(1, engine::Vec2(100.0f, 100.0f));
        ASSERT_TRUE(until([this] { return wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE; }, "ready"));
        ASSERT_TRUE(settled());

        const std::vector<PomuBase*> pieces = groupedPieces();
        ASSERT_FALSE(pieces.empty());
        PomuBase* piece = pieces.front();
        bool previewed = false;
        hold(piece, frames, [&] { previewed = previewed || board()->isGroupSelected(); });
        EXPECT_TRUE(previewed) << "the group was highlighted under the finger";
        et::stepFrames(2);
        EXPECT_EQ(play()->getUseTapCount(), 0) << "a long press is no move";
        EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_WAIT);
        EXPECT_FALSE(board()->isDeletePending()) << "the preview ended at the lift";
        EXPECT_FALSE(board()->isGroupSelected());

        // The pause button opens the pause menu, whose resume returns to the board.
        tapButton(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
        PauseDialog* pause = nullptr;
        ASSERT_TRUE(until([&] { return (pause = pomutest::openDialogIn<PauseDialog>(wnd)) != nullptr && pause->isTapable(); },
                          "the pause menu"));
        tapButton(pause->getMainPlayer()->playerOfPart(pause->getLayoutName()), "button_dlg_pose_start_1");
        ASSERT_TRUE(settled());
        // An item button takes its item; another item button cancels it.
        tapButton(footer(), "button_puzzle_item_puzzle_i_1");
        EXPECT_EQ(wnd->getItemUseState(), 1) << "the item waits for its target";
        auto* use = dynamic_cast<PuzzleItemUseDialog*>(wnd->getPuzzlePlayer()->getChildByName("item_use_dialog"));
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(until([use] { return use->isTapable(); }, "the item-use dialog"));
        use->close(E_RESULT_CANCEL);
        ASSERT_TRUE(settled());
        EXPECT_EQ(wnd->getItemUseState(), 0);
        // The skill button takes the skill; its dialog's cancel ends it.
        tapButton(footer()->playerOfPart("ch_set_skillbutton_active_3"), "button_chara_chara_1");
        EXPECT_EQ(wnd->getSkillUseState(), 1) << "the skill waits for its target";
        auto* skill = dynamic_cast<SkillUseDialog*>(wnd->getPuzzlePlayer()->getChildByName("skill_dialog"));
        ASSERT_NE(skill, nullptr);
        skill->close(E_RESULT_CANCEL);
        ASSERT_TRUE(settled());
        EXPECT_EQ(wnd->getSkillUseState(), 0);

        // The next tap, a quick one, is a move.
        PomuBase* next = groupedPieces().front();
        hold(next, 4);
        EXPECT_TRUE(tookTheMove(0)) << "status " << board()->getGameStatus();
        ASSERT_TRUE(settled());
    }
}

TEST_F(MainWndTouchTest, APlayLeftInTheMiddleOfAMoveLetsGoOfTheGroupsItWasDeleting)
{
    start(fewMoves());
    ASSERT_TRUE(settled());
    PomuBase* piece = groupedPieces().front();
    hold(piece, 3);
    ASSERT_TRUE(tookTheMove(0));
    et::stepFrames(4);
    // The groups of the move, held here: once the play has gone, this hold must be the last.
    std::vector<engine::RefPtr<PomuGroup>> deleting;
    board()->getDeleteInfoManager().getCurrent().forEachGroup(
        [&deleting](PomuGroup* group) { deleting.emplace_back(group); });
    ASSERT_FALSE(deleting.empty()) << "the move is under way";
    ASSERT_TRUE(completionPending());
    // The play goes in the middle (as a return to the title does): a new scene replaces the puzzle's.
    wnd = nullptr;
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    et::stepFrames(5);
    for (const engine::RefPtr<PomuGroup>& group : deleting)
        EXPECT_EQ(group->getReferenceCount(), 1u) << "a group of the move outlives its play";
}

} // namespace
