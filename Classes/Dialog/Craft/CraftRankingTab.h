#pragma once
// One craft item's page of the count ranking: its ranked players, my row in
// the own-row look and scrolled into view. A tap on a team member's icon asks
// for the member's profile (a deleted account's opens nothing). The rows are
// drawn by one rule the rank result's rows share.

#include "UI/TabSubLayer.h"
#include "engine/ui/TableView.h"

#include <map>

class CraftRankingData;
class ListLayer;
class ScrollBarView;

class CraftRankingTab : public TabSubLayer, public engine::ui::TableViewDelegate
{
  public:
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    /// Places shown at most for a team member.
    static constexpr int MAX_SHOWN_RANK = 999;
    /// Row height and the margin my row is scrolled below the top (pixels).
    static constexpr float ROW_HEIGHT = 120.0f;
    static constexpr float MY_ROW_MARGIN = 260.0f;

    /// A page on the player (the dialog's) for the item; null when init fails.
    static CraftRankingTab* createWithPlayer(AnimationPlayer* page, int itemId);
    bool initWithPlayer(AnimationPlayer* page, int itemId);
    using TabSubLayer::initWithPlayer;

    /// Scrolls so my first entry shows near the top; without one the list stays.
    void scrollToMyPos();
    /// Reloads the table and refreshes the scroll bar.
    void updateData() override;
    /// True reloads the table, false rebuilds the cells in place.
    void updateList(bool reload);
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    /// Draws a ranking row. A team member shows picture, name (a deleted account's as
    /// "LS_TEXT_NO_RELEVANT_ACCOUNTS" unless `finalRanking`), title, companions, the place capped at 999 and
    /// the amount; a player outside my team shows the place as it stands and the amount, or with
    /// `finalRanking` nothing. My row replays its look unless `finalRanking`.
    static void drawRow(AnimationPlayer* player, const CraftRankingData& entry, bool finalRanking);
    /// The item's entry of a row (owned by the craft holder), or null.
    [[nodiscard]] static const CraftRankingData* entryOf(int itemId, ssize_t idx);
    /// My row of an item as last drawn, -1 before.
    [[nodiscard]] static ssize_t getMyRowIndex(int itemId);
    static void setMyRowIndex(int itemId, ssize_t idx) { s_myRows[itemId] = idx; }

    [[nodiscard]] int getItemId() const { return _itemId; }
    [[nodiscard]] ListLayer* getListLayer() const { return _list; }

  protected:
    CraftRankingTab() = default;

  private:
    static std::map<int, ssize_t> s_myRows;

    int _itemId = 0;
    ListLayer* _list = nullptr;
    ScrollBarView* _scrollBar = nullptr;
};
