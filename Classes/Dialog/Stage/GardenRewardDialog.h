#pragma once
// Tells what a gardening step gave: the amount and the icon of the commodity with its parameter.

#include "Dialog/Stage/MapVideoRewardDialog.h"

class GardenRewardDialog : public MapVideoRewardDialog
{
  public:
    /// The notice of a commodity, amount and parameter id; null when init fails.
    static GardenRewardDialog* createWithCommodityId(int commodityId, int amount, int paramId);
    bool initWithCommodityId(int commodityId, int amount, int paramId);

    [[nodiscard]] int getParamId() const { return _paramId; }

  protected:
    GardenRewardDialog() = default;
    std::string getMotionName() override { return "dlg_giftget_video_item"; }
    [[nodiscard]] const char* getLayoutName() const override { return "dlg_giftget_video_ruby"; }

  private:
    int _paramId = 0;
};
