#pragma once
// One reward just received: its commodity, amount and parameter, and the currency headers told to
// refresh. The claiming screen opens it after the server has granted the reward; OK closes it with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RewardGetDialog : public BaseDialog
{
  public:
    /// The notice of a commodity, amount and parameter (a character, medal or picture id); null only when
    /// it cannot be made.
    static RewardGetDialog* createWithParamId(int commodityId, int amount, int paramId);
    /// The same without a parameter (-1).
    static RewardGetDialog* createWithCommodityId(int commodityId, int amount);
    bool initWithParamId(int commodityId, int amount, int paramId);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getAmount() const { return _amount; }
    [[nodiscard]] int getParamId() const { return _paramId; }

  protected:
    RewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist_sub"; }
    std::string getMotionName() override { return "dlg_giftget_item"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
    int _amount = 0;
    int _paramId = -1;
};
