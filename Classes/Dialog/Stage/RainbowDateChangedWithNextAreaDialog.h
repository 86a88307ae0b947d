#pragma once
// Tells that no challenge stage is left, and the next area is what is left to aim at.

#include "Dialog/Stage/RainbowBaseDialog.h"

class RainbowDateChangedWithNextAreaDialog : public RainbowBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static RainbowDateChangedWithNextAreaDialog* create();

  protected:
    RainbowDateChangedWithNextAreaDialog() = default;
    std::string getMotionName() override { return "dlg_event_end_4"; }
    [[nodiscard]] const char* getLayoutName() const override { return "dlg_rainbow_end_dlg_rainbow_end_4"; }
};
