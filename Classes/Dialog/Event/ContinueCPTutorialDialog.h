#pragma once
// The explanation of the continue campaign. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ContinueCPTutorialDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ContinueCPTutorialDialog* create();

  protected:
    ContinueCPTutorialDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_continue_cp.ssbp"; }
    std::string getDataKey() override { return "ui_menu_continue_cp"; }
    std::string getSsaeName() override { return "anm_dlg_continue_cp"; }
    std::string getMotionName() override { return "dlg_continue_cp"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
