#pragma once
// Tells what a rewarded video on the map gave: the amount and the icon of the commodity.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class MapVideoRewardDialog : public NoTutorialBaseDialog
{
  public:
    /// Commodity id of coins, whose notice has a look of its own.
    static constexpr int COMMODITY_COIN = 511;

    /// The notice of a commodity and amount; null when init fails.
    static MapVideoRewardDialog* createWithCommodityId(int commodityId, int amount);
    bool initWithCommodityId(int commodityId, int amount);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getAmount() const { return _amount; }

  protected:
    MapVideoRewardDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_video"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The layout part that holds the amount, the icon and the button.
    [[nodiscard]] virtual const char* getLayoutName() const;
    /// Shows the amount and the icon (with the icon's parameter id) in the layout.
    void showReward(int paramId);

    int _commodityId = 0;
    int _amount = 0;
};
