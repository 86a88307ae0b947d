#pragma once
// The rewards just received from a bag. How the list draws its rewards is the
// reward dialogs' own; here it is the dialog that keeps the rewards and closes
// with 0.

#include "Data/RewardBagData.h"
#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class RewardBagGetListDialog : public BaseDialog
{
  public:
    /// The list of the rewards (copied); null when init fails.
    static RewardBagGetListDialog* createWithRewardBagData(const std::vector<RewardBagData>& rewards);
    bool initWithRewardBagData(const std::vector<RewardBagData>& rewards);

    [[nodiscard]] const std::vector<RewardBagData>& getRewards() const { return _rewards; }

  protected:
    RewardBagGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_rewardbag_get"; }
    std::string getMotionName() override { return "dlg_rewardbag_get_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::vector<RewardBagData> _rewards;
};
