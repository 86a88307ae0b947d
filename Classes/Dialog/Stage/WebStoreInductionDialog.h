#pragma once
// Points the player at the web store; its check button opens the store page of my player.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class WebStoreInductionDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static WebStoreInductionDialog* create();
    bool init() override;

  protected:
    WebStoreInductionDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_webstore_induction"; }
    std::string getMotionName() override { return "dlg_induction"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
