/*
 * Makes the notice, which is autoreleased and so must be opened or retained by the caller, and
 * sets up its one button.
 */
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
    settings.push_back({"dlg_event_dlg_event_unreached_1", "button_common_ok_1", E_RESULT_OK});
}
