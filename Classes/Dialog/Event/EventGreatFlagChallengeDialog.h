#pragma once
// A short explanation of the great-flag challenge: the running challenge's name and end date. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventGreatFlagChallengeDialog : public BaseDialog
{
  public:
    /// A new explanation; null when the base init fails.
    static EventGreatFlagChallengeDialog* create();
    bool init() override;

  protected:
    EventGreatFlagChallengeDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_area_event_renewal.ssbp"; }
    std::string getDataKey() override { return "ui_area_event_renewal"; }
    std::string getSsaeName() override { return "anm_dlg_flag_chg"; }
    std::string getMotionName() override { return "dlg_s_flag_chg"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
