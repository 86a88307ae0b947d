/*
 * Keeps the client's event state: the event master tables, the player's event records, and the
 * mission, rainbow-flag, map-pouch, offerwall, festival and team-ranking data around them. Master
 * rows arrive through addAllMaster; server replies arrive through the FromJson methods, where
 * array checks run before old data is dropped. Queries join both sides, mostly by eventId and
 * eventSubId, and compare periods with one millisecond clock. Callers do not own the pointers they
 * get, and clearing the list behind a pointer invalidates it.
 */
#include "Data/EventInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/AnnounceData.h"
#include "Data/DinnerInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/RankingPlayerSummary.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "Master/AreaMissionMast.h"
#include "Master/EventAllAreaMissionGroupOpenMast.h"
#include "Master/EventAllAreaMissionMast.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "Master/EventAreaMissionMast.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventCollabPomuMast.h"
#include "Master/EventDrumPartyRankingRewardMast.h"
#include "Master/EventFesBoostPomuMast.h"
#include "Master/EventFesDetailMast.h"
#include "Master/EventFesRankingRewardMast.h"
#include "Master/EventItemUseRankingRewardMast.h"
#include "Master/EventMast.h"
#include "Master/EventNpcMast.h"
#include "Master/EventRewardMast.h"
#include "Master/EventStageMast.h"

#include <algorithm>
#include <limits>

namespace {

using Kind = ReplyArray::EKind;
using State = ReplyArray::EState;

// 24 * 60 * 60 * 1000. It is the extra day that getActiveEventData can add after an event's end
// and that isEventAllAreaMissionGroup adds in every case.
constexpr int64_t ONE_DAY_MS = 86'400'000;
// Missions of this type are ordered by targetScore in shownMissions; the other types are ordered
// by count.
constexpr int SCORE_MISSION_TYPE = 1300;
// Progress of this mission type is also raised locally, by addAreaMissionCompleteCount and
// addAllAreaMissionCompleteCount, without waiting for a progress list from the server.
constexpr int COMPLETE_COUNT_MISSION_TYPE = 9100;
constexpr int COLLAB_MISSION_ID = 596140104;
// The lowest stage id that getActiveStageEventData accepts, so stages 1 to 20 give no event. The
// drum-party lookup goes through the same limit.
constexpr int SERIAL_COUNT_FIRST_STAGE = 21;
// 15 minutes, used by isRankingAggregateTime when the event record carries no aggregate time of at
// least one minute.
constexpr int64_t DEFAULT_RANKING_AGGREGATE_MS = 900'000;

// The period checks in this code read the time through this one function, so they agree on the
// clock and on milliseconds as the unit. Dates compared with it must be in milliseconds too.
int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

// The types whose rewards isExistGetItem judges by a point threshold. EVENT_TYPE_POINT (4) is not
// among them, so records of that type are passed over there; isPointEvent, in contrast, looks for
// type 4 alone.
bool isPointKind(int type)
{
    return type == 2 || type == 3 || type == 12 || type == 13 || type == 19 || type == 20;
}

// Display orders of the area-boost characters that can be chosen before and after the latter half opens.
bool isSelectableBoost(int dispOrder, bool latterHalf)
{
    // Orders 2, 7, 8 and 9 become selectable only with the latter half; 1, 3 to 6 and 10 are
    // selectable in both.
    if (latterHalf)
        return dispOrder >= 1 && dispOrder <= 10;
    return dispOrder == 1 || (dispOrder >= 3 && dispOrder <= 6) || dispOrder == 10;
}

// Looks up a map of owning pointers without inserting a key, and returns null when the key is
// missing. The ownership stays with the map. Since a const smart pointer still yields a pointer to
// a changeable object, callers such as addAreaMissionCompleteCount can update the entry they find.
template <class Map> auto* findOwned(const Map& map, const typename Map::key_type& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// A mission without stored progress is not achieved, even if its count were 0.
bool isAchieved(const EventAllAreaMissionData* progress, int count)
{
    return progress && progress->getCurrentCount() >= count;
}

// The mission list a dialog shows: every chain shows its claimed and achieved steps and one open step, the
// open step with the lowest threshold.
template <class Row, class Progress, class SameChain>
std::vector<const Row*> shownMissions(const std::vector<const Row*>& candidates, Progress progressOf,
                                      SameChain sameChain)
{
    std::vector<const Row*> shown;
    // Steps that are achieved do not match the search below, so they stay in the list next to the
    // open one. For a chain with counts 5, 10 and 20 and a progress of 5 on the first step, 5 is
    // added as achieved, 10 is added as the open step, and 20 is dropped because 10 is lower.
    for (const Row* candidate : candidates) {
        auto open = std::find_if(shown.begin(), shown.end(), [&](const Row* entry) {
            return sameChain(*entry, *candidate) && !isAchieved(progressOf(*entry), entry->count);
        });
        if (open == shown.end()) {
            shown.push_back(candidate);
            continue;
        }
        // Both thresholds are read before the erase below, which invalidates the iterator to the
        // open step.
        const bool byScore = candidate->missionType == SCORE_MISSION_TYPE;
        const int mine = byScore ? candidate->targetScore : candidate->count;
        const int theirs = byScore ? (*open)->targetScore : (*open)->count;
        // With 20 listed as the open step and 10 coming next, 20 is removed and 10 goes to the end
        // of the list, so the result does not strictly keep the candidates' order. Equal
        // thresholds keep the step that came first.
        if (mine < theirs) {
            shown.erase(open);
            shown.push_back(candidate);
        }
    }
    return shown;
}

// Steps belong to one chain when type, target and additional info all agree; the thresholds are
// left out because they are what tells the steps apart. The all-area missions compare their group
// as well.
template <class Row> bool sameMissionChain(const Row& a, const Row& b)
{
    return a.missionType == b.missionType && a.targetId == b.targetId && a.addInfo == b.addInfo;
}

// The amount's key is a parameter because replies name it differently: the map-pouch rows use
// "rewardCount" where other reward rows use "amount". A missing number is read as 0, and rows with
// the same commodity are kept as separate rewards.
std::vector<RewardData> readRewards(const rapidjson::Value& row, const char* amountKey)
{
    std::vector<RewardData> rewards;
    JsonUtil::Every(row, "rewardList", [&](const rapidjson::Value& element) {
        RewardData reward;
        reward.set(JsonUtil::ExtractInt(element, "commodityId", 0),
                   JsonUtil::ExtractInt(element, "paramId", 0), JsonUtil::ExtractInt(element, amountKey, 0));
        rewards.push_back(reward);
    });
    return rewards;
}

// A nested array of a row: absent is fine, anything else must hold rows with the keys.
bool nestedRowsValid(const rapidjson::Value& row, const char* name,
                     std::initializer_list<ReplyArray::Key> keys)
{
    return ReplyArray::check(row, name, keys) != State::MALFORMED;
}

// One invalid player row refuses the whole list, while an absent list passes. The setters call
// this before clearing anything, so that a bad player row cannot leave them with half-replaced
// data.
bool playerListValid(const rapidjson::Value& reply, const char* name)
{
    const State state = ReplyArray::check(reply, name);
    if (state == State::MALFORMED)
        return false;
    // Returning here also guarantees that the member exists before the loop dereferences the
    // result of FindMember.
    if (state == State::ABSENT)
        return true;
    for (const auto& row : JsonUtil::FindMember(reply, name)->GetArray()) {
        if (!RankingPlayerSummary::isValid(row))
            return false;
    }
    return true;
}

// These key lists have static storage, and the array behind an initializer_list that is
// initialized from braces lives as long as the list object, so they can be passed to the checks at
// any time while the program runs.
const std::initializer_list<ReplyArray::Key> REWARD_KEYS = {
    {"commodityId", Kind::INT}, {"paramId", Kind::INT}, {"amount", Kind::COUNT}};
const std::initializer_list<ReplyArray::Key> POUCH_REWARD_KEYS = {
    {"commodityId", Kind::INT}, {"paramId", Kind::INT}, {"rewardCount", Kind::COUNT}};
const std::initializer_list<ReplyArray::Key> FEST_RANKING_KEYS = {
    {"playerId", Kind::TEXT}, {"rank", Kind::INT}, {"score", Kind::INT}, {"status", Kind::INT, false}};
const std::initializer_list<ReplyArray::Key> FEST_POINT_RANKING_KEYS = {
    {"playerId", Kind::TEXT}, {"rank", Kind::INT}, {"fesPoint", Kind::INT}};

// Rank order of the two team rankings: rank, then my own entry, then player ids byte-wise.
template <class Entry> void sortTeamRanking(std::vector<std::unique_ptr<Entry>>& ranking)
{
    // The comparison gives a total order as long as player ids differ, so the result does not
    // depend on the arrival order even though std::sort is not stable. With my id "z" at rank 1,
    // "c" at rank 1 and "b" at rank 2, the order becomes z, c, b.
    const GameManager* manager = GameManager::getInstance();
    std::sort(ranking.begin(), ranking.end(), [manager](const auto& a, const auto& b) {
        if (a->getRank() != b->getRank())
            return a->getRank() < b->getRank();
        const bool aMine = manager->isMyPlayerId(a->getPlayerId());
        const bool bMine = manager->isMyPlayerId(b->getPlayerId());
        if (aMine != bMine)
            return aMine;
        // std::string compares bytes, not letters of a language, so "Z" sorts before "a".
        return a->getPlayerId() < b->getPlayerId();
    });
}

template <class Entry> const Entry* myTeamRankingEntry(const std::vector<std::unique_ptr<Entry>>& ranking)
{
    const GameManager* manager = GameManager::getInstance();
    for (const auto& entry : ranking) {
        if (manager->isMyPlayerId(entry->getPlayerId()))
            return entry.get();
    }
    return nullptr;
}

} // namespace

// There is no separate static instance: the object is the one GameManager hands out, so
// GameManager has to be set up first.
EventInfo* EventInfo::getInstance()
{
    return GameManager::getInstance()->getEventInfo();
}

EventInfo::EventInfo() = default;
EventInfo::~EventInfo() = default;

// --- Master tables ---

void EventInfo::clearAllMaster()
{
    // Only master rows are dropped here; the player's event records, mission progress and rankings
    // stay. Pointers to master rows obtained earlier, including those inside vectors returned by
    // the lookups, must not be used afterwards.
    _events.clear();
    _eventAreaMissionRows.clear();
    _eventAllAreaMissionRows.clear();
    _eventAreaOpenRows.clear();
    _eventRewardRows.clear();
    _eventAllAreaMissionGroupOpenRows.clear();
    _eventFesDetailRows.clear();
    _eventFesBoostPomuRows.clear();
    _eventFesRankingRewardRows.clear();
    _eventItemUseRankingRewardRows.clear();
    _eventDrumPartyRankingRewardRows.clear();
    _eventCollabPomuRows.clear();
    _eventNpcRows.clear();
    _eventAreaBoostPomuRows.clear();
}

// Adds rows and removes none, so a reload has to call clearAllMaster first. Each loader picks its
// own table out of the same JSON value and passes the rows on to one container.
void EventInfo::addAllMaster(const rapidjson::Value& masterData)
{
    AddEventMastFromJson(masterData);
    AddEventAreaOpenMastFromJson(masterData);
    AddEventAreaMissionMastFromJson(masterData);
    AddEventRewardMastFromJson(masterData);
    AddEventAllAreaMissionGroupOpenMastFromJson(masterData);
    AddEventAllAreaMissionMastFromJson(masterData);
    AddEventFesDetailMastFromJson(masterData);
    AddEventFesBoostPomuMastFromJson(masterData);
    AddEventFesRankingRewardMastFromJson(masterData);
    AddEventItemUseRankingRewardMastFromJson(masterData);
    AddEventDrumPartyRankingRewardMastFromJson(masterData);
    AddEventCollabPomuMastFromJson(masterData);
    AddEventNpcMastFromJson(masterData);
    AddEventAreaBoostPomuMastFromJson(masterData);
}

void EventInfo::AddEventMastFromJson(const rapidjson::Value& masterData)
{
    // The callback receives a raw pointer and hands it straight to the table; nothing else here
    // keeps or deletes the row. The other loaders follow the same pattern.
    EventMast::makeCustom(masterData, [this](EventMast* row) { _events.add(row->eventId, row); });
}

void EventInfo::AddEventAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    // Mission rows are keyed by their own id, since progress entries refer to them by that id.
    // Finding the missions of a map therefore takes a scan, as in
    // getEventAreaMissionMastFromMapId.
    EventAreaMissionMast::make(masterData, [this](EventAreaMissionMast* row) {
        _eventAreaMissionRows.add(row->eventAreaMissionId, row);
    });
}

void EventInfo::AddEventAllAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    EventAllAreaMissionMast::make(masterData, [this](EventAllAreaMissionMast* row) {
        _eventAllAreaMissionRows.add(row->eventAllAreaMissionId, row);
    });
}

void EventInfo::AddEventAreaOpenMastFromJson(const rapidjson::Value& masterData)
{
    // Here the key is the event id and the value a list of rows, because one event can have a row
    // per sub-event. The reward, festival, NPC and boost tables are grouped in the same way.
    EventAreaOpenMast::make(masterData,
                            [this](EventAreaOpenMast* row) { _eventAreaOpenRows.add(row->eventId, row); });
}

void EventInfo::AddEventRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventRewardMast::make(masterData,
                          [this](EventRewardMast* row) { _eventRewardRows.add(row->eventId, row); });
}

void EventInfo::AddEventAllAreaMissionGroupOpenMastFromJson(const rapidjson::Value& masterData)
{
    EventAllAreaMissionGroupOpenMast::make(masterData, [this](EventAllAreaMissionGroupOpenMast* row) {
        _eventAllAreaMissionGroupOpenRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventFesDetailMastFromJson(const rapidjson::Value& masterData)
{
    EventFesDetailMast::make(masterData,
                             [this](EventFesDetailMast* row) { _eventFesDetailRows.add(row->eventId, row); });
}

void EventInfo::AddEventFesBoostPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventFesBoostPomuMast::make(
        masterData, [this](EventFesBoostPomuMast* row) { _eventFesBoostPomuRows.add(row->eventId, row); });
}

void EventInfo::AddEventFesRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventFesRankingRewardMast::make(masterData, [this](EventFesRankingRewardMast* row) {
        _eventFesRankingRewardRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventItemUseRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventItemUseRankingRewardMast::make(masterData, [this](EventItemUseRankingRewardMast* row) {
        _eventItemUseRankingRewardRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventDrumPartyRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventDrumPartyRankingRewardMast::make(masterData, [this](EventDrumPartyRankingRewardMast* row) {
        _eventDrumPartyRankingRewardRows.add(row->eventId, row);
    });
}

void EventInfo::AddEventCollabPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventCollabPomuMast::make(
        masterData, [this](EventCollabPomuMast* row) { _eventCollabPomuRows.add(row->eventId, row); });
}

void EventInfo::AddEventNpcMastFromJson(const rapidjson::Value& masterData)
{
    EventNpcMast::make(masterData, [this](EventNpcMast* row) { _eventNpcRows.add(row->eventId, row); });
}

void EventInfo::AddEventAreaBoostPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventAreaBoostPomuMast::make(
        masterData, [this](EventAreaBoostPomuMast* row) { _eventAreaBoostPomuRows.add(row->eventId, row); });
}

// The master lookups take the event id by value and only read the table.
const EventMast* EventInfo::GetEventMast(std::string eventId) const
{
    return _events.find(eventId);
}

const EventAreaMissionMast* EventInfo::GetEventAreaMissionMast(int eventAreaMissionId) const
{
    return _eventAreaMissionRows.find(eventAreaMissionId);
}

const EventAllAreaMissionMast* EventInfo::GetEventAllAreaMissionMast(int eventAllAreaMissionId) const
{
    return _eventAllAreaMissionRows.find(eventAllAreaMissionId);
}

// The result is a pointer to the event's whole row list. Callers test it for null before
// iterating, which covers events that have no rows in this table.
const EventInfo::EventAreaOpenList* EventInfo::GetEventAreaOpenMast(std::string eventId) const
{
    return _eventAreaOpenRows.find(eventId);
}

const EventInfo::EventRewardList* EventInfo::GetEventRewardMast(std::string eventId) const
{
    return _eventRewardRows.find(eventId);
}

const EventInfo::EventAllAreaMissionGroupOpenList*
EventInfo::GetEventAllAreaMissionGroupOpenMast(std::string eventId) const
{
    return _eventAllAreaMissionGroupOpenRows.find(eventId);
}

const EventInfo::EventFesDetailList* EventInfo::GetEventFesDetailMast(std::string eventId) const
{
    return _eventFesDetailRows.find(eventId);
}

const EventInfo::EventFesBoostPomuList* EventInfo::GetEventFesBoostPomuMast(std::string eventId) const
{
    return _eventFesBoostPomuRows.find(eventId);
}

const EventInfo::EventFesRankingRewardList* EventInfo::GetEventFesRankingRewardMast(std::string eventId) const
{
    return _eventFesRankingRewardRows.find(eventId);
}

const EventInfo::EventItemUseRankingRewardList*
EventInfo::GetEventItemUseRankingRewardMast(std::string eventId) const
{
    return _eventItemUseRankingRewardRows.find(eventId);
}

const EventInfo::EventDrumPartyRankingRewardList*
EventInfo::GetEventDrumPartyRankingRewardMast(std::string eventId) const
{
    return _eventDrumPartyRankingRewardRows.find(eventId);
}

const EventInfo::EventCollabPomuList* EventInfo::GetEventCollabPomuMast(std::string eventId) const
{
    return _eventCollabPomuRows.find(eventId);
}

const EventInfo::EventNpcList* EventInfo::GetEventNpcMast(std::string eventId) const
{
    return _eventNpcRows.find(eventId);
}

const EventInfo::EventAreaBoostPomuList* EventInfo::GetEventAreaBoostPomuMast(std::string eventId) const
{
    return _eventAreaBoostPomuRows.find(eventId);
}

// The id is searched only among the rows of the given event, so an npcId that exists for another
// event gives null here.
const EventNpcMast* EventInfo::getEventNpcMast(const std::string& eventId, int npcId) const
{
    const EventNpcList* rows = GetEventNpcMast(eventId);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->npcId == npcId)
            return row.get();
    }
    return nullptr;
}

// --- Event records ---

void EventInfo::addEventData(const std::string& eventId, const int& eventSubId, const int& type,
                             const int64_t& startDate, const int64_t& endDate, const int& reOpenFlag,
                             const int& eventButtonFlag, const int& point, const int& maxPoint,
                             const bool& festRankingRewardNoticeFlag,
                             const std::vector<EventData::AlreadyGetIndex>& alreadyGetIndexList,
                             const std::vector<EventData::ExtInfo>& extInfoList, const int& dispOrder,
                             const int& aggregateTime)
{
    // operator[] creates the list when the event id is new. Within the list a sub-event id is
    // unique: adding sub-event 1 twice updates one record, and adding sub-event 2 appends a second
    // one.
    EventDataList& records = _eventData[eventId];
    EventData* record = nullptr;
    for (auto& existing : records) {
        if (existing->getEventSubId() == eventSubId) {
            record = existing.get();
            break;
        }
    }
    if (!record) {
        records.push_back(std::make_unique<EventData>());
        record = records.back().get();
    }
    // All fields are replaced, including the received rewards, so entries added locally through
    // addAlreadyRewardItem last only until the next update. The record object itself stays in
    // place, which keeps pointers to it valid. Note the order: set takes dispOrder and
    // aggregateTime before the two lists, unlike this method's own parameters.
    record->set(eventId, eventSubId, type, startDate, endDate, reOpenFlag, eventButtonFlag, point, maxPoint,
                festRankingRewardNoticeFlag ? 1 : 0, dispOrder, aggregateTime, alreadyGetIndexList,
                extInfoList);
}

// Uses find instead of operator[], so asking for an unknown event does not create an empty list
// for it.
const EventInfo::EventDataList* EventInfo::getEventData(const std::string& eventId) const
{
    const auto it = _eventData.find(eventId);
    return it == _eventData.end() ? nullptr : &it->second;
}

// The SubId wrapper is what separates this overload from the one that takes an int:
// getEventData(id, SubId(1)) asks for sub-event 1, whereas getEventData(id, 1) asks for a record
// of type 1.
const EventData* EventInfo::getEventData(const std::string& eventId, SubId eventSubId) const
{
    const EventDataList* records = getEventData(eventId);
    if (!records)
        return nullptr;
    for (const auto& record : *records) {
        if (record->getEventSubId() == eventSubId.value)
            return record.get();
    }
    return nullptr;
}

// A plain int selects by event type. If several sub-events of the event share the type, the one
// stored first is returned. The dates are not looked at, so a record that has ended is found as
// well.
const EventData* EventInfo::getEventData(const std::string& eventId, const int& type) const
{
    const EventDataList* records = getEventData(eventId);
    if (!records)
        return nullptr;
    for (const auto& record : *records) {
        if (record->getType() == type)
            return record.get();
    }
    return nullptr;
}

// Gives the class's own methods a changeable record through the same search. The const_cast only
// removes the const that the shared lookup adds; the records themselves are not const objects.
EventData* EventInfo::findEventData(const std::string& eventId, int type)
{
    return const_cast<EventData*>(static_cast<const EventInfo*>(this)->getEventData(eventId, type));
}

// Returns the first record of the type, over all events, whose period contains the present time.
// Both ends count as inside the period.
const EventData* EventInfo::getActiveEventData(const int& type, bool extraDay) const
{
    const int64_t current = now();
    for (const auto& entry : _eventData) {
        for (const auto& record : entry.second) {
            if (record->getType() != type)
                continue;
            // With extraDay an end date of 1,000,000 becomes 87,400,000, so the record is still
            // found during the 24 hours after its end. isRankingAggregateTime depends on this.
            const int64_t end = record->getEndDate() + (extraDay ? ONE_DAY_MS : 0);
            if (record->getStartDate() <= current && current <= end)
                return record.get();
        }
    }
    return nullptr;
}

// Stage id 0 skips the stage tests and asks only for the running event. Any other stage must be at
// least 21 and not yet cleared by the player, otherwise the answer is null even while the event
// runs.
const EventData* EventInfo::getActiveStageEventData(int type, int stageId) const
{
    if (stageId != 0) {
        if (stageId < SERIAL_COUNT_FIRST_STAGE)
            return nullptr;
        const GameManager* manager = GameManager::getInstance();
        const GameData* game = manager->getGameData();
        bool cleared = false;
        // The kind of map now played decides where clears are recorded, so the same stage id is
        // looked up in the event, dinner or normal stage data. The answer for one id can thus
        // change with the current map.
        if (game->isEventMap()) {
            cleared = manager->getEventStageInfo()->getPlayerClearedStageData(stageId) != nullptr;
        } else if (game->isDinnerMap()) {
            cleared = manager->getDinnerInfo()->getPlayerClearedStageData(stageId) != nullptr;
        } else {
            const PlayerData* me = manager->getMyPlayerData();
            // Without player data the stage counts as not cleared.
            cleared = me && me->getPlayerClearedStageData(stageId);
        }
        if (cleared)
            return nullptr;
    }
    return getActiveEventData(type, false);
}

// The stage rules, including the meaning of stage id 0, are those of getActiveStageEventData.
const EventData* EventInfo::getActiveEventSerialCountData(const int& stageId) const
{
    return getActiveStageEventData(EventData::EVENT_TYPE_SERIAL_COUNT, stageId);
}

const EventData* EventInfo::getActiveEventDrumPartyData(const int& stageId) const
{
    return getActiveStageEventData(EventData::EVENT_TYPE_DRUM_PARTY, stageId);
}

void EventInfo::clearEventDataList()
{
    // Destroys the records, so EventData pointers from the getters must not be kept across this
    // call or across setEventListFromJson.
    _eventData.clear();
}

// Lets a caller test a reply without changing anything. setEventListFromJson runs the same check
// itself.
bool EventInfo::canSetEventListFromJson(const rapidjson::Value& reply) const
{
    const State state = ReplyArray::check(reply, "eventList",
                                          {{"eventId", Kind::TEXT},
                                           {"eventSubId", Kind::INT},
                                           {"type", Kind::INT},
                                           {"startDate", Kind::INT},
                                           {"endDate", Kind::INT},
                                           {"reOpenFlag", Kind::INT},
                                           {"eventButtonFlag", Kind::INT},
                                           {"point", Kind::INT},
                                           {"maxPoint", Kind::INT},
                                           {"fesRankingRewardNoticeFlag", Kind::INT, false},
                                           {"alreadyGetRewardList", Kind::OBJECT_ARRAY, false},
                                           {"extInfoList", Kind::OBJECT_ARRAY, false},
                                           {"dispOrder", Kind::INT, false},
                                           {"aggregateTime", Kind::INT, false}});
    // A reply without the list is acceptable; a list that fails the check is not. Only real rows
    // go on to the nested check.
    if (state != State::ROWS)
        return state == State::ABSENT;
    const rapidjson::Value& list = *JsonUtil::FindMember(reply, "eventList");
    for (const auto& element : list.GetArray()) {
        if (!nestedRowsValid(element, "alreadyGetRewardList",
                             {{"rewardBoxId", Kind::INT}, {"index", Kind::INT}}))
            return false;
    }
    return true;
}

bool EventInfo::setEventListFromJson(const rapidjson::Value& reply)
{
    if (!canSetEventListFromJson(reply))
        return false;
    // A reply that lacks the list leaves the stored events as they are and still counts as
    // success.
    const rapidjson::Value* found = JsonUtil::FindMember(reply, "eventList");
    if (!found)
        return true;
    const rapidjson::Value& list = *found;

    // The old records are dropped only after the whole list has passed the check, so a refused
    // reply leaves the earlier events usable. From here on the new list replaces the old one
    // completely.
    clearEventDataList();
    for (const auto& element : list.GetArray()) {
        // Not const, because addGiftCloverNpcExtInfo takes the id by non-const reference.
        std::string eventId = JsonUtil::ExtractString(element, "eventId", "");
        const int type = JsonUtil::ExtractInt(element, "type", 0);
        std::vector<EventData::AlreadyGetIndex> received;
        JsonUtil::Every(element, "alreadyGetRewardList", [&received](const rapidjson::Value& row) {
            received.emplace_back(JsonUtil::ExtractInt(row, "rewardBoxId", 0),
                                  JsonUtil::ExtractInt(row, "index", 0));
        });
        std::vector<EventData::ExtInfo> extInfo;
        JsonUtil::Every(element, "extInfoList", [&extInfo](const rapidjson::Value& row) {
            extInfo.emplace_back(JsonUtil::ExtractInt(row, "eventStageId", 0),
                                 JsonUtil::ExtractInt(row, "value", 0));
        });
        // Entries of this event type are also put into a queue, from which getGiftCloverNpcExtInfo
        // hands them out one at a time.
        if (type == EventData::EVENT_TYPE_GIFT_CLOVER_NPC) {
            for (const EventData::ExtInfo& entry : extInfo)
                addGiftCloverNpcExtInfo(eventId, entry.getEventStageId());
        }
        addEventData(
            eventId, JsonUtil::ExtractInt(element, "eventSubId", 0), type,
            JsonUtil::ExtractDate(element, "startDate", 0), JsonUtil::ExtractDate(element, "endDate", 0),
            JsonUtil::ExtractInt(element, "reOpenFlag", 0),
            JsonUtil::ExtractInt(element, "eventButtonFlag", 0), JsonUtil::ExtractInt(element, "point", 0),
            JsonUtil::ExtractInt(element, "maxPoint", 0),
            JsonUtil::ExtractInt(element, "fesRankingRewardNoticeFlag", 0) != 0, received, extInfo,
            JsonUtil::ExtractInt(element, "dispOrder", 0), JsonUtil::ExtractInt(element, "aggregateTime", 0));
        // Has to follow addEventData: the method returns early unless isRankingFest finds the
        // record of this very element.
        updateAdminFestInfoFromJson(element);
    }
    return true;
}

// True as soon as a dojo record is stored for the event, whether or not its period is running.
bool EventInfo::isDojo(const std::string& eventId) const
{
    return getEventData(eventId, EventData::EVENT_TYPE_DOJO) != nullptr;
}

bool EventInfo::isRewardDistributed(const std::string& eventId) const
{
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_REWARD_DISTRIBUTION);
    // The point field serves as a marker for this event type: 0 means not handed out yet, and 1 or
    // more means handed out.
    return record && record->getPoint() > 0;
}

bool EventInfo::isEventContinuePeriod() const
{
    // Besides a running campaign, the player's last map must be 2 or higher.
    return getActiveEventData(EventData::EVENT_TYPE_CONTINUE_CAMPAIGN, false) &&
           GameManager::getInstance()->getGameData()->getLastMapId() > 1;
}

bool EventInfo::getEventBgm(AudioManager::BGM& mapBgm, AudioManager::BGM& puzzleBgm,
                            const std::string& eventId, bool flag) const
{
    // Both outputs are reset first, so the caller gets 0 and 0 together with false for an event
    // that has no music of its own.
    mapBgm = 0;
    puzzleBgm = 0;
    if (eventId == "ev333") {
        mapBgm = flag ? 10 : 12;
        puzzleBgm = flag ? 11 : 13;
        return true;
    }
    if (eventId == "ev470") {
        mapBgm = flag ? 10 : 16;
        puzzleBgm = flag ? 11 : 17;
        return true;
    }
    // Only the map music is set for this event; puzzleBgm keeps the 0 from above although the
    // result is true, so callers have to look at the two values separately.
    if (eventId == "ev366") {
        mapBgm = flag ? 14 : 15;
        return true;
    }
    return false;
}

void EventInfo::addGiftCloverNpcExtInfo(std::string& eventId, int necId)
{
    // Appends without looking for duplicates, so the same pair can be queued more than once and is
    // then handed out as often.
    _giftCloverNpcQueue.emplace_back(eventId, necId);
}

GiftCloverNpcExtInfo EventInfo::getGiftCloverNpcExtInfo()
{
    // An empty queue gives a default-constructed entry, so the caller must be able to tell that
    // from a queued one or stop by other means.
    if (_giftCloverNpcQueue.empty())
        return GiftCloverNpcExtInfo();
    // Reading takes the entry out, which means that each one is delivered once. The copy has to be
    // made before pop_front, because that call destroys the element front refers to.
    GiftCloverNpcExtInfo first = _giftCloverNpcQueue.front();
    _giftCloverNpcQueue.pop_front();
    return first;
}

void EventInfo::clearGiftCloverNpcExtInfo()
{
    _giftCloverNpcQueue.clear();
}

// --- Rewards and points ---

const EventInfo::EventRewardList* EventInfo::getEventRewardMastList(const std::string& eventId) const
{
    return GetEventRewardMast(eventId);
}

std::vector<const EventRewardMast*> EventInfo::getEventRewardMastList(const std::string& eventId,
                                                                      const int& eventSubId) const
{
    std::vector<const EventRewardMast*> rows;
    // An event without reward rows gives an empty vector, not an error.
    if (const EventRewardList* all = GetEventRewardMast(eventId)) {
        for (const auto& row : *all) {
            if (row->eventSubId == eventSubId)
                rows.push_back(row.get());
        }
    }
    // Sorted by the points needed, lowest first. The sort is stable, so rows with the same
    // threshold keep their master order: 100 (first), 50, 100 (second) becomes 50, 100 (first),
    // 100 (second).
    std::stable_sort(rows.begin(), rows.end(), [](const EventRewardMast* a, const EventRewardMast* b) {
        return a->needPoint < b->needPoint;
    });
    return rows;
}

// All three numbers must match, since the box and index numbers are looked at only within a
// sub-event.
const EventRewardMast* EventInfo::getEventRewardMast(const std::string& eventId, const int& eventSubId,
                                                     const int& rewardBoxId, const int& index) const
{
    const EventRewardList* all = GetEventRewardMast(eventId);
    if (!all)
        return nullptr;
    for (const auto& row : *all) {
        if (row->eventSubId == eventSubId && row->rewardBoxId == rewardBoxId && row->index == index)
            return row.get();
    }
    return nullptr;
}

std::vector<const EventRewardMast*> EventInfo::getEventRewardMastFromRewardBoxId(const std::string& eventId,
                                                                                 const int& eventSubId,
                                                                                 const int& rewardBoxId) const
{
    // Keeps master order, in contrast to getEventRewardMastList, which sorts by the points needed.
    std::vector<const EventRewardMast*> rows;
    if (const EventRewardList* all = GetEventRewardMast(eventId)) {
        for (const auto& row : *all) {
            if (row->eventSubId == eventSubId && row->rewardBoxId == rewardBoxId)
                rows.push_back(row.get());
        }
    }
    return rows;
}

std::vector<const EventRewardMast*> EventInfo::getClearCpEventRewardMast(const std::string& eventId,
                                                                         const int& eventSubId,
                                                                         const int& rewardBoxId) const
{
    return getEventRewardMastFromRewardBoxId(eventId, eventSubId, rewardBoxId);
}

bool EventInfo::isAlreadyRewardItem(const std::string& eventId, const int& eventSubId, const int& rewardBoxId,
                                    const int& index) const
{
    const EventDataList* records = getEventData(eventId);
    if (!records)
        return false;
    for (const auto& record : *records) {
        // Passes over the other sub-events, so a box and index received in sub-event 1 do not
        // count as received in sub-event 2.
        if (record->getEventSubId() != eventSubId)
            continue;
        for (const EventData::AlreadyGetIndex& entry : record->getAlreadyGetIndexList()) {
            if (entry.getRewardBoxId() == rewardBoxId && entry.getIndex() == index)
                return true;
        }
    }
    return false;
}

void EventInfo::addAlreadyRewardItem(const std::string& eventId, const int& eventSubId,
                                     const int& rewardBoxId, const int& index)
{
    // Marks a reward as received in memory only. For an unknown event or sub-event nothing happens
    // and no record is created; a pair that is already listed is not added again.
    const auto it = _eventData.find(eventId);
    if (it == _eventData.end())
        return;
    for (auto& record : it->second) {
        if (record->getEventSubId() == eventSubId)
            record->addAlreadyItem(rewardBoxId, index);
    }
}

bool EventInfo::isRewardBoxComplete(const std::string& eventId, const int& eventSubId,
                                    const int& rewardBoxId) const
{
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_POINT);
    if (!record)
        return false;
    const std::size_t received = record->getAlreadyGetIndexList(rewardBoxId).size();
    return received >= getEventRewardMastFromRewardBoxId(eventId, eventSubId, rewardBoxId).size();
}

bool EventInfo::isEventComplete(const std::string& eventId) const
{
    const EventRewardList* rows = GetEventRewardMast(eventId);
    const EventDataList* records = getEventData(eventId);
    // Without reward rows or without records the event is not complete; the test is needed because
    // 0 received out of 0 rows would otherwise pass the comparison below.
    if (!rows || rows->empty() || !records || records->empty())
        return false;
    // Compares totals over all sub-events and does not match the rewards one by one. With 2
    // received in one sub-event and 1 in another, an event of 3 reward rows is complete.
    std::size_t received = 0;
    for (const auto& record : *records)
        received += record->getAlreadyGetIndexList().size();
    return received >= rows->size();
}

bool EventInfo::isExistGetItem(const std::string& eventId) const
{
    if (eventId.empty())
        return false;
    const EventRewardList* rows = GetEventRewardMast(eventId);
    const EventDataList* records = getEventData(eventId);
    if (!rows || rows->empty() || !records || records->empty())
        return false;
    for (const auto& record : *records) {
        // Only the types listed in isPointKind hand out rewards by threshold here.
        if (!isPointKind(record->getType()))
            continue;
        // For EVENT_TYPE_MAX_POINT the best result counts, so a reward once reached stays
        // available even if the current points are lower.
        const int reached =
            record->getType() == EventData::EVENT_TYPE_MAX_POINT ? record->getMaxPoint() : record->getPoint();
        for (const auto& row : *rows) {
            // A threshold equal to the points counts as reached: with 100 points, a row that needs
            // 100 is examined and one that needs 101 is skipped.
            if (row->eventSubId != record->getEventSubId() || row->needPoint > reached)
                continue;
            const auto& received = record->getAlreadyGetIndexList();
            const bool got =
                std::any_of(received.begin(), received.end(), [&row](const EventData::AlreadyGetIndex& e) {
                    return e.getIndex() == row->index;
                });
            if (!got)
                return true;
        }
    }
    return false;
}

bool EventInfo::isPointEvent(const std::string& eventId) const
{
    // Looks for type 4 only, and regardless of the event's dates.
    return getEventData(eventId, EventData::EVENT_TYPE_POINT) != nullptr;
}

bool EventInfo::isEventPointCommodityId(const std::string& eventId, const int& commodityId) const
{
    (void)eventId;
    // One commodity id stands for event points in every event, which is why the event id plays no
    // part in the answer.
    return commodityId == EVENT_POINT_COMMODITY_ID;
}

int EventInfo::checkGetEventPointResultCode(const std::string& eventId, const int& commodityId,
                                            const int& amount) const
{
    // The gain is treated as event points only when the event has a type 4 record and the
    // commodity is the point commodity; otherwise the caller learns that this check does not
    // apply.
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_POINT);
    if (!record || !isEventPointCommodityId(eventId, commodityId))
        return GET_ITEM_RESULT_NOT_EVENT_POINT;
    // Widened so that a huge gain cannot wrap round below the limit.
    const int64_t total = int64_t(record->getPoint()) + amount;
    // Reaching the limit exactly already counts as full; OK requires the total to stay below it.
    return total < EVENT_POINT_LIMIT ? GET_ITEM_RESULT_OK : GET_ITEM_RESULT_FULL;
}

void EventInfo::addClearCpEventRewardData(const int& commodityId, const int& paramId, const int& amount)
{
    // Rewards are merged by commodity and parameter: 5 and then 3 of the same pair give one entry
    // of 8. A different paramId starts an entry of its own.
    for (auto& reward : _clearCpEventRewards) {
        if (reward->getCommodityId() == commodityId && reward->getParamId() == paramId) {
            reward->setAmount(reward->getAmount() + amount);
            return;
        }
    }
    auto reward = std::make_unique<RewardData>();
    reward->set(commodityId, paramId, amount);
    _clearCpEventRewards.push_back(std::move(reward));
}

const RewardData* EventInfo::getClearCpEventRewardData(const int& commodityId, const int& paramId) const
{
    for (const auto& reward : _clearCpEventRewards) {
        if (reward->getCommodityId() == commodityId && reward->getParamId() == paramId)
            return reward.get();
    }
    return nullptr;
}

void EventInfo::clearClearCpEventRewardList()
{
    _clearCpEventRewards.clear();
}

bool EventInfo::canSetClearCpEventRewardListFromJson(const rapidjson::Value& reply) const
{
    // An absent list is accepted here, but setClearCpEventRewardListFromJson then still empties
    // the stored rewards.
    return ReplyArray::check(reply, "eventRewardList", REWARD_KEYS) != State::MALFORMED;
}

bool EventInfo::setClearCpEventRewardListFromJson(const rapidjson::Value& reply)
{
    if (!canSetClearCpEventRewardListFromJson(reply))
        return false;
    // Clearing is needed because the add method sums amounts; without it, reading the same reply
    // twice would double each reward. It happens even if the reply has no list.
    clearClearCpEventRewardList();
    JsonUtil::Every(reply, "eventRewardList", [this](const rapidjson::Value& row) {
        addClearCpEventRewardData(JsonUtil::ExtractInt(row, "commodityId", 0),
                                  JsonUtil::ExtractInt(row, "paramId", 0),
                                  JsonUtil::ExtractInt(row, "amount", 0));
    });
    return true;
}

// --- Areas and missions ---

const EventAreaOpenMast* EventInfo::getEventAreaOpenMast(const std::string& eventId,
                                                         const int& eventSubId) const
{
    // The event can open several areas; the sub-event id picks one of them, and the first row with
    // that id is used.
    const EventAreaOpenList* rows = GetEventAreaOpenMast(eventId);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->eventSubId == eventSubId)
            return row.get();
    }
    return nullptr;
}

// The reverse lookup from a map to its event area. It goes through the rows of all events and
// returns the first hit, so it relies on a map id belonging to one area.
const EventAreaOpenMast* EventInfo::getEventAreaOpenMastWithMapId(const int& mapId) const
{
    for (const auto& entry : _eventAreaOpenRows) {
        for (const auto& row : entry.second) {
            if (row->mapId == mapId)
                return row.get();
        }
    }
    return nullptr;
}

int EventInfo::getFlagClearNum(int& total, const std::string& eventId) const
{
    // Set before the early return, so the caller's total is defined even when the event has no
    // area.
    total = 0;
    // Only the area of sub-event 1 is counted.
    const EventAreaOpenMast* area = getEventAreaOpenMast(eventId, 1);
    if (!area)
        return 0;
    const EventStageInfo* stages = GameManager::getInstance()->getEventStageInfo();
    const std::vector<const EventStageMast*> rows = stages->getEventStageMastList(area->mapId);
    // The total covers all stages of the map, including those the player has not played, while the
    // result counts only stages with enough stars.
    total = static_cast<int>(rows.size());
    int flags = 0;
    for (const EventStageMast* row : rows) {
        const PlayerStageData* record = stages->getPlayerStageData(row->eventStageId);
        // A stage needs at least 3 stars to count. A stage without a player record adds to the
        // total but not to the flags.
        if (record && record->starCount > 2)
            ++flags;
    }
    return flags;
}

std::vector<const EventAreaBoostPomuMast*> EventInfo::getEventAreaBoostPomuMast(const std::string& eventId,
                                                                                bool latterHalf) const
{
    std::vector<const EventAreaBoostPomuMast*> rows;
    if (const EventAreaBoostPomuList* all = GetEventAreaBoostPomuMast(eventId)) {
        for (const auto& row : *all) {
            // The display order doubles as the rule for which characters can be chosen, so
            // renumbering the master rows changes the selection.
            if (isSelectableBoost(row->dispOrder, latterHalf))
                rows.push_back(row.get());
        }
    }
    return rows;
}

const EventAreaBoostPomuMast*
EventInfo::getEventAreaBoostPomuMast(const int& pomuId, const std::string& eventId, bool latterHalf) const
{
    // Searches the filtered list, so a character that opens with the latter half gives null before
    // then, even though its master row exists.
    for (const EventAreaBoostPomuMast* row : getEventAreaBoostPomuMast(eventId, latterHalf)) {
        if (row->pomuId == pomuId)
            return row;
    }
    return nullptr;
}

const EventAreaBoostPomuMast* EventInfo::getEventAreaBoostPomuMast(const int& pomuId) const
{
    const GameManager* manager = GameManager::getInstance();
    // The shortest overload fills in the rest from the game state: the event last played, and
    // whether that event's latter half is open.
    const std::string& eventId = manager->getGameData()->getLastEventId();
    return getEventAreaBoostPomuMast(pomuId, eventId,
                                     manager->getEventStageInfo()->isOpenLatterHalfStage(eventId));
}

bool EventInfo::isEventAreaBoostPomuMaxScore(const EventAreaBoostPomuMast* row) const
{
    // Display orders 1 to 3 mark these characters; null is accepted and gives false.
    return row && row->dispOrder >= 1 && row->dispOrder <= 3;
}

void EventInfo::announceMission(const std::string& missionText) const
{
    GameManager::getInstance()->getNoticeInfo()->addAnnouncData(AnnounceData::TYPE_MISSION, missionText);
}

void EventInfo::addEventAreaMissionData(const int& missionId, const int& currentCount,
                                        const int& isReceivedReward, const int& isJustAchieved)
{
    // operator[] leaves a null pointer for a new mission id, and the next step fills it. Later
    // updates reuse the same object, so pointers from getEventAreaMissionData stay valid.
    auto& progress = _eventAreaMissionData[missionId];
    if (!progress)
        progress = std::make_unique<EventAllAreaMissionData>();
    progress->set(missionId, currentCount, isReceivedReward, isJustAchieved);
    // The notice appears when the update itself says so, not by comparing old and new counts.
    // Progress is stored even if the mission has no master row; only the notice is left out,
    // because its text comes from that row.
    if (isJustAchieved == 1) {
        if (const EventAreaMissionMast* row = GetEventAreaMissionMast(missionId))
            announceMission(row->missionText);
    }
}

const EventAllAreaMissionData* EventInfo::getEventAreaMissionData(const int& missionId) const
{
    return findOwned(_eventAreaMissionData, missionId);
}

// The reduced list for display. getEventAreaMissionMast_all gives every mission of the area,
// whereas this one hides the later open steps of each chain.
std::vector<const EventAreaMissionMast*> EventInfo::getEventAreaMissionMast(const std::string& eventId,
                                                                            const int& eventSubId) const
{
    return shownMissions(
        getEventAreaMissionMast_all(eventId, eventSubId),
        [this](const EventAreaMissionMast& row) { return getEventAreaMissionData(row.eventAreaMissionId); },
        [](const EventAreaMissionMast& a, const EventAreaMissionMast& b) { return sameMissionChain(a, b); });
}

std::vector<const EventAreaMissionMast*> EventInfo::getEventAreaMissionMast_all(const std::string& eventId,
                                                                                const int& eventSubId) const
{
    const EventAreaOpenMast* area = getEventAreaOpenMast(eventId, eventSubId);
    if (!area)
        return {};
    // Missions hang on the area's map, not directly on the event, so the way leads from event and
    // sub-event through the area row to the map id.
    return getEventAreaMissionMastFromMapId(area->mapId);
}

std::vector<const EventAreaMissionMast*> EventInfo::getEventAreaMissionMastFromMapId(const int& mapId) const
{
    std::vector<const EventAreaMissionMast*> rows;
    for (const auto& entry : _eventAreaMissionRows) {
        if (entry.second->areaMapId == mapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

void EventInfo::addAreaMissionCompleteCount(const std::string& eventId, const int& eventSubId,
                                            const int& amount)
{
    const EventAreaOpenMast* area = getEventAreaOpenMast(eventId, eventSubId);
    const int mapId = area ? area->mapId : 0;
    for (const EventAreaMissionMast* row : getEventAreaMissionMastFromMapId(mapId)) {
        // Other mission types on the map are left to the progress lists sent by the server.
        if (row->missionType != COMPLETE_COUNT_MISSION_TYPE)
            continue;
        EventAllAreaMissionData* progress = findOwned(_eventAreaMissionData, row->eventAreaMissionId);
        // Both flags are passed as 0, so a count added locally never raises a mission notice, even
        // if it reaches the mission's goal. The reward state of existing progress is left
        // unchanged.
        if (!progress)
            addEventAreaMissionData(row->eventAreaMissionId, amount, 0, 0);
        else
            progress->setCurrentCount(progress->getCurrentCount() + amount);
        // Only the first mission of this type on the map is advanced.
        return;
    }
}

bool EventInfo::isExistAreaMissionReward(const std::string& eventId, const int& type) const
{
    // The type picks the record, and the record supplies the sub-event id that leads to the area.
    // An area that the event does not open has no reward to offer.
    const EventData* record = getEventData(eventId, type);
    if (!record)
        return false;
    const EventAreaOpenMast* area = getEventAreaOpenMast(eventId, record->getEventSubId());
    if (!area)
        return false;
    for (const auto& entry : _eventAreaMissionData) {
        // Progress may exist for missions without a master row; these have no goal to compare with
        // and are skipped.
        const EventAreaMissionMast* row = GetEventAreaMissionMast(entry.first);
        if (!row)
            continue;
        const EventAllAreaMissionData& progress = *entry.second;
        // A reward is waiting when the mission lies on this area's map, its count has been reached
        // and nothing has been claimed. At count 10, progress 10 unclaimed gives true, progress 9
        // gives false.
        if (row->areaMapId == area->mapId && progress.getCurrentCount() >= row->count &&
            progress.getIsReceivedReward() == 0)
            return true;
    }
    return false;
}

bool EventInfo::isAreaMissionComplete(const std::string& eventId, const int& type) const
{
    const EventData* record = getEventData(eventId, type);
    if (!record)
        return false;
    const std::vector<const EventAreaMissionMast*> shown =
        getEventAreaMissionMast(eventId, record->getEventSubId());
    // std::all_of is true for an empty range, so without this test an area with no missions would
    // count as complete.
    if (shown.empty())
        return false;
    // Complete means claimed, not merely achieved. Checking the displayed steps is enough to find
    // an unfinished chain, because its open step is part of that list and has no claimed reward.
    return std::all_of(shown.begin(), shown.end(), [this](const EventAreaMissionMast* row) {
        const EventAllAreaMissionData* progress = getEventAreaMissionData(row->eventAreaMissionId);
        return progress && progress->getIsReceivedReward() != 0;
    });
}

std::vector<const AreaMissionMast*> EventInfo::getEventAreaMission(const int& areaMapId)
{
    // The cache owns the converted rows, so each call invalidates the pointers that an earlier
    // call returned, even one for a different map. Callers must not keep the vector across calls.
    _areaMissionCache.clear();
    for (const EventAreaMissionMast* row : getEventAreaMissionMastFromMapId(areaMapId)) {
        // Converts event missions into ordinary area missions, so code written for AreaMissionMast
        // can show them. The allocated row passes to the cache and is destroyed when the cache is
        // next cleared.
        auto* mission = new AreaMissionMast();
        mission->set(row->eventAreaMissionId, row->missionText, row->missionType, row->areaMapId,
                     row->targetId, row->targetScore, row->count, row->rewardCommodityId, row->rewardAmount);
        _areaMissionCache.add(row->eventAreaMissionId, mission);
    }
    std::vector<const AreaMissionMast*> rows;
    for (const auto& entry : _areaMissionCache) {
        if (entry.second->areaMapId == areaMapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

bool EventInfo::isEventAllAreaMissionGroup(const std::string& eventId, const int& group) const
{
    const EventAllAreaMissionGroupOpenList* rows = GetEventAllAreaMissionGroupOpenMast(eventId);
    if (!rows)
        return false;
    const int64_t current = now();
    for (const auto& row : *rows) {
        // Each row names the sub-event that opens the group. The SubId wrapper matters here: a
        // plain int would look for an event type instead.
        const EventData* record = getEventData(eventId, SubId(row->eventSubId));
        // A group stays open for 24 hours after its sub-event ends, which leaves time to claim
        // rewards. A row whose sub-event has no record is closed.
        if (!record || current < record->getStartDate() || current > record->getEndDate() + ONE_DAY_MS)
            continue;
        if (row->eventAllAreaMissionGroup == group)
            return true;
    }
    return false;
}

void EventInfo::addEventAllAreaMissionData(const int& missionId, const int& currentCount,
                                           const int& isReceivedReward, const int& isJustAchieved)
{
    // Works like addEventAreaMissionData, but in a separate map: the all-area missions have their
    // own ids and their own master table.
    auto& progress = _eventAllAreaMissionData[missionId];
    if (!progress)
        progress = std::make_unique<EventAllAreaMissionData>();
    progress->set(missionId, currentCount, isReceivedReward, isJustAchieved);
    if (isJustAchieved == 1) {
        if (const EventAllAreaMissionMast* row = GetEventAllAreaMissionMast(missionId))
            announceMission(row->missionText);
    }
}

const EventAllAreaMissionData* EventInfo::getEventAllAreaMissionData(const int& missionId) const
{
    return findOwned(_eventAllAreaMissionData, missionId);
}

std::vector<const EventAllAreaMissionMast*>
EventInfo::getEventAllAreaMissionMast(const std::string& eventId) const
{
    return shownMissions(
        getEventAllAreaMissionMast_all(eventId),
        [this](const EventAllAreaMissionMast& row) {
            return getEventAllAreaMissionData(row.eventAllAreaMissionId);
        },
        [](const EventAllAreaMissionMast& a, const EventAllAreaMissionMast& b) {
            // Two groups can contain the same mission, so the group is part of the chain;
            // otherwise the steps of one group could hide those of another.
            return sameMissionChain(a, b) && a.eventAllAreaMissionGroup == b.eventAllAreaMissionGroup;
        });
}

std::vector<const EventAllAreaMissionMast*>
EventInfo::getEventAllAreaMissionMast_all(const std::string& eventId) const
{
    std::vector<const EventAllAreaMissionMast*> rows;
    for (const auto& entry : _eventAllAreaMissionRows) {
        // Missions do not name their event; they belong to it through a group that is open now.
        // Outside the groups' periods the list is empty.
        if (isEventAllAreaMissionGroup(eventId, entry.second->eventAllAreaMissionGroup))
            rows.push_back(entry.second.get());
    }
    return rows;
}

void EventInfo::addAllAreaMissionCompleteCount(const std::string& eventId, const int& group,
                                               const int& amount)
{
    // Nothing is counted for a group that is closed, including one whose extra day has passed.
    if (!isEventAllAreaMissionGroup(eventId, group))
        return;
    for (const auto& entry : _eventAllAreaMissionRows) {
        const EventAllAreaMissionMast& row = *entry.second;
        if (row.eventAllAreaMissionGroup != group || row.missionType != COMPLETE_COUNT_MISSION_TYPE)
            continue;
        EventAllAreaMissionData* progress = findOwned(_eventAllAreaMissionData, row.eventAllAreaMissionId);
        // As with the area missions, no notice is raised, and only the first mission of this type
        // in the group is advanced.
        if (!progress)
            addEventAllAreaMissionData(row.eventAllAreaMissionId, amount, 0, 0);
        else
            progress->setCurrentCount(progress->getCurrentCount() + amount);
        return;
    }
}

bool EventInfo::isAllAreaMissionAchievedAndOpen(const std::string& eventId) const
{
    for (const auto& entry : _eventAllAreaMissionData) {
        const EventAllAreaMissionMast* row = GetEventAllAreaMissionMast(entry.first);
        if (!row)
            continue;
        const EventAllAreaMissionData& progress = *entry.second;
        // Achieved but unclaimed missions count only while their group is open, so a reward left
        // over from a closed group does not show up.
        if (isEventAllAreaMissionGroup(eventId, row->eventAllAreaMissionGroup) &&
            progress.getCurrentCount() >= row->count && progress.getIsReceivedReward() == 0)
            return true;
    }
    return false;
}

bool EventInfo::isExistAllAreaMissionReward(const std::string& eventId) const
{
    for (const int type :
         {EventData::EVENT_TYPE_ALL_AREA_MISSION_6, EventData::EVENT_TYPE_ALL_AREA_MISSION_15,
          EventData::EVENT_TYPE_ALL_AREA_MISSION_9}) {
        // The type only has to be present for the event. The result depends on the event id alone,
        // so it makes no difference which of the three types is found first.
        if (getEventData(eventId, type))
            return isAllAreaMissionAchievedAndOpen(eventId);
    }
    return false;
}

bool EventInfo::isCollabMissionClear() const
{
    const EventAllAreaMissionMast* row = GetEventAllAreaMissionMast(COLLAB_MISSION_ID);
    // Needs the master row for the goal; without the row or without progress the mission is not
    // clear. Whether its reward has been claimed is not considered.
    return row && isAchieved(getEventAllAreaMissionData(COLLAB_MISSION_ID), row->count);
}

bool EventInfo::addEventAreaMissionProgressFromJson(const rapidjson::Value& reply)
{
    if (ReplyArray::check(reply, "eventAreaMissionProgress",
                          {{"eventAreaMissionId", Kind::INT},
                           {"currentCount", Kind::INT},
                           {"isReceivedReward", Kind::INT},
                           {"isJustAchieved", Kind::INT}}) == State::MALFORMED)
        return false;
    // Progress is merged by mission id: missions absent from the reply keep their stored state. As
    // the check comes first, a malformed list changes nothing and raises no notices.
    JsonUtil::Every(reply, "eventAreaMissionProgress", [this](const rapidjson::Value& row) {
        addEventAreaMissionData(
            JsonUtil::ExtractInt(row, "eventAreaMissionId", 0), JsonUtil::ExtractInt(row, "currentCount", 0),
            JsonUtil::ExtractInt(row, "isReceivedReward", 0), JsonUtil::ExtractInt(row, "isJustAchieved", 0));
    });
    return true;
}

bool EventInfo::addEventAllAreaMissionProgressFromJson(const rapidjson::Value& reply)
{
    if (ReplyArray::check(reply, "eventAllAreaMissionProgress",
                          {{"eventAllAreaMissionId", Kind::INT},
                           {"currentCount", Kind::INT},
                           {"isReceivedReward", Kind::INT},
                           {"isJustAchieved", Kind::INT}}) == State::MALFORMED)
        return false;
    // Each row can raise a mission notice through addEventAllAreaMissionData. Missions that the
    // reply leaves out are not reset.
    JsonUtil::Every(reply, "eventAllAreaMissionProgress", [this](const rapidjson::Value& row) {
        addEventAllAreaMissionData(JsonUtil::ExtractInt(row, "eventAllAreaMissionId", 0),
                                   JsonUtil::ExtractInt(row, "currentCount", 0),
                                   JsonUtil::ExtractInt(row, "isReceivedReward", 0),
                                   JsonUtil::ExtractInt(row, "isJustAchieved", 0));
    });
    return true;
}

// --- Rainbow flag, map pouch, offerwall ---

void EventInfo::addEventRainbowFlagData(const int64_t& seq, const int64_t& startDate, const int64_t& endDate,
                                        const int& stageCnt)
{
    // The sequence number identifies an event. A known one is updated in place, which keeps its
    // position in the list and pointers to it; a new one goes to the end.
    for (auto& event : _rainbowFlagEvents) {
        if (event->getRainbowFlagEventSeq() == seq) {
            event->set(seq, startDate, endDate, stageCnt);
            return;
        }
    }
    auto event = std::make_unique<EventRainbowFlagData>();
    event->set(seq, startDate, endDate, stageCnt);
    _rainbowFlagEvents.push_back(std::move(event));
}

void EventInfo::clearEventRainbowFlagDataList()
{
    _rainbowFlagEvents.clear();
}

const EventRainbowFlagData* EventInfo::getRainbowFlagEventData() const
{
    const int64_t current = now();
    // Start and end both belong to the period. If two events overlap, the one listed first wins.
    for (const auto& event : _rainbowFlagEvents) {
        if (event->getStartDate() <= current && current <= event->getEndDate())
            return event.get();
    }
    return nullptr;
}

const EventRainbowFlagData* EventInfo::getNextRainbowFlagEventData(const EventRainbowFlagData* event) const
{
    if (!event)
        return nullptr;
    // Returns the first event in list order that starts later than the given one. This is the
    // nearest one only if the server lists the events by start date, since the list is not sorted
    // here.
    for (const auto& other : _rainbowFlagEvents) {
        if (other->getStartDate() > event->getStartDate())
            return other.get();
    }
    return nullptr;
}

void EventInfo::addEventRainbowFlagChallengeData(const int& stageId, const bool& clearFlag)
{
    // Clearing first means that at most one challenge stage is stored at a time, which
    // getRainbowFlagChallengeStageId relies on when it reads the first key.
    _rainbowFlagChallenge.clear();
    _rainbowFlagChallenge[stageId] = clearFlag;
}

void EventInfo::clearEventRainbowFlagChallengeDataList()
{
    _rainbowFlagChallenge.clear();
}

bool EventInfo::isRainbowFlagChallengeStage(const int& stageId) const
{
    // Tests for the key, so a stage that has already been cleared, stored with true, is still the
    // challenge stage.
    return _rainbowFlagChallenge.count(stageId) != 0;
}

int EventInfo::getRainbowFlagChallengeStageId() const
{
    // 0 stands for no challenge stage.
    return _rainbowFlagChallenge.empty() ? 0 : _rainbowFlagChallenge.begin()->first;
}

void EventInfo::reqRainbowChallengeStageInfo(std::function<void()> callback)
{
    const EventRainbowFlagData* event = getRainbowFlagEventData();
    // The stage info is fetched once per event. With event 7 running and -1 remembered, the first
    // call sends a request and remembers 7; the next call for event 7 goes straight to the
    // callback.
    if (!event || _rainbowFlagRequestSeq == -1 || event->getRainbowFlagEventSeq() != _rainbowFlagRequestSeq) {
        // What belongs to an earlier event is dropped before the request, and also when no event
        // is running, so an old challenge stage does not linger.
        _lotteryFlag = false;
        _rainbowFlagChallenge.clear();
        if (event) {
            _rainbowFlagRequestSeq = event->getRainbowFlagEventSeq();
            // The lambda holds its own copy of the callback, because the reply arrives after this
            // method has returned. An empty std::function would throw when called, hence the test
            // inside.
            HttpInfo::getInstance()->reqRainbowChallengeStageInfo([callback](HttpData*) {
                if (callback)
                    callback();
            });
            return;
        }
    }
    // Reached when the data has already been requested or when no event is running; the callback
    // then runs within this call, before the method returns.
    if (callback)
        callback();
}

void EventInfo::clearData()
{
    // Forgets which event was asked for, so the next reqRainbowChallengeStageInfo contacts the
    // server again even for the same event. The stored events and the challenge stage are left
    // alone.
    _rainbowFlagRequestSeq = -1;
}

bool EventInfo::setRainbowChallengeStageInfoFromJson(const rapidjson::Value& reply)
{
    if (ReplyArray::check(reply, "rainbowFlagStageList",
                          {{"stageId", Kind::INT}, {"clearFlag", Kind::INT}}) == State::MALFORMED)
        return false;
    _lotteryFlag = JsonUtil::ExtractInt(reply, "lotteryFlag", 0) != 0;
    // Each row replaces the one before it, because the add method clears the map, so the last row
    // of the list is the one that stays.
    JsonUtil::Every(reply, "rainbowFlagStageList", [this](const rapidjson::Value& row) {
        addEventRainbowFlagChallengeData(JsonUtil::ExtractInt(row, "stageId", 0),
                                         JsonUtil::ExtractInt(row, "clearFlag", 0) != 0);
    });
    return true;
}

bool EventInfo::setRainbowFlagEventListFromJson(const rapidjson::Value& reply)
{
    const State state = ReplyArray::check(reply, "rainbowFlagEventList",
                                          {{"rainbowFlagEventSeq", Kind::INT},
                                           {"startDate", Kind::INT},
                                           {"endDate", Kind::INT},
                                           {"stageCnt", Kind::INT}});
    if (state != State::ROWS)
        return state == State::ABSENT;
    // Reached only with a valid list; a reply without one keeps the known events. The list is
    // replaced, so events that the server no longer sends disappear.
    clearEventRainbowFlagDataList();
    JsonUtil::Every(reply, "rainbowFlagEventList", [this](const rapidjson::Value& row) {
        addEventRainbowFlagData(
            JsonUtil::ExtractInt64(row, "rainbowFlagEventSeq", 0), JsonUtil::ExtractDate(row, "startDate", 0),
            JsonUtil::ExtractDate(row, "endDate", 0), JsonUtil::ExtractInt(row, "stageCnt", 0));
    });
    return true;
}

void EventInfo::addMapPouchData(const int64_t& seq, const int& eventType, const int64_t& startDate,
                                const int64_t& endDate, const int64_t& limitDate)
{
    // Same rule as for the rainbow-flag events: one entry per sequence number, updated in place
    // when it is already known.
    for (auto& event : _mapPouchEvents) {
        if (event->getMapPouchEventSeq() == seq) {
            event->set(seq, eventType, startDate, endDate, limitDate);
            return;
        }
    }
    auto event = std::make_unique<MapPouchData>();
    event->set(seq, eventType, startDate, endDate, limitDate);
    _mapPouchEvents.push_back(std::move(event));
}

void EventInfo::clearMapPouchDataList()
{
    _mapPouchEvents.clear();
}

const MapPouchData* EventInfo::getMapPouchData() const
{
    // Finds the running event by time, with both ends included; the overload with a sequence
    // number ignores the dates.
    const int64_t current = now();
    for (const auto& event : _mapPouchEvents) {
        if (event->getStartDate() <= current && current <= event->getEndDate())
            return event.get();
    }
    return nullptr;
}

const MapPouchData* EventInfo::getMapPouchData(const int64_t& seq) const
{
    for (const auto& event : _mapPouchEvents) {
        if (event->getMapPouchEventSeq() == seq)
            return event.get();
    }
    return nullptr;
}

void EventInfo::addMapPouchStageData(const int64_t& seq, const int& stageId, const int64_t& limitDate,
                                     const bool& receivedFlag, const std::vector<RewardData>& rewards)
{
    // Stages are keyed by stage id alone, so data for the same stage from another pouch event
    // overwrites the earlier data, its sequence number included.
    auto& stage = _mapPouchStages[stageId];
    if (!stage)
        stage = std::make_unique<MapPouchStageData>();
    stage->set(seq, stageId, limitDate, receivedFlag, rewards);
}

void EventInfo::clearMapPouchStageDataList()
{
    _mapPouchStages.clear();
}

bool EventInfo::isMapPouchStageData(const int& stageId) const
{
    // Tells only that pouch data exists for the stage; getValidMapPouchStageData also looks at the
    // time limit.
    return _mapPouchStages.count(stageId) != 0;
}

const MapPouchStageData* EventInfo::getMapPouchStageData(const int& stageId) const
{
    return findOwned(_mapPouchStages, stageId);
}

const MapPouchStageData* EventInfo::getValidMapPouchStageData(const int& stageId) const
{
    const MapPouchStageData* stage = getMapPouchStageData(stageId);
    // The limit itself is already too late: a pouch with limit 5000 is valid at 4999 and gone at
    // 5000. This differs from the event periods, whose end still counts.
    return stage && now() < stage->getLimitDate() ? stage : nullptr;
}

void EventInfo::reqMapPouchStageInfo(std::function<void()> callback)
{
    const MapPouchData* event = getMapPouchData();
    // One request per pouch event, by the same scheme as reqRainbowChallengeStageInfo but with its
    // own remembered sequence number.
    if (!event || _mapPouchRequestSeq == -1 || event->getMapPouchEventSeq() != _mapPouchRequestSeq) {
        // The stage data is emptied before the request because setMapPouchStageInfoFromJson only
        // adds and updates; pouches of an earlier event would otherwise remain.
        _settingFlag = false;
        _mapPouchStages.clear();
        if (event) {
            // Remembered when the request is sent, not when the reply comes, so further calls for
            // this event do not send it again.
            _mapPouchRequestSeq = event->getMapPouchEventSeq();
            HttpInfo::getInstance()->reqMapPouchStageInfo([callback](HttpData*) {
                if (callback)
                    callback();
            });
            return;
        }
    }
    if (callback)
        callback();
}

void EventInfo::addMapPouchGetData(const int64_t& seq, const int& stageId,
                                   const std::vector<RewardData>& rewards)
{
    // Keeps one record per stage; a second one for the same stage replaces the contents of the
    // first, rewards included.
    auto& record = _mapPouchGets[stageId];
    if (!record)
        record = std::make_unique<MapPouchGetData>();
    record->set(seq, stageId, rewards);
}

const MapPouchGetData* EventInfo::getMapPouchGetData(const int& stageId) const
{
    return findOwned(_mapPouchGets, stageId);
}

void EventInfo::clearMapPouchGetDataList()
{
    _mapPouchGets.clear();
}

bool EventInfo::setMapPouchStageInfoFromJson(const rapidjson::Value& reply)
{
    const State state = ReplyArray::check(reply, "mapPouchStageList",
                                          {{"mapPouchEventSeq", Kind::INT},
                                           {"stageId", Kind::INT},
                                           {"limitDate", Kind::INT},
                                           {"receivedFlag", Kind::INT},
                                           {"rewardList", Kind::OBJECT_ARRAY, false}});
    if (state == State::MALFORMED)
        return false;
    // The nested reward lists are checked for every row before the first one is stored, so one bad
    // reward refuses the reply as a whole.
    if (state == State::ROWS) {
        for (const auto& row : JsonUtil::FindMember(reply, "mapPouchStageList")->GetArray()) {
            if (!nestedRowsValid(row, "rewardList", POUCH_REWARD_KEYS))
                return false;
        }
    }
    _settingFlag = JsonUtil::ExtractInt(reply, "settingFlag", 0) != 0;
    // Merges into the stored stages: those not in the reply stay. The reset on a change of event
    // is done by reqMapPouchStageInfo.
    JsonUtil::Every(reply, "mapPouchStageList", [this](const rapidjson::Value& row) {
        addMapPouchStageData(
            JsonUtil::ExtractInt64(row, "mapPouchEventSeq", 0), JsonUtil::ExtractInt(row, "stageId", 0),
            JsonUtil::ExtractDate(row, "limitDate", 0), JsonUtil::ExtractInt(row, "receivedFlag", 0) != 0,
            readRewards(row, "rewardCount"));
    });
    return true;
}

bool EventInfo::setMapPouchEventListFromJson(const rapidjson::Value& reply)
{
    // Passes itself along, so checking the reply and replacing the list are left to MapPouchData.
    return MapPouchData::replaceList(*this, reply);
}

// Checks the outer rows and then each row's rewards without storing anything, so it can be called
// ahead of the setter.
bool EventInfo::canSetMapPouchGetDataFromJson(const rapidjson::Value& reply) const
{
    const State state = ReplyArray::check(
        reply, "mapPouchEventInfoList",
        {{"mapPouchEventSeq", Kind::INT}, {"stageId", Kind::INT}, {"rewardList", Kind::OBJECT_ARRAY, false}});
    if (state != State::ROWS)
        return state == State::ABSENT;
    for (const auto& row : JsonUtil::FindMember(reply, "mapPouchEventInfoList")->GetArray()) {
        if (!nestedRowsValid(row, "rewardList", POUCH_REWARD_KEYS))
            return false;
    }
    return true;
}

bool EventInfo::setMapPouchGetDataFromJson(const rapidjson::Value& reply)
{
    if (!canSetMapPouchGetDataFromJson(reply))
        return false;
    // Without the list the earlier records stay. With it they are replaced as a whole, so the
    // stored data describes the latest reply that carried the list.
    if (!JsonUtil::FindMember(reply, "mapPouchEventInfoList"))
        return true;
    clearMapPouchGetDataList();
    JsonUtil::Every(reply, "mapPouchEventInfoList", [this](const rapidjson::Value& row) {
        addMapPouchGetData(JsonUtil::ExtractInt64(row, "mapPouchEventSeq", 0),
                           JsonUtil::ExtractInt(row, "stageId", 0), readRewards(row, "rewardCount"));
    });
    return true;
}

void EventInfo::addOfferWallEventData(const int64_t& seq, const int64_t& startDate, const int64_t& endDate)
{
    // One entry per sequence number, so receiving the same event again only refreshes its dates.
    for (auto& event : _offerWallEvents) {
        if (event->getOfferWallEventSeq() == seq) {
            event->set(seq, startDate, endDate);
            return;
        }
    }
    auto event = std::make_unique<OfferWallEventData>();
    event->set(seq, startDate, endDate);
    _offerWallEvents.push_back(std::move(event));
}

void EventInfo::clearOfferWallEventDataList()
{
    _offerWallEvents.clear();
}

const OfferWallEventData* EventInfo::getOfferWallEventData() const
{
    // The first offerwall event whose period includes the present time; isOfferWall is true
    // exactly when there is one.
    const int64_t current = now();
    for (const auto& event : _offerWallEvents) {
        if (event->getStartDate() <= current && current <= event->getEndDate())
            return event.get();
    }
    return nullptr;
}

bool EventInfo::isOfferWall() const
{
    return getOfferWallEventData() != nullptr;
}

bool EventInfo::addOfferWallEventListFromJson(const rapidjson::Value& reply)
{
    if (ReplyArray::check(
            reply, "offerWallEventList",
            {{"offerWallEventSeq", Kind::INT}, {"startDate", Kind::INT}, {"endDate", Kind::INT}}) ==
        State::MALFORMED)
        return false;
    // Adds to the known events and does not clear them, unlike the rainbow-flag list. Events
    // missing from the reply stay until clearOfferWallEventDataList is called.
    JsonUtil::Every(reply, "offerWallEventList", [this](const rapidjson::Value& row) {
        addOfferWallEventData(JsonUtil::ExtractInt64(row, "offerWallEventSeq", 0),
                              JsonUtil::ExtractDate(row, "startDate", 0),
                              JsonUtil::ExtractDate(row, "endDate", 0));
    });
    return true;
}

// --- Festival ---

bool EventInfo::isRankingFest(const std::string& eventId) const
{
    // The record's presence decides, not its period, so a festival that has ended still answers
    // true while its record is stored.
    return getEventData(eventId, EventData::EVENT_TYPE_RANKING_FEST) != nullptr;
}

EventInfo::FestTerm EventInfo::findFestTerm(const std::string& eventId) const
{
    // One search serves the status, the current term row and the term's end date, so these three
    // answers follow the same rules. Without a festival record the default values of FestTerm are
    // returned.
    FestTerm term;
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_RANKING_FEST);
    if (!record)
        return term;
    // From here on the festival is known, and END is the answer unless a running term is found.
    // That covers the time before the first term too.
    term.status = FEST_STATUS_END;
    const int64_t current = now();
    const EventFesDetailList* rows = GetEventFesDetailMast(eventId);
    // Less than one second before the festival's end it is already treated as over, with no
    // current term.
    if (record->getEndDate() - current < 1000 || !rows || rows->empty())
        return term;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const EventFesDetailMast& row = *(*rows)[i];
        // A term has no end date of its own: it ends where the next row starts, and the last one
        // ends with the festival. The rows must therefore be in order of start date. With starts
        // at 1000 and 5000, the first term's end is 5000, and at exactly 5000 the first term is
        // still the current one.
        const int64_t end = i + 1 < rows->size() ? (*rows)[i + 1]->startDate : record->getEndDate();
        // A time on a boundary belongs to the earlier term.
        if (end < current || row.startDate > current)
            continue;
        term.row = &row;
        term.endDate = end;
        // Whole seconds, rounded down. With an aggregate time of 60 minutes the last 3600 seconds
        // of a term are for aggregation; 3,600,999 ms left gives 3600 and falls into that window
        // too.
        const int64_t remainingSeconds = (end - current) / 1000;
        // Widened before multiplying, so a large number of minutes cannot overflow an int. The
        // aggregation status takes priority over whether the player has entered.
        if (remainingSeconds <= int64_t(_festAggregateTime) * 60)
            term.status = FEST_STATUS_AGGREGATE;
        else
            term.status = _festData.empty() ? FEST_STATUS_NOT_ENTERED : FEST_STATUS_ENTERED;
        return term;
    }
    return term;
}

int EventInfo::getFestStatus(const std::string& eventId) const
{
    return findFestTerm(eventId).status;
}

const EventFesDetailMast* EventInfo::getFestDetailMast(const std::string& eventId,
                                                       const int& termNumber) const
{
    const EventFesDetailList* rows = GetEventFesDetailMast(eventId);
    if (!isRankingFest(eventId) || !rows || rows->empty())
        return nullptr;
    // The term number is a position counted from 1 in the event's rows, not a search for
    // fesTermId. Number 2 gives the second row, 0 or a negative number gives the first, and a
    // number past the end gives null.
    const std::size_t position = termNumber <= 0 ? 0 : static_cast<std::size_t>(termNumber - 1);
    return position < rows->size() ? (*rows)[position].get() : nullptr;
}

const EventFesDetailMast* EventInfo::getCurrentFestDetailMast(const std::string& eventId) const
{
    // Null between festivals and when no term is running, even though the event may have detail
    // rows.
    return findFestTerm(eventId).row;
}

int64_t EventInfo::getCurrentTermEndDate(const std::string& eventId) const
{
    return findFestTerm(eventId).endDate;
}

int EventInfo::getFestTermId(const std::string& eventId) const
{
    const EventFesDetailMast* row = getCurrentFestDetailMast(eventId);
    // FEST_TERM_NONE tells callers that no term is running; getCurrentFestData turns it into a
    // fixed term.
    return row ? row->fesTermId : FEST_TERM_NONE;
}

int EventInfo::getFestPomuBoost(const int& boostId, bool extraDay) const
{
    // Takes the event from the running festival and not from the caller; extraDay keeps the boost
    // available for 24 hours after the end. 0 means no character.
    const EventData* record = getActiveEventData(EventData::EVENT_TYPE_RANKING_FEST, extraDay);
    if (!record)
        return 0;
    const EventFesBoostPomuList* rows = GetEventFesBoostPomuMast(record->getEventId());
    if (!rows)
        return 0;
    for (const auto& row : *rows) {
        if (row->boostId == boostId)
            return row->pomuId;
    }
    return 0;
}

bool EventInfo::isFestEntry(const std::string& eventId) const
{
    (void)eventId;
    // Having any stored term result counts as having entered, whichever event id is passed.
    // findFestTerm uses the same test to choose between entered and not entered.
    return !_festData.empty();
}

FestData* EventInfo::addFestData(const int& fesTermId, const int& fixFlag, const int& myRank)
{
    // There is one result per term. A known term gets only its flag and rank updated, so its
    // ranking entries and rewards remain.
    for (auto& result : _festData) {
        if (result->getFesTermId() == fesTermId) {
            result->setFixFlag(fixFlag);
            result->setMyRank(myRank);
            return result.get();
        }
    }
    auto result = std::make_unique<FestData>();
    result->setFesTermId(fesTermId);
    result->setFixFlag(fixFlag);
    result->setMyRank(myRank);
    // The raw pointer is taken before the move, which empties the local owner. It stays valid
    // through the sort because sorting moves the owning pointers and not the FestData objects.
    FestData* added = result.get();
    _festData.push_back(std::move(result));
    std::stable_sort(_festData.begin(), _festData.end(),
                     [](const auto& a, const auto& b) { return a->getFesTermId() < b->getFesTermId(); });
    return added;
}

const FestData* EventInfo::getFestData(const int& fesTermId) const
{
    for (const auto& result : _festData) {
        if (result->getFesTermId() == fesTermId)
            return result.get();
    }
    return nullptr;
}

const FestData* EventInfo::getCurrentFestData(const std::string& eventId) const
{
    const int termId = getFestTermId(eventId);
    // When no term is running, for example after the festival, the result of term 3 is used. It
    // may still be null if no such result is stored.
    return getFestData(termId == FEST_TERM_NONE ? 3 : termId);
}

const FestRankingData* EventInfo::getMyFestRankingData(const std::string& eventId) const
{
    const FestData* result = getCurrentFestData(eventId);
    if (!result)
        return nullptr;
    const GameManager* manager = GameManager::getInstance();
    for (const auto& entry : result->getFestRankingDataList()) {
        if (manager->isMyPlayerId(entry->getPlayerId()))
            return entry.get();
    }
    return nullptr;
}

void EventInfo::clearFestRankingData()
{
    // Players and term results are emptied together. Afterwards isFestEntry is false until new
    // results are added, and a festival term that is running reads as not entered.
    _festPlayers.clear();
    _festData.clear();
}

void EventInfo::addFestPlayer(const std::string& playerId, const std::string& userName,
                              const int& facebookFlg, const std::string& facebookPictureUrl,
                              const int& pictureId, const int& pictureIdFlg, const int& friendStatus,
                              const int& titleId, const int& totalLoginDays, const int& stageId,
                              const int& stageFlagCount, const int& stageGreatFlagCount,
                              const int& stageRainbowFlagCount, const int& myBackgroundPomuId,
                              const std::vector<int>& myPomuIdList, const int& dinnerStageClearCount,
                              const int& totalChallengeStarCount, const int& deleteAccountFlag)
{
    // Players are shared by the term rankings and the point ranking and are keyed by player id, so
    // a later reply updates the same object.
    auto& player = _festPlayers[playerId];
    if (!player)
        player = std::make_unique<FriendData>();
    // The literal zeros fill FriendData values for which this method has no parameter. The
    // argument list is positional and mostly ints, so a swapped pair would compile without
    // complaint.
    player->set(playerId, userName, facebookFlg, facebookPictureUrl, pictureId, pictureIdFlg, friendStatus,
                titleId, totalLoginDays, stageId, 0, stageFlagCount, stageGreatFlagCount,
                stageRainbowFlagCount, 0, 0, 0, myBackgroundPomuId, myPomuIdList, dinnerStageClearCount,
                totalChallengeStarCount, deleteAccountFlag);
}

const FriendData* EventInfo::getFestPlayer(const std::string& playerId) const
{
    return findOwned(_festPlayers, playerId);
}

void EventInfo::addFestPlayerFromJson(const rapidjson::Value& json)
{
    JsonUtil::Every(json, "fesPlayerList", [this](const rapidjson::Value& row) {
        // An invalid row is skipped by itself here. The update methods have already refused such a
        // list through playerListValid; this test covers other callers.
        if (!RankingPlayerSummary::isValid(row))
            return;
        const RankingPlayerSummary s = RankingPlayerSummary::read(row);
        addFestPlayer(s.playerId, s.userName, 0, "", s.pictureId, s.pictureIdFlg, s.friendStatus, s.titleId,
                      s.totalLoginDays, s.stageId, s.stageFlagCount, s.stageGreatFlagCount,
                      s.stageRainbowFlagCount, s.myBackgroundPomuId, s.myPomuIdList,
                      s.totalDinnerStageClearCount, s.totalDinnerStageChallengeStarCount,
                      s.deleteAccountFlag);
    });
}

FestPointRankingData* EventInfo::addFestPointRankingData(const std::string& playerId, const int& rank,
                                                         const int& fesPoint)
{
    for (auto& entry : _festPointRanking) {
        // A player has one entry; a known player's entry is overwritten where it stands.
        if (entry->getPlayerId() == playerId) {
            entry->set(playerId, rank, fesPoint);
            return entry.get();
        }
    }
    auto entry = std::make_unique<FestPointRankingData>();
    entry->set(playerId, rank, fesPoint);
    FestPointRankingData* added = entry.get();
    _festPointRanking.push_back(std::move(entry));
    // A new entry is sorted in by rank, and the stable sort leaves players of equal rank in their
    // order of arrival. This differs from the team rankings, which put my own entry first.
    std::stable_sort(_festPointRanking.begin(), _festPointRanking.end(),
                     [](const auto& a, const auto& b) { return a->getRank() < b->getRank(); });
    return added;
}

const FestPointRankingData* EventInfo::getFestPointRankingData(const std::string& playerId) const
{
    for (const auto& entry : _festPointRanking) {
        if (entry->getPlayerId() == playerId)
            return entry.get();
    }
    return nullptr;
}

void EventInfo::clearFestPointRankingData()
{
    _festPointRanking.clear();
}

void EventInfo::addFestPointRankingGetRewardData(const int& commodityId, const int& paramId,
                                                 const int& amount)
{
    // Appends each reward as it comes; equal commodities are not summed, unlike in
    // addClearCpEventRewardData.
    auto reward = std::make_unique<RewardData>();
    reward->set(commodityId, paramId, amount);
    _festPointRankingRewards.push_back(std::move(reward));
}

void EventInfo::clearFestPointRankingGetRewardData()
{
    _festPointRankingRewards.clear();
}

std::vector<const EventFesRankingRewardMast*>
EventInfo::getFestRankingRewardList(const std::string& eventId, const int& rewardType, const int& fesTermId,
                                    const int& rankDispOrder) const
{
    // Master order: the reward screens show the rows as the table lists them.
    std::vector<const EventFesRankingRewardMast*> rows;
    if (const EventFesRankingRewardList* all = GetEventFesRankingRewardMast(eventId)) {
        for (const auto& row : *all) {
            if (row->rewardType == rewardType && row->fesTermId == fesTermId &&
                row->rankDispOrder == rankDispOrder)
                rows.push_back(row.get());
        }
    }
    return rows;
}

std::vector<const EventFesRankingRewardMast*> EventInfo::getFestRankLucky(const std::string& eventId,
                                                                          const int& fesTermId) const
{
    std::vector<const EventFesRankingRewardMast*> rows;
    if (const EventFesRankingRewardList* all = GetEventFesRankingRewardMast(eventId)) {
        for (const auto& row : *all) {
            // Takes all rows of reward type 2 for the term, whatever their rank display order, in
            // master order.
            if (row->rewardType == 2 && row->fesTermId == fesTermId)
                rows.push_back(row.get());
        }
    }
    return rows;
}

int EventInfo::getFestRankToSet(int place)
{
    // Puts a place into its reward set: 1 to 3 have a set each, 10 falls into set 4, 11 into set
    // 5, and 100 into none. The limits must agree with getFestRankSet, which maps the set back to
    // its places.
    if (place <= 3)
        return place;
    if (place <= 10)
        return 4;
    if (place <= 25)
        return 5;
    if (place <= 50)
        return 6;
    if (place <= 99)
        return 7;
    return 0;
}

int EventInfo::getFestPointRankToSet(int place)
{
    // The point ranking has its own, shorter scale: place 8 is in set 4, place 9 in set 5, and
    // from 21 on there is no set. getFestPointRankSet holds the matching ranges.
    if (place <= 3)
        return place;
    if (place <= 8)
        return 4;
    if (place <= 20)
        return 5;
    return 0;
}

std::pair<int, int> EventInfo::getFestRankSet(int set)
{
    if (set >= 1 && set <= 3)
        return {set, 0};
    switch (set) {
    case 4:
        return {4, 10};
    case 5:
        return {11, 25};
    case 6:
        return {26, 50};
    default:
        // Set numbers above 7 also give the last range; 0 and negative ones give {0, 0}, meaning
        // no range.
        return set >= 7 ? std::pair<int, int>(51, 99) : std::pair<int, int>(0, 0);
    }
}

std::pair<int, int> EventInfo::getFestPointRankSet(int set)
{
    if (set >= 1 && set <= 3)
        return {set, 0};
    switch (set) {
    case 4:
        return {4, 8};
    case 5:
        return {9, 20};
    default:
        // Unlike getFestRankSet, numbers above the last set give no range here.
        return {0, 0};
    }
}

std::pair<int, int> EventInfo::getFestRankRange(int place)
{
    // Checked first because getFestRankToSet returns places up to 3 unchanged, negative ones
    // included. Place 30 leads to set 6 and so to {26, 50}.
    if (place < 1 || place > 99)
        return {0, 0};
    return getFestRankSet(getFestRankToSet(place));
}

bool EventInfo::isFestRankingRewardNoticeFlag(const std::string& eventId) const
{
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_RANKING_FEST);
    return record && record->getFestRankingRewardNoticeFlag() != 0;
}

bool EventInfo::isFestRankUp() const
{
    // A smaller number is a better rank, so moving from 12 to 8 is a rise. A previous rank of 0
    // means there is nothing to compare with. Both values come from updateFestResultFromJson.
    return _festPreRank != 0 && _festNowRank < _festPreRank;
}

void EventInfo::updateFestScoreBalloonBonus(const rapidjson::Value& json)
{
    // A reply that lacks these keys sets the values to 0, so this must be called only with replies
    // that are meant to carry the bonus state.
    _festScoreBonusPoint = JsonUtil::ExtractInt(json, "scoreBonusPoint", 0);
    _festScoreBonusCheckDate = JsonUtil::ExtractDate(json, "scoreBonusPointCheckDate", 0);
    _balloonBonusCount = JsonUtil::ExtractInt(json, "balloonBonusCount", 0);
}

void EventInfo::updateFestScoreBalloonBonusMax(const rapidjson::Value& json)
{
    // Here a missing bonus means the maximum, in contrast to updateFestScoreBalloonBonus, where it
    // means 0.
    _festScoreBonusPoint = JsonUtil::ExtractInt(json, "scoreBonusPoint", MAX_SCORE_BONUS_POINT);
    // Looked up first so that the clock is used only when the key is absent: the bonus then counts
    // as checked at this moment.
    const rapidjson::Value* checkDate = JsonUtil::FindMember(json, "scoreBonusPointCheckDate");
    _festScoreBonusCheckDate = checkDate ? JsonUtil::ReadDate(*checkDate, 0) : now();
}

void EventInfo::clearFestScoreBalloonBonus()
{
    _festScoreBonusPoint = 0;
    _festScoreBonusCheckDate = 0;
    _balloonBonusCount = 0;
}

int EventInfo::getFestScoreBonusPercent(int point)
{
    // One percentage for each index that getFestScoreBonusIndex can return, 0 to 5. 800 points
    // give index 2 and so 3 percent. A further step would need a new entry here and in STEP_START.
    static constexpr int PERCENT[] = {0, 1, 3, 6, 10, 15};
    return PERCENT[getFestScoreBonusIndex(point)];
}

int EventInfo::getFestScoreBonusIndex(int point)
{
    // The upper limits are inclusive: 720 is still step 1, and 721 begins step 2. Everything above
    // 2160 is step 5, with no upper limit here.
    if (point < 1)
        return 0;
    if (point <= 720)
        return 1;
    if (point <= 1320)
        return 2;
    if (point <= 1800)
        return 3;
    if (point <= 2160)
        return 4;
    return 5;
}

int EventInfo::getScoreupBonusPartTime(int point)
{
    // Each entry is the upper limit of the step before, so the result tells how far the points
    // reach into their step: 800 is in step 2 and gives 800 - 720 = 80.
    static constexpr int STEP_START[] = {0, 0, 720, 1320, 1800, 2160};
    return point - STEP_START[getFestScoreBonusIndex(point)];
}

int EventInfo::getScoreupBonusPartMaxTime(int step)
{
    // The steps get shorter by 120 each: 720, 600, 480, 360, 240. The first four add up to 720,
    // 1320, 1800 and 2160, the limits in getFestScoreBonusIndex, so the two methods must be
    // changed together. Any other step has length 0.
    return step >= 1 && step <= 5 ? 840 - 120 * step : 0;
}

bool EventInfo::updateFestRankingFromJson(const rapidjson::Value& reply)
{
    // All checks, down to the nested lists, come before the first change, because the update below
    // empties several lists. If any part is malformed, the previous ranking stays complete and no
    // event is sent.
    const State terms = ReplyArray::check(reply, "fesDataList",
                                          {{"fesTermId", Kind::INT},
                                           {"fixFlag", Kind::INT},
                                           {"myRank", Kind::INT},
                                           {"fesRankingList", Kind::OBJECT_ARRAY, false},
                                           {"fesGetRewardList", Kind::OBJECT_ARRAY, false}});
    const State points = ReplyArray::check(reply, "fesPointRankingDataList",
                                           {{"fesPointRankingList", Kind::OBJECT_ARRAY, false},
                                            {"fesPointRankingGetRewardList", Kind::OBJECT_ARRAY, false}});
    if (terms == State::MALFORMED || points == State::MALFORMED || !playerListValid(reply, "fesPlayerList"))
        return false;
    if (terms == State::ROWS) {
        for (const auto& term : JsonUtil::FindMember(reply, "fesDataList")->GetArray()) {
            if (!nestedRowsValid(term, "fesRankingList", FEST_RANKING_KEYS) ||
                !nestedRowsValid(term, "fesGetRewardList",
                                 {{"rewardType", Kind::INT},
                                  {"commodityId", Kind::INT},
                                  {"paramId", Kind::INT},
                                  {"amount", Kind::INT}}))
                return false;
        }
    }
    // The point ranking and its rewards sit one level deeper, inside the rows of this list, and
    // need a check of their own.
    if (points == State::ROWS) {
        for (const auto& entry : JsonUtil::FindMember(reply, "fesPointRankingDataList")->GetArray()) {
            if (!nestedRowsValid(entry, "fesPointRankingList", FEST_POINT_RANKING_KEYS) ||
                !nestedRowsValid(entry, "fesPointRankingGetRewardList", REWARD_KEYS))
                return false;
        }
    }

    // Also empties the players, which addFestPlayerFromJson refills at the end. A reply without
    // term rows therefore leaves the player as not entered.
    clearFestRankingData();
    updateFestScoreBalloonBonus(reply);
    JsonUtil::Every(reply, "fesDataList", [this](const rapidjson::Value& term) {
        // The inner loops write straight into this term's result. The pointer stays usable while
        // further terms are added, because the results are held by owning pointers and only those
        // are moved.
        FestData* result =
            addFestData(JsonUtil::ExtractInt(term, "fesTermId", 0), JsonUtil::ExtractInt(term, "fixFlag", 0),
                        JsonUtil::ExtractInt(term, "myRank", 0));
        JsonUtil::Every(term, "fesRankingList", [result](const rapidjson::Value& row) {
            result->addFestRankingData(
                JsonUtil::ExtractString(row, "playerId", ""), JsonUtil::ExtractInt(row, "rank", 0),
                JsonUtil::ExtractInt(row, "score", 0), JsonUtil::ExtractInt(row, "status", 0));
        });
        JsonUtil::Every(term, "fesGetRewardList", [result](const rapidjson::Value& row) {
            result->addFestGetRewardData(
                JsonUtil::ExtractInt(row, "rewardType", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
                JsonUtil::ExtractInt(row, "paramId", 0), JsonUtil::ExtractInt(row, "amount", 0));
        });
    });
    // The point ranking is rebuilt from this reply alone, whereas updateFestPointRankingFromJson
    // adds to what is there.
    clearFestPointRankingData();
    clearFestPointRankingGetRewardData();
    JsonUtil::Every(reply, "fesPointRankingDataList", [this](const rapidjson::Value& entry) {
        JsonUtil::Every(entry, "fesPointRankingList", [this](const rapidjson::Value& row) {
            addFestPointRankingData(JsonUtil::ExtractString(row, "playerId", ""),
                                    JsonUtil::ExtractInt(row, "rank", 0),
                                    JsonUtil::ExtractInt(row, "fesPoint", 0));
        });
        JsonUtil::Every(entry, "fesPointRankingGetRewardList", [this](const rapidjson::Value& row) {
            addFestPointRankingGetRewardData(JsonUtil::ExtractInt(row, "commodityId", 0),
                                             JsonUtil::ExtractInt(row, "paramId", 0),
                                             JsonUtil::ExtractInt(row, "amount", 0));
        });
    });
    addFestPlayerFromJson(reply);
    // Sent last, so listeners that read the data in response find the rankings and the players
    // already replaced.
    EventManager::dispatch(EventName::EVENT_UPDATE_FEST_RANKING);
    return true;
}

bool EventInfo::updateFestPointRankingFromJson(const rapidjson::Value& reply)
{
    if (ReplyArray::check(reply, "fesPointRankingList", FEST_POINT_RANKING_KEYS) == State::MALFORMED ||
        !playerListValid(reply, "fesPlayerList"))
        return false;
    // Merges by player: entries that are not in this reply stay in the ranking, so a shorter list
    // can refresh part of it. The players are merged in the same way.
    JsonUtil::Every(reply, "fesPointRankingList", [this](const rapidjson::Value& row) {
        addFestPointRankingData(JsonUtil::ExtractString(row, "playerId", ""),
                                JsonUtil::ExtractInt(row, "rank", 0),
                                JsonUtil::ExtractInt(row, "fesPoint", 0));
    });
    addFestPlayerFromJson(reply);
    EventManager::dispatch(EventName::EVENT_UPDATE_FEST_POINT_RANKING);
    return true;
}

bool EventInfo::canUpdateFestResultFromJson(const rapidjson::Value& reply) const
{
    // The check stands apart so that a caller can test a reply before applying any of it.
    return ReplyArray::check(reply, "fesRankingList", FEST_RANKING_KEYS) != State::MALFORMED &&
           playerListValid(reply, "fesPlayerList");
}

bool EventInfo::updateFestResultFromJson(const rapidjson::Value& reply)
{
    if (!canUpdateFestResultFromJson(reply))
        return false;
    // The two ranks are kept for isFestRankUp; a reply without them stores 0.
    _festPreRank = JsonUtil::ExtractInt(reply, "preRank", 0);
    _festNowRank = JsonUtil::ExtractInt(reply, "nowRank", 0);
    // Without a term id the result is booked to term 1.
    const int termId = JsonUtil::ExtractInt(reply, "fesTermId", 1);
    FestData* result = nullptr;
    for (auto& existing : _festData) {
        if (existing->getFesTermId() == termId)
            result = existing.get();
    }
    // A known term keeps its fix flag and gets only the new rank. Calling addFestData for it would
    // reset the flag to 0.
    if (result)
        result->setMyRank(_festNowRank);
    else
        result = addFestData(termId, 0, _festNowRank);
    // The ranking of this one term is replaced; without the clearing, its old entries would remain
    // beside the new ones. Other terms are not touched.
    result->clearFestRankingData();
    JsonUtil::Every(reply, "fesRankingList", [result](const rapidjson::Value& row) {
        result->addFestRankingData(
            JsonUtil::ExtractString(row, "playerId", ""), JsonUtil::ExtractInt(row, "rank", 0),
            JsonUtil::ExtractInt(row, "score", 0), JsonUtil::ExtractInt(row, "status", 0));
    });
    addFestPlayerFromJson(reply);
    updateFestScoreBalloonBonus(reply);
    return true;
}

void EventInfo::updateAdminFestInfoFromJson(const rapidjson::Value& element)
{
    const std::string eventId = JsonUtil::ExtractString(element, "eventId", "");
    // Works only on a festival element whose event record is already stored, since isRankingFest
    // looks there. Both type tests are needed: an event may hold a festival record while this
    // element is a sub-event of another type.
    if (!isRankingFest(eventId) ||
        JsonUtil::ExtractInt(element, "type", 0) != EventData::EVENT_TYPE_RANKING_FEST ||
        !JsonUtil::FindMember(element, "adminFesInfo"))
        return;
    JsonUtil::Every(element, "adminFesInfo", [this, &eventId](const rapidjson::Value& info) {
        // The present values serve as defaults, so a key missing from the reply leaves the setting
        // unchanged. findFestTerm reads the aggregate time as minutes.
        _festAggregateTime = JsonUtil::ExtractInt(info, "aggregateTime", _festAggregateTime);
        _festRewardTime = JsonUtil::ExtractInt(info, "rewardTime", _festRewardTime);
        // The server's dates are written into the loaded master rows, where findFestTerm picks
        // them up. Reloading the master tables discards these corrections until the event list is
        // read again.
        JsonUtil::Every(info, "adminFesDetailList", [this, &eventId](const rapidjson::Value& detail) {
            const EventFesDetailMast* found =
                getFestDetailMast(eventId, JsonUtil::ExtractInt(detail, "fesTermId", 0));
            // The lookup gives a const row, so the changeable list is fetched separately and the
            // same row is found again by its address. This keeps the choice of the row in
            // getFestDetailMast, where the number is a position.
            EventFesDetailList* rows = _eventFesDetailRows.find(eventId);
            if (!found || !rows)
                return;
            const rapidjson::Value* startDate = JsonUtil::FindMember(detail, "startDate");
            for (auto& row : *rows) {
                // A detail without a start date changes nothing, and a date that cannot be read
                // falls back to the one already stored.
                if (row.get() == found && startDate)
                    row->startDate = JsonUtil::ReadDate(*startDate, row->startDate);
            }
        });
    });
}

// --- Item-use and drum-party rankings ---

bool EventInfo::isRankingAggregateTime(int type) const
{
    // The extra day is essential: the window lies after the event's end, where a lookup without it
    // would no longer find this record. It also means that the window cannot last longer than 24
    // hours after the end.
    const EventData* record = getActiveEventData(type, true);
    if (!record)
        return false;
    const int64_t current = now();
    if (current <= record->getEndDate())
        return false;
    // Minutes become milliseconds: 30 gives 1,800,000. Values below 1 use the default of 15
    // minutes. The multiplication is done in 64 bits, because an int would overflow from 35,792
    // minutes on.
    const int64_t length = record->getAggregateTime() >= 1 ? int64_t(record->getAggregateTime()) * 60'000
                                                           : DEFAULT_RANKING_AGGREGATE_MS;
    // With an end at 1,000,000 and the default length, the window runs from 1,000,001 to
    // 1,899,999; both borders lie outside.
    return current < record->getEndDate() + length;
}

void EventInfo::clearUseItemCntRankingList()
{
    _useItemCnt.ranking.clear();
}

void EventInfo::addUseItemCntRankingData(const std::string& playerId, const int& rank, const int& useItemCnt)
{
    // Appends without checking for an existing entry of the player or keeping an order, so the
    // list must be cleared before refilling and sorted afterwards.
    auto entry = std::make_unique<UseItemCntRankingData>();
    entry->set(playerId, rank, useItemCnt);
    _useItemCnt.ranking.push_back(std::move(entry));
}

void EventInfo::sortUseItemCntRankingList()
{
    // Has to run after the last entry is added; the add method does not sort.
    sortTeamRanking(_useItemCnt.ranking);
}

const UseItemCntRankingData* EventInfo::getMyUseItemCntRankingData() const
{
    return myTeamRankingEntry(_useItemCnt.ranking);
}

void EventInfo::clearUseItemCntRankingRewardList()
{
    _useItemCnt.rewards.clear();
}

void EventInfo::addUseItemCntRankingRewardData(const int& commodityId, const int& paramId, const int& amount)
{
    // Rewards are listed as they arrive and not summed by commodity.
    auto reward = std::make_unique<RewardData>();
    reward->set(commodityId, paramId, amount);
    _useItemCnt.rewards.push_back(std::move(reward));
}

void EventInfo::clearUseItemCntRankingFriendMap()
{
    _useItemCnt.players.clear();
}

void EventInfo::addUseItemCntRankingFriendData(
    const std::string& playerId, const std::string& userName, const int& facebookFlg,
    const std::string& facebookPictureUrl, const int& pictureId, const int& pictureIdFlg,
    const int& friendStatus, const int& titleId, const int& totalLoginDays, const int& stageId,
    const int& stageFlagCount, const int& stageGreatFlagCount, const int& stageRainbowFlagCount,
    const int& myBackgroundPomuId, const std::vector<int>& myPomuIdList, const int& dinnerStageClearCount,
    const int& totalChallengeStarCount, const int& deleteAccountFlag)
{
    // Keyed by player id and kept apart from the festival players and the drum-party players, so
    // clearing one ranking does not remove the players of another.
    auto& player = _useItemCnt.players[playerId];
    if (!player)
        player = std::make_unique<FriendData>();
    player->set(playerId, userName, facebookFlg, facebookPictureUrl, pictureId, pictureIdFlg, friendStatus,
                titleId, totalLoginDays, stageId, 0, stageFlagCount, stageGreatFlagCount,
                stageRainbowFlagCount, 0, 0, 0, myBackgroundPomuId, myPomuIdList, dinnerStageClearCount,
                totalChallengeStarCount, deleteAccountFlag);
}

const FriendData* EventInfo::getItemCntRankingFriendData(const std::string& playerId) const
{
    // Null for a player who is in the ranking but was not in the reply's player list, so callers
    // must be ready to show an entry without player details.
    return findOwned(_useItemCnt.players, playerId);
}

bool EventInfo::isUseItemCntRankingAggregateTime() const
{
    return isRankingAggregateTime(EventData::EVENT_TYPE_ITEM_USE_RANKING);
}

bool EventInfo::isUseItemCntRankingRewardNoticeFlag(const std::string& eventId) const
{
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_ITEM_USE_RANKING);
    // The notice flag of EventData is shared by the festival, item-use and drum-party rankings;
    // the event type of the record decides whose notice it is.
    return record && record->getFestRankingRewardNoticeFlag() != 0;
}

int EventInfo::clearUseItemCntRankingRewardNoticeFlag(const std::string& eventId)
{
    // Changes only the record in memory, and the next event list overwrites it. The result tells
    // whether a record was found, so it is 1 even if the flag was already 0.
    EventData* record = findEventData(eventId, EventData::EVENT_TYPE_ITEM_USE_RANKING);
    if (!record)
        return 0;
    record->setFestRankingRewardNoticeFlag(0);
    return 1;
}

bool EventInfo::setUseItemCntRankingFromJson(const rapidjson::Value& reply)
{
    // The three lists are checked together before any of them is replaced, so that ranking,
    // rewards and players always come from the same reply.
    if (ReplyArray::check(reply, "useItemCntRankingList",
                          {{"playerId", Kind::TEXT}, {"rank", Kind::INT}, {"useItemCnt", Kind::INT}}) ==
            State::MALFORMED ||
        ReplyArray::check(reply, "useItemGetRewardList", REWARD_KEYS) == State::MALFORMED ||
        !playerListValid(reply, "useItemTeamPlayerList"))
        return false;
    // Each of the three parts is emptied even when its list is absent, so a reply without rewards
    // removes the earlier ones.
    clearUseItemCntRankingList();
    JsonUtil::Every(reply, "useItemCntRankingList", [this](const rapidjson::Value& row) {
        addUseItemCntRankingData(JsonUtil::ExtractString(row, "playerId", ""),
                                 JsonUtil::ExtractInt(row, "rank", 0),
                                 JsonUtil::ExtractInt(row, "useItemCnt", 0));
    });
    // Sorted once after all rows are in, which is enough because nothing is added to the ranking
    // after this point.
    sortUseItemCntRankingList();
    clearUseItemCntRankingRewardList();
    JsonUtil::Every(reply, "useItemGetRewardList", [this](const rapidjson::Value& row) {
        addUseItemCntRankingRewardData(JsonUtil::ExtractInt(row, "commodityId", 0),
                                       JsonUtil::ExtractInt(row, "paramId", 0),
                                       JsonUtil::ExtractInt(row, "amount", 0));
    });
    clearUseItemCntRankingFriendMap();
    JsonUtil::Every(reply, "useItemTeamPlayerList", [this](const rapidjson::Value& row) {
        // No check per row is needed, unlike in addFestPlayerFromJson, because playerListValid has
        // already gone through this list.
        const RankingPlayerSummary p = RankingPlayerSummary::read(row);
        addUseItemCntRankingFriendData(p.playerId, p.userName, 0, "", p.pictureId, p.pictureIdFlg,
                                       p.friendStatus, p.titleId, p.totalLoginDays, p.stageId,
                                       p.stageFlagCount, p.stageGreatFlagCount, p.stageRainbowFlagCount,
                                       p.myBackgroundPomuId, p.myPomuIdList, p.totalDinnerStageClearCount,
                                       p.totalDinnerStageChallengeStarCount, p.deleteAccountFlag);
    });
    return true;
}

void EventInfo::clearDrumPartyRankingList()
{
    _drumParty.ranking.clear();
}

void EventInfo::addDrumPartyRankingData(const std::string& playerId, const int& rank, const int& point)
{
    // Like the item-use ranking, this only appends; clearing before and sorting after are up to
    // the caller, here setDrumPartyRankingFromJson.
    auto entry = std::make_unique<DrumPartyRankingData>();
    entry->set(playerId, rank, point);
    _drumParty.ranking.push_back(std::move(entry));
}

void EventInfo::sortDrumPartyRankingList()
{
    // Uses the shared team order: rank, then my own entry, then the player id.
    sortTeamRanking(_drumParty.ranking);
}

const DrumPartyRankingData* EventInfo::getMyDrumPartyRankingData() const
{
    // Null when my id is not among the entries, for example before the first reply.
    return myTeamRankingEntry(_drumParty.ranking);
}

void EventInfo::clearDrumPartyRankingRewardList()
{
    _drumParty.rewards.clear();
}

void EventInfo::addDrumPartyRankingRewardData(const int& commodityId, const int& paramId, const int& amount)
{
    auto reward = std::make_unique<RewardData>();
    reward->set(commodityId, paramId, amount);
    _drumParty.rewards.push_back(std::move(reward));
}

void EventInfo::clearDrumPartyRankingFriendMap()
{
    _drumParty.players.clear();
}

void EventInfo::addDrumPartyRankingFriendData(
    const std::string& playerId, const std::string& userName, const int& facebookFlg,
    const std::string& facebookPictureUrl, const int& pictureId, const int& pictureIdFlg,
    const int& friendStatus, const int& titleId, const int& totalLoginDays, const int& stageId,
    const int& stageFlagCount, const int& stageGreatFlagCount, const int& stageRainbowFlagCount,
    const int& myBackgroundPomuId, const std::vector<int>& myPomuIdList, const int& dinnerStageClearCount,
    const int& totalChallengeStarCount, const int& deleteAccountFlag)
{
    // A player added again is updated in place, so pointers from getDrumPartyRankingFriendData
    // stay valid until the map is cleared.
    auto& player = _drumParty.players[playerId];
    if (!player)
        player = std::make_unique<FriendData>();
    player->set(playerId, userName, facebookFlg, facebookPictureUrl, pictureId, pictureIdFlg, friendStatus,
                titleId, totalLoginDays, stageId, 0, stageFlagCount, stageGreatFlagCount,
                stageRainbowFlagCount, 0, 0, 0, myBackgroundPomuId, myPomuIdList, dinnerStageClearCount,
                totalChallengeStarCount, deleteAccountFlag);
}

const FriendData* EventInfo::getDrumPartyRankingFriendData(const std::string& playerId) const
{
    return findOwned(_drumParty.players, playerId);
}

bool EventInfo::isDrumPartyRankingAggregateTime() const
{
    // The time window is worked out as for the item-use ranking, only from the drum-party record's
    // own end and aggregate time.
    return isRankingAggregateTime(EventData::EVENT_TYPE_DRUM_PARTY);
}

bool EventInfo::isDrumPartyRankingRewardNoticeFlag(const std::string& eventId) const
{
    const EventData* record = getEventData(eventId, EventData::EVENT_TYPE_DRUM_PARTY);
    return record && record->getFestRankingRewardNoticeFlag() != 0;
}

int EventInfo::clearDrumPartyRankingRewardNoticeFlag(const std::string& eventId)
{
    // Uses the changeable lookup by type, so the flag is cleared on the first drum-party record of
    // the event, the same one that isDrumPartyRankingRewardNoticeFlag reads.
    EventData* record = findEventData(eventId, EventData::EVENT_TYPE_DRUM_PARTY);
    if (!record)
        return 0;
    record->setFestRankingRewardNoticeFlag(0);
    return 1;
}

bool EventInfo::setDrumPartyRankingFromJson(const rapidjson::Value& reply)
{
    // A malformed ranking, reward or player list refuses the reply and leaves the earlier
    // drum-party data untouched.
    if (ReplyArray::check(reply, "drumPartyRankingList",
                          {{"playerId", Kind::TEXT}, {"rank", Kind::INT}, {"point", Kind::INT}}) ==
            State::MALFORMED ||
        ReplyArray::check(reply, "drumPartyGetRewardList", REWARD_KEYS) == State::MALFORMED ||
        !playerListValid(reply, "drumPartyTeamPlayerList"))
        return false;
    clearDrumPartyRankingList();
    JsonUtil::Every(reply, "drumPartyRankingList", [this](const rapidjson::Value& row) {
        addDrumPartyRankingData(JsonUtil::ExtractString(row, "playerId", ""),
                                JsonUtil::ExtractInt(row, "rank", 0), JsonUtil::ExtractInt(row, "point", 0));
    });
    sortDrumPartyRankingList();
    clearDrumPartyRankingRewardList();
    JsonUtil::Every(reply, "drumPartyGetRewardList", [this](const rapidjson::Value& row) {
        addDrumPartyRankingRewardData(JsonUtil::ExtractInt(row, "commodityId", 0),
                                      JsonUtil::ExtractInt(row, "paramId", 0),
                                      JsonUtil::ExtractInt(row, "amount", 0));
    });
    // The players are replaced last. The ranking entries refer to them only by player id, so the
    // order of the three parts does not matter for the result.
    clearDrumPartyRankingFriendMap();
    JsonUtil::Every(reply, "drumPartyTeamPlayerList", [this](const rapidjson::Value& row) {
        const RankingPlayerSummary p = RankingPlayerSummary::read(row);
        addDrumPartyRankingFriendData(p.playerId, p.userName, 0, "", p.pictureId, p.pictureIdFlg,
                                      p.friendStatus, p.titleId, p.totalLoginDays, p.stageId,
                                      p.stageFlagCount, p.stageGreatFlagCount, p.stageRainbowFlagCount,
                                      p.myBackgroundPomuId, p.myPomuIdList, p.totalDinnerStageClearCount,
                                      p.totalDinnerStageChallengeStarCount, p.deleteAccountFlag);
    });
    return true;
}
