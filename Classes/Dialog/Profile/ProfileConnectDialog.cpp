#include "Dialog/Profile/ProfileConnectDialog.h"

ProfileConnectDialog* ProfileConnectDialog::create()
{
    auto* dialog = new ProfileConnectDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ProfileConnectDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
