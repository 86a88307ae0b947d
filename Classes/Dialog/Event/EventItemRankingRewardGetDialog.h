#pragma once
// The rewards won in the item-use ranking, shown once after it was totalled: my final place as a badge or a
// number (99 without my entry) and the list of the rewards. Closes with 0; its rows do nothing.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class RewardData;

class EventItemRankingRewardGetDialog : public UiListBaseDialog
{
  public:
    /// The place shown without my entry.
    static constexpr int RANK_WITHOUT_ENTRY = 99;

    /// A new dialog over the event holder's list of rewards won; null when init fails.
    static EventItemRankingRewardGetDialog* create();
    bool init() override;
    ~EventItemRankingRewardGetDialog() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// The rewards shown (the event holder's), shared with the list's source.
    [[nodiscard]] static const std::vector<const RewardData*>& getRows();

  protected:
    EventItemRankingRewardGetDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_itemrank.ssbp"; }
    std::string getDataKey() override { return "ui_menu_itemrank"; }
    std::string getSsaeName() override { return "anm_dlg_itemrank_reward"; }
    std::string getMotionName() override { return "dlg_fesreward_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
