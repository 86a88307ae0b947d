#pragma once
// One craft-event reward that went to the gift box, in the craft event's layout. Unlike the festival form
// it draws a character, medal or picture for any parameter but -1.

#include "Dialog/Reward/RewardGetToGiftboxDialog.h"

class CraftRewardGetToGiftboxDialog : public RewardGetToGiftboxDialog
{
  public:
    /// The notice of a commodity, amount and parameter; null when init fails.
    static CraftRewardGetToGiftboxDialog* createWithParamId(int commodityId, int amount, int paramId);

  protected:
    CraftRewardGetToGiftboxDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    [[nodiscard]] bool drawsSprite(int /*minimumParamId*/) const override { return getParamId() != -1; }
};
