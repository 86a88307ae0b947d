#pragma once
// Asks whether to buy a bonus drink for its ruby price (never a sale price): OK 0, cancel 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class BonusMaxDrinkBuyConfirmDialog : public NoTutorialBaseDialog
{
  public:
    /// The bonus drink.
    static constexpr int COMMODITY_BONUS_DRINK = 2200;

    /// A new question; null when init fails.
    static BonusMaxDrinkBuyConfirmDialog* create();
    bool init() override;

    /// Always false: the drink is never sold at a sale price.
    [[nodiscard]] bool isSale() const { return _sale; }

  protected:
    BonusMaxDrinkBuyConfirmDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_drink_bonus"; }
    std::string getMotionName() override { return "dlg_fes_drink_bonus_pay_confirm"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    bool _sale = false;
};
