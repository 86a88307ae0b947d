#include "Dialog/Profile/ProfileIconInitialDialog.h"

ProfileIconInitialDialog* ProfileIconInitialDialog::create()
{
    auto* dialog = new ProfileIconInitialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ProfileIconInitialDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{nullptr, "button_common_ok_1", static_cast<EResultCode>(0)}});
}
