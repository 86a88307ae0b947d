#pragma once
// The rows of the score-up list: one per listed character, with its picture,
// name, level, maximum level and score.

#include "UI/_ListDataSource.h"

class ScoreUpListDataSource : public _ListDataSource
{
  public:
    /// The row's use button.
    static constexpr const char* USE_BUTTON = "button_powerup_use_1";

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 120);
    }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getAnmName() override { return "set_scoreup_pomu/set_scoreup_pomu"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(USE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
