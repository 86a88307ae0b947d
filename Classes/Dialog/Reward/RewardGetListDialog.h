#pragma once
// Several rewards just received; the currency headers are told to refresh. The close button closes it
// with 0. Each dialog keeps its own copy of the rows it was given, so it never reads the caller's records
// after the caller has let them go.

#include "Data/RewardData.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RewardGetListDialog : public BaseDialog
{
  public:
    /// The list of the rewards (copied); null when init fails.
    static RewardGetListDialog* createWithCommodityId(const std::vector<RewardData*>& rows);
    bool initWithCommodityId(const std::vector<RewardData*>& rows);

    /// The rows shown, this dialog's own.
    [[nodiscard]] const std::vector<RewardData>& getRows() const { return _rows; }

  protected:
    RewardGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_giftlist.ssbp"; }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getSsaeName() override { return "anm_dlg_giftget_list"; }
    std::string getMotionName() override { return "dlg_giftget_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    std::vector<RewardData> _rows;
};
