#pragma once
// The list of past events open again; choosing one closes with 402 (to the event map), else 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventRevivalDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventRevivalDialog* create();

  protected:
    EventRevivalDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_event_revival.ssbp"; }
    std::string getDataKey() override { return "ui_event_revival"; }
    std::string getSsaeName() override { return "anm_dlg_event_revival"; }
    std::string getMotionName() override { return "dlg_event_revival"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
