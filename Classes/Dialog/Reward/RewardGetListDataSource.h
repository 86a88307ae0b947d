#pragma once
// The rows of a list of rewards received: each shows the reward's icon and amount and tells the currency
// headers to refresh each time it is filled.

#include "Data/RewardData.h"
#include "UI/_ListDataSource.h"

#include <vector>

class RewardGetListDataSource : public _ListDataSource
{
  public:
    /// Rows of the dialog's own list (not owned; the dialog outlives its list).
    explicit RewardGetListDataSource(const std::vector<RewardData>* rows) : _rows(rows) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 100); }
    std::string getDataKey() override { return "ui_menu_giftlist"; }
    std::string getAnmName() override { return "set_get_item/set_get_item"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// A received-item row: the icon on "ui_gifticon_coin" and the amount in its six-digit part.
    static void showReward(AnimationPlayer* row, int commodityId, int paramId, int amount);
    /// The header refresh a row of the commodity asks for: clovers, rubies or coins; nothing for others.
    static void dispatchUpdateEvent(int commodityId);

  protected:
    /// Whether filling a row asks the headers to refresh.
    [[nodiscard]] virtual bool dispatchesUpdateEvent() const { return true; }

    const std::vector<RewardData>* _rows;
};
