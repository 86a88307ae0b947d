/*
 * Shows one character's garden and drives a gardening step across several callbacks. The factories
 * all end in the three-argument init, which reads the mode and direction set before it, builds the
 * view and listens for flowerbed events. Such an event leads through confirmGarden, the server
 * request, onGardeningReply and the effect in GardenScrollLayer to openResultDialog, and
 * returnOperation closes the round. The _direction field is shared by the factories, the arrow
 * buttons and the label getters to select the slide animation.
 */
#include "Dialog/Garden/GardenMainDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/PomuInfo.h"
#include "Data/RewardBagData.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Garden/GardenConfirmDialog.h"
#include "Dialog/Garden/GardenScrollLayer.h"
#include "Dialog/Garden/GardeningResultGetRoomBgDialog.h"
#include "Dialog/Garden/GardeningResultScoreLevelLimitBreakDialog.h"
#include "Dialog/Garden/GardeningResultScoreUpDialog.h"
#include "Dialog/Garden/GardeningRule.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Http/HttpInfo.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuMast.h"
#include "Master/TutorialMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr AudioManager::SE SE_GARDEN_OPEN = 150;
const engine::Color3B TITLE_COLOR(255, 255, 255);
constexpr float TITLE_SIZE = 27.0f;
constexpr float TITLE_MIN_SIZE = 10.0f;
// Where the flowerbed view hangs below the frame's anchor, pixels.
const engine::Vec2 VIEW_POSITION(0, -836);

} // namespace

// The three overloads differ only in the init they run. A dialog whose init fails has not been
// given to autorelease yet, so it is deleted by hand.
GardenMainDialog* GardenMainDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new GardenMainDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GardenMainDialog* GardenMainDialog::createWithPomuId(int pomuId, int direction)
{
    auto* dialog = new GardenMainDialog();
    if (!dialog->initWithPomuId(pomuId, direction)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GardenMainDialog* GardenMainDialog::createWithPomuId(int pomuId, int lineNo, int stepNo)
{
    auto* dialog = new GardenMainDialog();
    if (!dialog->initWithPomuId(pomuId, lineNo, stepNo)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GardenMainDialog::initWithPomuId(int pomuId)
{
    // Must be set before the call below, which reads it to decide on the arrow buttons. The zeros
    // mean that no cell is given.
    _singleMode = true;
    return initWithPomuId(pomuId, 0, 0);
}

bool GardenMainDialog::initWithPomuId(int pomuId, int direction)
{
    // Kept for the opening animation, whose labels depend on it; opened clears it afterwards.
    _direction = direction;
    return initWithPomuId(pomuId, 0, 0);
}

void GardenMainDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

// Only the opening has a sound of its own; closing uses the base dialog's.
void GardenMainDialog::playDialogSE(bool opening)
{
    if (opening)
        AudioManager::getInstance()->playSE(SE_GARDEN_OPEN);
    else
        BaseDialog::playDialogSE(false);
}

bool GardenMainDialog::initWithPomuId(int pomuId, int lineNo, int stepNo)
{
    _pomuId = pomuId;
    _lineNo = lineNo;
    _stepNo = stepNo;
    if (!BaseDialog::init() || !_mainPlayer)
        return false;
    makeButton(_mainPlayer, "button_common_info", [this](AnimationPartSprite*) {
        openDialogToFrontIfTapable(
            []() -> BaseDialog* { return OptionTutorialIndexDialog::createWithPage(HELP_PAGE); }, nullptr);
    });
    if (_singleMode || (lineNo != 0 && stepNo != 0)) {
        _mainPlayer->setPartVisible("button_common_return", false);
        _mainPlayer->setPartVisible("button_common_forward", false);
    } else {
        makeButton(_mainPlayer, "button_common_return", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            // The direction is set before close, because the closing labels are chosen from it.
            // This button plays return_out to return_out_end and closes with 103.
            _direction = DIRECTION_PREVIOUS;
            close(RESULT_PREVIOUS_POMU);
        });
        makeButton(_mainPlayer, "button_common_forward", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            _direction = DIRECTION_NEXT;
            close(RESULT_NEXT_POMU);
        });
    }

    engine::Texture2D* figure = ResourcesManager::getInstance()->getPomuTexture(pomuId, false);
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    // For an owned character the figure goes into the nested waiting animation. Otherwise it goes
    // onto the main player, and the waiting part gives way to the ungained one. Without a texture
    // the placeholder stays in either case.
    if (mine && mine->getPlayerPomuData(pomuId)) {
        if (figure && _mainPlayer->spriteOfPart("ch_anm_garden_wait_1"))
            _mainPlayer->playerOfPart("ch_anm_garden_wait_1")->changeCellMapTexture("ch_dummy", figure);
    } else {
        if (figure)
            _mainPlayer->changeCellMapTexture("ch_dummy", figure);
        _mainPlayer->setPartVisible("ch_anm_garden_wait_1", false);
        _mainPlayer->setPartVisible("ch_0000_ungained", true);
    }

    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    // A character without a master row gets an empty name in the title.
    const std::string title =
        CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_GARDEN_NAME"), {row ? row->pomuName : ""});
    const float size =
        CommonUtil::checkFontSize(_mainPlayer, title, TITLE_SIZE, "ui_dummy_systemfont", TITLE_MIN_SIZE);
    _mainPlayer->setSystemText("systemfont_reward", title, size, TITLE_COLOR);

    // Without the frame part _scrollLayer stays null; onGardeningReply and returnOperation both
    // allow for that.
    if (_mainPlayer->spriteOfPart("ga_tree_frame")) {
        AnimationPlayer* frame = _mainPlayer->playerOfPart("ga_tree_frame");
        _scrollLayer = GardenScrollLayer::createWithPomuId(pomuId);
        if (AnimationPartSprite* anchor = frame->spriteOfPart("anc_list_item"); anchor && _scrollLayer) {
            _scrollLayer->setPosition(VIEW_POSITION);
            anchor->addChild(_scrollLayer);
        }
    }
    // The flowerbeds report a tap as an event and do not know this dialog; here the event is
    // turned into a gardening step.
    _eventManager.addConfirmGardenEventListener(
        [this](int pomu, int line, int step) { confirmGarden(pomu, line, step); });
    return true;
}

void GardenMainDialog::opened()
{
    // The slide-in is over. Without this reset, the close button would play a slide-out instead of
    // the plain closing.
    _direction = DIRECTION_NONE;
    BaseDialog::opened();
    // Comes after the base has handled the opening, since confirmGarden gives up while the dialog
    // takes no taps.
    if (_lineNo != 0 && _stepNo != 0)
        confirmGarden(_pomuId, _lineNo, _stepNo);
}

void GardenMainDialog::confirmGarden(int pomuId, int lineNo, int stepNo)
{
    if (!isTapable())
        return;
    // Once the gardening tutorial is completed, taps are ignored while a tutorial is playing.
    // During the gardening tutorial itself, which is not completed yet, they pass.
    if (TutorialInfo::getInstance()->isCompletedTutorial(GardeningRule::TUTORIAL_GARDENING) &&
        TutorialManager::getInstance()->isPlaying())
        return;
    GardenConfirmDialog* confirm = GardenConfirmDialog::createWithPomuData(pomuId, lineNo, stepNo);
    // Nothing has been changed up to here, so the garden simply stays as it was.
    if (!confirm)
        return;
    // The server's reply may come after this dialog is gone. The weak handle does not keep the
    // dialog alive but tells whether it still exists, and must be tested before this is used.
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(confirm, [this, alive, pomuId, lineNo, stepNo](EResultCode code) {
        if (code != E_RESULT_OK)
            return;
        HttpInfo::getInstance()->reqGardeningResult(
            [this, alive, pomuId, lineNo, stepNo](HttpData*) {
                if (!alive.expired())
                    onGardeningReply(pomuId, lineNo, stepNo);
            },
            pomuId, lineNo, stepNo);
    });
}

// Taps go off here and come back only through returnOperation, so each path from this point has to
// lead there. The effect calls back even when it cannot play.
void GardenMainDialog::onGardeningReply(int pomuId, int lineNo, int stepNo)
{
    setTapable(false);
    // Without a view there is no effect to wait for, so the result follows at once.
    if (!_scrollLayer) {
        openResultDialog(pomuId, lineNo, stepNo);
        return;
    }
    std::weak_ptr<bool> alive = getAliveHandle();
    _scrollLayer->gardeningEffect(pomuId, lineNo, stepNo, [this, alive, pomuId, lineNo, stepNo] {
        if (!alive.expired())
            openResultDialog(pomuId, lineNo, stepNo);
    });
}

// A missing tree row matches no branch, leaves result null and so ends the step without a dialog.
void GardenMainDialog::openResultDialog(int pomuId, int lineNo, int stepNo)
{
    const GardeningTreeMast* row = GardenScrollLayer::getGardeningTreeMast(pomuId, lineNo, stepNo);
    const int commodity = row ? row->commodityId : 0;
    BaseDialog* result = nullptr;
    if (row && commodity == GardeningRule::COMMODITY_LIMIT_BREAK) {
        result = GardeningResultScoreLevelLimitBreakDialog::createWithPomuId(pomuId, row->amount);
    } else if (row && commodity == GardeningRule::COMMODITY_SCORE_UP) {
        result = GardeningResultScoreUpDialog::createWithPomuId(pomuId, row->amount);
    } else if (row && commodity == GardeningRule::COMMODITY_ROOM_BG) {
        // The id is passed twice because a room background goes by its character's id, as it does
        // where its picture is loaded.
        result = GardeningResultGetRoomBgDialog::createWithPomuId(pomuId, pomuId);
    } else if (row) {
        // Any other reward is shown in the general list, as a bag with a single entry.
        RewardBagData reward;
        reward.set(row->commodityId, row->paramId, row->amount);
        result = RewardBagGetListDialog::createWithRewardBagData({reward});
    }
    // A result that cannot be shown must not leave the garden untappable: the step ends here.
    if (!result) {
        returnOperation();
        return;
    }
    // The commodity is copied into the callback, which decides by it which tutorial may follow.
    openDialogToFront(result, [this, commodity](EResultCode) {
        // Runs before the tutorial code, because it turns taps on and would otherwise undo the
        // setTapable(false) below.
        returnOperation();
        TutorialManager* tutorial = TutorialManager::getInstance();
        if (commodity == GardeningRule::COMMODITY_SCORE_UP) {
            // Goes on with the current tutorial if there is one; without one, closing the score-up
            // result does nothing more.
            if (const TutorialMast* step = tutorial->getCurrentTutorial())
                playTutorial(step->tutorialId);
        } else if (commodity == GardeningRule::COMMODITY_ROOM_BG &&
                   !TutorialInfo::getInstance()->isCompletedTutorial(GardeningRule::TUTORIAL_ROOM_BG)) {
            setTapable(false);
            startTutorial(GardeningRule::TUTORIAL_ROOM_BG);
        }
    });
}

void GardenMainDialog::returnOperation()
{
    // The beds are rebuilt from the current state before taps return, so the player cannot tap a
    // bed that still shows its old state.
    if (_scrollLayer)
        _scrollLayer->setFlowerbed();
    setTapable(true);
}

// The start and end labels must be changed as a pair: direction 2 plays from forward_in to
// forward_in_end.
std::string GardenMainDialog::getOpenStartLabelName()
{
    return _direction == DIRECTION_PREVIOUS ? "return_in"
           : _direction == DIRECTION_NEXT   ? "forward_in"
                                            : "open";
}

std::string GardenMainDialog::getOpenEndLabelName()
{
    return _direction == DIRECTION_PREVIOUS ? "return_in_end"
           : _direction == DIRECTION_NEXT   ? "forward_in_end"
                                            : "opened";
}

// As opened clears the direction, these give the plain labels unless an arrow button has set it
// since.
std::string GardenMainDialog::getCloseStartLabelName()
{
    return _direction == DIRECTION_PREVIOUS ? "return_out"
           : _direction == DIRECTION_NEXT   ? "forward_out"
                                            : "close";
}

std::string GardenMainDialog::getCloseEndLabelName()
{
    return _direction == DIRECTION_PREVIOUS ? "return_out_end"
           : _direction == DIRECTION_NEXT   ? "forward_out_end"
                                            : "closed";
}

engine::Node* GardenMainDialog::getTutorialFocusPart(int kind, EFocusAnime& focusAnime)
{
    // Any other step gives null and leaves focusAnime untouched.
    if (kind != TUTORIAL_FOCUS_CLOSE || !_mainPlayer)
        return nullptr;
    focusAnime = FOCUS_ANIME_SMALL;
    return _mainPlayer->spriteOfPart("button_common_close2_1");
}

// Uses the same step number as the focus part above but hands out the button itself instead of its
// sprite.
AnimationPartSprite* GardenMainDialog::getButtonForTutorial(int kind)
{
    if (kind != TUTORIAL_FOCUS_CLOSE || !_mainPlayer)
        return nullptr;
    return _mainPlayer->getButton("button_common_close2_1");
}
