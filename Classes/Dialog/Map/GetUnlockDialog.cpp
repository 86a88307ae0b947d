/*
 * Builds an autoreleased notice whose single button, found in the part named by getLayoutName, is
 * an OK carrying 0.
 */
#include "Dialog/Map/GetUnlockDialog.h"

GetUnlockDialog* GetUnlockDialog::create()
{
    auto* dialog = new GetUnlockDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GetUnlockDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.insert(settings.end(), {{getLayoutName(), "button_common_ok_2", static_cast<EResultCode>(0)}});
}
