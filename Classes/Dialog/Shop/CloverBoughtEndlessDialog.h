#pragma once
// Tells that clovers are unlimited for now; closes with 0.

#include "Dialog/Shop/CloverBaseDialog.h"

#include <string>
#include <vector>

class CloverBoughtEndlessDialog : public CloverBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static CloverBoughtEndlessDialog* create();

  protected:
    CloverBoughtEndlessDialog() = default;
    std::string getMotionName() override { return "dlg_clover_endless"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
