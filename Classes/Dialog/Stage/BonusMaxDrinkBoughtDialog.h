#pragma once
// Tells that a bonus drink was bought.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class BonusMaxDrinkBoughtDialog : public NoTutorialBaseDialog
{
  public:
    /// A new notice; null when init fails.
    static BonusMaxDrinkBoughtDialog* create();
    bool init() override;

  protected:
    BonusMaxDrinkBoughtDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_drink_bonus"; }
    std::string getMotionName() override { return "dlg_fes_drink_bonus_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
