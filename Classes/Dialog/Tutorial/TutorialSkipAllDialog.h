#pragma once
// Asks whether every skippable tutorial is to be skipped from now on: OK closes with 0, cancel with 1.

#include "Dialog/Tutorial/TutorialBaseDialog.h"

#include <string>
#include <vector>

class TutorialSkipAllDialog : public TutorialBaseDialog
{
  public:
    /// A new question; null when init fails.
    static TutorialSkipAllDialog* create();

  protected:
    TutorialSkipAllDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_info.ssbp"; }
    std::string getDataKey() override { return "ui_info"; }
    std::string getSsaeName() override { return "anm_dlg_skip_all"; }
    std::string getMotionName() override { return "dlg_skip_all"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
