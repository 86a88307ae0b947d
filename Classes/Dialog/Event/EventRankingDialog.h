#pragma once
// The friend ranking of the event being played; 201 asks for the friend list, 0 closes.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventRankingDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventRankingDialog* create();

  protected:
    EventRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_event_ranking"; }
    std::string getMotionName() override { return "dlg_event_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
