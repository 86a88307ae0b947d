#pragma once
// Tells that no challenge stage is left, and the great flags or the next stages are still to be had.

#include "Dialog/Stage/RainbowBaseDialog.h"

class RainbowDateChangedWithHighFlagDialog : public RainbowBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static RainbowDateChangedWithHighFlagDialog* create();

  protected:
    RainbowDateChangedWithHighFlagDialog() = default;
    std::string getMotionName() override { return "dlg_event_end_3"; }
    [[nodiscard]] const char* getLayoutName() const override { return "dlg_rainbow_end_dlg_rainbow_end_3"; }
};
