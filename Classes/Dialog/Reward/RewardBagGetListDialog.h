#pragma once
// The rewards just received from a bag (or a single medal of an event reward), one row each; the currency
// headers are told to refresh. The close button closes it with 0. The dialog keeps its own copy of the
// rewards.

#include "Data/RewardBagData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class RewardBagGetListDialog : public UiListBaseDialog
{
  public:
    /// The list of the rewards (copied); null when init fails.
    static RewardBagGetListDialog* createWithRewardBagData(const std::vector<RewardBagData>& rewards);
    bool initWithRewardBagData(const std::vector<RewardBagData>& rewards);

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    [[nodiscard]] const std::vector<RewardBagData>& getRewards() const { return _rewards; }
    /// The text key of the title shown; empty for none.
    [[nodiscard]] const std::string& getTitleKey() const { return _titleKey; }

  protected:
    RewardBagGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_rewardbag"; }
    std::string getMotionName() override { return "dlg_rewardbag_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::vector<RewardBagData> _rewards;
    std::string _titleKey;
};
