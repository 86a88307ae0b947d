/*
 * Keeps the row records in a data source and shows them through a list with a scroll bar beside
 * it. Pages call makeList() first, then setRows() for each refresh; before that the row accessors
 * give empty results.
 */
#include "Dialog/Friend/FriendListTab.h"

#include "Dialog/Friend/_FriendRowDataSource.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/UiListBaseDialog.h"

void FriendListTab::makeList(AnimationPlayer* player, _FriendRowDataSource* source)
{
    _source = source;
    if (!player)
        return;
    _list = createListLayer(this, source, engine::ui::ScrollView::Direction::VERTICAL, player);
    player->setPartVisible("anc_list_item", true);
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
}

const std::vector<SimplePlayerData>& FriendListTab::getRows() const
{
    // A function static, so the returned reference stays valid when there is no source.
    static const std::vector<SimplePlayerData> none;
    return _source ? _source->getRows() : none;
}

AnimationPlayer* FriendListTab::getRowPlayer(ssize_t idx) const
{
    return _list ? UiListBaseDialog::getDataSourcePlayer(_list->cellAtIndex(idx)) : nullptr;
}

void FriendListTab::setRows(std::vector<SimplePlayerData> rows, bool reload)
{
    if (!_source)
        return;
    // The source takes the rows before the list is refreshed, as the list reads its cells from it.
    // Without a list the rows are still stored.
    _source->setRows(std::move(rows));
    if (!_list)
        return;
    if (reload)
        _list->reloadData();
    else
        _list->updateData();
}

void FriendListTab::refreshScrollBar()
{
    if (_scrollBar)
        _scrollBar->refresh();
}

void FriendListTab::scrollViewDidScroll(engine::ui::ScrollView*)
{
    refreshScrollBar();
}

std::string FriendListTab::takeTouchedButton(engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row)
        return "";
    // Copied before the cell's record is cleared, so a second read of the same touch gives an
    // empty string.
    std::string touched = row->getTouchedButton();
    row->setTouchedButton("");
    return touched;
}
