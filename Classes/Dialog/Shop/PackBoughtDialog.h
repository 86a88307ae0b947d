#pragma once
// Tells that the contents of a bought pack arrived; the contents shown are the shop's own.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class PackBoughtDialog : public BaseDialog
{
  public:
    /// The bought notice of a purchase; null when init fails.
    static PackBoughtDialog* createWithPurchaseId(int purchaseId);
    bool initWithPurchaseId(int purchaseId);
    [[nodiscard]] int getPurchaseId() const { return _purchaseId; }

  protected:
    PackBoughtDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_otoku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_otoku"; }
    std::string getSsaeName() override { return "anm_dlg_otoku_mini"; }
    std::string getMotionName() override { return "dlg_otoku_bought_normal"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _purchaseId = 0;
};
