#pragma once
// Tells that the game is under maintenance; its news button opens the game's news page. The back
// key cannot close it.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class MaintenanceDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static MaintenanceDialog* create();
    bool init() override;
    bool getAndroidBackKeyDisable() override { return true; }

  protected:
    MaintenanceDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maintenance"; }
    std::string getMotionName() override { return "dlg_maintenance"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
