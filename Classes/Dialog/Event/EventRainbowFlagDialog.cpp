#include "Dialog/Event/EventRainbowFlagDialog.h"

EventRainbowFlagDialog* EventRainbowFlagDialog::create()
{
    auto* dialog = new EventRainbowFlagDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventRainbowFlagDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
