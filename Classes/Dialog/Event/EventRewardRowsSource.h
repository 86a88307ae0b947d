#pragma once
// The list source of a ranking's reward receipt: each reward won as a row of 580 x 100, a character in its
// own row form, any other reward as its item icon, with the amount. The receipts name their own source after
// it, keeping their data key.

#include "UI/_ListDataSource.h"

#include <string>
#include <vector>

class RewardData;

class EventRewardRowsSource : public _ListDataSource
{
  public:
    /// A source over the receipt's rows (kept by the receipt while its list lives).
    explicit EventRewardRowsSource(const std::vector<const RewardData*>& rows) : _rows(rows) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    std::string getAnmName(ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

  private:
    [[nodiscard]] const RewardData* rowAt(ssize_t idx) const;

    const std::vector<const RewardData*>& _rows;
};
