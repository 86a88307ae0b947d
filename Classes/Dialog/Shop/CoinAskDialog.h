#pragma once
// Confirms buying the coins of one coin rate for its rubies: OK 0, cancel 1.

#include "Dialog/Shop/CoinBaseDialog.h"

#include <string>
#include <vector>

class CoinRateMast;

class CoinAskDialog : public CoinBaseDialog
{
  public:
    /// A new confirmation of the rate (a row of the product holder); null when init fails.
    static CoinAskDialog* createWithMast(const CoinRateMast* rate);
    bool initWithMast(const CoinRateMast* rate);

  protected:
    CoinAskDialog() = default;
    std::string getMotionName() override { return "dlg_coin_ask_2"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
