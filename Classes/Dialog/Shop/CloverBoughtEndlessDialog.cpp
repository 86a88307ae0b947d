/*
 * Builds the notice that clovers are unlimited for now, deleting it if init fails, and sets up its
 * single OK button.
 */
#include "Dialog/Shop/CloverBoughtEndlessDialog.h"

CloverBoughtEndlessDialog* CloverBoughtEndlessDialog::create()
{
    auto* dialog = new CloverBoughtEndlessDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CloverBoughtEndlessDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_clover_endless", "button_common_ok_1", E_RESULT_OK});
}
