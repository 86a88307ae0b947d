#pragma once
// Asks whether to use a bonus drink on the festival stage: OK 0, cancel 1; its info button opens the
// drink's help page.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class BonusMaxDrinkConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// A new question; null when init fails.
    static BonusMaxDrinkConfirmDialog* create();
    bool init() override;

  protected:
    BonusMaxDrinkConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_drink_bonus"; }
    std::string getMotionName() override { return "dlg_fes_drink_bonus_use_confirm"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
