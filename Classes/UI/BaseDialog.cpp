/*
 * Builds, opens and closes dialogs. Initialisation reads the overridable settings, creates the
 * main animation player from them, then attaches result buttons and fixed texts to its parts.
 * Opening goes through the dialog layer, and a tapped button closes the dialog with its code. The
 * repeat-tap block shares an overlay pointer and its alive handle between the timer and onExit, so
 * whichever comes first ends the block.
 */
#include "UI/BaseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Data/MapInfo.h"
#include "Master/MapMast.h"
#include "UI/LoadModalWnd.h"
#include "UI/LoadingDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"

namespace {

constexpr AudioManager::SE SE_DIALOG_OPEN = 2;
constexpr AudioManager::SE SE_DIALOG_CLOSE = 3;
constexpr float PREVENT_REPEAT_SECONDS = 2.0f;
// Shorter than the block, so the action starts while the overlay still has about 1.8 s to run.
constexpr float PREVENT_REPEAT_ACTION_DELAY = 0.2f;
const engine::Color3B TEXT_AREA_COLOR(124, 97, 74);

} // namespace

engine::Node* BaseDialog::getDialogLayer()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    // Looks through the scene's direct children and takes the first that holds a node of the layer
    // name.
    for (engine::Node* child : scene->getChildren())
        if (engine::Node* layer = child->getChildByName(DIALOG_LAYER_NAME))
            return layer;
    return scene;
}

bool BaseDialog::openDialog(BaseDialog* dialog, const Callback& callback, int zOrder)
{
    if (!dialog)
        return false;
    engine::Node* layer = getDialogLayer();
    if (!layer) {
        // Holds a reference so that the dialog, which gets no parent here, outlives the callback.
        engine::RefPtr<BaseDialog> keep(dialog);
        if (callback)
            callback(E_RESULT_CANCEL);
        // True although nothing was shown: the result only tells a null dialog from a handled one.
        return true;
    }
    CommonUtil::AdjustDialogYforIPhoneX(layer, dialog);
    layer->addChild(dialog, zOrder);
    dialog->open(callback);
    return true;
}

bool BaseDialog::init()
{
    return initWithCode(E_CREATE_DEFAULT);
}

bool BaseDialog::initWithCode(ECreateCode code)
{
    if (!BaseWnd::initWithCode(code))
        return false;
    _ssbpPath = getSsbpPath();
    _dataKey = getDataKey();
    _ssaeName = getSsaeName();
    _motionName = getMotionName();
    if (!_ssbpPath.empty())
        AnimationResourceManager::getInstance()->addData(_ssbpPath);
    // Without a data key there is no animation to build, so the button and text settings are not
    // even asked for; this counts as success.
    if (_dataKey.empty())
        return true;
    std::vector<ButtonResult> buttons;
    getButtonSettings(buttons);
    // Must come before both loops, since settingPlayer looks parts up in the main player.
    initPlayer(_dataKey, _ssaeName, _motionName);
    for (const ButtonResult& button : buttons)
        makeButtonWithResultCode(settingPlayer(button.playerPart), button.buttonPart, button.resultCode);
    std::vector<TextArea> texts;
    getTextAreaSettings(texts);
    for (const TextArea& area : texts) {
        AnimationPlayer* player = settingPlayer(area.playerPart);
        AnimationPartSprite* sprite = player ? player->spriteOfPart(area.textPart) : nullptr;
        // A missing player or part skips only this text; the remaining ones are still made.
        if (!sprite)
            continue;
        if (engine::Label* label =
                CommonUtil::MakeLabel(area.text, engine::Vec2(0, 0.5f), TEXT_AREA_FONT_SIZE, TEXT_AREA_COLOR))
            sprite->addChild(label);
    }
    return true;
}

AnimationPlayer* BaseDialog::settingPlayer(const char* playerPart) const
{
    // A null part name means the main player itself; without a main player the result is null,
    // which callers check.
    if (!_mainPlayer || !playerPart)
        return _mainPlayer;
    return _mainPlayer->playerOfPart(playerPart);
}

void BaseDialog::makeButtonWithResultCode(AnimationPlayer* player, const std::string& part, EResultCode code)
{
    if (!player)
        return;
    // Whether the dialog is tappable is decided at the tap, not when the button is made.
    makeButton(
        player, part, [this, code](AnimationPartSprite*) { closeIfTapable(code); }, true, false);
}

void BaseDialog::open(const ResultCallback& callback)
{
    BaseWnd::open(callback);
    playDialogSE(true);
}

void BaseDialog::reOpen()
{
    BaseWnd::reOpen();
    playDialogSE(true);
}

void BaseDialog::reOpen(const std::string& startLabel, const std::string& endLabel)
{
    BaseWnd::reOpen(startLabel, endLabel);
    playDialogSE(true);
}

void BaseDialog::playDialogSE(bool opening)
{
    AudioManager::getInstance()->playSE(opening ? SE_DIALOG_OPEN : SE_DIALOG_CLOSE);
}

void BaseDialog::closed()
{
    _closed = true;
}

void BaseDialog::openWithPreventRepeatTap(const std::function<void()>& action)
{
    // Drops a second tap during the block, because the first one has already cleared the flag.
    if (!_tapable)
        return;
    setTapable(false);
    LoadModalWnd::open();
    if (BaseWnd* overlay = LoadModalWnd::getLoadingDialog()) {
        _repeatTapOverlay = overlay;
        // The raw pointer alone cannot tell whether the overlay still exists, so its alive handle
        // is kept beside it.
        _repeatTapOverlayAlive = overlay->getAliveHandle();
    }
    CommonUtil::Delay(
        this,
        [this] {
            endPreventRepeatTap();
            setTapable(true);
        },
        PREVENT_REPEAT_SECONDS);
    // The parameter is a reference that may be gone in 0.2 s, so the delayed step carries its own
    // copy.
    std::function<void()> copy = action;
    CommonUtil::Delay(
        this,
        [copy] {
            if (copy)
                copy();
        },
        PREVENT_REPEAT_ACTION_DELAY);
}

void BaseDialog::endPreventRepeatTap()
{
    BaseWnd* overlay = _repeatTapOverlay;
    const bool alive = !_repeatTapOverlayAlive.expired();
    // Both fields are cleared before the overlay is closed, so a later call, from the timer or
    // onExit, finds null and closes nothing.
    _repeatTapOverlay = nullptr;
    _repeatTapOverlayAlive.reset();
    // Another scene's overlay counts other waits.
    if (overlay && alive && LoadModalWnd::getLoadingDialog() == overlay)
        LoadModalWnd::close();
}

void BaseDialog::onExit()
{
    // Its delayed steps die with it; the overlay it opened must not stay up for ever.
    endPreventRepeatTap();
    BasePurchaseWnd::onExit();
}

void BaseDialog::updateMaxFriendCountUpVisible(AnimationPlayer* player, const std::string& part)
{
    if (!player)
        return;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data the comparison starts from map 1.
    const int current = me ? me->getCurrentMapId() : 1;
    const MapMast* now = MapInfo::getInstance()->GetMapMast(current);
    const MapMast* next = MapInfo::getInstance()->GetMapMast(current + 1);
    // On map 4, limits of 20 there and 25 on map 5 show the part; equal limits, or no map 5, hide
    // it.
    player->setPartVisible(part, now && next && next->maxGameFriendCount > now->maxGameFriendCount);
}
