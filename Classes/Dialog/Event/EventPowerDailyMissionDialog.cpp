#include "Dialog/Event/EventPowerDailyMissionDialog.h"

EventPowerDailyMissionDialog* EventPowerDailyMissionDialog::create()
{
    auto* dialog = new EventPowerDailyMissionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventPowerDailyMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_OK});
}
