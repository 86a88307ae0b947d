#include "Dialog/Mission/BeginnerMissionDialog.h"

BeginnerMissionDialog* BeginnerMissionDialog::create()
{
    auto* dialog = new BeginnerMissionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BeginnerMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
