#pragma once
// The level cap of a character went up by the amount: before on the left,
// after on the right.

#include "Dialog/Garden/GardeningResultBaseDialog.h"

class GardeningResultScoreLevelLimitBreakDialog : public GardeningResultBaseDialog
{
  public:
    /// Null when I do not own the character or it has no master row.
    static GardeningResultScoreLevelLimitBreakDialog* createWithPomuId(int pomuId, int amount);
    bool initWithPomuId(int pomuId, int amount);

  protected:
    GardeningResultScoreLevelLimitBreakDialog() = default;
    using GardeningResultBaseDialog::initWithPomuId;
    std::string getMotionName() override { return "dlg_limit-break"; }
    std::string getLayoutName() override { return "limit-break"; }
};
