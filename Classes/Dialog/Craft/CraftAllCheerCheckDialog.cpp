/*
 * Builds the question that stands before the all cheer video; the opener learns the choice from
 * the result code, E_RESULT_OK for the video button.
 */
#include "Dialog/Craft/CraftAllCheerCheckDialog.h"

CraftAllCheerCheckDialog* CraftAllCheerCheckDialog::create()
{
    auto* dialog = new CraftAllCheerCheckDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftAllCheerCheckDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_craft_video_cheer", "button_all_video_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
