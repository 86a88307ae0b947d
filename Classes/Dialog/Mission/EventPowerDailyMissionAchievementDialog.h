#pragma once
// Tells that an event power daily mission was just achieved; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class EventPowerDailyMissionAchievementDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventPowerDailyMissionAchievementDialog* create();

  protected:
    EventPowerDailyMissionAchievementDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getSsaeName() override { return "anm_dlg_mission_power_daily"; }
    std::string getMotionName() override { return "dlg_mission_power_daily_achievement"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
