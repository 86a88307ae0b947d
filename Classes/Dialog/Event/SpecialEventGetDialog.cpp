#include "Dialog/Event/SpecialEventGetDialog.h"

SpecialEventGetDialog* SpecialEventGetDialog::create()
{
    auto* dialog = new SpecialEventGetDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SpecialEventGetDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_special_event_get", "button_common_ok_1", E_RESULT_OK});
}
