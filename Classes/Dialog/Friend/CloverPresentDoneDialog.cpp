/*
 * Makes the notice, handing it to the autorelease pool once init has succeeded, and gives it a
 * single button that reports E_RESULT_OK.
 */
#include "Dialog/Friend/CloverPresentDoneDialog.h"

CloverPresentDoneDialog* CloverPresentDoneDialog::create()
{
    auto* dialog = new CloverPresentDoneDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverPresentDoneDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_clover_send_done_2", "button_common_ok_1", E_RESULT_OK});
}
