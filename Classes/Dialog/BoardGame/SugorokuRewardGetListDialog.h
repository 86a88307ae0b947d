#pragma once
// The items a board-game turn got, one row each; the currency headers refresh
// as it opens. Closes with 0. Its reward list is the one the point and goal
// lists show too: each opening replaces it.

#include "Data/RewardData.h"
#include "UI/UiListBaseDialog.h"
#include "UI/_ListDataSource.h"

#include <string>
#include <vector>

class SugorokuRewardGetListDialog : public UiListBaseDialog
{
  public:
    /// A new list of the rewards; null when init fails.
    static SugorokuRewardGetListDialog* createWithCommodityId(const std::vector<RewardData>& rewards);
    bool initWithCommodityId(const std::vector<RewardData>& rewards);
    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The rewards the last opened got list shows.
    [[nodiscard]] static const std::vector<RewardData>& getRewardList() { return s_rewards; }
    static void setRewardList(const std::vector<RewardData>& rewards) { s_rewards = rewards; }

  protected:
    SugorokuRewardGetListDialog() = default;
    /// Shows the rewards: the list, the currency headers refreshed, the scroll bar.
    bool initWithRewards(const std::vector<RewardData>& rewards);
    /// The panel the list stands in, and a new source of its rows (owned by the list's layer).
    [[nodiscard]] virtual const char* getListPart() const { return "dlg_sugoroku_point_get_item"; }
    [[nodiscard]] virtual _ListDataSource* makeDataSource();
    std::string getSsbpPath() override { return "ui/ui_menu_sugoroku.ssbp"; }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getSsaeName() override { return "anm_dlg_sugoroku_reward_get"; }
    std::string getMotionName() override { return "dlg_item_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
    }

  private:
    static std::vector<RewardData> s_rewards;
};
