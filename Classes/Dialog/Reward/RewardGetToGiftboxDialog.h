#pragma once
// One event reward that went to the gift box instead of to me: its commodity, amount and parameter, in
// the festival menu's layout. OK closes it with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RewardGetToGiftboxDialog : public BaseDialog
{
  public:
    /// The notice of a commodity, amount and parameter; null when init fails.
    static RewardGetToGiftboxDialog* createWithParamId(int commodityId, int amount, int paramId);
    bool initWithParamId(int commodityId, int amount, int paramId);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getAmount() const { return _amount; }
    [[nodiscard]] int getParamId() const { return _paramId; }

  protected:
    RewardGetToGiftboxDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_toBox"; }
    std::string getMotionName() override { return "dlg_giftget_toBox"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
    int _amount = 0;
    int _paramId = 0;
};
