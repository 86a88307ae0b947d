#pragma once
// The rows of one of the festival's two point-mission lists: the completion row first once every row of
// the list is received, then one row per mission with its reward, the points still missing, the points
// it needs and its state (claimable, claimed, failed after the end, running), with the claim button.

#include "UI/_ListDataSource.h"

#include <string>

class EventRewardData;

class FestRankingMissionDataSource : public _ListDataSource
{
  public:
    static constexpr const char* CLAIM_BUTTON = "button_all_get_1";

    explicit FestRankingMissionDataSource(int listNumber) : _listNumber(listNumber) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 84); }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(CLAIM_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    [[nodiscard]] int getListNumber() const { return _listNumber; }
    /// Whether a row of the list is the completion row.
    [[nodiscard]] bool isCompletionRow(ssize_t idx) const;

  private:
    int _listNumber = 0;
};
