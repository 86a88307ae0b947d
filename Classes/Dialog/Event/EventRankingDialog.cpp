/*
 * Ranks the player and friends by their result in the last event, with an optional guest on top.
 * init empties the file-wide rows, builds the layout, registers its listeners and only then
 * requests the friend list; the friend update event leads to updateList, which collects, sorts and
 * reloads. EventRankingDataSource draws from the same rows and notes which one is the player's, so
 * a changed picture, title or name redraws just that cell. Taps are resolved back to a row by cell
 * index.
 */
#include "Dialog/Event/EventRankingDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/EventData.h"
#include "Data/EventFriendData.h"
#include "Data/EventInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Master/EventCollabPomuMast.h"
#include "Master/EventMast.h"
#include "Master/EventNpcMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include "engine/Label.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* LAYOUT = "dlg_eventranking";
constexpr int GUEST_EVENT = 28;
constexpr int GUEST_PICTURE_FLAG = 3;
constexpr int MAX_SHOWN_RANK = 999;
constexpr int BADGE_NEW_FRIEND = 2;

// Borrowed pointers: the friends belong to FriendInfo's map and the guest to the dialog's _guest.
// They must be dropped or rebuilt whenever that map is cleared.
std::vector<const FriendData*> s_rows;
std::string s_guestEventName;
// Set when the player's row is drawn, not when the list is sorted; -1 until then.
ssize_t s_myRow = -1;

const FriendData* rowAt(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < s_rows.size() ? s_rows[static_cast<size_t>(idx)] : nullptr;
}

// makeGuest sets this flag on the guest, and it alone decides how a row is drawn: any row carrying
// it gets the guest layout.
bool isGuest(const FriendData* row)
{
    return row && row->getPictureIdFlg() == GUEST_PICTURE_FLAG;
}

bool isMine(const FriendData* row)
{
    return row && GameManager::getInstance()->isMyPlayerId(row->getPlayerId());
}

// Null when the friend has no record for the last event. updateList uses this to leave such
// friends out.
const EventFriendData* eventDataOf(const FriendData* row)
{
    return row ? FriendInfo::getInstance()->getEventFriendData(GameManager::getInstance()->getGameData()->getLastEventId(),
                                                               row->getPlayerId())
               : nullptr;
}

class EventRankingDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(s_rows.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getAnmName(ssize_t idx) override
    {
        return isGuest(rowAt(idx)) ? "set_user_2/set_npc" : "set_user_2/set_user_eventranking";
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.emplace_back(EventRankingDialog::CLOVER_BUTTON);
        parts.emplace_back(EventRankingDialog::PROFILE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const FriendData* row = rowAt(idx);
        if (!player || !row)
            return;
        const EventFriendData* event = eventDataOf(row);
        const bool guest = isGuest(row);
        // The guest has no record of the event and is drawn all the same (rank and counts 0).
        if (!event && !guest)
            return;
        const bool mine = isMine(row);
        // The layout holds two user icons: the first stays for the player's own row, the second
        // for everyone else.
        if (mine) {
            player->setPartVisible("set_usericon_usericon_2", false);
            s_myRow = idx;
        } else {
            player->setPartVisible("set_usericon_usericon_1", false);
        }
        CommonUtil::setPicture(player, row, nullptr);
        if (guest) {
            player->setSystemText("systemfont_eventname", s_guestEventName, 16, engine::Color3B(255, 255, 255));
            player->setPartVisible("button_hold_event_hold_event_1", false);
        }
        CommonUtil::setUserName(player, row->getUserName(), engine::Vec2(0, 0.5f), 22);
        CommonUtil::setTitleName(player, row->getTitleId());
        CommonUtil::setOtomoPomu(player, row->getMyPomuIdList());

        // Ranks above 999 are shown as 999. Rank 2 hides the three badges, the plain badge and the
        // number, then shows ui_badge_rank_2; rank 7 puts 7 into the number part. The guest's rank
        // 0 takes neither branch, so the plain badge and number part stay as the layout has them.
        const int rank = event ? std::min(event->getRank(), MAX_SHOWN_RANK) : 0;
        CommonUtil::HideParts(player, "ui_badge_rank_%d", 1, 3);
        if (rank >= 1 && rank <= 3) {
            player->setPartVisible("ui_badge_rank_none", false);
            player->setPartVisible("num_set_center_num_rank_1", false);
            player->setPartVisible("ui_badge_rank_" + std::to_string(rank), true);
        } else if (rank > 3 && player->spriteOfPart("num_set_center_num_rank_1")) {
            CommonUtil::SetNumberCellCenter(player->playerOfPart("num_set_center_num_rank_1"), rank, 4);
        }
        for (const auto& [part, count] :
             {std::pair<const char*, int>{"num_set_right_num_4digit_1", event ? event->getEventStageFlagCount() : 0},
              {"num_set_right_num_4digit_2", event ? event->getEventStageGreatFlagCount() : 0}})
            if (player->spriteOfPart(part))
                CommonUtil::SetNumberCellRight(player->playerOfPart(part), count, 4);

        // The player can't send a clover to themselves, so the button is hidden there. On other
        // rows it stays visible but is disabled when checkPresentClover says no.
        if (mine)
            player->setPartVisible(EventRankingDialog::CLOVER_BUTTON, false);
        else if (!FriendInfo::getInstance()->checkPresentClover(row->getPlayerId()))
            player->enabledButtonForce(EventRankingDialog::CLOVER_BUTTON, false);
    }
};

} // namespace

EventRankingDialog* EventRankingDialog::create()
{
    auto* dialog = new EventRankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventRankingDialog::~EventRankingDialog()
{
    s_rows.clear();
    s_guestEventName.clear();
    s_myRow = -1;
}

const std::vector<const FriendData*>& EventRankingDialog::getRows()
{
    return s_rows;
}

// Builds a stand-alone FriendData from the guest event's masters. It gets no player id, which is
// why tableCellTouched ignores taps on rows with an empty one. On an early return _guest stays
// null and the list simply has no guest row.
void EventRankingDialog::makeGuest()
{
    EventInfo* events = EventInfo::getInstance();
    const EventData* guestEvent = events->getActiveEventData(GUEST_EVENT, false);
    const EventInfo::EventNpcList* npcs = guestEvent ? events->GetEventNpcMast(guestEvent->getEventId()) : nullptr;
    if (!npcs || npcs->empty())
        return;
    const EventMast* event = events->GetEventMast(guestEvent->getEventId());
    s_guestEventName = event ? event->eventName : std::string();
    // One of the event's characters is picked at random for each opening: with three entries, a
    // draw of 7 gives index 1.
    const EventNpcMast* npc = (*npcs)[static_cast<size_t>(engine::random()) % npcs->size()].get();
    if (!npc)
        return;
    _guest = std::make_unique<FriendData>();
    _guest->setPictureIdFlg(GUEST_PICTURE_FLAG);
    _guest->setPictureId(npc->npcId);
    _guest->setUserName(npc->npcName);
    if (const EventInfo::EventCollabPomuList* collab = events->GetEventCollabPomuMast(guestEvent->getEventId()))
        for (const auto& pomu : *collab)
            if (pomu)
                _guest->addPomuId(pomu->pomuId);
}

bool EventRankingDialog::init()
{
    // Cleared before the base init, so that a table built there starts empty and does not read
    // rows of an earlier dialog.
    s_rows.clear();
    s_guestEventName.clear();
    s_myRow = -1;
    if (!UiListBaseDialog::init())
        return false;
    GameManager* manager = GameManager::getInstance();
    if (manager->isValidSplitDownload())
        makeGuest();

    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? settingPlayer(LAYOUT) : nullptr;
    if (layout) {
        if (AnimationPartSprite* part = layout->spriteOfPart("systemfont_num_friend_pomupomu")) {
            _friendCount = CommonUtil::MakeLabel("", engine::Vec2(1, 0.5f), 24, engine::Color3B(176, 122, 76));
            part->addChild(_friendCount);
        }
        const EventMast* event = EventInfo::getInstance()->GetEventMast(manager->getGameData()->getLastEventId());
        AnimationPartSprite* title = layout->spriteOfPart("systemfont_event_title");
        if (event && title)
            title->addChild(CommonUtil::MakeLabel(
                event->eventName, engine::Vec2(0.5f, 0.5f),
                CommonUtil::checkFontSize(layout, event->eventName, 21, "ui_dummy_systemfont_3", 10),
                engine::Color3B(163, 69, 0)));
        updateMaxFriendCountUpVisible(layout, "ui_txt_friend_up_2");
        layout->setPartVisible("badge_icon_new", NoticeInfo::getInstance()->getBadgeCount(BADGE_NEW_FRIEND) > 0);
        const PlayerData* me = manager->getMyPlayerData();
        // The clover badge needs both invitations enabled and a share still open for the player;
        // missing player data hides it.
        layout->setPartVisible("badge_clover", manager->getInviteEnabled() && me && me->isNextShareEnable());
    }

    EventManager& events = getEventManager();
    // The list is rebuilt before the pending clover request is ended, so the cells already reflect
    // the new friend data when that request finishes.
    events.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) {
        updateList();
        _present.endRequest(this);
    });
    for (const char* name :
         {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID, EventName::EVENT_UPDATE_USER_NAME})
        events.addListener(name, [this](engine::EventCustom*) {
            // Nothing to redraw until the player's row has been drawn once; the next drawing picks
            // up the new values anyway.
            if (_list && s_myRow >= 0)
                _list->updateCellAtIndex(s_myRow);
        });

    // s_rows is still empty here, so clearing the map leaves no dangling row pointers. The
    // request's own callback does nothing: the rows come through the EVENT_UPDATE_FRIEND listener,
    // which is therefore registered before the request goes out.
    FriendInfo::getInstance()->clearFriendDataMap();
    FriendInfo::getInstance()->reqFriendList([](HttpData*) {});
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

engine::ui::TableView* EventRankingDialog::makeListLayer()
{
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? settingPlayer(LAYOUT) : nullptr;
    if (!layout)
        return nullptr;
    ListLayer* list =
        createListLayer(this, new EventRankingDataSource(), engine::ui::ScrollView::Direction::VERTICAL, layout);
    if (list)
        list->setBounceable(false);
    return list;
}

// Rebuilds everything from FriendInfo's map, so it can run on every friend update. List, scroll
// bar and count label are each optional, as the layout may lack them.
void EventRankingDialog::updateList()
{
    s_rows.clear();
    for (const auto& [id, friendData] : FriendInfo::getInstance()->getFriendDataMap())
        if (friendData && eventDataOf(friendData.get()))
            s_rows.push_back(friendData.get());
    // Both records exist, because the loop above kept only friends that have one. A lower rank
    // comes first, and on a tie the player goes ahead: a friend at 3, the player at 3 and a friend
    // at 1 become 1, player, friend. The order of other tied friends is not fixed.
    std::sort(s_rows.begin(), s_rows.end(), [](const FriendData* a, const FriendData* b) {
        const int ra = eventDataOf(a)->getRank();
        const int rb = eventDataOf(b)->getRank();
        if (ra != rb)
            return ra < rb;
        return isMine(a) && !isMine(b);
    });
    // Inserted after the sort, since the guest has no event record and the comparison would
    // dereference null. It thus takes index 0 and moves the ranked rows down by one.
    if (_guest)
        s_rows.insert(s_rows.begin(), _guest.get());
    if (auto* list = dynamic_cast<ListLayer*>(_list))
        list->updateData();
    if (_scrollBar)
        _scrollBar->refresh();
    if (_friendCount) {
        const FriendInfo* friends = FriendInfo::getInstance();
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", friends->getGameFriendCount(), friends->getFriendMaxCount());
        _friendCount->setString(text);
    }
}

void EventRankingDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* touchedCell = dynamic_cast<ListViewCell*>(cell);
    if (!touchedCell)
        return;
    const std::string touched = touchedCell->getTouchedButton();
    // The name is read and then reset, so a later touch on this cell can't repeat the old button's
    // action.
    touchedCell->setTouchedButton("");
    const FriendData* row = rowAt(cell->getIdx());
    if (!row)
        return;
    if (touched == CLOVER_BUTTON) {
        // While the dialog is not tappable a clover tap is dropped, not queued.
        if (isTapable() && !row->getPlayerId().empty())
            _present.send(this, s_rows, row->getPlayerId(), CLOVER_BUTTON);
        return;
    }
    if (touched != PROFILE_BUTTON || row->getPlayerId().empty())
        return;
    // The player's own row opens their own profile dialog, other rows the friend version built
    // from the row's data.
    if (isMine(row)) {
        openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    openDialogToFrontIfTapable([row] { return ProfileFriendDialog::createWithFriendData(row); }, nullptr);
}

void EventRankingDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    // Search is not opened from here: the dialog closes with RESULT_FRIEND_SEARCH and leaves the
    // next step to whoever opened it.
    settings.push_back({LAYOUT, "button_all_foot_search_1", RESULT_FRIEND_SEARCH});
}
