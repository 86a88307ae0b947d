#pragma once
// The rows of the craft rewards received: one per reward of the shared list,
// with its icon (picture, medal, character or item) and its amount.

#include "UI/_ListDataSource.h"

class CraftRewardListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 100);
    }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName() override { return "set_get_item/set_get_item"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
