/*
 * Lists a craft item's ranking in a table whose data source reads the entries from CraftInfo on
 * demand, so the tab keeps no copy of them. Drawing my row records its index in a static map keyed
 * by item, and the listeners for a changed picture, title or name use that index to redraw just
 * that cell. Setup loads the table before scrolling to my entry. Scrolling and reloading both
 * refresh the scroll bar.
 */
#include "Dialog/Craft/CraftRankingTab.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Data/CraftTeamPlayerData.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Friend/FriendListTab.h"
#include "UI/ListLayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>

using craftparts::partPlayer;

namespace {

constexpr float NAME_SIZE = 22.0f;
constexpr int NUMBER_AMOUNT = 4;

bool isMine(const CraftRankingData* entry)
{
    return entry && GameManager::getInstance()->isMyPlayerId(entry->getPlayerId());
}

// Feeds the table from the shared ranking of one item. It holds only the item id and looks the
// entry up again for each row, so a changed ranking shows on the next reload.
class CraftRankingDataSource : public _ListDataSource
{
  public:
    explicit CraftRankingDataSource(int itemId) : _itemId(itemId) {}

    ssize_t numberOfCellsInTableView(engine::ui::TableView*) override
    {
        const CraftData* data = CraftInfo::getInstance()->getCraftRankingData(_itemId);
        // No ranking data for the item means an empty table, not an error.
        return data ? static_cast<ssize_t>(data->getCraftRankingList().size()) : 0;
    }
    engine::Size cellSizeForTable(engine::ui::TableView*) override
    {
        return engine::Size(580, CraftRankingTab::ROW_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getAnmName(ssize_t idx) override
    {
        // My row uses a different animation, so the look is chosen by index before playerSetting
        // fills the row.
        return isMine(CraftRankingTab::entryOf(_itemId, idx)) ? "set_user_craft-rank/set_user_cnt-rank_own_scroll"
                                                               : "set_user_craft-rank/set_user_cnt-rank";
    }
    void getBtnVec(std::vector<std::string>& parts) override { parts.push_back(CraftRankingTab::PROFILE_BUTTON); }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const CraftRankingData* entry = CraftRankingTab::entryOf(_itemId, idx);
        if (!player || !entry)
            return;
        // Remembered while drawing, so the index is known only once my row has been drawn.
        if (isMine(entry))
            CraftRankingTab::setMyRowIndex(_itemId, idx);
        CraftRankingTab::drawRow(player, *entry, false);
    }

  private:
    int _itemId;
};

} // namespace

std::map<int, ssize_t> CraftRankingTab::s_myRows;

CraftRankingTab* CraftRankingTab::createWithPlayer(AnimationPlayer* page, int itemId)
{
    auto* tab = new CraftRankingTab();
    if (!tab->initWithPlayer(page, itemId)) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

const CraftRankingData* CraftRankingTab::entryOf(int itemId, ssize_t idx)
{
    const CraftData* data = CraftInfo::getInstance()->getCraftRankingData(itemId);
    // The index is checked for being negative before the cast to size_t, which would turn -1 into
    // a huge number. An index equal to the list size is refused too.
    if (!data || idx < 0 || static_cast<size_t>(idx) >= data->getCraftRankingList().size())
        return nullptr;
    return data->getCraftRankingList()[static_cast<size_t>(idx)].get();
}

ssize_t CraftRankingTab::getMyRowIndex(int itemId)
{
    const auto found = s_myRows.find(itemId);
    return found == s_myRows.end() ? -1 : found->second;
}

void CraftRankingTab::drawRow(AnimationPlayer* player, const CraftRankingData& entry, bool finalRanking)
{
    // Rankings carry only the player id, place and amount used here; name, picture and title come
    // from the team data, which is null for players outside my team.
    const CraftTeamPlayerData* member = CraftInfo::getInstance()->getCraftTeamPlayer(entry.getPlayerId());
    if (!member && finalRanking)
        return;
    const bool mine = GameManager::getInstance()->isMyPlayerId(entry.getPlayerId());
    if (member) {
        const bool deleted = member->getDeleteAccountFlag() != 0;
        // The final ranking keeps the stored name even for a deleted account; the live ranking
        // replaces it with the notice text.
        const std::string name = deleted && !finalRanking ? std::string(getLocalizedString("LS_TEXT_NO_RELEVANT_ACCOUNTS"))
                                                          : member->getUserName();
        CommonUtil::setPicture(player, member, nullptr);
        CommonUtil::setUserName(player, name, engine::Vec2(0, 0.5f), NAME_SIZE);
        CommonUtil::setTitleName(player, member->getTitleId());
        CommonUtil::setOtomoPomu(player, member->getMyPomuIdList());
        // A member at place 1500 shows 999, and one at place 42 shows 42.
        CommonUtil::setFestRank(partPlayer(player, "set_rank"), std::min(entry.getRank(), MAX_SHOWN_RANK));
    } else {
        CommonUtil::setFestRank(partPlayer(player, "set_rank"), entry.getRank());
        // Three zero ids stand in for the companions, as there is no member data to take them
        // from.
        CommonUtil::setOtomoPomu(player, {0, 0, 0});
    }
    if (mine && !finalRanking)
        player->play(0);
    CommonUtil::SetNumberCellRight(partPlayer(player, "num_set_right_num_6digit_1"), entry.getAmount(), NUMBER_AMOUNT);
}

bool CraftRankingTab::initWithPlayer(AnimationPlayer* page, int itemId)
{
    if (!TabSubLayer::initWithPlayer(page))
        return false;
    _itemId = itemId;
    // The map is static and outlives a tab, so the item's old index is dropped before the new
    // table draws and records its own.
    s_myRows.erase(itemId);
    if (!page)
        return true;
    _list = createListLayer(this, new CraftRankingDataSource(itemId), engine::ui::ScrollView::Direction::VERTICAL,
                            page);
    page->setPartVisible("anc_list_item", true);
    // The page stays valid without a list; the scroll bar, first load and listeners are skipped.
    if (!_list)
        return true;
    _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    updateData();
    // Runs after the first load, since the offset of my row is asked of the list.
    scrollToMyPos();
    for (const char* name :
         {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID, EventName::EVENT_UPDATE_USER_NAME})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            // The index is read when the event arrives, not when the listener is added. Until my
            // row has been drawn it is -1 and nothing is redrawn; a row drawn later takes its data
            // then.
            const ssize_t mine = getMyRowIndex(_itemId);
            if (_list && mine >= 0)
                _list->updateCellAtIndex(mine);
        });
    return true;
}

void CraftRankingTab::scrollToMyPos()
{
    if (!_list)
        return;
    const CraftData* data = CraftInfo::getInstance()->getCraftRankingData(_itemId);
    const ssize_t rows = data ? static_cast<ssize_t>(data->getCraftRankingList().size()) : 0;
    // Searches the entries themselves rather than the recorded index, because my row may lie
    // outside the rows drawn so far. The first match ends the search.
    for (ssize_t i = 0; i < rows; ++i) {
        if (!isMine(entryOf(_itemId, i)))
            continue;
        const float offset = _list->getOffsetFromIndex(i).y;
        // Places the row below the top edge by the margin. With a view height of 800 and a row
        // offset of 1200 this is 800 - 120 - 1200 - 260 = -780.
        _list->setScrollPosition(engine::Vec2(0, _list->getViewSize().height - ROW_HEIGHT - offset - MY_ROW_MARGIN));
        return;
    }
}

void CraftRankingTab::updateData()
{
    updateList(true);
}

void CraftRankingTab::updateList(bool reload)
{
    if (!_list)
        return;
    if (reload)
        _list->reloadData();
    else
        _list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
}

void CraftRankingTab::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = FriendListTab::takeTouchedButton(cell);
    // The entry is found again from the cell's index, and a touch without a cell yields null and
    // is ignored below.
    const CraftRankingData* entry = cell ? entryOf(_itemId, cell->getIdx()) : nullptr;
    if (button != PROFILE_BUTTON || !entry)
        return;
    const CraftTeamPlayerData* member = CraftInfo::getInstance()->getCraftTeamPlayer(entry->getPlayerId());
    // The profile opens only for a team member whose account still exists; other rows ignore the
    // tap.
    if (member && member->getDeleteAccountFlag() == 0)
        EventManager::dispatchProfileDialogEvent(entry->getPlayerId());
}

void CraftRankingTab::scrollViewDidScroll(engine::ui::ScrollView*)
{
    if (_scrollBar)
        _scrollBar->refresh();
}
