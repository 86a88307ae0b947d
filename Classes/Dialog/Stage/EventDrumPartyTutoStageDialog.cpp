/*
 * Builds the fever explanation, whose single button takes its layout from the virtual
 * getLayoutName, so a subclass can place it in another layout.
 */
#include "Dialog/Stage/EventDrumPartyTutoStageDialog.h"

EventDrumPartyTutoStageDialog* EventDrumPartyTutoStageDialog::create()
{
    auto* dialog = new EventDrumPartyTutoStageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventDrumPartyTutoStageDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({getLayoutName(), "button_common_close_1", E_RESULT_OK});
}
