/*
 * Builds the tutorial dialog for a given page, handing back null if its init fails, and tells its
 * two buttons apart: challenge answers OK, close answers cancel.
 */
#include "Dialog/Option/OptionBeginnerTutorialPageDialog.h"

OptionBeginnerTutorialPageDialog* OptionBeginnerTutorialPageDialog::createWithPage(int page)
{
    auto* dialog = new OptionBeginnerTutorialPageDialog();
    if (!dialog->initWithPage(page)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void OptionBeginnerTutorialPageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_pomu_challenge_challeng_1", E_RESULT_OK});
    settings.push_back({"dlg_option_tutorial_dlg_tutori_3", "button_common_close_1", E_RESULT_CANCEL});
}
