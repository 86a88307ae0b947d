#include "Dialog/Event/EventRevivalDialog.h"

EventRevivalDialog* EventRevivalDialog::create()
{
    auto* dialog = new EventRevivalDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventRevivalDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
