#pragma once
// What the list pages of the friend window share: one vertical list in the
// page's "anc_list_item" with its scroll bar, rows refreshed from copies of
// the holder's records, and the touched button of a row read once. Replies
// that come after the page has gone change nothing of it.

#include "Data/SimplePlayerData.h"
#include "UI/TabSubLayer.h"

#include "engine/ui/TableView.h"

#include <memory>
#include <string>
#include <vector>

class ListLayer;
class ScrollBarView;
class _FriendRowDataSource;

class FriendListTab : public TabSubLayer, public engine::ui::TableViewDelegate
{
  public:
    /// The page's text shown when there is no row.
    static constexpr const char* NOBODY_PART = "ui_txt_friend_nobody";

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] ListLayer* getListLayer() const { return _list; }
    /// The rows as last refreshed.
    [[nodiscard]] const std::vector<SimplePlayerData>& getRows() const;
    /// The row player of a shown row, or null.
    [[nodiscard]] AnimationPlayer* getRowPlayer(ssize_t idx) const;

    /// The copies of a holder's map of records, in its order.
    template <typename Map> [[nodiscard]] static std::vector<SimplePlayerData> copyRows(const Map& records)
    {
        std::vector<SimplePlayerData> rows;
        rows.reserve(records.size());
        for (const auto& entry : records)
            if (entry.second)
                rows.push_back(*entry.second);
        return rows;
    }
    /// The row button a cell recorded, cleared.
    [[nodiscard]] static std::string takeTouchedButton(engine::ui::TableViewCell* cell);

  protected:
    FriendListTab() = default;
    /// Makes the list over the source (owned by the page from now on) and its scroll bar.
    void makeList(AnimationPlayer* player, _FriendRowDataSource* source);
    /// New rows; reload rebuilds the table, else the shown cells are redrawn in place.
    void setRows(std::vector<SimplePlayerData> rows, bool reload);
    void refreshScrollBar();
    /// Expires when the page goes.
    [[nodiscard]] std::weak_ptr<bool> getAliveHandle() const { return _alive; }

    ListLayer* _list = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    _FriendRowDataSource* _source = nullptr;

  private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
