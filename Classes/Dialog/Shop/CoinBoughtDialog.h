#pragma once
// Tells the coins a purchase brought and lets the headers play the gain; closes with 0.

#include "Dialog/Shop/CoinBaseDialog.h"

#include <string>
#include <vector>

class CoinRateMast;

class CoinBoughtDialog : public CoinBaseDialog
{
  public:
    /// A new notice of the rate bought; null when init fails.
    static CoinBoughtDialog* createWithMast(const CoinRateMast* rate);
    bool initWithMast(const CoinRateMast* rate);

  protected:
    CoinBoughtDialog() = default;
    std::string getMotionName() override { return "dlg_coin_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
