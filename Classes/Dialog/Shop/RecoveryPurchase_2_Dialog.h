#pragma once
// The restore-purchases pass restored a purchase: its OK goes back to the title, which loads the
// credited goods.

#include "Dialog/Shop/RecoveryPurchaseBaseDialog.h"

#include <string>
#include <vector>

class RecoveryPurchase_2_Dialog : public RecoveryPurchaseBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static RecoveryPurchase_2_Dialog* create();
    bool init() override;

  protected:
    RecoveryPurchase_2_Dialog() = default;
    std::string getMotionName() override { return "dlg_purchase_2"; }
    std::string getLayoutName() override { return "dlg_purchase_purchase_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
