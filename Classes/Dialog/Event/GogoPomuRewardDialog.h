#pragma once
// The rewards of the serial-clear challenge; the rules, the member list and the kinds of the challenge are
// the challenge's own. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class GogoPomuRewardDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static GogoPomuRewardDialog* create();

  protected:
    GogoPomuRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_gogo_pomupomu.ssbp"; }
    std::string getDataKey() override { return "ui_gogo_pomupomu"; }
    std::string getSsaeName() override { return "anm_dlg_gogo_pomupomu_reward"; }
    std::string getMotionName() override { return "grou_a"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
