/*
 * Chooses between a notice and the ranking list for one term, by comparing the page's term with
 * the festival's current one. With a list, the rows come from FestRankingDataSource by term, and
 * the page keeps them current by listening for friend and profile events. List, scroll bar and
 * notice are attached to the dialog's player rather than to this page, so _hung holds references
 * that let the destructor take them off again. A page that shows a notice has no list, which is
 * why the other methods test _list first.
 */
#include "Dialog/Fest/FestRankingTab.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/FestRankingData.h"
#include "Data/FriendData.h"
#include "Dialog/Fest/FestRankingDataSource.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

FestRankingTab* FestRankingTab::createWithPlayer(AnimationPlayer* player, int term)
{
    auto* page = new FestRankingTab();
    page->_term = term;
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

FestRankingTab::~FestRankingTab()
{
    // A page made again by a later reply takes the old one's list, scroll bar and notice with it.
    for (const auto& node : _hung)
        node->removeFromParent();
    // The scroll bar reads its list: it goes first.
    while (!_hung.empty())
        _hung.pop_back();
}

bool FestRankingTab::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player) || !player)
        return false;
    EventInfo* events = EventInfo::getInstance();
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    const int current = events->getFestTermId(eventId);
    // With the current term 2, a page for term 3 shows the notice, while pages for terms 1 and 2
    // go on to the checks below.
    if (current < _term) {
        showNotice(player, NOTICE_NOT_STARTED);
        return true;
    }
    // A past term passes this check even while the running one aggregates, so its list still
    // shows.
    if (current == _term && events->getFestStatus(eventId) == EventInfo::FEST_STATUS_AGGREGATE) {
        showNotice(player, NOTICE_AGGREGATE);
        return true;
    }
    _source = new FestRankingDataSource(_term);
    _list = createListLayer(this, _source, engine::ui::ScrollView::Direction::VERTICAL, player);
    // The page still counts as made without a list; it then has no rows and registers no
    // listeners.
    if (!_list)
        return true;
    player->setPartVisible("anc_list_item", true);
    player->setPartVisible("ui_txt_friend_nobody", false);
    _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // The list is stored before its scroll bar because the destructor releases from the back.
    _hung.emplace_back(_list);
    if (_scrollBar)
        _hung.emplace_back(_scrollBar);
    updateData();
    scrollToMyPos();
    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) { updateList(true); });
    // A change to my own profile redraws my row alone.
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID,
                             EventName::EVENT_UPDATE_USER_NAME})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            const ssize_t mine = FestRankingDataSource::getMyIndex(_term);
            if (_list && mine >= 0)
                _list->updateCellAtIndex(mine);
        });
    return true;
}

void FestRankingTab::showNotice(AnimationPlayer* page, const char* notice)
{
    // Recorded even if the notice's player cannot be made, so getNotice still tells which state
    // the page is in.
    _notice = notice;
    if (AnimationPlayer* shown = AnimationPlayer::create("ui_menu_fes")) {
        shown->ss::Player::play(notice, 1, 0);
        page->addChild(shown);
        _hung.emplace_back(shown);
    }
}

void FestRankingTab::scrollToMyPos()
{
    if (!_list)
        return;
    const ssize_t rows = _source->numberOfCellsInTableView(_list);
    for (ssize_t i = 0; i < rows; ++i) {
        const FestRankingData* entry = FestRankingDataSource::getEntry(_term, i);
        if (!entry || !GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
            continue;
        // Turns the row's offset into a scroll position. If the view were 800 high, a cell 100 and
        // the offset 300, the result would be 800 - 100 - 300 - 260 = 140. The search stops at the
        // first matching entry, so a player listed twice is taken to the upper one.
        const float offsetY = _list->getOffsetFromIndex(i).y;
        _list->setScrollPosition(engine::Vec2(
            0, _list->getViewSize().height - FestRankingDataSource::CELL_HEIGHT - offsetY - MY_ROW_MARGIN));
        return;
    }
}

void FestRankingTab::updateData()
{
    updateList(true);
    if (_scrollBar)
        _scrollBar->refresh();
}

void FestRankingTab::updateList(bool reload)
{
    if (!_list)
        return;
    if (reload) {
        _list->reloadData();
    } else {
        _list->updateData();
    }
    if (_scrollBar)
        _scrollBar->refresh();
}

void FestRankingTab::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    if (FestRankingDataSource::takeTouchedButton(cell) != FestRankingDataSource::PROFILE_BUTTON)
        return;
    const FestRankingData* entry = FestRankingDataSource::getEntry(_term, cell->getIdx());
    const FriendData* player = entry ? EventInfo::getInstance()->getFestPlayer(entry->getPlayerId()) : nullptr;
    // No profile is asked for when the player's record is missing or its account is flagged as
    // deleted.
    if (player && player->getDeleteAccountFlag() == 0)
        EventManager::dispatchProfileDialogEvent(entry->getPlayerId());
}

void FestRankingTab::scrollViewDidScroll(engine::ui::ScrollView*)
{
    if (_scrollBar)
        _scrollBar->refresh();
}
