/*
 * Creates the question and ties its two buttons, both inside the dlg_skip_confirm part, to the
 * result codes its opener receives.
 */
#include "Dialog/Stage/SkipConfirmDialog.h"

SkipConfirmDialog* SkipConfirmDialog::create()
{
    auto* dialog = new SkipConfirmDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SkipConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_skip_confirm", "button_common_ok_1", E_RESULT_OK});
    settings.push_back({"dlg_skip_confirm", "button_common_cancel_1", E_RESULT_CANCEL});
}
