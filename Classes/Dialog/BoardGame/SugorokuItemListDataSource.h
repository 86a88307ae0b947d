#pragma once
// The rows of the special dice list: the die's picture and text, the amount
// held, and a buy button for a die not held or a choice button for one held.

#include "UI/_ListDataSource.h"

class SugorokuItemListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 140);
    }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getAnmName() override { return "set_sugoroku_item/item_list"; }
    void getBtnVec(std::vector<std::string>& parts) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
