#pragma once
// Tells that a server maintenance begins within minutes, shown instead of what would not end in time
// (a video, a timed item). Closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class MaintenanceBeforeDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static MaintenanceBeforeDialog* create();
    /// The part holding the notice's contents.
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_maintenance_before"; }

  protected:
    MaintenanceBeforeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_maintenance_before"; }
    std::string getMotionName() override { return "dlg_maintenance_before"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
