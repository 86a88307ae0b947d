#pragma once
// The recovery pass found nothing to restore.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RecoveryPurchase_1_Dialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RecoveryPurchase_1_Dialog* create();

  protected:
    RecoveryPurchase_1_Dialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_purchase"; }
    std::string getMotionName() override { return "dlg_purchase_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
