#pragma once
// The rows of the board-game item lists: the reward's icon and amount; a
// currency row refreshes its header.

#include "UI/_ListDataSource.h"

class SugorokuRewardGetListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 100);
    }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getAnmName() override { return "set_get_item/set_get_item"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
