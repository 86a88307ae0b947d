#pragma once
// The rows of one deliverable's final ranking: one per ranking entry, in
// ranking order, with the player's name, place and crafted amount and the
// profile-icon button. It remembers which row is my own.

#include "UI/_ListDataSource.h"

#include <string>

class CraftRankingData;

class CraftRankResultDataSource : public _ListDataSource
{
  public:
    /// The row part that opens the player's profile.
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    /// Shown places end here.
    static constexpr int MAX_SHOWN_RANK = 999;

    explicit CraftRankResultDataSource(int craftItemId) : _craftItemId(craftItemId) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 120);
    }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName() override { return "set_craft_ranking/set_craft_ranking"; }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(PROFILE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The entry of a row (owned by the craft holder), or null.
    [[nodiscard]] const CraftRankingData* getEntry(ssize_t idx) const;
    /// The row of my own entry as last filled, -1 before.
    [[nodiscard]] ssize_t getMyIndex() const { return _myIndex; }

  private:
    int _craftItemId = 0;
    ssize_t _myIndex = -1;
};
