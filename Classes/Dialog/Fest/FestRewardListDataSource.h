#pragma once
// The rows of a festival reward list: one per reward received, with its icon (a character, a medal, a
// profile picture or an item) and amount; drawing a currency row tells its header to refresh.

#include "UI/_ListDataSource.h"

#include <string>

class RewardData;

class FestRewardListDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 100); }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getAnmName(ssize_t idx) override;
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The reward of a row (the holder's record), or null.
    [[nodiscard]] static RewardData* getReward(ssize_t idx);
};
