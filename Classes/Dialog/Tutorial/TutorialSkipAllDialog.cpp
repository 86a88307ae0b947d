/*
 * Offers OK and cancel and closes with the matching code; whoever opened the dialog acts on the
 * answer.
 */
#include "Dialog/Tutorial/TutorialSkipAllDialog.h"

TutorialSkipAllDialog* TutorialSkipAllDialog::create()
{
    auto* dialog = new TutorialSkipAllDialog();
    // Plain init is used, so the base keeps no tutorial step.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void TutorialSkipAllDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{"dlg_skip_all_dlg_skip_all_1", "button_common_ok_1", E_RESULT_OK},
                                     {"dlg_skip_all_dlg_skip_all_1", "button_common_cancel_1", E_RESULT_CANCEL}});
}
