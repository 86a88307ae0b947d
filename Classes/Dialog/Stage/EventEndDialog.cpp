/*
 * Shows the notice that an event has ended and brings the player back to the title, with or
 * without a dialog on screen.
 */
#include "Dialog/Stage/EventEndDialog.h"

#include "App/GameManager.h"

EventEndDialog* EventEndDialog::create()
{
    auto* dialog = new EventEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventEndDialog::showErrorMessage()
{
    // Without a dialog to show the way back still has to be taken.
    EventEndDialog* dialog = create();
    // The callback makes the jump once the dialog closes; a null dialog or a false from openDialog
    // makes it here at once.
    if (!dialog || !BaseDialog::openDialog(dialog, [](EResultCode) { GameManager::getInstance()->goToTitle(false); }, 0))
        GameManager::getInstance()->goToTitle(false);
}

void EventEndDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_event_dlg_event_end_1", "button_common_ok_1", E_RESULT_OK});
}
