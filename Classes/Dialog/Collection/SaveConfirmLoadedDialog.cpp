/*
 * Creates the loaded notice with a single OK button; a failed init deletes the object, so the
 * caller gets null.
 */
#include "Dialog/Collection/SaveConfirmLoadedDialog.h"

SaveConfirmLoadedDialog* SaveConfirmLoadedDialog::create()
{
    auto* dialog = new SaveConfirmLoadedDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SaveConfirmLoadedDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_save_confirm_loaded", "button_common_ok_1", E_RESULT_OK});
}
