/*
 * Creates the question and ties its two buttons to different results, so the opener can tell
 * leaving from staying by the closing code alone.
 */
#include "Dialog/Shop/KotobukiConfirmDialog.h"

KotobukiConfirmDialog* KotobukiConfirmDialog::create()
{
    auto* dialog = new KotobukiConfirmDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void KotobukiConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_kotobuki_confirm", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_kotobuki_confirm", "button_common_cancel_2", E_RESULT_CANCEL});
}
