#include "Dialog/Mission/EventPowerDailyMissionAchievementDialog.h"

EventPowerDailyMissionAchievementDialog* EventPowerDailyMissionAchievementDialog::create()
{
    auto* dialog = new EventPowerDailyMissionAchievementDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void EventPowerDailyMissionAchievementDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({"dlg_mission_power_daily_achievement", "button_common_ok_1", E_RESULT_OK});
}
