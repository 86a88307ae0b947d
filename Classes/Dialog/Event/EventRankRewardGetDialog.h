#pragma once
// What the two ranking receipts share: the rewards won, shown once after the ranking was totalled, my final
// place as a badge or a number (99 without my entry) on the panel and the list of the rewards. Closes with 0;
// its rows do nothing. Each receipt keeps its rows and their list source in its own file.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class AnimationPlayer;
class RewardData;
class _ListDataSource;

class EventRankRewardGetDialog : public UiListBaseDialog
{
  public:
    /// The place shown without my entry.
    static constexpr int RANK_WITHOUT_ENTRY = 99;

    bool init() override;
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

  protected:
    EventRankRewardGetDialog() = default;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

    /// The receipt's rows, which its list source draws.
    virtual std::vector<const RewardData*>& rows() = 0;
    /// Fills the rows from the event holder and shows my place on the panel (null when it has none).
    virtual void fill(std::vector<const RewardData*>& rows, AnimationPlayer* panel) = 0;
    /// A new list source over the rows.
    virtual _ListDataSource* makeSource() = 0;
};
