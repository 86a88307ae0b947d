#pragma once
// One reward just received: its icon and amount, and the currency headers told to play their gain. The
// claiming screen opens it after the server has granted the reward; OK closes it with 0.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class RewardGetDialog : public BaseDialog
{
  public:
    /// The layouts: 0 an item, 1 coins and event points, 2 activity tickets.
    enum ELayoutType : int { LAYOUT_ITEM = 0, LAYOUT_COIN = 1, LAYOUT_TICKET = 2 };

    /// The notice of a commodity, amount and parameter (a character, medal or picture id); null only when
    /// it cannot be made.
    static RewardGetDialog* createWithParamId(int commodityId, int amount, int paramId);
    /// The same without a parameter (-1).
    static RewardGetDialog* createWithCommodityId(int commodityId, int amount);
    bool initWithParamId(int commodityId, int amount, int paramId);
    bool initWithCommodityId(int commodityId, int amount);

    [[nodiscard]] ELayoutType getLayoutType() const;
    /// The nested part that holds the icon, the digits and the button.
    [[nodiscard]] const char* getLayoutName() const;
    [[nodiscard]] int getCommodityId() const { return _commodityId; }
    [[nodiscard]] int getAmount() const { return _amount; }
    [[nodiscard]] int getParamId() const { return _paramId; }

    /// The sprite a character (801, scaled 0.6), medal (1501) or profile picture (1502, scaled 0.5) of the
    /// parameter is shown as; null for other commodities or when it cannot be made.
    [[nodiscard]] static engine::Sprite* makeIconSprite(int commodityId, int paramId);
    /// Writes an amount into the one of the parts "num_set_right_num_%ddigit_1" for `fewest` to `most` digits
    /// that its digit count picks (clamped to that range) and hides the others.
    static void showAmountInDigitPart(AnimationPlayer* layout, int amount, int fewest, int most);

  protected:
    RewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftlist_sub"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void showIcon(AnimationPlayer* layout);
    void showTicketDigits(AnimationPlayer* layout);
    void showAmount(AnimationPlayer* layout);

    int _commodityId = 0;
    int _amount = 0;
    int _paramId = -1;
};
