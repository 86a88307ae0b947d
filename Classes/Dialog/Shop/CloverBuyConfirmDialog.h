#pragma once
// Confirms buying a clover refill; it shows the clovers a refill brings.

#include "Dialog/Shop/CloverBuyConfirmBaseDialog.h"

#include <string>

class CloverBuyConfirmDialog : public CloverBuyConfirmBaseDialog
{
  public:
    /// A new confirmation at the sale price when the flag is set; null when init fails.
    static CloverBuyConfirmDialog* createWithDiscountFlg(bool discount);
    bool initWithDiscountFlg(bool discount) override;
    std::string getLayoutName() override { return "dlg_clover_ask_2"; }
    int getCmdId() override { return COMMODITY_REFILL; }

  protected:
    CloverBuyConfirmDialog() = default;
    BaseDialog* createBoughtDialog() override;
};
