#pragma once
// The help page of the serial-clear campaign; its scrolled picture and the end date are the campaign's own.
// Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class ClearCPTutorialPageDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static ClearCPTutorialPageDialog* create();

  protected:
    ClearCPTutorialPageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_clear_cp.ssbp"; }
    std::string getDataKey() override { return "ui_clear_cp"; }
    std::string getSsaeName() override { return "anm_layout_clearcp_menu"; }
    std::string getMotionName() override { return "clear_menu"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
