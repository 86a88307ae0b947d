#pragma once
// Asks whether to use a skip ticket on the stage: OK 0, cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SkipConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// A new question; null when init fails.
    static SkipConfirmDialog* create();

  protected:
    SkipConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_skip.ssbp"; }
    std::string getDataKey() override { return "ui_skip"; }
    std::string getSsaeName() override { return "anm_dlg_skip_confirm"; }
    std::string getMotionName() override { return "dlg_skip_confirm"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
