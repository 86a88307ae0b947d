#pragma once
// The base of the notices that the rainbow-flag challenge of a stage is over: the challenge stages
// were drawn anew, the challenge ended, or what is left to aim at. Each closes with 0.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class RainbowBaseDialog : public NoTutorialBaseDialog
{
  protected:
    RainbowBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_rainbow_end"; }
    /// The layout part of the notice, which holds its button.
    [[nodiscard]] virtual const char* getLayoutName() const = 0;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
