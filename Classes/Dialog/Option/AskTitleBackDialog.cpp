/*
 * Builds the question about returning to the title and gives its cancel and OK buttons different
 * results, so the opener can tell the answers apart.
 */
#include "Dialog/Option/AskTitleBackDialog.h"

AskTitleBackDialog* AskTitleBackDialog::create()
{
    auto* dialog = new AskTitleBackDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void AskTitleBackDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_option_ask_titleback", "button_common_cancel_1", E_RESULT_CANCEL});
    settings.push_back({"dlg_option_ask_titleback", "button_common_ok_1", E_RESULT_OK});
}
