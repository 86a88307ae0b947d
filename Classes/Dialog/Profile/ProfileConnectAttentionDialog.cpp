/*
 * Shows a warning with two buttons, and the result it closes with tells the caller whether to go
 * on.
 */
#include "Dialog/Profile/ProfileConnectAttentionDialog.h"

ProfileConnectAttentionDialog* ProfileConnectAttentionDialog::create()
{
    auto* dialog = new ProfileConnectAttentionDialog();
    if (!dialog->init()) {
        // Nothing else owns the dialog yet, so it is deleted here.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ProfileConnectAttentionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_connect_attention", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_connect_attention", "button_common_cancel_1", E_RESULT_CANCEL});
}
