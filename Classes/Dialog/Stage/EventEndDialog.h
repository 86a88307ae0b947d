#pragma once
// Tells that the event being played has ended.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class EventEndDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static EventEndDialog* create();
    /// Opens the notice on the dialog layer; its close, whatever the code, leads back to the title.
    static void showErrorMessage();

  protected:
    EventEndDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_event"; }
    std::string getMotionName() override { return "dlg_event_end"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
