#pragma once
// The confirm dialog of a box draw: its price (or sale price) over the box's
// picture. OK closes with 0 unless the box sale changed since the gacha screen
// opened (then the shop-change message reopens the screen); cancel closes with 1.

#include "Dialog/Gacha/GachaBaseDialog.h"
#include "UI/GachaSaleEventChecker.h"

class CommodityMast;

class BoxGachaConfirmDialog : public GachaBaseDialog, public GachaSaleEventChecker
{
  public:
    /// Null when it cannot build.
    static BoxGachaConfirmDialog* createWithCommodity(int commodityId, bool discount);
    bool initWithCommodity(int commodityId, bool discount);

    std::string getSsaeName() override { return "anm_dlg_gacha"; }
    std::string getMotionName() override { return "dlg_gacha_box"; }
    [[nodiscard]] virtual std::string getLayoutName() { return "dlg_gacha_dlg_gacha_box_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  protected:
    BoxGachaConfirmDialog() = default;
    const CommodityMast* _commodity = nullptr;
};
