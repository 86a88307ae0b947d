/*
 * Creates the notice and ties its two buttons, both inside the part
 * "dlg_eventpoint_full_dlg_eventp_1", to the results E_RESULT_OK and E_RESULT_CANCEL; a failed
 * init deletes the dialog.
 */
#include "Dialog/Event/EventPointFullDialog.h"

EventPointFullDialog* EventPointFullDialog::create()
{
    auto* dialog = new EventPointFullDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventPointFullDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_eventpoint_full_dlg_eventp_1", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_eventpoint_full_dlg_eventp_1", "button_common_cancel_1", E_RESULT_CANCEL});
}
