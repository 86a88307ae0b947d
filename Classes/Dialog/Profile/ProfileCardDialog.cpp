#include "Dialog/Profile/ProfileCardDialog.h"

ProfileCardDialog* ProfileCardDialog::create()
{
    auto* dialog = new ProfileCardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ProfileCardDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
