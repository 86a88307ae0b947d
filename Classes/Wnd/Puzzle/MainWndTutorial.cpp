// The puzzle window's answers to the tutorial framework: spotlights on board cells with the board's taps
// restricted to them, the item and skill button tutorials, the parts the header and footer explanations point
// at, the dinner tutorial before the first dinner result, the target highlight of items and skills, and the
// board's flow arrows.
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/TutorialManager.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/StageMast.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialStageSetMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Director.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int LAST_FRAME = std::numeric_limits<int>::max();
constexpr int DINNER_TUTORIAL = 811;
constexpr int DINNER_HELP_PAGE = 11;
// The distance from the centre that adds 1.0 to the spotlight's scale. A cell 64 to the right of
// the centre gives 1 + 64 / 128 = 1.5.
constexpr float FOCUS_WIDEN = 128.0f;
constexpr int ITEM_TUTORIAL_FIRST = 3001;
constexpr int ITEM_TUTORIAL_LAST = 3003;
constexpr int SKILL_TUTORIAL = 3004;
constexpr int TUTORIAL_ITEM_FIRST = 411;
constexpr int SKILL_TUTORIAL_POINTS = 98;

const TutorialMast* stepRow(int step) { return GameManager::getInstance()->getTutorialMast(step); }

// A step without a row has kind 0, which matches none of the kinds tested in this file, so such a
// step falls through to the default branch of its caller.
int stepKind(int step)
{
    const TutorialMast* row = stepRow(step);
    return row != nullptr ? row->type : 0;
}

} // namespace

// --- the step player -----------------------------------------------------------------------------------

void MainWnd::playTutorial(int step)
{
    // The base class plays the step first. The board enters its tutorial status afterwards, and
    // stays as it was for step 0, for a step that is skipped automatically, or while there is no
    // board.
    BaseWnd::playTutorial(step);
    if (step == 0 || TutorialManager::getInstance()->isAutoSkipTutorial(step) || _matrix == nullptr)
        return;
    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_TUTORIAL);
}

// Turns a point local to the node into the spotlight's coordinates. With a visible area of 640 x
// 1136 at origin 0, the world point (400, 700) becomes (80, 132). The height is shifted only when
// DeepCheckCenterY holds for this window; otherwise y stays in world coordinates.
engine::Vec2 MainWnd::toFocusSpace(const engine::Node* node, const engine::Vec2& local) const
{
    // The spotlight's space: the screen centre is its origin (the framework's button spotlights agree).
    engine::Vec2 at = node->convertToWorldSpace(local);
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    at.x -= origin.x + size.width / 2;
    if (CommonUtil::DeepCheckCenterY(this))
        at.y -= origin.y + size.height / 2;
    return at;
}

// Finds the centre of a spotlight. Kind 3 points at the piece remembered from the last tutorial
// tap; the other kinds take the mean of the cells whose stage-set rows carry the given group. On
// false the position is left untouched, so callers must test the result before using it.
bool MainWnd::getMatrixFocusPosition(int step, int group, engine::Vec2& position) const
{
    if (_matrix == nullptr)
        return false;
    if (stepKind(step) == 3) {
        PomuBase* tapped = _matrix->getTutorialTappedPomu();
        // A piece the tap deleted rather than changed in place has no position on the board.
        const PomuCell* cell = tapped != nullptr ? tapped->getPomuCell() : nullptr;
        // The cell must still hold this very piece. A piece that knows its cell but has been
        // replaced there gives no spotlight.
        if (cell == nullptr || cell->getInner() != tapped)
            return false;
        position = toFocusSpace(tapped, engine::Vec2::ZERO);
        return true;
    }
    const auto* rows = GameManager::getInstance()->getTutorialStageSetMast(step);
    if (rows == nullptr)
        return false;
    engine::Vec2 sum = engine::Vec2::ZERO;
    int count = 0;
    for (const auto& row : *rows) {
        if (row == nullptr || row->type != group)
            continue;
        PomuCell* cell = _matrix->findMatrix(row->leftIndex, row->rightIndex);
        // A row that names a cell the board does not have is left out of both the sum and the
        // count, so the mean covers found cells only: two cells at x 100 and 164 give 132.
        if (cell == nullptr)
            continue;
        sum += toFocusSpace(_matrix, cell->getIndex().getPosition());
        ++count;
    }
    // A group with no cell has no centre (the mean over nothing): it gets no spotlight.
    if (count == 0)
        return false;
    position = engine::Vec2(sum.x / static_cast<float>(count), sum.y / static_cast<float>(count));
    return true;
}

// Widens the spotlight until it reaches the cells of the group farthest right of and above the
// centre. Cells at x -64 and 64 around centre 0 give 1 + 64 / 128 = 1.5. Both maxima start at 0,
// so neither scale falls below 1. The centre must come from getMatrixFocusPosition for the same
// step and group.
engine::Vec2 MainWnd::getMatrixFocusScale(int step, const engine::Vec2& centre, int group) const
{
    if (stepKind(step) == 3 || _matrix == nullptr)
        return engine::Vec2(1.0f, 1.0f);
    float widestX = 0.0f;
    float widestY = 0.0f;
    if (const auto* rows = GameManager::getInstance()->getTutorialStageSetMast(step)) {
        for (const auto& row : *rows) {
            if (row == nullptr || row->type != group)
                continue;
            PomuCell* cell = _matrix->findMatrix(row->leftIndex, row->rightIndex);
            if (cell == nullptr)
                continue;
            // Only offsets above the centre widen the spotlight.
            const engine::Vec2 at = toFocusSpace(_matrix, cell->getIndex().getPosition());
            widestX = std::max(widestX, at.x - centre.x);
            widestY = std::max(widestY, at.y - centre.y);
        }
    }
    return engine::Vec2(1.0f + widestX / FOCUS_WIDEN, 1.0f + widestY / FOCUS_WIDEN);
}

// Fills in position and scale for playMatrixGuide. A scale of 0 x 0 means that there is nothing to
// point at, and the position is then not written.
void MainWnd::setUpMatrixGuide(int step, engine::Vec2& position, engine::Size& scale, int group)
{
    const int kind = stepKind(step);
    // For kinds 2 and 11 the tutorial stage goes onto the board before the cells are looked up
    // below. The callback passes the stage's report on as EVENT_MATRIX_POPUP_END.
    if ((kind == 11 || kind == 2) && _matrix != nullptr) {
        _matrix->clearTutorialStage();
        _matrix->setTutorialStage(step, [] { EventManager::dispatch(EventName::EVENT_MATRIX_POPUP_END); });
    }
    engine::Vec2 centre;
    if (!getMatrixFocusPosition(step, group, centre)) {
        scale = engine::Size(0.0f, 0.0f);
        return;
    }
    position = centre;
    const engine::Vec2 widen = getMatrixFocusScale(step, centre, group);
    scale = engine::Size(widen.x, widen.y);
}

// Restricts the board's taps to the step, shows the spotlight, and registers a one-time listener
// that takes both away again. Kinds 1, 2 and 11 point at cells of the step's stage set, kind 3 at
// the piece tapped before; other kinds leave the board alone.
void MainWnd::playMatrixGuide(int step)
{
    if (_matrix == nullptr)
        return;
    const int kind = stepKind(step);
    MainWnd* keep = this;
    if (kind == 1 || kind == 2 || kind == 11) {
        engine::Vec2 position;
        engine::Size scale;
        setUpMatrixGuide(step, position, scale, 1);
        const TutorialMast* row = stepRow(step);
        _matrix->restrictTap(row != nullptr ? row->tutorialId : step);
        // A width of 0 is setUpMatrixGuide's sign for no spotlight. The tap restriction and the
        // listener are set either way.
        if (scale.width > 0.0f)
            playFocus(position, scale.width, scale.height, kind == 11 ? FOCUS_GUIDE_HOLD : FOCUS_GUIDE_TAP);
        // Kind 11 shows the hold guide and ends when a piece is selected; kinds 1 and 2 show the
        // tap guide and end as soon as a tap begins.
        getEventManager().addOneTimeListener(
            kind == 11 ? EventName::EVENT_TUTORIAL_ON_SELECT_POMU : EventName::EVENT_MATRIX_TAP_BEGIN,
            [keep](engine::EventCustom*) {
                keep->stopFocus();
                if (keep->_matrix != nullptr)
                    keep->_matrix->clearTapRestriction();
            });
        return;
    }
    if (kind != 3)
        return;
    engine::Vec2 position;
    if (getMatrixFocusPosition(step, 1, position))
        playFocus(position, 1.0f, 1.0f, FOCUS_GUIDE_TAP);
    _matrix->restrictTap(step);
    getEventManager().addOneTimeListener(EventName::EVENT_MATRIX_TAP_BEGIN, [keep](engine::EventCustom*) {
        keep->stopFocus();
        if (keep->_matrix != nullptr) {
            // getMatrixFocusPosition reads the remembered piece for kind 3, so it is let go only
            // when the tap that ends the step begins.
            keep->_matrix->forgetTutorialTappedPomu();
            keep->_matrix->clearTapRestriction();
        }
    });
}

// --- button tutorials ----------------------------------------------------------------------------------

void MainWnd::setUpButtonTutorial(int kind)
{
    MainWnd* keep = this;
    if (kind >= ITEM_TUTORIAL_FIRST && kind <= ITEM_TUTORIAL_LAST) {
        const int index = kind - ITEM_TUTORIAL_FIRST;
        if (PlayerData* mine = GameManager::getInstance()->getMyPlayerData())
            mine->setItemNum(TUTORIAL_ITEM_FIRST + index, 1);
        updateItem(index, true);
        getEventManager().addOneTimeListener(EventName::EVENT_AFTER_ITEM_END, [keep, index](engine::EventCustom*) {
            TutorialManager* tutorial = TutorialManager::getInstance();
            // The tutorial advances before the button is updated and the next step is read,
            // because getCurrentTutorial has to return the step after this one. No current step
            // means the chain has ended and nothing more plays.
            tutorial->advanceTutorial();
            keep->updateItem(index, false);
            // A step after the item's goes on at once.
            if (const TutorialMast* next = tutorial->getCurrentTutorial())
                keep->playTutorial(next->tutorialId);
        });
        return;
    }
    if (kind != SKILL_TUTORIAL)
        return;
    PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    // With a full gauge the buttons only need enabling. Otherwise the points are set to 98 and
    // chargeSkillPoint takes over from there.
    if (mine != nullptr && mine->getActiveSkillPoint() >= SKILL_POINT_FULL) {
        for (AnimationPartSprite* button : _skillButtonSprites)
            button->buttonActionEnabled = true;
    } else if (mine != nullptr) {
        mine->setActiveSkillPoint(SKILL_TUTORIAL_POINTS);
        chargeSkillPoint(false);
    }
    // The step moves on with a skill that has run, not at the press: a press on a button that is not ready
    // starts no skill, and a chain that ends here must not start the play over a skill still running.
    const TutorialMast* current = TutorialManager::getInstance()->getCurrentTutorial();
    // The step is remembered now so that the listener can later tell whether the tutorial is still
    // on it. Without a current step it is 0.
    const int step = current != nullptr ? current->tutorialId : 0;
    auto moveOn = [keep, step](engine::EventCustom*) {
        TutorialManager* tutorial = TutorialManager::getInstance();
        // A step the tutorial has left (skipped, or moved on by the listener of a replay) leads nowhere.
        const TutorialMast* now = tutorial->getCurrentTutorial();
        if (now == nullptr || now->tutorialId != step)
            return;
        tutorial->advanceTutorial();
        if (const TutorialMast* next = tutorial->getCurrentTutorial())
            keep->playTutorial(next->tutorialId);
    };
    getEventManager().addOneTimeListener(EventName::EVENT_ACTIVE_SKILL_END, moveOn);
}

// Maps a button or explanation kind to the node the framework points at. It returns null for an
// unknown kind and when the player that should hold the part is missing; the focus animation is
// set to the small one in every case.
engine::Node* MainWnd::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    focusAnime = FOCUS_ANIME_SMALL;
    AnimationPlayer* header = getHeaderPlayer();
    switch (kind) {
    case 3001:
    case 3002:
    case 3003: {
        // The kind's distance from 3001 is the button's index, so 3003 asks for index 2. The size
        // check covers a window with fewer item buttons.
        const size_t index = static_cast<size_t>(kind - ITEM_TUTORIAL_FIRST);
        return index < _itemButtonSprites.size() ? _itemButtonSprites[index] : nullptr;
    }
    case SKILL_TUTORIAL:
        return _skillButtonSprites.empty() ? nullptr : _skillButtonSprites.front();
    case 3101:
        return header != nullptr ? header->spriteOfPart("moves") : nullptr;
    case 3102:
        return header != nullptr ? header->spriteOfPart("anm_sub_normal_1") : nullptr;
    case 3103:
    case 3106:
        return header != nullptr ? header->spriteOfPart("ui_puzzle_score_num_base") : nullptr;
    case 3104:
        return _footerPlayer != nullptr ? _footerPlayer->spriteOfPart("tapi_focus") : nullptr;
    case 3105:
        return header != nullptr ? header->spriteOfPart("header") : nullptr;
    case 3107:
        return _matrix != nullptr ? _matrix->getGoalSprite() : nullptr;
    case 3108:
        return _footerPlayer != nullptr ? _footerPlayer->spriteOfPart("ui_puzzle_skillguage_1") : nullptr;
    default:
        return nullptr;
    }
}

// Advances the tutorial at the tap for explanation steps. Item and skill steps are advanced by the
// listeners of setUpButtonTutorial, so advancing them here as well would skip a step.
void MainWnd::buttonTutorialCallback(int kind)
{
    // The item and skill steps move on when the item's move or the skill has ended, not at the tap.
    if ((kind >= ITEM_TUTORIAL_FIRST && kind <= ITEM_TUTORIAL_LAST) || kind == SKILL_TUTORIAL)
        return;
    TutorialManager::getInstance()->advanceTutorial();
}

// --- the dinner tutorial -------------------------------------------------------------------------------

bool MainWnd::checkDinnerTutorial()
{
    GameManager* gm = GameManager::getInstance();
    return !gm->isCompletedTutorial(DINNER_TUTORIAL) && gm->getGameData()->isDinnerMap() && gm->isValidDinnerMap();
}

// Holds the stage result back until the tutorial and its help page are over. The order is
// tutorial, EVENT_TUTORIAL_END, help page, result request, closing the window. Where the
// tutorial's rows or the help dialog are missing, the chain goes straight on to the result, so the
// window still closes.
void MainWnd::playDinnerTutorial(EResultCode code)
{
    MainWnd* keep = this;
    GameManager* gm = GameManager::getInstance();
    if (gm->getTutorialMast(DINNER_TUTORIAL) == nullptr || gm->getStartTutorial(DINNER_TUTORIAL) == nullptr) {
        // A tutorial that cannot start never ends: the result goes at once.
        reqSetPlayStageResult(code, [keep, code] { keep->close(code); });
        return;
    }
    // The listener is registered before startTutorial, so an end that comes during the start is
    // heard too.
    getEventManager().addOneTimeListener(EventManager::EVENT_TUTORIAL_END, [keep, code](engine::EventCustom*) {
        auto send = [keep, code] { keep->reqSetPlayStageResult(code, [keep, code] { keep->close(code); }); };
        OptionTutorialPageDialog* help = OptionTutorialPageDialog::createWithPage(DINNER_HELP_PAGE);
        if (help == nullptr) {
            send();
            return;
        }
        // The result goes out when the help page closes, whatever code it closes with.
        keep->openDialogToFront(help, [send](EResultCode) { send(); });
    });
    TutorialManager::getInstance()->setIsDinnerTutorialPlay(true);
    startTutorial(DINNER_TUTORIAL);
}

// --- guides --------------------------------------------------------------------------------------------

void MainWnd::playSelectableGuide(const std::function<bool(PomuBase*)>& predicate)
{
    if (_matrix != nullptr)
        _matrix->playSelectableGuide(predicate);
    stopEventPoint(false);
}

void MainWnd::stopSelectableGuide(const std::function<bool(PomuBase*)>& predicate)
{
    if (_matrix != nullptr)
        _matrix->stopSelectableGuide(predicate);
    stopEventPoint(true);
}

void MainWnd::playBoardGuideArrow()
{
    if (_puzzlePlayer == nullptr)
        return;
    auto* arrow = dynamic_cast<AnimationPlayer*>(_puzzlePlayer->getChildByName("arrow"));
    if (arrow == nullptr)
        return;
    // The direction picks the left or right arrow, and the board's suffix completes the animation
    // name, so art must exist for both directions of each suffix.
    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
    arrow->play(std::string(turned ? "layout_arrow/arrow_l_" : "layout_arrow/arrow_r_") + boardSuffix(), 0, LAST_FRAME,
                0);
}
