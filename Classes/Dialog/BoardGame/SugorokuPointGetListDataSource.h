#pragma once
// The rows of the board-game point list: the point's icon and amount.

#include "UI/_ListDataSource.h"

class SugorokuPointGetListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 100);
    }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getAnmName() override { return "set_get_item/set_get_sugoroku_point"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
