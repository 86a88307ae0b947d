/*
 * Builds the notice that the beginner ruby sale is over, deleting it if init fails, and sets up
 * its single OK button.
 */
#include "Dialog/Shop/BeginnerRubySaleEndDialog.h"

BeginnerRubySaleEndDialog* BeginnerRubySaleEndDialog::create()
{
    auto* dialog = new BeginnerRubySaleEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BeginnerRubySaleEndDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_ruby_mini_dlg_beginner_end", "button_common_ok_1", E_RESULT_OK});
}
