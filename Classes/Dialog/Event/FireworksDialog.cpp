/*
 * Plays one fireworks motion, reports E_RESULT_OK and takes the dialog off its parent.
 * initWithType turns the type into an animation label and starts the player, and open hands the
 * callback to the base. The end comes from the player's play-end callback or, when there is no
 * player, from a zero-delay call made in open. Both ways meet in onPlayEnd.
 */
#include "Dialog/Event/FireworksDialog.h"

#include "Core/AudioManager.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/RefPtr.h"

namespace {

constexpr AudioManager::SE SE_FIREWORKS = 55;

const char* motionOf(FireworksDialog::EFireworksType type)
{
    switch (type) {
    case FireworksDialog::RAINBOW_FLAG_COMPLETE: return "hanabi_flag_rainbow";
    case FireworksDialog::GREAT_FLAG_COMPLETE: return "hanabi_flag_high";
    case FireworksDialog::FLAG_COMPLETE: return "hanabi_flag";
    case FireworksDialog::DINNER_FLAG_COMPLETE: return "hanabi_dinner";
    case FireworksDialog::FLAG_COMPLETE_CHALLENGE: return "hanabi_flag_chg";
    case FireworksDialog::MAP_CLEAR:
    default: return "hanabi";
    }
}

} // namespace

FireworksDialog* FireworksDialog::createWithType(EFireworksType type)
{
    auto* dialog = new FireworksDialog();
    if (!dialog->initWithType(type)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FireworksDialog::initWithType(EFireworksType type)
{
    // The map's common animation is loaded already; no file of its own.
    if (!BaseWnd::initWithCode(E_CREATE_DEFAULT))
        return false;
    AudioManager::getInstance()->playSE(SE_FIREWORKS);
    _fireworksDataKey = getDataKey();
    _animationName = getSsaeName();
    _fireworksMotion = motionOf(type);
    // This motion lies in an animation of its own name: the label becomes
    // "hanabi_flag_chg/hanabi_flag_chg", while FLAG_COMPLETE gives "hanabi_all/hanabi_flag".
    if (type == FLAG_COMPLETE_CHALLENGE)
        _animationName = _fireworksMotion;
    if (_fireworksDataKey.empty())
        return true;
    _label = _animationName + "/" + _fireworksMotion;
    _fireworks = AnimationPlayer::create(_fireworksDataKey);
    if (!_fireworks)
        return true;
    _fireworks->setPlayEndCallback([this](ss::Player*) { onPlayEnd(); });
    // A motion that does not start clears _fireworks but still counts as a good init, because open
    // needs that null to end the dialog.
    if (!_fireworks->ss::Player::play(_label, 1, 0)) {
        _fireworks = nullptr;
        return true;
    }
    addChild(_fireworks);
    return true;
}

void FireworksDialog::open(const ResultCallback& callback)
{
    BaseWnd::open(callback);
    if (const int se = getSeName())
        AudioManager::getInstance()->playSE(static_cast<AudioManager::SE>(se));
    // Fireworks that cannot play end at once, so the map's road goes on.
    if (!_fireworks)
        callFuncAfterDelay(0, [this] { onPlayEnd(); });
}

void FireworksDialog::onPlayEnd()
{
    if (_fireworks)
        _fireworks->setPlayEndCallback(nullptr);
    // The callback may drop the last other reference to this dialog, so one is held until the
    // removal below is done.
    engine::RefPtr<FireworksDialog> keep(this);
    if (_resultCallback) {
        // Copied and cleared before the call, so a second pass through here reports nothing.
        const ResultCallback done = _resultCallback;
        _resultCallback = nullptr;
        done(E_RESULT_OK);
    }
    removeFromParentAndCleanup(true);
}
