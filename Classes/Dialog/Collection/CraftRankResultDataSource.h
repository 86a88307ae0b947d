#pragma once
// The rows of one deliverable's final ranking: one per ranking entry, in
// ranking order, drawn as the count ranking's rows for a member of my team
// (picture, name, title, companions, place capped at 999, amount) and empty
// for a player outside it, with the profile-icon button. It remembers which
// row is my own, one row for every list.

#include "UI/_ListDataSource.h"

#include <string>

class CraftRankingData;

class CraftRankResultDataSource : public _ListDataSource
{
  public:
    /// The row part that opens the player's profile.
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    explicit CraftRankResultDataSource(int craftItemId) : _craftItemId(craftItemId) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(580, 120);
    }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(PROFILE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The entry of a row (owned by the craft holder), or null.
    [[nodiscard]] const CraftRankingData* getEntry(ssize_t idx) const;
    /// The row of my own entry as last filled in any list, -1 before.
    [[nodiscard]] static ssize_t getMyIndex() { return s_myIndex; }
    static void resetMyIndex() { s_myIndex = -1; }

  private:
    static ssize_t s_myIndex;

    int _craftItemId = 0;
};
