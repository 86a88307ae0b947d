#pragma once
// Tells that the stages of a map all have their flags and the great flag can be aimed at.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class GreatFlagDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static GreatFlagDialog* create();

  protected:
    GreatFlagDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_flag_high"; }
    /// The event map has a motion of its own.
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
