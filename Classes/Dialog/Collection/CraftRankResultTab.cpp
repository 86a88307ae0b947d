/*
 * Shows the ranking of one deliverable as a scrolling list, or the aggregation animation in its
 * place. The choice is made once, in initWithPlayer; during aggregation the list, source and
 * scroll bar stay null, which the other methods test before using them. A touched row leads back
 * to its entry by index, and the wish to see a profile goes out as an event, so the page needs no
 * link to the dialog.
 */
#include "Dialog/Collection/CraftRankResultTab.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Dialog/Collection/CraftRankResultDataSource.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

CraftRankResultTab* CraftRankResultTab::createWithPlayer(AnimationPlayer* player, int craftItemId)
{
    auto* page = new CraftRankResultTab();
    // Set before init, which hands the id to the data source.
    page->_craftItemId = craftItemId;
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool CraftRankResultTab::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player) || !player)
        return false;
    if (CraftInfo::getInstance()->isAggregateTime()) {
        if (AnimationPlayer* aggregate = AnimationPlayer::create("ui_menu_craft_wnd")) {
            aggregate->ss::Player::play("dlg_craft_tab_ranking/tab_ranking_aggregate", 1, 0);
            player->addChild(aggregate);
        }
        return true;
    }
    _source = new CraftRankResultDataSource(_craftItemId);
    _list = createListLayer(this, _source, engine::ui::ScrollView::Direction::VERTICAL, player);
    if (!_list)
        return true;
    _list->setBounceable(false);
    player->setPartVisible("anc_list_item", true);
    _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // The rows are loaded first, because scrollToMyPos asks the list for a row's offset.
    updateData();
    scrollToMyPos();
    // A change to my own profile redraws my row.
    for (const char* name : {"event_UpdatePicture", "event_UpdateTitleId", "event_UpdateUserName"})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            // At -1 my row has not been drawn yet, so there is nothing to refresh.
            if (_list && _source && _source->getMyIndex() >= 0)
                _list->updateCellAtIndex(_source->getMyIndex());
        });
    return true;
}

void CraftRankResultTab::scrollToMyPos()
{
    if (!_list || !_source)
        return;
    const ssize_t rows = _source->numberOfCellsInTableView(_list);
    for (ssize_t i = 0; i < rows; ++i) {
        const CraftRankingData* entry = _source->getEntry(i);
        if (!entry || !GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
            continue;
        const float offsetY = _list->getOffsetFromIndex(i).y;
        const float cellHeight = _source->cellSizeForTable(_list).height;
        // In a view 800 high, a row 120 high at offset 1000 gives 800 - 120 - 1000 - 260 = -580.
        // The first three terms alone would put the row flush with the top of the view; the margin
        // lowers it from there.
        _list->setScrollPosition(
            engine::Vec2(0, _list->getViewSize().height - cellHeight - offsetY - MY_ROW_MARGIN));
        return;
    }
}

void CraftRankResultTab::updateData()
{
    updateList(true);
}

void CraftRankResultTab::updateList(bool reload)
{
    if (!_list)
        return;
    if (reload) {
        _list->updateData();
    } else {
        // A copy of the list's cells in use, so that updating a cell cannot disturb the loop.
        const std::vector<engine::ui::TableViewCell*> shown = _list->getCellsUsed();
        for (engine::ui::TableViewCell* cell : shown)
            _list->updateCellAtIndex(cell->getIdx());
    }
    if (_scrollBar)
        _scrollBar->refresh();
}

void CraftRankResultTab::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    auto* row = dynamic_cast<ListViewCell*>(cell);
    if (!row || !_source)
        return;
    const std::string button = row->getTouchedButton();
    // Cleared as soon as it is read, so a later touch beside the button does not act on the old
    // name.
    row->setTouchedButton("");
    if (button != CraftRankResultDataSource::PROFILE_BUTTON)
        return;
    if (const CraftRankingData* entry = _source->getEntry(row->getIdx()))
        EventManager::dispatchProfileDialogEvent(entry->getPlayerId());
}

void CraftRankResultTab::scrollViewDidScroll(engine::ui::ScrollView*)
{
    if (_scrollBar)
        _scrollBar->refresh();
}
