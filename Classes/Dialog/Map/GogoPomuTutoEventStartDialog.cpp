/*
 * Builds an autoreleased notice on the banner dialog base; its settings add one close button with
 * E_RESULT_CANCEL and no OK.
 */
#include "Dialog/Map/GogoPomuTutoEventStartDialog.h"

GogoPomuTutoEventStartDialog* GogoPomuTutoEventStartDialog::create()
{
    auto* dialog = new GogoPomuTutoEventStartDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GogoPomuTutoEventStartDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"gogo_pomupomu_tuto", "button_common_close", E_RESULT_CANCEL});
}
