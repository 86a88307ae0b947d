/*
 * Creates the overwrite question and ties its two buttons to result codes; both are looked up
 * under the part that getLayoutName() also names.
 */
#include "Dialog/Collection/SaveConfirmAsktDialog.h"

SaveConfirmAsktDialog* SaveConfirmAsktDialog::create()
{
    auto* dialog = new SaveConfirmAsktDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SaveConfirmAsktDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_save_confirm_ask", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_save_confirm_ask", "button_common_cancel_1", E_RESULT_CANCEL});
}
