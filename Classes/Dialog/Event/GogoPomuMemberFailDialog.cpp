#include "Dialog/Event/GogoPomuMemberFailDialog.h"

GogoPomuMemberFailDialog* GogoPomuMemberFailDialog::create()
{
    auto* dialog = new GogoPomuMemberFailDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GogoPomuMemberFailDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_gogo_pomupomu_member_fail", "button_common_ok_1", E_RESULT_OK});
}
