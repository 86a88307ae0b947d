#pragma once
// Several craft-event rewards sent to the gift box, one row each; nothing is refreshed, the rewards wait in
// the box. The rows' own file ("ui/ui_menu_giftlist.ssbp") must be loaded already.

#include "Dialog/Reward/RewardGetListDialog.h"

class CraftRewardGetListToGiftboxDialog : public RewardGetListDialog
{
  public:
    /// The list of the rewards (copied); null when init fails.
    static CraftRewardGetListToGiftboxDialog* createWithCommodityId(const std::vector<RewardData*>& rows);

    [[nodiscard]] const char* getLayoutName() const override { return "dlg_craft_giftget_toBox_all"; }
    void setVisibleText() override {}

  protected:
    CraftRewardGetListToGiftboxDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craft_giftget_toBox_all"; }
    std::string getMotionName() override { return "dlg_giftget_toBox_all"; }
    ListDataSource* makeDataSource() override;
    [[nodiscard]] bool dispatchesUpdateEvents() const override { return false; }
};
