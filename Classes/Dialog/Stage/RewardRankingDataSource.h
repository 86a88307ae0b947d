#pragma once
// The rows of a festival stage's rank reward list: the rewards of each rank set of the running term,
// the player's own set marked.

#include "UI/_ListDataSource.h"

#include <string>

class RewardRankingDataSource : public _ListDataSource
{
  public:
    /// Size of a reward row (pixels).
    static constexpr float CELL_WIDTH = 226.0f;
    static constexpr float CELL_HEIGHT = 148.0f;

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::string getDataKey() override { return "ui_menu_stage_01_normal"; }
    std::string getAnmName() override { return "set_fes_reward_prepare/reward_preapare"; }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;
};
