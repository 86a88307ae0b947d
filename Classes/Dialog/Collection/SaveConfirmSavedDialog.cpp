/*
 * Creates a notice with one OK button; the returned dialog is autoreleased, so a caller that keeps
 * it has to retain it.
 */
#include "Dialog/Collection/SaveConfirmSavedDialog.h"

SaveConfirmSavedDialog* SaveConfirmSavedDialog::create()
{
    auto* dialog = new SaveConfirmSavedDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SaveConfirmSavedDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_save_confirm_saved", "button_common_ok_1", E_RESULT_OK});
}
