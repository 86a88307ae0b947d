#pragma once
// Tells that a skip ticket was earned; OK closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class SkipGetDialog : public NoTutorialBaseDialog
{
  public:
    /// A new dialog; null when init fails.
    static SkipGetDialog* create();

  protected:
    SkipGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_skip.ssbp"; }
    std::string getDataKey() override { return "ui_skip"; }
    std::string getSsaeName() override { return "anm_dlg_skip_get"; }
    std::string getMotionName() override { return "dlg_skip_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The layout part the buttons belong to.
    [[nodiscard]] virtual const char* getLayoutName() const { return "dlg_skip_get"; }
};
