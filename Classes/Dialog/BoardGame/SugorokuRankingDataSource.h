#pragma once
// The rows of the board game's lap ranking: my own row and my friends' rows
// with picture, name, title, companions, rank (at most 999) and laps, and
// their clover and profile buttons.

#include "UI/_ListDataSource.h"

class SugorokuRankingDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 120);
    }
    std::string getDataKey() override { return "ui_menu_sugoroku"; }
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
