/*
 * Stores the board game's master rows, the player's state and the lap ranking, and fills them from
 * JSON. Master rows are filed by event id or by board map id, and the Get methods return the whole
 * list under one key. Replies are checked in full before anything is written, so a rejected one
 * leaves the previous data standing. An accepted state reply ends with an event that tells
 * listeners to read the items again.
 */
#include "Data/SugorokuInfo.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/ReplyArray.h"
#include "Master/EventSugorokuBoardBlockMast.h"
#include "Master/EventSugorokuBoardMapMast.h"
#include "Master/EventSugorokuBonusStageMast.h"
#include "Master/EventSugorokuBoostPomuMast.h"
#include "Master/EventSugorokuItemExchangeCoinMast.h"
#include "Master/EventSugorokuStageMast.h"

#include <algorithm>
#include <climits>

namespace {

using Kind = ReplyArray::EKind;
using State = ReplyArray::EState;

} // namespace

// Passes on null when there is no GameManager yet, so callers have to test the result.
SugorokuInfo* SugorokuInfo::getInstance()
{
    GameManager* manager = GameManager::getExistingInstance();
    return manager ? manager->getSugorokuInfo() : nullptr;
}

SugorokuInfo::SugorokuInfo() = default;
SugorokuInfo::~SugorokuInfo() = default;

// Drops master rows only; the player's state and the ranking stay. Lists and rows obtained earlier
// should be looked up again afterwards.
void SugorokuInfo::clearAllMaster()
{
    _eventSugorokuBoardMapRows.clear();
    _eventSugorokuBoardBlockRows.clear();
    _eventSugorokuStageRows.clear();
    _eventSugorokuBonusStageRows.clear();
    _eventSugorokuBoostPomuRows.clear();
    _eventSugorokuItemExchangeCoinRows.clear();
}

void SugorokuInfo::AddEventSugorokuBoardMapMastFromJson(const rapidjson::Value& masterData)
{
    // The callback files the row under its event id, the key GetEventSugorokuBoardMapMast searches
    // by.
    EventSugorokuBoardMapMast::make(masterData, [this](EventSugorokuBoardMapMast* row) {
        _eventSugorokuBoardMapRows.add(row->eventId, row);
    });
}

void SugorokuInfo::AddEventSugorokuBoardBlockMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBoardBlockMast::make(masterData, [this](EventSugorokuBoardBlockMast* row) {
        // Blocks are filed by board map, not by event, so a caller starting from an event needs
        // its board map rows first.
        _eventSugorokuBoardBlockRows.add(row->boardMapId, row);
    });
}

void SugorokuInfo::AddEventSugorokuStageMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuStageMast::make(
        masterData, [this](EventSugorokuStageMast* row) { _eventSugorokuStageRows.add(row->eventId, row); });
}

void SugorokuInfo::AddEventSugorokuBonusStageMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBonusStageMast::make(masterData, [this](EventSugorokuBonusStageMast* row) {
        // Keyed by board map like the blocks, while the ordinary stages above are keyed by event.
        _eventSugorokuBonusStageRows.add(row->boardMapId, row);
    });
}

void SugorokuInfo::AddEventSugorokuBoostPomuMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuBoostPomuMast::make(masterData, [this](EventSugorokuBoostPomuMast* row) {
        _eventSugorokuBoostPomuRows.add(row->eventId, row);
    });
}

void SugorokuInfo::AddEventSugorokuItemExchangeCoinMastFromJson(const rapidjson::Value& masterData)
{
    EventSugorokuItemExchangeCoinMast::make(masterData, [this](EventSugorokuItemExchangeCoinMast* row) {
        _eventSugorokuItemExchangeCoinRows.add(row->eventId, row);
    });
}

const SugorokuInfo::EventSugorokuBoardMapList*
SugorokuInfo::GetEventSugorokuBoardMapMast(const std::string& eventId) const
{
    // The result can be null, which the callers below treat as an event without maps.
    return _eventSugorokuBoardMapRows.find(eventId);
}

const SugorokuInfo::EventSugorokuBoardBlockList*
SugorokuInfo::GetEventSugorokuBoardBlockMast(int boardMapId) const
{
    return _eventSugorokuBoardBlockRows.find(boardMapId);
}

const SugorokuInfo::EventSugorokuStageList*
SugorokuInfo::GetEventSugorokuStageMast(const std::string& eventId) const
{
    return _eventSugorokuStageRows.find(eventId);
}

const SugorokuInfo::EventSugorokuBonusStageList*
SugorokuInfo::GetEventSugorokuBonusStageMast(int boardMapId) const
{
    return _eventSugorokuBonusStageRows.find(boardMapId);
}

const SugorokuInfo::EventSugorokuBoostPomuList*
SugorokuInfo::GetEventSugorokuBoostPomuMast(const std::string& eventId) const
{
    return _eventSugorokuBoostPomuRows.find(eventId);
}

const SugorokuInfo::EventSugorokuItemExchangeCoinList*
SugorokuInfo::GetEventSugorokuItemExchangeCoinMast(const std::string& eventId) const
{
    return _eventSugorokuItemExchangeCoinRows.find(eventId);
}

const EventSugorokuBoardMapMast* SugorokuInfo::getSugorokuBoardMapMast(const std::string& eventId,
                                                                       int boardMapId) const
{
    const EventSugorokuBoardMapList* rows = GetEventSugorokuBoardMapMast(eventId);
    if (!rows)
        return nullptr;
    // Searches within the event's own rows, so a map id that belongs to another event gives null.
    // If an id occurs twice, the first stored row wins.
    for (const auto& row : *rows) {
        if (row->boardMapId == boardMapId)
            return row.get();
    }
    return nullptr;
}

// Cannot be const, since it sorts the stored list itself; GetEventSugorokuBoardMapMast shows the
// new order from then on.
const EventSugorokuBoardMapMast* SugorokuInfo::getLatterHalfSugorokuBoardMapMast(const std::string& eventId)
{
    auto* rows = _eventSugorokuBoardMapRows.find(eventId);
    if (!rows)
        return nullptr;
    // The loop below takes the first match, so the sort is what makes the answer the lowest map id
    // with a delay. It moves the owning pointers and not the rows, so row pointers held elsewhere
    // stay good, but positions and iterators into the list do not.
    std::stable_sort(rows->begin(), rows->end(),
                     [](const auto& a, const auto& b) { return a->boardMapId < b->boardMapId; });
    for (const auto& row : *rows) {
        // Either delay is enough. Map 1 with no delay, map 3 with 2 days and map 2 with 12 hours
        // give map 2.
        if (row->openDelayDay != 0 || row->openDelayHour != 0)
            return row.get();
    }
    return nullptr;
}

int SugorokuInfo::getDiceNum() const
{
    // Rows of one commodity add up; the shown count stops at the int range.
    long long dice = 0;
    for (const auto& item : _data.getSugorokuItemList()) {
        if (item->getCommodityId() == DICE_COMMODITY_ID)
            dice += item->getAmount();
    }
    // The limit has to come before the cast: two rows of 2000000000 add up to 4000000000, which is
    // returned as 2147483647. The template argument is spelled out because the two values differ
    // in type.
    return static_cast<int>(std::min<long long>(dice, INT_MAX));
}

bool SugorokuInfo::setSugorokuInfoFromJson(const rapidjson::Value& reply)
{
    // All checks come before the first setter, so a false return leaves the old state and lists
    // whole and sends no event. The four keys named here are required; a list fails the reply only
    // when its check says MALFORMED.
    if (!ReplyArray::hasKeys(reply, {{"sugorokuExcecuteFlag", Kind::INT},
                                     {"boardMapId", Kind::INT},
                                     {"blockId", Kind::INT},
                                     {"sugorokuLap", Kind::INT}}) ||
        ReplyArray::check(reply, "sugorokuRewardList",
                          {{"rewardType", Kind::INT},
                           {"commodityId", Kind::INT},
                           {"paramId", Kind::INT},
                           {"amount", Kind::COUNT}}) == State::MALFORMED ||
        ReplyArray::check(reply, "sugorokuItemList", {{"commodityId", Kind::INT}, {"amount", Kind::COUNT}}) ==
            State::MALFORMED ||
        ReplyArray::check(reply, "sugorokuFriendList",
                          {{"playerId", Kind::TEXT},
                           {"sugorokuLap", Kind::INT},
                           {"currentBoardMapId", Kind::INT},
                           {"currentBlockId", Kind::INT}}) == State::MALFORMED)
        return false;
    // The second argument is the value stored when the key is missing.
    auto read = [&reply](const char* key, int absent) { return JsonUtil::ExtractInt(reply, key, absent); };
    _data.setSugorokuExcecuteFlag(read("sugorokuExcecuteFlag", 0));
    _data.setBoardMapId(read("boardMapId", 0));
    _data.setBlockId(read("blockId", 0));
    _data.setSugorokuLap(read("sugorokuLap", 0));
    // These four fall back to -1 because 0 can be a real answer: a block type result of 0 means a
    // random block.
    _data.setDiceResult(read("diceResult", -1));
    _data.setIsPassingGoal(read("isPassingGoal", -1));
    _data.setBlockTypeResult(read("blockTypeResult", -1));
    _data.setRandomBlockTypeResult(read("randomBlockTypeResult", -1));
    _data.setRandomBlockId(read("randomBlockId", 0));
    _data.setStopStageId(read("stopStageId", 0));
    _data.setStopStageStatus(read("stopStageStatus", 0));
    _data.setSugorokuStageId(read("sugorokuStageId", 0));
    _data.setAdvanceBlockNum(read("advanceBlockNum", 0));
    _data.setRetreatBlockNum(read("retreatBlockNum", 0));
    _data.setStageClearStreak(read("stageClearStreak", 0));
    // The add calls append, so without this the rewards of the previous reply would stay in front
    // of the new ones. The stage-result rewards are a separate list and are not touched here.
    _data.clearSugorokuRewardList();
    JsonUtil::Every(reply, "sugorokuRewardList", [this](const rapidjson::Value& row) {
        _data.addSugorokuRewardData(
            JsonUtil::ExtractInt(row, "rewardType", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
            JsonUtil::ExtractInt(row, "paramId", 0), JsonUtil::ExtractInt(row, "amount", 0));
    });
    // getDiceNum sums over this list, so rows left from an earlier reply would be counted again.
    _data.clearSugorokuItemList();
    JsonUtil::Every(reply, "sugorokuItemList", [this](const rapidjson::Value& row) {
        _data.addSugorokuItemData(JsonUtil::ExtractInt(row, "commodityId", 0),
                                  JsonUtil::ExtractInt(row, "amount", 0));
    });
    _data.clearSugorokuFriendList();
    JsonUtil::Every(reply, "sugorokuFriendList", [this](const rapidjson::Value& row) {
        _data.addSugorokuFriendData(JsonUtil::ExtractString(row, "playerId", ""),
                                    JsonUtil::ExtractInt(row, "sugorokuLap", 0),
                                    JsonUtil::ExtractInt(row, "currentBoardMapId", 0),
                                    JsonUtil::ExtractInt(row, "currentBlockId", 0));
    });
    // Sent last, so a listener that calls getDiceNum already sees the new items. It goes out for
    // each accepted reply, whether or not the amounts changed.
    EventManager::dispatch(EventName::EVENT_UPDATE_SUGOROKU_ITEM);
    return true;
}

void SugorokuInfo::addSugorokuPointRankingData(const std::string& playerId, int sugorokuLap, int rank)
{
    auto entry = std::make_unique<SugorokuPointRankingData>();
    entry->set(playerId, sugorokuLap, rank);
    _ranking.push_back(std::move(entry));
}

const SugorokuPointRankingData* SugorokuInfo::getSugorokuPointRankingData(const std::string& playerId) const
{
    // Entries are compared by player id alone, and null means the player is not in the list held
    // now.
    for (const auto& entry : _ranking) {
        if (entry->getPlayerId() == playerId)
            return entry.get();
    }
    return nullptr;
}

void SugorokuInfo::clearSugorokuPointRankingDataList()
{
    _ranking.clear();
}

bool SugorokuInfo::setSugorokuPointRankingFromJson(const rapidjson::Value& reply)
{
    // Checked before the clear below, so a malformed reply keeps the ranking already held.
    if (ReplyArray::check(reply, "sugorokuPointRankingList",
                          {{"playerId", Kind::TEXT}, {"sugorokuLap", Kind::INT}, {"rank", Kind::INT}}) ==
        State::MALFORMED)
        return false;
    // Replaces the old ranking instead of adding to it, which also ends the life of entries
    // returned by getSugorokuPointRankingData.
    clearSugorokuPointRankingDataList();
    JsonUtil::Every(reply, "sugorokuPointRankingList", [this](const rapidjson::Value& row) {
        addSugorokuPointRankingData(JsonUtil::ExtractString(row, "playerId", ""),
                                    JsonUtil::ExtractInt(row, "sugorokuLap", 0),
                                    JsonUtil::ExtractInt(row, "rank", 0));
    });
    return true;
}

// Zeroes the turn state and empties the ranking. Because clearState keeps its lists, rewards,
// items and friends remain, and so do the master rows.
void SugorokuInfo::clearAllData()
{
    _data.clearState();
    clearSugorokuPointRankingDataList();
}
