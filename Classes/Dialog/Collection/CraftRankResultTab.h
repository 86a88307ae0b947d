#pragma once
// One deliverable's page of the craft ranking result: the ranking list,
// scrolled to my own entry, or during the aggregation time only the
// aggregation animation. A tap on a row's profile icon asks for that player's
// profile.

#include "UI/TabSubLayer.h"
#include "engine/ui/TableView.h"

class CraftRankResultDataSource;
class ListLayer;
class ScrollBarView;

class CraftRankResultTab : public TabSubLayer, public engine::ui::TableViewDelegate
{
  public:
    /// Offset (pixels) my entry is scrolled below the top of the list.
    static constexpr float MY_ROW_MARGIN = 260.0f;

    /// A page on the player (the dialog's) for the deliverable; null when init fails.
    static CraftRankResultTab* createWithPlayer(AnimationPlayer* player, int craftItemId);
    bool initWithPlayer(AnimationPlayer* player) override;

    /// Scrolls so my first entry shows near the top; without one the list stays at its start.
    void scrollToMyPos();
    /// Reloads the table and refreshes the scroll bar.
    void updateData() override;
    /// True reloads the table, false redraws the rows in view.
    void updateList(bool reload);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] int getCraftItemId() const { return _craftItemId; }
    [[nodiscard]] ListLayer* getListLayer() const { return _list; }

  protected:
    CraftRankResultTab() = default;

  private:
    ListLayer* _list = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    int _craftItemId = 0;
    CraftRankResultDataSource* _source = nullptr;
};
