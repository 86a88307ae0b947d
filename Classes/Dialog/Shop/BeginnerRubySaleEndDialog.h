#pragma once
// Tells that the beginner ruby sale has ended; closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class BeginnerRubySaleEndDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static BeginnerRubySaleEndDialog* create();

  protected:
    BeginnerRubySaleEndDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_ruby"; }
    std::string getMotionName() override { return "dlg_beginner_rubysale_end"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
