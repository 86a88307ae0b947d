/*
 * Shows the entry notice and announces the entry when it is closed with OK.
 */
#include "Dialog/Craft/CraftEntryDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"

CraftEntryDialog* CraftEntryDialog::create()
{
    auto* dialog = new CraftEntryDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftEntryDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_craft_dlg_craft_entry_1", "button_common_ok_1", E_RESULT_OK});
}

void CraftEntryDialog::close(EResultCode code)
{
    // A second close while the first is under way would announce the entry twice. The event goes
    // out before the base close begins.
    if (isClosing())
        return;
    if (code == E_RESULT_OK)
        EventManager::dispatch(EventName::EVENT_CRAFT_ENTRY_UPDATE);
    BaseDialog::close(code);
}
