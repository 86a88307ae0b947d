#pragma once
// Tells that the challenge stages were drawn anew.

#include "Dialog/Stage/RainbowBaseDialog.h"

class RainbowDateChangedDialog : public RainbowBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static RainbowDateChangedDialog* create();

  protected:
    RainbowDateChangedDialog() = default;
    std::string getMotionName() override { return "dlg_event_end_1"; }
    [[nodiscard]] const char* getLayoutName() const override { return "dlg_rainbow_end_dlg_rainbow_end_1"; }
};
