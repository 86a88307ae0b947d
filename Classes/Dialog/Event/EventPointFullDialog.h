#pragma once
// Tells that an event-point reward would take the points past their limit and asks whether to claim it
// anyway: OK closes with 0, cancel with 1.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventPointFullDialog : public BaseDialog
{
  public:
    /// A new notice; null when init fails.
    static EventPointFullDialog* create();

  protected:
    EventPointFullDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_eventpoint_full"; }
    std::string getMotionName() override { return "dlg_eventpoint_full"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
