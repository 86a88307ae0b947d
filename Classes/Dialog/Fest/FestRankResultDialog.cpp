/*
 * Shows a term's stored ranking as a list and routes taps on a row's profile icon to a profile
 * dialog. The row source delegates counting, naming and drawing to FestRankingDataSource and adds
 * only the memory of which row is mine. A tap goes out as a profile event and comes back through
 * the listener registered at init, with _profileTapped linking the two ends. Update events redraw
 * either the whole table or just my row.
 */
#include "Dialog/Fest/FestRankResultDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/FestRankingData.h"
#include "Data/FriendData.h"
#include "Dialog/Fest/FestRankingDataSource.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

// Static, so the dialog's listeners can read it without holding the data source. While it is -1
// they skip the redraw of my row.
ssize_t FestRankResultDialog::FestRankUpDataSource::s_myIndex = -1;

namespace {

constexpr const char* PAGE = "dlg_fes_rankresult";

} // namespace

// --- rows ---

ssize_t FestRankResultDialog::FestRankUpDataSource::numberOfCellsInTableView(engine::ui::TableView* table)
{
    // A temporary source of the same term answers, so this class keeps no rows of its own and its
    // count follows the ranking data.
    return FestRankingDataSource(_term).numberOfCellsInTableView(table);
}

std::string FestRankResultDialog::FestRankUpDataSource::getAnmName(ssize_t idx)
{
    return FestRankingDataSource(_term).getAnmName(idx);
}

void FestRankResultDialog::FestRankUpDataSource::getBtnVec(std::vector<std::string>& parts)
{
    parts.push_back(FestRankingDataSource::PROFILE_BUTTON);
}

void FestRankResultDialog::FestRankUpDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    // Without an entry at the index the row keeps the look its animation gives it, and s_myIndex
    // stays as it was.
    const FestRankingData* entry = FestRankingDataSource::getEntry(_term, idx);
    if (!player || !entry)
        return;
    // Recorded during drawing, so the index is known only once my row has been drawn.
    if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
        s_myIndex = idx;
    // The fixed result names every player as the player is called, deleted or not.
    FestRankingDataSource::drawEntry(player, *entry, false);
}

// --- the dialog ---

FestRankResultDialog* FestRankResultDialog::createWithFestTerm(int term)
{
    auto* dialog = new FestRankResultDialog();
    if (!dialog->initWithFestTerm(term)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void FestRankResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool FestRankResultDialog::initWithFestTerm(int term)
{
    // Both fields are set before the base init, because the list is built there and makeListLayer
    // hands _term to the data source.
    _eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    _term = term;
    if (!UiListBaseDialog::init())
        return false;
    // A friend update can concern any row, so the table is reloaded. The three events below redraw
    // only my own row.
    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) { updateList(true); });
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID,
                             EventName::EVENT_UPDATE_USER_NAME})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            if (_list && FestRankUpDataSource::getMyIndex() >= 0)
                _list->updateCellAtIndex(FestRankUpDataSource::getMyIndex());
        });
    // Every open result hears the same event, so one whose own row was not tapped leaves at the
    // flag test.
    _eventManager.addProfileDialogEventListener([this](const std::string& playerId) {
        if (!_profileTapped)
            return;
        // Cleared before a dialog is opened, so one tap is answered at most once.
        _profileTapped = false;
        if (GameManager::getInstance()->isMyPlayerId(playerId)) {
            openDialogToFrontIfTapable([]() -> BaseDialog* { return ProfileDialog::create(); }, nullptr);
            return;
        }
        // A player the festival data does not know gives null, and then no dialog opens.
        const FriendData* player = EventInfo::getInstance()->getFestPlayer(playerId);
        if (player)
            openDialogToFrontIfTapable(
                [player]() -> BaseDialog* { return ProfileFriendDialog::createWithFriendData(player); }, nullptr);
    });
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    // _page is set by makeListLayer during the base init. It stays null when the main player lacks
    // the part, and then there is no list either.
    if (_page) {
        _page->setPartVisible("set_user_own_top", false);
        CommonUtil::setFestRankLucky(_page, _eventId, _term);
    }
    updateData();
    return true;
}

engine::ui::TableView* FestRankResultDialog::makeListLayer()
{
    _page = _mainPlayer ? _mainPlayer->playerOfPart(PAGE) : nullptr;
    if (!_page)
        return nullptr;
    return createListLayer(this, new FestRankUpDataSource(_term), engine::ui::ScrollView::Direction::VERTICAL, _page);
}

void FestRankResultDialog::updateData()
{
    // The reload comes first, so that the bar is refreshed against the table's new content.
    updateList(true);
    if (_scrollBar)
        _scrollBar->refresh();
}

void FestRankResultDialog::updateList(bool reload)
{
    // The cast gives null both for a missing list and for one of another type, so either case ends
    // here.
    auto* list = dynamic_cast<ListLayer*>(_list);
    if (!list)
        return;
    if (reload)
        list->reloadData();
    else
        list->updateData();
}

void FestRankResultDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    if (FestRankingDataSource::takeTouchedButton(cell) != FestRankingDataSource::PROFILE_BUTTON)
        return;
    if (const FestRankingData* entry = FestRankingDataSource::getEntry(_term, cell->getIdx())) {
        // The flag is up only for the length of the dispatch, so the listener has to run inside
        // that call. Lowering it afterwards also covers a dispatch that no listener answered.
        _profileTapped = true;
        EventManager::dispatchProfileDialogEvent(entry->getPlayerId());
        _profileTapped = false;
    }
}
