#pragma once
// Tells, after the first clear of the serial-clear challenge, that the challenge has started; closes with 1.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class GogoPomuTutoEventStartDialog : public BannerBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static GogoPomuTutoEventStartDialog* create();
    [[nodiscard]] std::string getLayoutName() override { return "gogo_pomupomu_tuto"; }

  protected:
    GogoPomuTutoEventStartDialog() = default;
    std::string getMotionName() override { return "tuto_event_start"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
