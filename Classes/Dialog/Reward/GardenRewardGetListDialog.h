#pragma once
// Several rewards just received, in the festival menu's layout; the coin and ruby headers are told to
// refresh, the rows themselves ask nothing. The rows' own file ("ui/ui_menu_giftlist.ssbp") must be
// loaded already.

#include "Dialog/Reward/RewardGetListDialog.h"

class GardenRewardGetListDialog : public RewardGetListDialog
{
  public:
    /// The list of the rewards (copied); null when init fails.
    static GardenRewardGetListDialog* createWithCommodityId(const std::vector<RewardData*>& rows);

    [[nodiscard]] const char* getLayoutName() const override { return "dlg_giftget_toBox_all"; }
    /// This layout has no texts to choose.
    void setVisibleText() override {}

  protected:
    GardenRewardGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_toBox_all"; }
    std::string getMotionName() override { return "dlg_giftget_toBox_all"; }
    ListDataSource* makeDataSource() override;
};
