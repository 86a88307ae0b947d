#pragma once
// The activity period ended or moved on while the exchange was open; closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class PomukatuTimeupDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static PomukatuTimeupDialog* create();

  protected:
    PomukatuTimeupDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_pomukatu.ssbp"; }
    std::string getDataKey() override { return "ui_menu_pomukatu"; }
    std::string getSsaeName() override { return "anm_dlg_pomukatu_upd"; }
    std::string getMotionName() override { return "dlg_pomukatu_timeupd"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
