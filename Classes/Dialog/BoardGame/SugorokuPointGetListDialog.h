#pragma once
// The event points a board-game turn got, one row each; the currency headers refresh as it opens. Closes
// with 0.

#include "Data/RewardData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class SugorokuPointGetListDialog : public UiListBaseDialog
{
  public:
    /// A new list of the rewards; null when init fails.
    static SugorokuPointGetListDialog* createWithRewardDataList(const std::vector<RewardData>& rewards);
    bool initWithRewardDataList(const std::vector<RewardData>& rewards);
    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

  protected:
    SugorokuPointGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_reward_get"; }
    std::string getMotionName() override { return "dlg_point_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
    }
};
