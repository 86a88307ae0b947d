#pragma once
// The restore-purchases pass found nothing to restore; closes with 0.

#include "Dialog/Shop/RecoveryPurchaseBaseDialog.h"

#include <string>
#include <vector>

class RecoveryPurchase_1_Dialog : public RecoveryPurchaseBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RecoveryPurchase_1_Dialog* create();
    bool init() override;

  protected:
    RecoveryPurchase_1_Dialog() = default;
    std::string getMotionName() override { return "dlg_purchase_1"; }
    std::string getLayoutName() override { return "dlg_purchase_purchase_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
