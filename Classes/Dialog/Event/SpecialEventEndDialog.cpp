#include "Dialog/Event/SpecialEventEndDialog.h"

SpecialEventEndDialog* SpecialEventEndDialog::create()
{
    auto* dialog = new SpecialEventEndDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SpecialEventEndDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_special_event_end", "button_common_ok_1", E_RESULT_OK});
}
