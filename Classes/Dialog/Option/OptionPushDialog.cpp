/*
 * Offers three notification switches whose start values come from ConfigData. Each tap writes the
 * new value straight back to ConfigData in memory, and closed() saves them all together. The
 * switches are drawn and toggled by the panel's player, to which this class only forwards.
 */
#include "Dialog/Option/OptionPushDialog.h"

#include "App/ConfigData.h"
#include "Core/Platform/FirebaseManager.h"
#include "UI/Player/AnimationPlayer.h"

OptionPushDialog* OptionPushDialog::create()
{
    auto* dialog = new OptionPushDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool OptionPushDialog::init()
{
    if (!BaseDialog::init())
        return false;
    _panel = _mainPlayer && _mainPlayer->spriteOfPart(PANEL) ? _mainPlayer->playerOfPart(PANEL) : nullptr;
    ConfigData* config = ConfigData::getInstance();
    makeCheckButton("button_push_push_on_1", "button_push_push_off_1", config->getRemotePush(),
                    [](bool on) {
                        // Remote push is the one switch with a second receiver: Firebase has to be
                        // told as well, or the stored setting and the messaging state would differ
                        // until something else brings them together.
                        ConfigData::getInstance()->setRemotePush(on);
                        FirebaseManager::getInstance()->setEnableRemotePush(on);
                    },
                    true, false);
    makeCheckButton("button_push_push_on_2", "button_push_push_off_2", config->getLocalPush(),
                    [](bool on) { ConfigData::getInstance()->setLocalPush(on); }, true, false);
    makeCheckButton("button_push_push_on_3", "button_push_push_off_3", config->getLocalManner(),
                    [](bool on) { ConfigData::getInstance()->setLocalManner(on); }, true, false);
    return true;
}

void OptionPushDialog::makeCheckButton(const std::string& onPart, const std::string& offPart, bool value,
                                       const std::function<void(bool)>& onChange, bool swallowTouches, bool oneShot)
{
    // Without the panel the call is dropped, so init() needs no check of its own and the dialog
    // still opens, with no switches.
    if (_panel)
        _panel->makeCheckButton(onPart, offPart, value, onChange, swallowTouches, oneShot);
}

void OptionPushDialog::checkButton(const std::string& onPart, const std::string& offPart, bool value)
{
    if (_panel)
        _panel->checkButton(onPart, offPart, value);
}

void OptionPushDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void OptionPushDialog::closed()
{
    BaseDialog::closed();
    // One save on closing covers any number of taps.
    ConfigData::getInstance()->save();
}
