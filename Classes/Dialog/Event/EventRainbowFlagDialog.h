#pragma once
// The rainbow-flag challenge; 506 plays the first challenge stage, 0 closes.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventRainbowFlagDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventRainbowFlagDialog* create();

  protected:
    EventRainbowFlagDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_rainbow"; }
    std::string getMotionName() override { return "dlg_rainbow"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
