#pragma once
// Tells that the special event's rewards were granted; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SpecialEventGetDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static SpecialEventGetDialog* create();

  protected:
    SpecialEventGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_special_event"; }
    std::string getMotionName() override { return "dlg_special_event_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
