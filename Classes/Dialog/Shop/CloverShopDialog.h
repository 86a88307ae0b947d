#pragma once
// The clover shop; its purchases are the shop's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class CloverShopDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static CloverShopDialog* create();

  protected:
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_clover"; }
    std::string getMotionName() override { return "dlg_clover_shop"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    CloverShopDialog() = default;
};
