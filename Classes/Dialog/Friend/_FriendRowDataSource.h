#pragma once
// What the row sources of the friend window share: the rows, copies of the
// players' summaries taken at each refresh (the holder's records may be
// replaced by a reload at any time), and the drawing of a player's picture,
// name, title and companions into a row.

#include "Data/SimplePlayerData.h"
#include "UI/_ListDataSource.h"

#include <string>
#include <vector>

class _FriendRowDataSource : public _ListDataSource
{
  public:
    /// A row's name: size.
    static constexpr float NAME_FONT_SIZE = 22.0f;
    /// The row part that opens the player's profile.
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_frienddata"; }

    void setRows(std::vector<SimplePlayerData> rows) { _rows = std::move(rows); }
    [[nodiscard]] const std::vector<SimplePlayerData>& getRows() const { return _rows; }
    /// The row's player, or null outside the rows.
    [[nodiscard]] const SimplePlayerData* getRow(ssize_t idx) const;

    /// The player's picture, name, title and companions in the row.
    static void fillPlayer(AnimationPlayer* row, const SimplePlayerData& player);

  private:
    std::vector<SimplePlayerData> _rows;
};
