#pragma once
// The rows of a stage's score ranking: the record holders first, then the friends, each with its
// name, score, rank or badge, picture and buttons (a clover to a friend, the profile).

#include "UI/_ListDataSource.h"

#include <string>
#include <vector>

class StageRankingDataSource : public _ListDataSource
{
  public:
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::string getDataKey() override { return "ui_menu_stage_01_normal"; }
    /// The row animation of the row's kind.
    std::string getAnmName(ssize_t idx) override;
    /// The profile button on every row; the clover button on every row but a record holder's in front.
    void getBtnVec(std::vector<std::string>& parts, ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
