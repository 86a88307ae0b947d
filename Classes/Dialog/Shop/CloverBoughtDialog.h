#pragma once
// Tells how many clovers a refill brought and lets the headers play the gain; closes with 0.

#include "Dialog/Shop/CloverBaseDialog.h"

#include <string>
#include <vector>

class CloverBoughtDialog : public CloverBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static CloverBoughtDialog* create();
    bool init() override;

  protected:
    CloverBoughtDialog() = default;
    std::string getMotionName() override { return "dlg_clover_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
