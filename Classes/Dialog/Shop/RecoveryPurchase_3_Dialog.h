#pragma once
// The recovery pass could not restore a purchase.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RecoveryPurchase_3_Dialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RecoveryPurchase_3_Dialog* create();

  protected:
    RecoveryPurchase_3_Dialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_purchase"; }
    std::string getMotionName() override { return "dlg_purchase_3"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
