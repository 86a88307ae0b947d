#pragma once
// The rows of the lap-reward table: the reward, the laps it needs and how many
// are still to go, and its state (reached, failed, ahead); the complete header
// row shows its animation only.

#include "UI/_ListDataSource.h"

class SugorokuPointRewardDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 118);
    }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getAnmName(ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
