#include "Dialog/Event/GogoPomuMemberEndDialog.h"

GogoPomuMemberEndDialog* GogoPomuMemberEndDialog::create()
{
    auto* dialog = new GogoPomuMemberEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GogoPomuMemberEndDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_gogo_pomupomu_member_end", "button_common_ok_1", E_RESULT_OK});
}
