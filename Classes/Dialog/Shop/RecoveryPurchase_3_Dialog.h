#pragma once
// The restore-purchases pass failed; closes with 0.

#include "Dialog/Shop/RecoveryPurchaseBaseDialog.h"

#include <string>
#include <vector>

class RecoveryPurchase_3_Dialog : public RecoveryPurchaseBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RecoveryPurchase_3_Dialog* create();
    bool init() override;

  protected:
    RecoveryPurchase_3_Dialog() = default;
    std::string getMotionName() override { return "dlg_purchase_3"; }
    std::string getLayoutName() override { return "dlg_purchase_purchase_3"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
