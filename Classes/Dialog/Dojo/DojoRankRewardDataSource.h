#pragma once
// The rows of the rank-reward table: one per reward row in rank order, each
// marked reached or not against my rank; at the top rank a completion row of
// its own comes first.

#include "UI/_ListDataSource.h"

class DojoRankRewardDialog;
class EventDojoLevelRewardMast;

class DojoRankRewardDataSource : public _ListDataSource
{
  public:
    /// Row heights (pixels): a reward row and the completion row.
    static constexpr float ROW_HEIGHT = 90.0f;
    static constexpr float COMPLETE_ROW_HEIGHT = 120.0f;

    explicit DojoRankRewardDataSource(const DojoRankRewardDialog* dialog) : _dialog(dialog) {}
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, ROW_HEIGHT); }
    std::string getDataKey() override { return "ui_menu_dojo"; }
    std::string getAnmName(ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// Whether the row is the completion row.
    [[nodiscard]] bool isCompleteRow(ssize_t idx) const;
    /// The reward row a row shows, or null.
    [[nodiscard]] const EventDojoLevelRewardMast* rewardAt(ssize_t idx) const;

  private:
    const DojoRankRewardDialog* _dialog;
};
