/*
 * Holds the craft event's master rows, keyed by event id, and the player's own craft state taken
 * from server replies: team, items, rankings, messages, rewards and levels. Each list reader
 * checks its array first, then clears the old list and fills it again, and setCraftInfoFromJson
 * checks every list before it changes any of them. The queries combine the two sides, for example
 * item stocks with condition rows to count possible crafts. Event status and timing come from the
 * active craft event and the current time.
 */
#include "Data/CraftInfo.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/EventInfo.h"
#include "Data/RankingPlayerSummary.h"
#include "Data/ReplyArray.h"
#include "Master/EventCraftConditionMast.h"
#include "Master/EventCraftDeliverablesMast.h"
#include "Master/EventCraftExchangeMast.h"
#include "Master/EventCraftRankingRewardMast.h"

#include <algorithm>
#include <limits>

namespace {

using Kind = ReplyArray::EKind;
using State = ReplyArray::EState;

// Event id under which getGimmickIdFromSlotPos looks up conditions while no craft event is active.
constexpr const char* NO_CRAFT_EVENT_ID = "ev000";
constexpr int MAX_POSSIBLE_CRAFT = 99;

bool valid(const rapidjson::Value& json, const char* name, std::initializer_list<ReplyArray::Key> keys)
{
    // Only MALFORMED fails; any other state the check reports passes.
    return ReplyArray::check(json, name, keys) != State::MALFORMED;
}

bool rankingValid(const rapidjson::Value& json)
{
    if (!valid(json, "craftRankingList",
               {{"craftItemId", Kind::INT}, {"craftItemCountRankingList", Kind::OBJECT_ARRAY, false}}))
        return false;
    // The first check covers the outer rows; this pass covers the ranking list inside each of
    // them. Once one row fails, ok stays false and the remaining rows are no longer checked.
    bool ok = true;
    JsonUtil::Every(json, "craftRankingList", [&ok](const rapidjson::Value& row) {
        ok = ok && valid(row, "craftItemCountRankingList",
                         {{"playerId", Kind::TEXT}, {"rank", Kind::INT}, {"amount", Kind::INT}});
    });
    return ok;
}

bool teamValid(const rapidjson::Value& json)
{
    return valid(json, "craftTeamPlayerList", {{"playerId", Kind::TEXT}});
}

bool itemsValid(const rapidjson::Value& json)
{
    return valid(json, "playerCraftItemList", {{"craftItemId", Kind::INT}, {"amount", Kind::COUNT}});
}

bool messagesValid(const rapidjson::Value& json, const char* name)
{
    return valid(json, name, {{"playerId", Kind::TEXT}});
}

bool rewardsValid(const rapidjson::Value& json)
{
    return valid(json, "craftGetRewardList",
                 {{"rewardType", Kind::INT},
                  {"commodityId", Kind::INT},
                  {"paramId", Kind::INT},
                  {"amount", Kind::INT}});
}

bool deliverablesValid(const rapidjson::Value& json)
{
    return valid(json, "craftDeliverablesList", {{"deliverablesLv", Kind::INT}, {"craftCount", Kind::INT}});
}

const EventData* runningCraftEvent()
{
    // Null when no craft event is active, which each caller turns into its own fallback.
    return GameManager::getInstance()->getEventInfo()->getActiveEventData(EventData::EVENT_TYPE_CRAFT, true);
}

} // namespace

CraftInfo* CraftInfo::getInstance()
{
    return GameManager::getInstance()->getCraftInfo();
}

CraftInfo::CraftInfo() = default;
CraftInfo::~CraftInfo() = default;

// Only master rows go; team, items and the other reply data stay. Row and list pointers taken from
// the getters are invalid afterwards.
void CraftInfo::clearAllMaster()
{
    _eventCraftConditionRows.clear();
    _eventCraftDeliverablesRows.clear();
    _eventCraftExchangeRows.clear();
    _eventCraftRankingRewardRows.clear();
}

void CraftInfo::AddEventCraftConditionMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftConditionMast::make(masterData, [this](EventCraftConditionMast* row) {
        _eventCraftConditionRows.add(row->eventId, row);
    });
}

void CraftInfo::AddEventCraftDeliverablesMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftDeliverablesMast::make(masterData, [this](EventCraftDeliverablesMast* row) {
        _eventCraftDeliverablesRows.add(row->eventId, row);
    });
}

void CraftInfo::AddEventCraftExchangeMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftExchangeMast::make(
        masterData, [this](EventCraftExchangeMast* row) { _eventCraftExchangeRows.add(row->eventId, row); });
}

void CraftInfo::AddEventCraftRankingRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventCraftRankingRewardMast::make(masterData, [this](EventCraftRankingRewardMast* row) {
        _eventCraftRankingRewardRows.add(row->eventId, row);
    });
}

const CraftInfo::EventCraftConditionList*
CraftInfo::GetEventCraftConditionMast(const std::string& eventId) const
{
    return _eventCraftConditionRows.find(eventId);
}

const CraftInfo::EventCraftDeliverablesList*
CraftInfo::GetEventCraftDeliverablesMast(const std::string& eventId) const
{
    return _eventCraftDeliverablesRows.find(eventId);
}

const CraftInfo::EventCraftExchangeList*
CraftInfo::GetEventCraftExchangeMast(const std::string& eventId) const
{
    return _eventCraftExchangeRows.find(eventId);
}

const CraftInfo::EventCraftRankingRewardList*
CraftInfo::GetEventCraftRankingRewardMast(const std::string& eventId) const
{
    return _eventCraftRankingRewardRows.find(eventId);
}

// Differs from the list getter only in the case of its first letter: this one picks a single row
// out of that event's list. The first row that matches both level and item wins, and null covers
// an unknown event as well as an unmatched pair.
const EventCraftConditionMast*
CraftInfo::getEventCraftConditionMast(const std::string& eventId, int deliverablesLv, int craftItemId) const
{
    const EventCraftConditionList* rows = GetEventCraftConditionMast(eventId);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->deliverablesLv == deliverablesLv && row->craftItemId == craftItemId)
            return row.get();
    }
    return nullptr;
}

// --- Reply readers ---

bool CraftInfo::addCraftTeamPlayerRankingFromJson(const rapidjson::Value& json)
{
    if (!rankingValid(json))
        return false;
    // Nothing is cleared until the check has passed, so a malformed reply leaves the old rankings
    // in place.
    clearCraftRankingDataListData();
    JsonUtil::Every(json, "craftRankingList", [this](const rapidjson::Value& row) {
        // A repeated craftItemId returns the existing ranking, so its entries are merged. The raw
        // pointer stays good during the inner loop because each ranking is a separate heap object.
        CraftData* ranking = addCraftRankingData(JsonUtil::ExtractInt(row, "craftItemId", 0));
        JsonUtil::Every(row, "craftItemCountRankingList", [ranking](const rapidjson::Value& entry) {
            ranking->addCraftRankingData(JsonUtil::ExtractString(entry, "playerId", ""),
                                         JsonUtil::ExtractInt(entry, "rank", 0),
                                         JsonUtil::ExtractInt(entry, "amount", 0));
        });
    });
    return true;
}

bool CraftInfo::addCraftTeamPlayerFromJson(const rapidjson::Value& json)
{
    if (!teamValid(json))
        return false;
    clearCraftTeamPlayerMapData();
    JsonUtil::Every(json, "craftTeamPlayerList", [this](const rapidjson::Value& row) {
        const RankingPlayerSummary s = RankingPlayerSummary::read(row);
        // The fixed 0 and empty text fill the two facebook parameters, which are not read from the
        // reply. The two times are read from the row itself, not from the summary.
        addCraftTeamPlayer(s.playerId, s.userName, 0, "", s.pictureId, s.pictureIdFlg, s.friendStatus,
                           JsonUtil::ExtractDate(row, "nextHelpRecoveryTime", 0),
                           JsonUtil::ExtractDate(row, "lastHelpReceiveTime", 0), s.titleId, s.totalLoginDays,
                           s.stageId, s.stageFlagCount, s.stageGreatFlagCount, s.stageRainbowFlagCount,
                           s.myBackgroundPomuId, s.myPomuIdList, s.totalDinnerStageClearCount,
                           s.totalDinnerStageChallengeStarCount, s.deleteAccountFlag);
    });
    return true;
}

// Runs the same check as addCraftItemFromJson without touching the stored items, so a caller can
// test a reply before it applies anything.
bool CraftInfo::canAddCraftItemFromJson(const rapidjson::Value& json) const
{
    return itemsValid(json);
}

bool CraftInfo::addCraftItemFromJson(const rapidjson::Value& json)
{
    if (!itemsValid(json))
        return false;
    clearPlayerCraftItemListData();
    JsonUtil::Every(json, "playerCraftItemList", [this](const rapidjson::Value& row) {
        auto item = std::make_unique<CraftItemData>();
        item->set(JsonUtil::ExtractInt(row, "craftItemId", 0), JsonUtil::ExtractInt(row, "amount", 0));
        // Items are appended without merging, so their order is the reply's order, which the
        // ByIndex getters expose. If an id came twice, the lookups by id would use the first one.
        _items.push_back(std::move(item));
    });
    return true;
}

bool CraftInfo::addCraftMessagePlayerListFromJson(const rapidjson::Value& json)
{
    if (!messagesValid(json, "craftMessagePlayerList"))
        return false;
    clearCraftMessageList();
    JsonUtil::Every(json, "craftMessagePlayerList", [this](const rapidjson::Value& row) {
        addCraftMessageList(JsonUtil::ExtractString(row, "playerId", ""));
    });
    return true;
}

bool CraftInfo::addCraftPhotoMessagePlayerListFromJson(const rapidjson::Value& json)
{
    if (!messagesValid(json, "photoMessagePlayerList"))
        return false;
    clearPhotoMessageList();
    JsonUtil::Every(json, "photoMessagePlayerList", [this](const rapidjson::Value& row) {
        addPhotoMessageList(JsonUtil::ExtractString(row, "playerId", ""));
    });
    return true;
}

bool CraftInfo::addGetRewardListFromJson(const rapidjson::Value& json)
{
    if (!rewardsValid(json))
        return false;
    clearCraftGetRewardListData();
    JsonUtil::Every(json, "craftGetRewardList", [this](const rapidjson::Value& row) {
        auto reward = std::make_unique<CraftRewardData>();
        reward->set(JsonUtil::ExtractInt(row, "rewardType", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
                    JsonUtil::ExtractInt(row, "paramId", 0), JsonUtil::ExtractInt(row, "amount", 0));
        _rewards.push_back(std::move(reward));
    });
    return true;
}

bool CraftInfo::addCraftDeliverablesListFromJson(const rapidjson::Value& json)
{
    if (!deliverablesValid(json))
        return false;
    clearCraftDeliverablesList();
    JsonUtil::Every(json, "craftDeliverablesList", [this](const rapidjson::Value& row) {
        auto deliverables = std::make_unique<CraftDeliverablesData>();
        deliverables->set(JsonUtil::ExtractInt(row, "deliverablesLv", 0),
                          JsonUtil::ExtractInt(row, "craftCount", 0));
        _deliverables.push_back(std::move(deliverables));
    });
    return true;
}

bool CraftInfo::setCraftInfoFromJson(const rapidjson::Value& reply)
{
    // Every list is checked before the first assignment, so one malformed list rejects the whole
    // reply and no field changes. The object test comes first, because the list checks look up
    // members by name.
    if (!reply.IsObject() || !rankingValid(reply) || !teamValid(reply) || !itemsValid(reply) ||
        !messagesValid(reply, "craftMessagePlayerList") || !messagesValid(reply, "photoMessagePlayerList") ||
        !rewardsValid(reply) || !deliverablesValid(reply))
        return false;
    // The current value is passed as the default, so a reply that leaves out one of these numbers
    // does not reset it.
    _dispStatus = JsonUtil::ExtractInt(reply, "dispStatus", _dispStatus);
    _teamId = JsonUtil::ExtractInt(reply, "teamId", _teamId);
    _preDeliverablesLevel = JsonUtil::ExtractInt(reply, "preDeliverablesLevel", _preDeliverablesLevel);
    _deliverablesLevel = JsonUtil::ExtractInt(reply, "deliverablesLevel", _deliverablesLevel);
    _teamCraftCount = JsonUtil::ExtractInt(reply, "teamCraftCount", _teamCraftCount);
    (void)addCraftTeamPlayerRankingFromJson(reply);
    (void)addCraftTeamPlayerFromJson(reply);
    (void)addCraftItemFromJson(reply);
    (void)addCraftMessagePlayerListFromJson(reply);
    (void)addCraftPhotoMessagePlayerListFromJson(reply);
    (void)addGetRewardListFromJson(reply);
    (void)addCraftDeliverablesListFromJson(reply);
    return true;
}

// Works like setCraftInfoFromJson on a smaller reply: the team list is checked first, then the two
// help numbers and the team are updated. Items, rankings and levels keep their values.
bool CraftInfo::setCraftHelpInfoFromJson(const rapidjson::Value& reply)
{
    if (!reply.IsObject() || !teamValid(reply))
        return false;
    _helpPlayerCount = JsonUtil::ExtractInt(reply, "helpPlayerCount", _helpPlayerCount);
    _helpBoostValue = JsonUtil::ExtractInt(reply, "helpBoostValue", _helpBoostValue);
    (void)addCraftTeamPlayerFromJson(reply);
    return true;
}

void CraftInfo::addCraftTeamPlayer(const std::string& playerId, const std::string& userName, int facebookFlg,
                                   const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                                   int friendStatus, int64_t nextHelpRecoveryTime,
                                   int64_t lastHelpReceiveTime, int titleId, int totalLoginDays, int stageId,
                                   int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                                   int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                                   int dinnerStageClearCount, int totalChallengeStarCount,
                                   int deleteAccountFlag)
{
    // A new id inserts an empty pointer that is filled at once. A player already in the map keeps
    // the same object, and set overwrites its values.
    auto& member = _teamPlayers[playerId];
    if (!member)
        member = std::make_unique<CraftTeamPlayerData>();
    // The literal zeros fill parameters for which this method receives no value. Many neighbouring
    // arguments are ints, so a swapped pair would still compile; keep the order in step with
    // CraftTeamPlayerData::set.
    member->set(playerId, userName, facebookFlg, facebookPictureUrl, pictureId, pictureIdFlg, friendStatus,
                titleId, totalLoginDays, stageId, 0, stageFlagCount, stageGreatFlagCount,
                stageRainbowFlagCount, 0, 0, 0, myBackgroundPomuId, myPomuIdList, dinnerStageClearCount,
                totalChallengeStarCount, deleteAccountFlag);
    member->setNextHelpRecoveryTime(nextHelpRecoveryTime);
    member->setLastHelpReceiveTime(lastHelpReceiveTime);
}

const CraftTeamPlayerData* CraftInfo::getCraftTeamPlayer(const std::string& playerId) const
{
    const auto it = _teamPlayers.find(playerId);
    return it == _teamPlayers.end() ? nullptr : it->second.get();
}

void CraftInfo::clearCraftTeamPlayerMapData()
{
    _teamPlayers.clear();
}

// Finds or creates the ranking of an item, so there is at most one per craftItemId. The list owns
// the result, and the pointer is valid until the rankings are cleared.
CraftData* CraftInfo::addCraftRankingData(int craftItemId)
{
    for (auto& ranking : _rankings) {
        if (ranking->getCraftItemId() == craftItemId)
            return ranking.get();
    }
    _rankings.push_back(std::make_unique<CraftData>());
    _rankings.back()->setCraftItemId(craftItemId);
    return _rankings.back().get();
}

const CraftData* CraftInfo::getCraftRankingData(int craftItemId) const
{
    for (const auto& ranking : _rankings) {
        if (ranking->getCraftItemId() == craftItemId)
            return ranking.get();
    }
    return nullptr;
}

void CraftInfo::addCraftMessageList(const std::string& playerId)
{
    // Duplicates are kept, and order is arrival order.
    _messagePlayers.push_back(playerId);
}

void CraftInfo::addPhotoMessageList(const std::string& playerId)
{
    _photoMessagePlayers.push_back(playerId);
}

void CraftInfo::clearCraftMessageList()
{
    _messagePlayers.clear();
}

void CraftInfo::clearPhotoMessageList()
{
    _photoMessagePlayers.clear();
}

void CraftInfo::clearPlayerCraftItemListData()
{
    _items.clear();
}

void CraftInfo::clearCraftRankingDataListData()
{
    _rankings.clear();
}

void CraftInfo::clearCraftGetRewardListData()
{
    _rewards.clear();
}

void CraftInfo::clearCraftDeliverablesList()
{
    _deliverables.clear();
}

// --- Queries ---

std::vector<const CraftRewardData*> CraftInfo::getCraftGetRewardList(int rewardType) const
{
    // The pointers are borrowed from the reward list and become invalid when the next accepted
    // reward reply clears it.
    std::vector<const CraftRewardData*> rewards;
    for (const auto& reward : _rewards) {
        if (reward->getRewardType() == rewardType)
            rewards.push_back(reward.get());
    }
    return rewards;
}

// Returns 0 both for an item that is not held and for one whose stored amount is 0.
int CraftInfo::getPlayerCraftItemAmount(int craftItemId) const
{
    for (const auto& item : _items) {
        if (item->getCraftItemId() == craftItemId)
            return item->getAmount();
    }
    return 0;
}

int CraftInfo::getPlayerCraftItemAmountByIndex(int index) const
{
    // An index outside the list gives 0, which for the amount looks the same as an empty stock.
    // The size is cast to int so that both comparisons are signed.
    if (index < 0 || index >= static_cast<int>(_items.size()))
        return 0;
    return _items[static_cast<std::size_t>(index)]->getAmount();
}

int CraftInfo::getPlayerCraftItemIdByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(_items.size()))
        return 0;
    return _items[static_cast<std::size_t>(index)]->getCraftItemId();
}

int CraftInfo::addPlayerCraftItemAmount(int craftItemId, int delta)
{
    for (auto& item : _items) {
        if (item->getCraftItemId() != craftItemId)
            continue;
        // The amount is stored before the event goes out, so a listener that reads it gets the new
        // value. With 5 held and a delta of -2 it becomes 3. An item that is not in the list is
        // not created: no event is sent and the result is 0.
        item->setAmount(item->getAmount() + delta);
        EventManager::dispatch(EventName::EVENT_UPDATE_PLAYER_CRAFT_ITEM);
        return item->getAmount();
    }
    return 0;
}

int CraftInfo::getItemIdFromSlotPos(int slot)
{
    // Slots 0, 1 and 2 map to items 1, 2 and 3; any other slot falls back to item 1.
    return slot >= 0 && slot <= 2 ? slot + 1 : 1;
}

// Looks up the condition row for the current deliverables level and the slot's item. Slot 1 at
// level 2 reads the row for level 2 and item 2. The result is -1 when there is no such row.
int CraftInfo::getGimmickIdFromSlotPos(int slot) const
{
    const EventData* event = runningCraftEvent();
    const std::string eventId = event ? event->getEventId() : NO_CRAFT_EVENT_ID;
    const EventCraftConditionMast* row =
        getEventCraftConditionMast(eventId, _deliverablesLevel, getItemIdFromSlotPos(slot));
    return row ? row->gimmickId : -1;
}

int CraftInfo::getNeedMaterialItemAmountForOneCraft(const std::string& eventId, int deliverablesLv,
                                                    int craftItemId) const
{
    const EventCraftConditionMast* row = getEventCraftConditionMast(eventId, deliverablesLv, craftItemId);
    // A missing row reads as 0, which getPossibleCraftCnt treats as not craftable.
    return row ? row->amount : 0;
}

// The scarcest of items 1 to 3 sets the limit. With needs of 2, 3 and 5 and stocks of 10, 9 and
// 20, the items allow 5, 3 and 4 crafts, so the result is 3. Stocks that would allow 250 crafts
// are cut to 99.
int CraftInfo::getPossibleCraftCnt(const std::string& eventId, int deliverablesLv) const
{
    int possible = std::numeric_limits<int>::max();
    for (int craftItemId = 1; craftItemId <= 3; ++craftItemId) {
        const int need = getNeedMaterialItemAmountForOneCraft(eventId, deliverablesLv, craftItemId);
        // The zero test prevents a division by zero and makes the whole result 0 when any of the
        // three items has no condition row.
        const int crafts = need == 0 ? 0 : getPlayerCraftItemAmount(craftItemId) / need;
        possible = std::min(possible, crafts);
    }
    return std::min(possible, MAX_POSSIBLE_CRAFT);
}

int CraftInfo::getCraftDeliverablesDataCraftCount(int level) const
{
    for (const auto& deliverables : _deliverables) {
        if (deliverables->getDeliverablesLv() == level)
            return deliverables->getCraftCount();
    }
    return 0;
}

// A count of at least 1 from the reply takes precedence over the master row's craftCount. The
// result is 0 for a level above MAX_CRAFT_LEVEL or an event without deliverables rows, even if the
// reply holds a count for that level.
int CraftInfo::getNeedCraftCntForLevelUp(const std::string& eventId, int level) const
{
    const EventCraftDeliverablesList* rows = GetEventCraftDeliverablesMast(eventId);
    if (level > MAX_CRAFT_LEVEL || !rows)
        return 0;
    const int mine = getCraftDeliverablesDataCraftCount(level);
    if (mine >= 1)
        return mine;
    for (const auto& row : *rows) {
        if (row->deliverablesLv == level)
            return row->craftCount;
    }
    return mine;
}

// An unknown event or level gives an empty name.
std::string CraftInfo::getCraftName(const std::string& eventId, int level) const
{
    if (const EventCraftDeliverablesList* rows = GetEventCraftDeliverablesMast(eventId)) {
        for (const auto& row : *rows) {
            if (row->deliverablesLv == level)
                return row->deliverablesName;
        }
    }
    return "";
}

// Several rows can share one item and display order, so all matches are returned in table order.
// The pointers belong to the master table and end with clearAllMaster.
std::vector<const EventCraftRankingRewardMast*>
CraftInfo::getCraftRankingRewardList(const std::string& eventId, int craftItemId, int rankDispOrder) const
{
    std::vector<const EventCraftRankingRewardMast*> rows;
    if (const EventCraftRankingRewardList* all = GetEventCraftRankingRewardMast(eventId)) {
        for (const auto& row : *all) {
            if (row->craftItemId == craftItemId && row->rankDispOrder == rankDispOrder)
                rows.push_back(row.get());
        }
    }
    return rows;
}

int CraftInfo::getCraftPlayStatus() const
{
    const EventData* event = runningCraftEvent();
    if (!event)
        return PLAY_STATUS_NONE;
    // The last second already counts as aggregation: with 999 ms left the status is
    // PLAY_STATUS_AGGREGATE, with 1000 ms the team id decides. It stays so after the end date for
    // as long as the event is still returned as active.
    if (event->getEndDate() - GameManager::getInstance()->getRealCurrentTimeInMillisec() < 1000)
        return PLAY_STATUS_AGGREGATE;
    return _teamId != 0 ? PLAY_STATUS_TEAM : PLAY_STATUS_NO_TEAM;
}

int64_t CraftInfo::getEndDate() const
{
    const EventData* event = runningCraftEvent();
    // In milliseconds, like the clock it is compared with; 0 means no active craft event.
    return event ? event->getEndDate() : 0;
}

int CraftInfo::getCraftAggregateTime() const
{
    const EventData* event = runningCraftEvent();
    // In minutes, as isAggregateTime multiplies it by 60. The fallback of 30 applies without an
    // event or when the event's own value is not positive.
    return event && event->getAggregateTime() > 0 ? event->getAggregateTime() : 30;
}

bool CraftInfo::isAggregateTime() const
{
    // The status test also guarantees an active event, so the end date used below is a real one
    // and not the 0 fallback.
    if (getCraftPlayStatus() != PLAY_STATUS_AGGREGATE)
        return false;
    // Division drops the milliseconds, so 900 ms before the end counts as 0 seconds elapsed. With
    // 30 minutes the limit is 1800 seconds, and the answer stays true until 1801 full seconds have
    // passed.
    const int64_t elapsedSeconds =
        (GameManager::getInstance()->getRealCurrentTimeInMillisec() - getEndDate()) / 1000;
    return elapsedSeconds <= int64_t(getCraftAggregateTime()) * 60;
}

// Turns the boost value into a step from 0 to 5. The steps begin at 50, 100, 150, 180 and 200, so
// 179 gives 3 and 180 gives 4. Testing from the top down lets each test need only a lower bound.
int CraftInfo::getHelpBoostNo() const
{
    const int value = _helpBoostValue;
    if (value > 199)
        return 5;
    if (value > 179)
        return 4;
    if (value > 149)
        return 3;
    if (value > 99)
        return 2;
    if (value > 49)
        return 1;
    return 0;
}

bool CraftInfo::isLevelUp() const
{
    // A previous level of 0 means there is nothing to compare with, so going from 0 to 1 is not
    // reported, while going from 1 to 2 is.
    return _preDeliverablesLevel != 0 && _preDeliverablesLevel != _deliverablesLevel;
}
