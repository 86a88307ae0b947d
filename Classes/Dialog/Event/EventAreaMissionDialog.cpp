/*
 * Runs an event's area mission list: it joins master rows with the player's progress, orders them,
 * and lets the player fold groups and claim rewards singly or together. updateListData rebuilds
 * the file-level lists, and the data source draws from g_shown by cell index. Both kinds of claim
 * go through reqGetReward, whose reply applies the rewards in receiveReward and rebuilds the rows
 * before the completion opens the reward dialogs. Claim-all reads g_notices and g_groups, because
 * g_shown leaves out the hidden members of folded groups.
 */
#include "Dialog/Event/EventAreaMissionDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventAllAreaMissionData.h"
#include "Data/EventInfo.h"
#include "Dialog/Banner/BannerEventDialog.h"
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"
#include "Dialog/BoardGame/SugorokuTutorialDialog.h"
#include "Dialog/Event/EventAreaMissionData.h"
#include "Dialog/Event/EventMissionRow.h"
#include "Dialog/Event/EventPointFullDialog.h"
#include "Dialog/Event/EventRewardClaim.h"
#include "Http/HttpInfo.h"
#include "Master/EventAreaMissionMast.h"
#include "UI/ListLayer.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"
#include "UI/_ListDataSource.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* LAYOUT = "dlg_mission_event_dlg_mission__1";
constexpr const char* GET_BUTTON = "button_all_get_1";
constexpr const char* OPEN_BUTTON = "button_mission_arrow_open_1";
constexpr const char* CLOSE_BUTTON = "button_mission_arrow_close_1";
// The area's own mission that counts the claims of the others.
constexpr int COMPLETE_COUNT_MISSION_TYPE = 9100;

using Rows = std::vector<std::unique_ptr<EventAreaMissionData>>;

// One list of this kind is open at a time; its source reads these.
Rows g_shown;
// g_notices and g_groups own the source rows of a rebuild; g_shown holds copies with their own
// cell type, so folding a group does not alter these.
Rows g_notices;
// Keyed by mission group id; the map's ascending order settles ties between groups of equal rank.
std::map<int, Rows> g_groups;
// Missions received while the list is open: they keep their place among the claimable ones.
std::vector<int> g_justReceived;
// Group id to 1 for opened or 0 for folded; an id that is absent counts as folded. updateListData
// leaves this map alone, so groups keep their state over a rebuild.
std::map<int, int> g_openedGroups;
bool g_eventEnded = false;
// While this is true g_shown starts with a null entry, so code that reads rows by index must
// expect one.
bool g_allReceived = false;

bool isJustReceived(const EventAreaMissionData& row)
{
    return std::find(g_justReceived.begin(), g_justReceived.end(), row.getEventAreaMissionId()) != g_justReceived.end();
}

// A reward taken while the list is open does not make its row done yet, so the row does not sink
// to the end at the next rebuild.
bool isDone(const EventAreaMissionData& row)
{
    return row.getReceivedReward() != 0 && !isJustReceived(row);
}

// 0 claimable or just received, 1 not reached, 2 done.
int rank(const EventAreaMissionData& row)
{
    if (isDone(row))
        return 2;
    // A row at 5 of 5 whose reward was just taken still ranks 0. When the dialog is opened again
    // g_justReceived is empty, and the same row ranks 2.
    return row.isAchieved() ? 0 : 1;
}

std::unique_ptr<EventAreaMissionData> copyOf(const EventAreaMissionData& row, int cellType)
{
    auto copy = std::make_unique<EventAreaMissionData>(row);
    copy->setCellType(cellType);
    return copy;
}

class MissionEventDataSource : public _ListDataSource
{
  public:
    ssize_t numberOfCellsInTableView(engine::ui::TableView* /*table*/) override
    {
        return static_cast<ssize_t>(g_shown.size());
    }
    engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override
    {
        return engine::Size(EventMissionRow::CELL_WIDTH, EventMissionRow::CELL_HEIGHT);
    }
    std::string getDataKey() override { return "ui_menu_mission"; }
    std::string getAnmName(ssize_t idx) override
    {
        // The complete row has to be answered before the lookup below, whose null would give it
        // the plain mission look.
        if (idx == 0 && g_allReceived)
            return "set_mission_complete/set_mission_complete";
        const EventAreaMissionData* shown = row(idx);
        switch (shown ? shown->getCellType() : EventAreaMissionData::CELL_SINGLE) {
        case EventAreaMissionData::CELL_NOTICE:
            return "set_mission/set_mission_attention";
        case EventAreaMissionData::CELL_GROUP_FOLDED:
            return "set_mission/set_mission_storage_closed";
        case EventAreaMissionData::CELL_GROUP_MEMBER:
            return "set_mission/set_mission_storage_inside";
        case EventAreaMissionData::CELL_GROUP_OPENED:
            return "set_mission/set_mission_storage_opend";
        default:
            return "set_mission/set_mission";
        }
    }
    void getBtnVec(std::vector<std::string>& parts) override
    {
        parts.push_back(GET_BUTTON);
        parts.push_back(OPEN_BUTTON);
        parts.push_back(CLOSE_BUTTON);
    }
    void playerSetting(AnimationPlayer* player, ssize_t idx) override
    {
        const EventAreaMissionData* shown = row(idx);
        // The complete row has no mission behind it, so there is nothing to fill in.
        if (!shown)
            return;
        const EventMissionRow::State state = EventMissionRow::stateOf(
            shown->getReceivedReward() != 0, isJustReceived(*shown), shown->isAchieved(), g_eventEnded);
        EventMissionRow::show(player, shown->getMissionText(), shown->getCurrentCount(), shown->getCount(),
                              shown->getRewardCommodityId(), shown->getRewardAmount(), shown->getRewardParamId(),
                              true, state);
    }

    // Null stands for an index outside the list as well as for the complete row. The pointer is
    // good only until the next updateListData.
    static const EventAreaMissionData* row(ssize_t idx)
    {
        return idx >= 0 && static_cast<size_t>(idx) < g_shown.size() ? g_shown[static_cast<size_t>(idx)].get()
                                                                       : nullptr;
    }
};

} // namespace

EventAreaMissionDialog* EventAreaMissionDialog::createWithEventId(const std::string& eventId,
                                                                  EventData::EEventType eventType)
{
    auto* dialog = new EventAreaMissionDialog();
    if (!dialog->initWithEventId(eventId, eventType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

EventAreaMissionDialog::EventAreaMissionDialog()
{
    g_openedGroups.clear();
}

// The lists are static and would outlive the dialog; clearing them frees the rows and forgets
// which groups were open.
EventAreaMissionDialog::~EventAreaMissionDialog()
{
    g_shown.clear();
    g_notices.clear();
    g_groups.clear();
    g_justReceived.clear();
    g_openedGroups.clear();
}

const std::vector<std::unique_ptr<EventAreaMissionData>>& EventAreaMissionDialog::getRows()
{
    return g_shown;
}

bool EventAreaMissionDialog::initWithEventId(const std::string& eventId, EventData::EEventType eventType)
{
    _eventType = eventType;
    _eventId = eventId;
    g_justReceived.clear();
    if (!UiListBaseDialog::init())
        return false;
    if (_list)
        _list->setBounceable(false);
    const EventData* event = EventInfo::getInstance()->getEventData(_eventId, _eventType);
    // Must be set before updateListData, which looks up the master rows by event id and sub id. An
    // unknown event uses sub id 0.
    _eventSubId = event ? event->getEventSubId() : 0;
    updateListData();
    // Decides which tutorial the help button opens, and whether the goal reward button gets an
    // action or is hidden.
    const bool boardGame = GameManager::getInstance()->getGameData()->isSugorokuMap();
    if (AnimationPlayer* part = layout()) {
        EventMissionRow::showListHead(part, _eventId, event);
        makeButton(part, "button_all_get_all", [this](AnimationPartSprite*) {
            if (isTapable())
                reqGetAllReward();
        });
        makeButton(part, "button_all_event_tuto_1", [this, boardGame](AnimationPartSprite*) {
            openDialogToFrontIfTapable(
                [this, boardGame]() -> BaseDialog* {
                    if (boardGame)
                        return SugorokuTutorialDialog::create();
                    return BannerEventDialog::createWithEventId(_eventId);
                },
                nullptr);
        });
        if (boardGame)
            makeButton(part, "button_sugoroku_goal_reward", [this](AnimationPartSprite*) {
                openDialogToFrontIfTapable([] { return SugorokuPointRewardDialog::create(); }, nullptr);
            });
        else
            part->setPartVisible("button_sugoroku_goal_reward", false);
    }
    if (_list)
        _scrollBar = ScrollBarView::createWithView(_list, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void EventAreaMissionDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}

AnimationPlayer* EventAreaMissionDialog::layout() const
{
    // The part is first looked up as a sprite, so a missing layout gives null before its player is
    // asked for. Callers check for null and go without the list or the buttons.
    return _mainPlayer && _mainPlayer->spriteOfPart(LAYOUT) ? _mainPlayer->playerOfPart(LAYOUT) : nullptr;
}

engine::ui::TableView* EventAreaMissionDialog::makeListLayer()
{
    AnimationPlayer* part = layout();
    if (!part)
        return nullptr;
    return createListLayer(this, new MissionEventDataSource(), engine::ui::ScrollView::Direction::VERTICAL, part);
}

void EventAreaMissionDialog::updateListData()
{
    // Frees the rows of the last build, so a handler has to read or copy what it needs from a row
    // before it calls this method.
    g_shown.clear();
    g_notices.clear();
    g_groups.clear();
    EventInfo* events = EventInfo::getInstance();
    const EventData* event = events->getEventData(_eventId, _eventType);
    // The end date itself still counts as running, since only an earlier one is over. An event
    // that is not found counts as not ended.
    g_eventEnded = event && event->getEndDate() < GameManager::getInstance()->getRealCurrentTimeInMillisec();
    for (const EventAreaMissionMast* mast : events->getEventAreaMissionMast_all(_eventId, _eventSubId)) {
        auto row = std::make_unique<EventAreaMissionData>();
        row->setEventAreaMissionId(mast->eventAreaMissionId);
        row->setMissionText(mast->missionText);
        row->setCount(mast->count);
        row->setRewardCommodityId(mast->rewardCommodityId);
        row->setRewardParamId(mast->rewardParamId);
        row->setRewardAmount(mast->rewardAmount);
        row->setMissionGroupId(mast->missionGroupId);
        // A mission without progress data keeps the row's defaults: count 0 and reward not
        // received.
        if (const EventAllAreaMissionData* progress = events->getEventAreaMissionData(mast->eventAreaMissionId)) {
            row->setCurrentCount(progress->getCurrentCount());
            row->setReceivedReward(progress->getIsReceivedReward());
        }
        if (mast->notice != 0) {
            row->setCellType(EventAreaMissionData::CELL_NOTICE);
            // Inserting at the front reverses the order: master rows 1, 2, 3 are shown as 3, 2, 1.
            g_notices.insert(g_notices.begin(), std::move(row));
        } else {
            g_groups[mast->missionGroupId].push_back(std::move(row));
        }
    }
    // Points into g_groups, so the groups can be sorted without moving their rows. The pointers
    // hold because the map is not changed again before the next rebuild.
    std::vector<std::pair<int, Rows*>> groups;
    for (auto& [groupId, rows] : g_groups) {
        // Puts a claimable row first if the group has one. That first row then decides the group's
        // place and is the one shown while the group is folded.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
        if (!rows.empty())
            groups.emplace_back(groupId, &rows);
    }
    // Groups follow the rank of their first row. With ranks {1,1} in group 10, {0,2} in group 20
    // and {2} in group 30, the order is 20, 10, 30.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return rank(*a.second->front()) < rank(*b.second->front()); });
    for (const auto& notice : g_notices)
        g_shown.push_back(copyOf(*notice, notice->getCellType()));
    for (const auto& [groupId, rows] : groups) {
        // A group of one keeps its plain look and is never folded.
        if (rows->size() == 1) {
            g_shown.push_back(copyOf(*rows->front(), rows->front()->getCellType()));
            continue;
        }
        const auto opened = g_openedGroups.find(groupId);
        if (opened == g_openedGroups.end() || opened->second == 0) {
            g_shown.push_back(copyOf(*rows->front(), EventAreaMissionData::CELL_GROUP_FOLDED));
            continue;
        }
        // The first row takes the opened look and the others the member look. A group of four thus
        // fills four cells when opened and one when folded.
        for (size_t i = 0; i < rows->size(); ++i)
            g_shown.push_back(copyOf(*(*rows)[i], i == 0 ? EventAreaMissionData::CELL_GROUP_OPENED
                                                         : EventAreaMissionData::CELL_GROUP_MEMBER));
    }
    const auto unreceived = [](const auto& row) { return row->getReceivedReward() == 0; };
    // Tests only the received flag, so rewards just taken count here at once, although rank still
    // keeps their rows in place.
    g_allReceived = std::none_of(g_notices.begin(), g_notices.end(), unreceived) &&
                    std::none_of(g_groups.begin(), g_groups.end(), [&unreceived](const auto& group) {
                        return std::any_of(group.second.begin(), group.second.end(), unreceived);
                    });
    // Inserted last, so that the mission rows move down together: five of them then take indices 1
    // to 5 of six cells.
    if (g_allReceived)
        g_shown.insert(g_shown.begin(), nullptr);
    EventMissionRow::reloadKeepingTop(_list);
}

bool EventAreaMissionDialog::isEventPoint(int commodityId) const
{
    return EventInfo::getInstance()->isEventPointCommodityId(_eventId, commodityId);
}

int EventAreaMissionDialog::checkGetItemResultCode(int commodityId, int amount) const
{
    // The event's own limit is asked first. Only a commodity that is not this event's point goes
    // on to the player's limits, and without player data the answer is OK.
    const int code = EventInfo::getInstance()->checkGetEventPointResultCode(_eventId, commodityId, amount);
    if (code != EventInfo::GET_ITEM_RESULT_NOT_EVENT_POINT)
        return code;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->checkGetItemResultCode(commodityId, amount) : EventRewardClaim::GIFT_RESULT_OK;
}

void EventAreaMissionDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* cell)
{
    auto* touched = dynamic_cast<ListViewCell*>(cell);
    if (!touched)
        return;
    const std::string button = touched->getTouchedButton();
    // Cleared at once, so a later touch of this cell cannot act on an old button name.
    touched->setTouchedButton("");
    const EventAreaMissionData* row = MissionEventDataSource::row(cell->getIdx());
    if (!isTapable() || !row)
        return;
    if (button == OPEN_BUTTON || button == CLOSE_BUTTON) {
        // The group id is read before the rebuild, which frees the row.
        g_openedGroups[row->getMissionGroupId()] = button == OPEN_BUTTON ? 1 : 0;
        updateListData();
        return;
    }
    if (button != GET_BUTTON)
        return;
    // The row may be rebuilt while a question is open: the claim works on a copy.
    const EventAreaMissionData claimed = *row;
    const int commodity = claimed.getRewardCommodityId();
    // This question comes first and returns, so such a reward never reaches the event point check
    // below.
    if (EventRewardClaim::isEndlessClover(commodity)) {
        EventRewardClaim::askEndlessClover(this, commodity, [this, claimed] { claimOne(claimed); });
        return;
    }
    // Event points that would overflow are claimed only after the player answers OK; any other
    // answer drops the claim and sends nothing.
    if (isEventPoint(commodity) &&
        checkGetItemResultCode(commodity, claimed.getRewardAmount()) == EventRewardClaim::GIFT_RESULT_OVERFLOW) {
        openDialogToFront(EventPointFullDialog::create(), [this, claimed](EResultCode code) {
            if (code == E_RESULT_OK)
                claimOne(claimed);
        });
        return;
    }
    claimOne(claimed);
}

void EventAreaMissionDialog::claimOne(const EventAreaMissionData& row)
{
    const int commodity = row.getRewardCommodityId();
    const int amount = row.getRewardAmount();
    const int missionId = row.getEventAreaMissionId();
    // Worked out before the request, because receiveReward adds the reward to the player and a
    // later check would count it twice. Event points pass as OK here, since their overflow was
    // already asked about in tableCellTouched.
    const int preCheck = isEventPoint(commodity) ? EventRewardClaim::GIFT_RESULT_OK
                                                 : checkGetItemResultCode(commodity, amount);
    reqGetReward({missionId}, [this, preCheck, missionId] {
        EventRewardClaim::showClaimed(this, preCheck, [this, missionId] {
            const EventAreaMissionMast* mast = EventInfo::getInstance()->GetEventAreaMissionMast(missionId);
            if (!mast) {
                // reqGetReward turned touches off; with no reward dialog to follow, they have to
                // be turned on again here.
                setTapable(true);
                return;
            }
            EventRewardClaim::openRewardGet(this, mast->rewardCommodityId, mast->rewardAmount, mast->rewardParamId);
        });
    });
}

void EventAreaMissionDialog::reqGetAllReward()
{
    // Notices come first, then the groups by ascending id. An index into this list identifies a
    // row through both selections below.
    std::vector<const EventAreaMissionData*> candidates;
    for (const auto& notice : g_notices)
        candidates.push_back(notice.get());
    for (const auto& [groupId, rows] : g_groups)
        for (const auto& row : rows)
            candidates.push_back(row.get());
    // The mission lists' general rule takes every commodity but the event point, whose own limit weighs its
    // rows apart; running totals are per commodity, so the two walks merged in list order are one walk.
    std::vector<MissionClaimRule::Mission> general;
    std::vector<EventRewardClaim::Candidate> points;
    std::vector<size_t> pointPositions;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const EventAreaMissionData* row = candidates[i];
        if (isEventPoint(row->getRewardCommodityId())) {
            points.push_back({false, row->getReceivedReward() != 0, row->getCurrentCount(), row->getCount(),
                              row->getRewardCommodityId(), row->getRewardAmount()});
            pointPositions.push_back(i);
            continue;
        }
        MissionClaimRule::Mission mission;
        // Holds the index into candidates instead of the real mission id, so the selected values
        // lead straight back to the rows.
        mission.missionId = static_cast<int>(i);
        mission.currentCount = row->getCurrentCount();
        mission.count = row->getCount();
        mission.received = row->getReceivedReward() != 0;
        mission.rewards.emplace_back();
        mission.rewards.back().set(row->getRewardCommodityId(), row->getRewardParamId(), row->getRewardAmount());
        general.push_back(std::move(mission));
    }
    std::vector<size_t> picked;
    if (const PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        for (int position : MissionClaimRule::selectClaimAll(MissionClaimRule::ERule::GENERAL, general, *me))
            picked.push_back(static_cast<size_t>(position));
    // pickGetAll answers with indices into points, which pointPositions turns back into candidate
    // indices. With points at candidates 1 and 3, an answer of 1 means candidate 3.
    for (size_t i : EventRewardClaim::pickGetAll(points, nullptr, [this](int commodityId, int total) {
             return checkGetItemResultCode(commodityId, total);
         }))
        picked.push_back(pointPositions[i]);
    // Brings the two selections back into candidate order: 0 and 4 from the general rule and 3
    // from the points become 0, 3, 4.
    std::sort(picked.begin(), picked.end());
    std::vector<int> ids;
    for (size_t i : picked)
        ids.push_back(candidates[i]->getEventAreaMissionId());
    // The question carries ids instead of row pointers, since the rows may be rebuilt before it is
    // answered. The completion reads _received only after the reply has filled it.
    MissionClaimRule::askClaimAll(this, ids, [this](const std::vector<int>& chosen) {
        reqGetReward(chosen, [this] { EventRewardClaim::openRewardGetList(this, _received); });
    });
}

void EventAreaMissionDialog::reqGetReward(const std::vector<int>& missionIds, const std::function<void()>& completion)
{
    // Blocks further touches while the request is under way, so the same reward cannot be asked
    // for twice from this list.
    setTapable(false);
    const std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqGetEventAreaMissionReward(
        [this, alive, missionIds, completion](HttpData* reply) {
            // The dialog may be gone when the reply comes; the handle is tested before anything
            // touches this.
            if (alive.expired())
                return;
            if (EventRewardClaim::answersEventEnd(this, reply, {EventRewardClaim::RESULT_EVENT_END}))
                return;
            // The order matters: the received marks must be set before the rows are rebuilt from
            // them, and _received must be filled before the completion shows it.
            receiveReward(missionIds);
            updateListData();
            EventManager::dispatch(EventName::EVENT_UPDATE_AREA_MISSION);
            if (completion)
                completion();
        },
        missionIds, _eventId);
}

void EventAreaMissionDialog::receiveReward(const std::vector<int>& missionIds)
{
    // Starts empty for each request, so the reward list shows only what this claim brought.
    _received.clear();
    EventInfo* events = EventInfo::getInstance();
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    int counted = 0;
    for (int missionId : missionIds) {
        // Recorded ahead of the rebuild that follows, so that rank keeps the row among the
        // claimable ones.
        g_justReceived.push_back(missionId);
        const EventAreaMissionMast* mast = events->GetEventAreaMissionMast(missionId);
        if (!mast)
            continue;
        // Event points are not added to the player's balance here; only their update event is
        // sent.
        if (isEventPoint(mast->rewardCommodityId))
            EventManager::dispatch(EventName::EVENT_UPDATE_EVENT_POINT);
        else if (me)
            me->addCommodity(mast->rewardCommodityId, mast->rewardAmount);
        // A mission claimed without progress data gets a new entry, so that the next rebuild finds
        // one for it.
        if (EventAllAreaMissionData* progress = events->getEventAreaMissionData(missionId))
            progress->setIsReceivedReward(1);
        else
            events->addEventAreaMissionData(missionId, 0, 1, 0);
        EventRewardClaim::mergeReward(_received, mast->rewardCommodityId, mast->rewardParamId, mast->rewardAmount);
        if (mast->missionType != COMPLETE_COUNT_MISSION_TYPE)
            ++counted;
    }
    // Claiming three missions of which one has the counting type adds 2. That mission counts the
    // others' claims and so must not count its own.
    if (counted > 0)
        events->addAreaMissionCompleteCount(_eventId, _eventSubId, counted);
}
