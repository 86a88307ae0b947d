#pragma once
// The rows of a reward bag's list: each reward's icon (a character in its own row form) and amount; the
// currency headers are told to refresh each time a row is filled.

#include "Data/RewardBagData.h"
#include "UI/_ListDataSource.h"

#include <vector>

class RewardBagListDataSource : public _ListDataSource
{
  public:
    /// Rows of the dialog's own list (not owned; the dialog outlives its list).
    explicit RewardBagListDataSource(const std::vector<RewardBagData>* rows) : _rows(rows) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 100); }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getAnmName(ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

  private:
    [[nodiscard]] const RewardBagData* rowAt(ssize_t idx) const;

    const std::vector<RewardBagData>* _rows;
};
