#pragma once
// The power daily missions. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventPowerDailyMissionDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventPowerDailyMissionDialog* create();

  protected:
    EventPowerDailyMissionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_mission_daily.ssbp"; }
    std::string getDataKey() override { return "ui_menu_mission_daily"; }
    std::string getSsaeName() override { return "anm_dlg_mission_daily"; }
    std::string getMotionName() override { return "dlg_mission_daily"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
