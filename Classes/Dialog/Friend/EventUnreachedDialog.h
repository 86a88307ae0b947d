#pragma once
// Tells that an event opens only once the player has left the first map, instead of leaving for it.
// Closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class EventUnreachedDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static EventUnreachedDialog* create();
    /// The part holding the notice's contents.
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_event_unreached"; }

  protected:
    EventUnreachedDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_event"; }
    std::string getMotionName() override { return "dlg_event_unreached"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
