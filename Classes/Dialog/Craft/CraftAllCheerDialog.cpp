/*
 * Builds the one-button notice of the all cheer; it sends nothing itself, as the list dialog that
 * opens it makes the request.
 */
#include "Dialog/Craft/CraftAllCheerDialog.h"

CraftAllCheerDialog* CraftAllCheerDialog::create()
{
    auto* dialog = new CraftAllCheerDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftAllCheerDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_craft_video_cheer1", "button_common_ok_1", E_RESULT_OK});
}
