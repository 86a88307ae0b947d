#pragma once
// Confirms buying the endless clover.

#include "Dialog/Shop/CloverBuyConfirmBaseDialog.h"

#include <string>

class CloverBuyEndlessConfirmDialog : public CloverBuyConfirmBaseDialog
{
  public:
    /// A new confirmation at the sale price when the flag is set; null when init fails.
    static CloverBuyEndlessConfirmDialog* createWithDiscountFlg(bool discount);
    std::string getLayoutName() override { return "dlg_clover_ask_3"; }
    int getCmdId() override { return COMMODITY_ENDLESS; }

  protected:
    CloverBuyEndlessConfirmDialog() = default;
    BaseDialog* createBoughtDialog() override;
};
