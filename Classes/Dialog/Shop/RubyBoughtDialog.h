#pragma once
// Tells that the rubies of a purchase arrived; the amounts shown are the shop's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RubyBoughtDialog : public BaseDialog
{
  public:
    /// The bought notice of a purchase; null when init fails.
    static RubyBoughtDialog* createWithPurchaseId(int purchaseId);
    bool initWithPurchaseId(int purchaseId);
    [[nodiscard]] int getPurchaseId() const { return _purchaseId; }

  protected:
    RubyBoughtDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_trade.ssbp"; }
    std::string getDataKey() override { return "ui_menu_trade"; }
    std::string getSsaeName() override { return "anm_dlg_ruby"; }
    std::string getMotionName() override { return "dlg_ruby_bought"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _purchaseId = 0;
};
