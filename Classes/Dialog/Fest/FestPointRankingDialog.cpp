/*
 * Lists the players of a festival's point ranking and shows the reward that goes with my own
 * place. Init builds an empty list, registers the listeners and then sends the request; the reply
 * arrives as an event that refills the rows and redraws the reward panel. The rows are a static
 * list of borrowed pointers, shared with FestPointRankingDataSource, and have to be refilled
 * whenever EventInfo replaces its records. A touch goes back from the cell's index to the entry
 * and opens that player's profile.
 */
#include "Dialog/Fest/FestPointRankingDialog.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/FestPointRankingData.h"
#include "Data/FriendData.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Fest/FestPointRankingDataSource.h"
#include "Dialog/Fest/FestPointRankingRewardDialog.h"
#include "Dialog/Fest/FestRankingDataSource.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventFesDetailMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

// The records belong to EventInfo and are not freed here. There is one list for the whole class,
// so destroying a dialog empties the rows for any other of its kind.
std::vector<const FestPointRankingData*> FestPointRankingDialog::s_rows;

namespace {

constexpr const char* PAGE = "dlg_fes_cnt_ranking";
constexpr const char* REWARD_NOW = "set_fes_cnt_reward_now";

} // namespace

FestPointRankingDialog* FestPointRankingDialog::createWithEventId(const std::string& eventId)
{
    auto* dialog = new FestPointRankingDialog();
    if (!dialog->initWithEventId(eventId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

FestPointRankingDialog::~FestPointRankingDialog()
{
    s_rows.clear();
}

void FestPointRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

bool FestPointRankingDialog::initWithEventId(const std::string& eventId)
{
    _eventId = eventId;
    // _page and _list are used right after this call, and _page is set only in makeListLayer(), so
    // the base init has to run first.
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    if (_page) {
        // Hidden until a reply tells my place.
        _page->setPartVisible(REWARD_NOW, false);
        makeButton(_page, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
            openDialogToFront(EventDetailDialog::createWithPage("ui_menu_fes", "set_fes_tuto/set_fes_tuto"), nullptr);
        });
        makeButton(_page, "button_fes_rankreward", [this](AnimationPartSprite*) {
            openDialogToFront(FestPointRankingRewardDialog::createWithEventId(_eventId), nullptr);
        });
    }
    // The rows are the holder's records: every reply that replaces them rebuilds the list at once. The
    // term ranking's reply replaces the point ranking too.
    for (const char* name : {EventName::EVENT_UPDATE_FEST_POINT_RANKING, EventName::EVENT_UPDATE_FEST_RANKING})
        _eventManager.addListener(name, [this](engine::EventCustom*) {
            updateList();
            updateRewardNow();
        });
    // Sent after the listeners are registered, so that the reply finds them. No completion is
    // passed, as the update events bring the result in.
    HttpInfo::getInstance()->reqFestPointRanking(nullptr, _eventId);
    return true;
}

engine::ui::TableView* FestPointRankingDialog::makeListLayer()
{
    _page = _mainPlayer && _mainPlayer->spriteOfPart(PAGE) ? _mainPlayer->playerOfPart(PAGE) : nullptr;
    // Drops rows left by an earlier dialog before a new source can count them. The list starts
    // empty and fills with the first update event.
    s_rows.clear();
    if (!_page)
        return nullptr;
    return createListLayer(this, new FestPointRankingDataSource(), engine::ui::ScrollView::Direction::VERTICAL,
                           _page);
}

void FestPointRankingDialog::updateList()
{
    // The old pointers may refer to records that were just replaced, so they are dropped before
    // anything reads the rows again.
    s_rows.clear();
    for (const auto& entry : EventInfo::getInstance()->getFestPointRankingDataList())
        s_rows.push_back(entry.get());
    if (_list)
        _list->reloadData();
    // Refreshed after the reload, so that it follows the new number of rows.
    if (_scrollBar)
        _scrollBar->refresh();
}

void FestPointRankingDialog::updateRewardNow()
{
    if (!_page)
        return;
    _page->setPartVisible(REWARD_NOW, false);
    EventInfo* events = EventInfo::getInstance();
    // 0 stands for not being in the list. If my entry has rank 12, the loop stops there with 12.
    int place = 0;
    for (const auto& entry : events->getFestPointRankingDataList()) {
        if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId())) {
            place = entry->getRank();
            break;
        }
    }
    const EventFesDetailMast* term = events->getCurrentFestDetailMast(_eventId);
    if (place <= 0 || !term || !events->getFestData(term->fesTermId) || !_page->spriteOfPart(REWARD_NOW))
        return;
    // The place is converted by getFestPointRankToSet() before the lookup, and the panel appears
    // only when the reward could be set.
    if (CommonUtil::setFestPointRankingReward(_page->playerOfPart(REWARD_NOW), _eventId,
                                              EventInfo::getFestPointRankToSet(place)))
        _page->setPartVisible(REWARD_NOW, true);
}

void FestPointRankingDialog::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell)
{
    const std::string button = FestRankingDataSource::takeTouchedButton(cell);
    const FestPointRankingData* entry = cell ? FestPointRankingDataSource::getEntry(cell->getIdx()) : nullptr;
    // A touch outside the profile button, or on a row that no longer has an entry, does nothing.
    if (button != FestPointRankingDataSource::PROFILE_BUTTON || !entry)
        return;
    // My own row opens my profile and needs no player record; the other rows need one from
    // EventInfo.
    if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId())) {
        openDialogToFrontIfTapable([]() -> BaseDialog* { return ProfileDialog::create(); }, nullptr);
        return;
    }
    const FriendData* player = EventInfo::getInstance()->getFestPlayer(entry->getPlayerId());
    // A deleted account has no profile to open, so the tap is ignored, as it is for an unknown
    // player.
    if (!player || player->getDeleteAccountFlag() != 0)
        return;
    // Whatever the friend status, the friend form of the profile.
    openDialogToFrontIfTapable([player]() -> BaseDialog* { return ProfileFriendDialog::createWithFriendData(player); },
                               nullptr);
}
