/*
 * Builds one dialog in two forms: the prize of a companion slot, which only stores the slot number
 * before the common init, and the text of a letter square, which is drawn after it. Both factories
 * return an autoreleased dialog or null. Either form ends in closed(), which tells the rest of the
 * game by an event.
 */
#include "Dialog/Event/PomukorogashiResultDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "UI/Player/AnimationPlayer.h"

namespace {
constexpr const char* SUGOROKU_LETTER_LAYOUT = "dlg_rolling_letter_sugoroku";
}

PomukorogashiResultDialog* PomukorogashiResultDialog::createWithIndex(int slot)
{
    auto* dialog = new PomukorogashiResultDialog();
    if (!dialog->initWithIndex(slot)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PomukorogashiResultDialog::initWithIndex(int slot)
{
    _slot = slot;
    return BaseDialog::init();
}

PomukorogashiResultDialog* PomukorogashiResultDialog::createWithSugorokuText(const std::string& text)
{
    auto* dialog = new PomukorogashiResultDialog();
    if (!dialog->initWithSugorokuText(text)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PomukorogashiResultDialog::initWithSugorokuText(const std::string& text)
{
    _sugorokuText = text;
    if (!BaseDialog::init())
        return false;
    // Looked at only after the base init. Without the main player or the letter part the text is
    // kept but not drawn, and init still succeeds.
    if (_mainPlayer && _mainPlayer->spriteOfPart(SUGOROKU_LETTER_LAYOUT))
        _mainPlayer->setSystemText(SUGOROKU_LETTER_LAYOUT, text, 24, engine::Color3B(124, 97, 74));
    return true;
}

void PomukorogashiResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void PomukorogashiResultDialog::closed()
{
    // The base close runs first, so listeners of the event are called after it.
    BaseDialog::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_POMU_ROLL);
}
