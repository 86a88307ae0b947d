#pragma once
// Tells what the offerwall gave: the amount of the commodity.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class OfferwallRewardDialog : public NoTutorialBaseDialog
{
  public:
    /// The notice of a commodity and amount; null when init fails.
    static OfferwallRewardDialog* createWithCommodityId(int commodityId, int amount);
    bool initWithCommodityId(int commodityId, int amount);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getAmount() const { return _amount; }

  protected:
    OfferwallRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_offer"; }
    std::string getMotionName() override { return "dlg_giftget_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _commodityId = 0;
    int _amount = 0;
};
