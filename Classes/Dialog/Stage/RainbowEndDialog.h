#pragma once
// Tells that the rainbow-flag challenge has ended.

#include "Dialog/Stage/RainbowBaseDialog.h"

class RainbowEndDialog : public RainbowBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static RainbowEndDialog* create();

  protected:
    RainbowEndDialog() = default;
    std::string getMotionName() override { return "dlg_event_end_2"; }
    [[nodiscard]] const char* getLayoutName() const override { return "dlg_rainbow_end_dlg_rainbow_end_2"; }
};
