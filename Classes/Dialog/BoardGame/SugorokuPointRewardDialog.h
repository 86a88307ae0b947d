#pragma once
// The table of the board game's lap rewards, the least the event area missions need to open it: its
// dialog, closing with 1. Its rows are the board game's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class SugorokuPointRewardDialog : public BaseDialog
{
  public:
    /// A new table; null when init fails.
    static SugorokuPointRewardDialog* create();

  protected:
    SugorokuPointRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_point_reward"; }
    std::string getMotionName() override { return "dlg_sugoroku_point_reward"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    }
};
