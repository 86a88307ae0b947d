#include "Dialog/Profile/ProfileSetUserNameDialog.h"

ProfileSetUserNameDialog* ProfileSetUserNameDialog::create()
{
    auto* dialog = new ProfileSetUserNameDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}
