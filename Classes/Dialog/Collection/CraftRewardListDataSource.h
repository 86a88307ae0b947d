#pragma once
// The rows of the craft rewards received: one per reward of a shared list
// (the ranking rewards' unless another is given), with its icon (picture,
// medal, character or item) and its amount.

#include "Data/CraftRewardData.h"
#include "UI/_ListDataSource.h"

#include <vector>

class CraftRewardListDataSource : public _ListDataSource
{
  public:
    CraftRewardListDataSource();
    /// The rows of a list that outlives the source.
    explicit CraftRewardListDataSource(const std::vector<CraftRewardData>& rewards) : _rewards(&rewards) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 100);
    }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName() override { return "set_get_item/set_get_item"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

  private:
    const std::vector<CraftRewardData>* _rewards;
};
