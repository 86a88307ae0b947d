/*
 * Supplies the table with a fixed count of one, a cell size and a layout, and leaves the row's
 * content to the dialog it was built with.
 */
#pragma once
// The one row of the season-end reward: its icon and amount.

#include "UI/_ListDataSource.h"

class DojoGetRewardDialog;

class DojoGetRewardDataSource : public _ListDataSource
{
  public:
    explicit DojoGetRewardDataSource(const DojoGetRewardDialog* dialog) : _dialog(dialog) {}
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override { return 1; }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 90); }
    std::string getDataKey() override { return "ui_menu_dojo"; }
    std::string getAnmName() override { return "set_get_item/set_get_item"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

  private:
    // Borrowed, not owned: it must still be alive whenever the row is set up.
    const DojoGetRewardDialog* _dialog;
};
