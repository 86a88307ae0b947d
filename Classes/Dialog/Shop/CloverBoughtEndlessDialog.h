#pragma once
// Tells that clovers are unlimited for now.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CloverBoughtEndlessDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static CloverBoughtEndlessDialog* create();

  protected:
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_clover"; }
    std::string getMotionName() override { return "dlg_clover_endless"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    CloverBoughtEndlessDialog() = default;
};
