#pragma once
// The rows of the past certificates: one per record of the dialog's list, its
// season and the rank reached.

#include "UI/_ListDataSource.h"

class DojoRecordlistDialog;

class DojoRecordlistDataSource : public _ListDataSource
{
  public:
    explicit DojoRecordlistDataSource(const DojoRecordlistDialog* dialog) : _dialog(dialog) {}
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 90); }
    std::string getDataKey() override { return "ui_menu_dojo"; }
    std::string getAnmName() override { return "set_dojo_record_past/set_dojo_record_past"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

  private:
    const DojoRecordlistDialog* _dialog;
};
