#pragma once
// Tells that an event opens once the second map is unlocked. Closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventUnreachedDialog : public BaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static EventUnreachedDialog* create();

  protected:
    EventUnreachedDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_event"; }
    std::string getMotionName() override { return "dlg_event_unreached"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
