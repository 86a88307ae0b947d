#pragma once
// The companion mission list; its rows and countdown are the missions' own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class OtomoMissionListDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static OtomoMissionListDialog* create();


  protected:
    OtomoMissionListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_otomo_mission"; }
    std::string getMotionName() override { return "dlg_mission_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
