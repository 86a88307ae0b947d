#pragma once
// The rows of one festival term's ranking: one per ranking entry of the term's result, in server order,
// my own entry in its own look, with the profile-icon button. It remembers, per term, which row is mine.
// The row drawing of a festival player (picture, name, title, companions, place) is shared with the
// other festival rankings.

#include "UI/_ListDataSource.h"

#include <map>
#include <string>

class FestRankingData;
class FriendData;

class FestRankingDataSource : public _ListDataSource
{
  public:
    /// The row part that opens the player's profile.
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    /// Shown places end here.
    static constexpr int MAX_SHOWN_RANK = 999;
    static constexpr float CELL_WIDTH = 580.0f;
    static constexpr float CELL_HEIGHT = 120.0f;

    explicit FestRankingDataSource(int term) : _term(term) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(CELL_WIDTH, CELL_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getAnmName(ssize_t idx) override;
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(PROFILE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override;

    /// The entry of a row of a term (owned by the festival holder), or null.
    [[nodiscard]] static const FestRankingData* getEntry(int term, ssize_t idx);
    /// The row of my own entry in a term's list as last drawn, -1 before.
    [[nodiscard]] static ssize_t getMyIndex(int term);
    /// Forgets every term's own row.
    static void clearMyIndex();

    /// Draws a festival player into a row: picture (only for a player in the festival player list), name
    /// ("LS_TEXT_NO_RELEVANT_ACCOUNTS" for a deleted account when asked), title name and companions.
    static void drawPlayer(AnimationPlayer* row, const FriendData* player, bool deletedAsNoAccount);
    /// The place in the row's "set_rank", at most 999.
    static void drawRank(AnimationPlayer* row, int rank);
    /// A ranking entry's row: its festival player, and its place and score (both 0 for an entry that did not
    /// take part).
    static void drawEntry(AnimationPlayer* row, const FestRankingData& entry, bool deletedAsNoAccount);
    /// The row button a touch on a list cell hit, cleared from the cell; "" for another cell.
    [[nodiscard]] static std::string takeTouchedButton(engine::ui::TableViewCell* cell);

  private:
    int _term = 0;
    static std::map<int, ssize_t> s_myIndex;
};
