#pragma once
// The drum-party fever explanation opened by the puzzle header's fever badge; its close button closes it with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class EventDrumPartyTutoStageDialog : public NoTutorialBaseDialog
{
  public:
    /// A new explanation; null when init fails.
    static EventDrumPartyTutoStageDialog* create();
    /// The layout holding the close button.
    virtual const char* getLayoutName() { return "dlg_dramfever_tuto_stage_fever_1"; }

  protected:
    EventDrumPartyTutoStageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dramparty.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getSsaeName() override { return "anm_dlg_dramfever_tuto_stage"; }
    std::string getMotionName() override { return "fever_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
