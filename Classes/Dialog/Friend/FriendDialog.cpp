#include "Dialog/Friend/FriendDialog.h"

FriendDialog* FriendDialog::create()
{
    auto* dialog = new FriendDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void FriendDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}
