/*
 * Shows a notice with a single OK button, built by a factory that returns either an autoreleased
 * dialog or null.
 */
#include "Dialog/Shop/CloverBuyErrorDialog.h"

CloverBuyErrorDialog* CloverBuyErrorDialog::create()
{
    auto* dialog = new CloverBuyErrorDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverBuyErrorDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_clover_error", "button_common_ok_1", E_RESULT_OK});
}
