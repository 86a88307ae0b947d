#pragma once
// Tells what a bought pack brought: the coins and rubies received, in the medal, normal or ruby-only
// layout, and starts the header's "got" animation. OK closes with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PackBoughtDialog : public BaseDialog
{
  public:
    /// The layouts: (motion, layout part).
    enum EVariant : int { VARIANT_MEDAL = 0, VARIANT_NORMAL = 1, VARIANT_ONLY_RUBY = 2 };

    /// The bought notice of a purchase; null when init fails.
    static PackBoughtDialog* createWithPurchaseId(const int& purchaseId);
    bool initWithPurchaseId(const int& purchaseId);

    [[nodiscard]] int getPurchaseId() const { return _purchaseId; }
    [[nodiscard]] bool hasMedal() const { return _medal; }
    [[nodiscard]] int getCoins() const { return _coins; }
    [[nodiscard]] int getRubies() const { return _rubies; }
    /// Medal when the pack holds medals; else normal with coins or without rubies; else ruby only.
    [[nodiscard]] EVariant getVariant() const;
    [[nodiscard]] std::string getLayoutName() const;

  protected:
    PackBoughtDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otoku_mini"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _purchaseId = 0;
    bool _medal = false;
    int _coins = 0;
    int _rubies = 0;
    // The layout part names, kept for the button setting.
    std::string _layout;
};
