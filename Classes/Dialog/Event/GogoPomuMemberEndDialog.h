#pragma once
// Tells that the serial-clear challenge ended with the others still in it; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class GogoPomuMemberEndDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static GogoPomuMemberEndDialog* create();

  protected:
    GogoPomuMemberEndDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_gogo_pomupomu.ssbp"; }
    std::string getDataKey() override { return "ui_gogo_pomupomu"; }
    std::string getSsaeName() override { return "anm_dlg_gogo_pomupomu"; }
    std::string getMotionName() override { return "dlg_gogo_pomupomu_member_end"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
