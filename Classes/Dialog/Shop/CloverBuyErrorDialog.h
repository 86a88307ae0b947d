#pragma once
// Tells that a clover refill cannot be bought while clovers remain; closes with 0.

#include "Dialog/Shop/CloverBaseDialog.h"

#include <string>
#include <vector>

class CloverBuyErrorDialog : public CloverBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static CloverBuyErrorDialog* create();

  protected:
    CloverBuyErrorDialog() = default;
    std::string getMotionName() override { return "dlg_clover_error"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
