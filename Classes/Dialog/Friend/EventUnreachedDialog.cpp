#include "Dialog/Friend/EventUnreachedDialog.h"

EventUnreachedDialog* EventUnreachedDialog::create()
{
    auto* dialog = new EventUnreachedDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventUnreachedDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
