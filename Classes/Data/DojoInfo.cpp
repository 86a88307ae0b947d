/*
 * Keeps the dojo's ranks, rankings, records and rewards, and works out whether the dojo can be
 * played. The JSON readers check a whole list before they replace the stored one;
 * setDojoInfoFromJson goes further and fills a temporary DojoInfo first, so that rank, rankings
 * and records change together or not at all. A season is a player map plus a ranking vector,
 * joined by player id and filled through the same static helpers. Rank changes are found by
 * comparing _dojoLevel with _preDojoLevel, where -1 stands for no rank. The play status also reads
 * event, map and stage data through the game manager.
 */
#include "Data/DojoInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/MapInfo.h"
#include "Data/RankingPlayerSummary.h"
#include "Data/ReplyArray.h"
#include "Data/StageInfo.h"
#include "Master/EventDojoLevelMast.h"
#include "Master/EventDojoLevelRewardMast.h"
#include "Master/MapMast.h"
#include "Master/StageMast.h"

#include <algorithm>

namespace {

using Kind = ReplyArray::EKind;
using State = ReplyArray::EState;

// The owned object for a key, or null. It uses find and not operator[], which would insert an
// empty entry for an unknown key. The map keeps ownership, so the pointer ends with its entry.
template <class Map> auto* findOwned(const Map& map, const typename Map::key_type& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// Linear search, since rankings are ordered by rank and not by player id. The result is borrowed
// from the vector and is null for an unknown player.
template <class Entry>
const Entry* findByPlayer(const std::vector<std::unique_ptr<Entry>>& entries, const std::string& playerId)
{
    for (const auto& entry : entries) {
        if (entry->getPlayerId() == playerId)
            return entry.get();
    }
    return nullptr;
}

// The last stage I cleared on the play's map kind.
int clearedStageIdOfPlay()
{
    const GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    if (game->isEventMap())
        return manager->getEventStageInfo()->getClearedStageId();
    if (game->isDinnerMap())
        return manager->getDinnerInfo()->getClearedStageId();
    const PlayerData* me = manager->getMyPlayerData();
    // Without my player data the answer is 0, as if no stage were cleared.
    return me ? me->getClearedStageId() : 0;
}

} // namespace

DojoInfo* DojoInfo::getInstance()
{
    return GameManager::getInstance()->getDojoInfo();
}

// Constructor and destructor are defaulted here, where the master row types are complete: the
// header only forward-declares them, and the tables that own the rows must be able to delete them.
DojoInfo::DojoInfo() = default;
DojoInfo::~DojoInfo() = default;

void DojoInfo::clearAllMaster()
{
    // Row pointers handed out earlier, also those in a list from getDojoRewardMastList, are
    // dangling after this.
    _eventDojoLevelRows.clear();
    _eventDojoLevelRewardRows.clear();
}

void DojoInfo::AddEventDojoLevelMastFromJson(const rapidjson::Value& masterData)
{
    EventDojoLevelMast::make(
        masterData, [this](EventDojoLevelMast* row) { _eventDojoLevelRows.add(row->dojoLevel, row); });
}

void DojoInfo::AddEventDojoLevelRewardMastFromJson(const rapidjson::Value& masterData)
{
    EventDojoLevelRewardMast::make(masterData, [this](EventDojoLevelRewardMast* row) {
        // Keyed by dojoLevel like the level table, so one rank finds both its step count and its
        // reward.
        _eventDojoLevelRewardRows.add(row->dojoLevel, row);
    });
}

const EventDojoLevelMast* DojoInfo::GetEventDojoLevelMast(int dojoLevel) const
{
    return _eventDojoLevelRows.find(dojoLevel);
}

const EventDojoLevelRewardMast* DojoInfo::GetEventDojoLevelRewardMast(int dojoLevel) const
{
    return _eventDojoLevelRewardRows.find(dojoLevel);
}

// The list is a new vector, but its pointers are borrowed from the table and last only until
// clearAllMaster.
std::vector<const EventDojoLevelRewardMast*> DojoInfo::getDojoRewardMastList() const
{
    std::vector<const EventDojoLevelRewardMast*> rows;
    for (const auto& entry : _eventDojoLevelRewardRows)
        rows.push_back(entry.second.get());
    return rows;
}

int DojoInfo::getDojoLevel() const
{
    // Only the returned value becomes 0; _dojoLevel stays -1, so isRankUp and getDojoLevelValue
    // still see that no rank is known. The status check reads the raw field, so the two methods
    // don't call each other in a loop.
    if (getDojoPlayStatus() == PLAY_STATUS_PLAYABLE && _dojoLevel == -1)
        return 0;
    return _dojoLevel;
}

const EventDojoLevelRewardMast* DojoInfo::getNextReward(int dojoLevel) const
{
    // The row is looked up by the rank passed in, not by that rank plus one: rank 98 gives the row
    // keyed 98, and 99 gives null even if the table has such a row.
    return dojoLevel == MAX_DOJO_LEVEL ? nullptr : GetEventDojoLevelRewardMast(dojoLevel);
}

int DojoInfo::getNextLevelStepCount(int dojoLevel) const
{
    const EventDojoLevelMast* row = dojoLevel == MAX_DOJO_LEVEL ? nullptr : GetEventDojoLevelMast(dojoLevel);
    return row ? row->clearCount : 0;
}

// Compares the raw ranks. From -1 to 0 is a first entry and gives false; from -1 to 1 or from 4 to
// 5 gives true, and equal ranks give false. A drop counts as a change too.
bool DojoInfo::isRankUp() const
{
    if (_dojoLevel == 0 && _preDojoLevel == -1)
        return false;
    return _preDojoLevel != _dojoLevel;
}

// Stricter than isRankUp about the start: with a previous rank of -1 it is false whatever the new
// rank, so -1 to 1 shows nothing while 4 to 5 does. It compares with the display rank, not the raw
// one.
bool DojoInfo::hasRankUpToShow() const
{
    return _preDojoLevel != -1 && _preDojoLevel != getDojoLevel();
}

// Players and ranking are emptied together because ranking entries refer to players by id.
// Pointers from getDojoPlayer and getDojoRankingData end here.
void DojoInfo::clearDojoRankingData()
{
    _players.clear();
    _ranking.clear();
}

void DojoInfo::clearPreDojoRankingData()
{
    _prePlayers.clear();
    _preRanking.clear();
}

void DojoInfo::addPlayer(PlayerMap& players, const RankingPlayerSummary& summary)
{
    // operator[] creates a null pointer for a new id, which is filled just below. A known player
    // keeps the same FriendData object and is updated in place, so pointers to it stay good.
    auto& player = players[summary.playerId];
    if (!player)
        player = std::make_unique<FriendData>();
    summary.applyTo(*player);
}

namespace {

// Packs the long argument list of the two add methods into the summary that addPlayer takes. Many
// neighbouring parameters are ints, so swapped arguments would compile unnoticed; keep the order
// equal to that of both callers.
RankingPlayerSummary summaryOf(const std::string& playerId, const std::string& userName, int pictureId,
                               int pictureIdFlg, int friendStatus, int titleId, int totalLoginDays,
                               int stageId, int stageFlagCount, int stageGreatFlagCount,
                               int stageRainbowFlagCount, int myBackgroundPomuId,
                               const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                               int totalChallengeStarCount, int deleteAccountFlag)
{
    RankingPlayerSummary summary;
    summary.playerId = playerId;
    summary.userName = userName;
    summary.pictureId = pictureId;
    summary.pictureIdFlg = pictureIdFlg;
    summary.friendStatus = friendStatus;
    summary.titleId = titleId;
    summary.totalLoginDays = totalLoginDays;
    summary.stageId = stageId;
    summary.stageFlagCount = stageFlagCount;
    summary.stageGreatFlagCount = stageGreatFlagCount;
    summary.stageRainbowFlagCount = stageRainbowFlagCount;
    summary.myBackgroundPomuId = myBackgroundPomuId;
    summary.myPomuIdList = myPomuIdList;
    // The two dinner totals have longer names in the summary than in the parameters.
    summary.totalDinnerStageClearCount = dinnerStageClearCount;
    summary.totalDinnerStageChallengeStarCount = totalChallengeStarCount;
    summary.deleteAccountFlag = deleteAccountFlag;
    return summary;
}

} // namespace

void DojoInfo::addDojoPlayer(const std::string& playerId, const std::string& userName, int facebookFlg,
                             const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                             int friendStatus, int titleId, int totalLoginDays, int stageId,
                             int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                             int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                             int dinnerStageClearCount, int totalChallengeStarCount, int deleteAccountFlag)
{
    // The dojo rows carry no Facebook link: the summary is set with none, whatever the caller passes.
    (void)facebookFlg;
    (void)facebookPictureUrl;
    addPlayer(_players, summaryOf(playerId, userName, pictureId, pictureIdFlg, friendStatus, titleId,
                                  totalLoginDays, stageId, stageFlagCount, stageGreatFlagCount,
                                  stageRainbowFlagCount, myBackgroundPomuId, myPomuIdList,
                                  dinnerStageClearCount, totalChallengeStarCount, deleteAccountFlag));
}

void DojoInfo::addPreDojoPlayer(const std::string& playerId, const std::string& userName, int facebookFlg,
                                const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                                int friendStatus, int titleId, int totalLoginDays, int stageId,
                                int stageFlagCount, int stageGreatFlagCount, int stageRainbowFlagCount,
                                int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                                int dinnerStageClearCount, int totalChallengeStarCount, int deleteAccountFlag)
{
    (void)facebookFlg;
    (void)facebookPictureUrl;
    addPlayer(_prePlayers, summaryOf(playerId, userName, pictureId, pictureIdFlg, friendStatus, titleId,
                                     totalLoginDays, stageId, stageFlagCount, stageGreatFlagCount,
                                     stageRainbowFlagCount, myBackgroundPomuId, myPomuIdList,
                                     dinnerStageClearCount, totalChallengeStarCount, deleteAccountFlag));
}

const FriendData* DojoInfo::getDojoPlayer(const std::string& playerId) const
{
    return findOwned(_players, playerId);
}

const FriendData* DojoInfo::getPreDojoPlayer(const std::string& playerId) const
{
    return findOwned(_prePlayers, playerId);
}

// Keeps one entry per player: a known id is overwritten in its present place, a new one is
// appended and sorted in by rank.
void DojoInfo::addRanking(Ranking& ranking, const std::string& playerId, int rank, int dojoLevel)
{
    for (auto& entry : ranking) {
        if (entry->getPlayerId() == playerId) {
            entry->set(playerId, rank, dojoLevel);
            return;
        }
    }
    auto entry = std::make_unique<DojoRankingData>();
    entry->set(playerId, rank, dojoLevel);
    ranking.push_back(std::move(entry));
    // A stable sort, so players who share a rank stay in the order they were added. Adding ranks
    // 2, 1, 2 gives 1, then the first 2, then the second.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const auto& a, const auto& b) { return a->getRank() < b->getRank(); });
}

void DojoInfo::addDojoRankingData(const std::string& playerId, int rank, int dojoLevel)
{
    addRanking(_ranking, playerId, rank, dojoLevel);
}

void DojoInfo::addPreDojoRankingData(const std::string& playerId, int rank, int dojoLevel)
{
    addRanking(_preRanking, playerId, rank, dojoLevel);
}

const DojoRankingData* DojoInfo::getDojoRankingData(const std::string& playerId) const
{
    return findByPlayer(_ranking, playerId);
}

const DojoRankingData* DojoInfo::getPreDojoRankingData(const std::string& playerId) const
{
    return findByPlayer(_preRanking, playerId);
}

// Checks the two ranking fields of the rows first and the player fields after that, and stores
// nothing. It is the common gate of readRankingList and canAddDojoLevelRankingListFromJson, so the
// two can't disagree.
bool DojoInfo::rankingListValid(const rapidjson::Value& json, const char* name)
{
    const State state = ReplyArray::check(json, name, {{"rank", Kind::INT}, {"dojoLevel", Kind::INT}});
    if (state == State::MALFORMED)
        return false;
    if (state == State::ROWS) {
        // FindMember is dereferenced without a null check; that holds only because the state is
        // ROWS at this point.
        for (const auto& row : JsonUtil::FindMember(json, name)->GetArray()) {
            if (!RankingPlayerSummary::isValid(row))
                return false;
        }
    }
    return true;
}

bool DojoInfo::readRankingList(const rapidjson::Value& json, const char* name, PlayerMap& players,
                               Ranking& ranking)
{
    // Must come before the clears: a malformed list then leaves the season's old data in place.
    if (!rankingListValid(json, name))
        return false;
    // An accepted list replaces the season and is not merged into it. One without rows therefore
    // leaves both containers empty.
    players.clear();
    ranking.clear();
    JsonUtil::Every(json, name, [&players, &ranking](const rapidjson::Value& row) {
        const RankingPlayerSummary summary = RankingPlayerSummary::read(row);
        // Each row feeds both containers under the same player id, so a ranking entry's player can
        // be found in the map.
        addPlayer(players, summary);
        addRanking(ranking, summary.playerId, JsonUtil::ExtractInt(row, "rank", 0),
                   JsonUtil::ExtractInt(row, "dojoLevel", 0));
    });
    return true;
}

bool DojoInfo::canAddDojoLevelRankingListFromJson(const rapidjson::Value& json) const
{
    return rankingListValid(json, "dojoLevelRankingList");
}

bool DojoInfo::addDojoLevelRankingListFromJson(const rapidjson::Value& json)
{
    return readRankingList(json, "dojoLevelRankingList", _players, _ranking);
}

bool DojoInfo::addPreDojoLevelRankingListFromJson(const rapidjson::Value& json)
{
    return readRankingList(json, "preDojoLevelRankingList", _prePlayers, _preRanking);
}

void DojoInfo::clearDojoRecordData()
{
    _records.clear();
}

bool DojoInfo::addDojoLevelRecordListFromJson(const rapidjson::Value& json)
{
    // The check covers the list before anything is cleared, so one malformed row rejects the reply
    // and the old records stay.
    if (ReplyArray::check(json, "dojoLevelRecordList",
                          {{"eventId", Kind::TEXT},
                           {"dojoLevel", Kind::INT},
                           {"userName", Kind::TEXT},
                           {"pictureId", Kind::INT},
                           {"pictureIdFlg", Kind::INT, false},
                           {"titleId", Kind::INT},
                           {"recordDate", Kind::INT}}) == State::MALFORMED)
        return false;
    clearDojoRecordData();
    JsonUtil::Every(json, "dojoLevelRecordList", [this](const rapidjson::Value& row) {
        auto record = std::make_unique<DojoRecordData>();
        record->set(JsonUtil::ExtractString(row, "eventId", ""), JsonUtil::ExtractInt(row, "dojoLevel", 0),
                    JsonUtil::ExtractString(row, "userName", ""), JsonUtil::ExtractInt(row, "pictureId", 0),
                    JsonUtil::ExtractInt(row, "pictureIdFlg", 0), JsonUtil::ExtractInt(row, "titleId", 0),
                    JsonUtil::ExtractInt(row, "recordDate", 0));
        _records.push_back(std::move(record));
    });
    return true;
}

// The lookups leave the list as the reply gave it: the screens that read it must show the same order each time.
const DojoRecordData* DojoInfo::getPreDojoRecordData() const
{
    // max_element returns the first of equal maxima, which gives the earlier listed record on a
    // tie. Dates 10, 30, 30 give the second record. An empty list gives end, turned into null
    // below.
    const auto newest = std::max_element(_records.begin(), _records.end(), [](const auto& a, const auto& b) {
        return a->getRecordDate() < b->getRecordDate();
    });
    return newest == _records.end() ? nullptr : newest->get();
}

const DojoRecordData* DojoInfo::getBestDojoRecordData() const
{
    // Same scan as for the newest record, but by dojo level: levels 5, 8, 8 give the second
    // record, whatever their dates.
    const auto best = std::max_element(_records.begin(), _records.end(), [](const auto& a, const auto& b) {
        return a->getDojoLevel() < b->getDojoLevel();
    });
    return best == _records.end() ? nullptr : best->get();
}

void DojoInfo::setDojoRankUpReward(int commodityId, int amount, int paramId)
{
    // The argument order changes here: the method takes amount before paramId, while
    // RewardData::set is given paramId before amount. All are ints, so the compiler would not
    // catch a mix-up.
    _rankUpReward.set(commodityId, paramId, amount);
}

// Sets all of the result except its reward, which keeps its former value until
// setDojoSeasonFinishResultReward or a clear.
void DojoInfo::setDojoSeasonFinishResult(bool flag, const std::string& eventId, int dojoLevel,
                                         const std::string& userName, int pictureId, int pictureIdFlg,
                                         int titleId, int rank)
{
    _seasonFinish.flag = flag;
    _seasonFinish.eventId = eventId;
    _seasonFinish.dojoLevel = dojoLevel;
    _seasonFinish.userName = userName;
    _seasonFinish.pictureId = pictureId;
    _seasonFinish.pictureIdFlg = pictureIdFlg;
    _seasonFinish.titleId = titleId;
    _seasonFinish.rank = rank;
}

void DojoInfo::setDojoSeasonFinishResultReward(int commodityId, int amount, int paramId)
{
    _seasonFinish.reward.set(commodityId, paramId, amount);
}

void DojoInfo::clearDojoSeasonFinishResult()
{
    // Assigning a fresh struct resets the reward along with the flag and the other fields.
    _seasonFinish = SeasonFinishResult();
}

int64_t DojoInfo::getEndDate(const std::string& eventId) const
{
    const EventData* event =
        GameManager::getInstance()->getEventInfo()->getEventData(eventId, EventData::EVENT_TYPE_DOJO);
    return event ? event->getEndDate() : 0;
}

std::string DojoInfo::getActiveDojoEventId()
{
    const EventData* event =
        GameManager::getInstance()->getEventInfo()->getActiveEventData(EventData::EVENT_TYPE_DOJO, false);
    return event ? event->getEventId() : std::string();
}

int DojoInfo::getDojoPlayStatus() const
{
    return getDojoPlayStatus(getActiveDojoEventId());
}

// The order of the tests decides the answer: an event that has ended is closed even for a player
// at rank 99, and rank 99 is reported before the stage progress is looked at.
int DojoInfo::getDojoPlayStatus(const std::string& eventId) const
{
    const GameManager* manager = GameManager::getInstance();
    const EventData* event = manager->getEventInfo()->getEventData(eventId, EventData::EVENT_TYPE_DOJO);
    if (!event)
        return PLAY_STATUS_NONE;
    // Times are in milliseconds. With 999 left the dojo is already closed, with 1000 left it is
    // still open; a past end gives a negative difference and is closed as well.
    if (event->getEndDate() - manager->getRealCurrentTimeInMillisec() < 1000)
        return PLAY_STATUS_CLOSED;
    if (_dojoLevel == MAX_DOJO_LEVEL)
        return PLAY_STATUS_MAX_RANK;
    const std::vector<const MapMast*> maps = manager->getMapInfo()->getMapMastList(MapInfo::NORMAL);
    // Without a normal map there is no last stage to have cleared.
    if (maps.empty())
        return PLAY_STATUS_CLOSED;
    const std::vector<const StageMast*> stages =
        manager->getStageInfo()->getStageMastList(maps.back()->mapId);
    // Only an exact match with the last stage of the last normal map opens the dojo. The empty
    // test must come first, as back() on an empty vector is undefined.
    if (!stages.empty() && clearedStageIdOfPlay() == stages.back()->stageId)
        return PLAY_STATUS_PLAYABLE;
    return PLAY_STATUS_CLOSED;
}

// Works in two phases: everything that can fail runs first, against the reply or the temporary
// object, and only then are the members of this object written.
bool DojoInfo::setDojoInfoFromJson(const rapidjson::Value& reply)
{
    if (!reply.IsObject())
        return false;
    // My level is -1 (none) or above, my steps a count.
    if (!ReplyArray::intsFit(reply, {"dojoLevel"}, -1) || !ReplyArray::countsFit(reply, {"dojoLevelStepCount"}))
        return false;
    // Each list reader is all-or-nothing only for its own list. Reading into this object directly
    // would leave new rankings beside old records if the last reader failed.
    DojoInfo staged;
    if (!staged.addDojoLevelRankingListFromJson(reply) || !staged.addPreDojoLevelRankingListFromJson(reply) ||
        !staged.addDojoLevelRecordListFromJson(reply))
        return false;
    _dojoLevel = JsonUtil::ExtractInt(reply, "dojoLevel", -1);
    // Making both ranks equal means a fresh info reply never counts as a rank-up. A reply with
    // rank 7 leaves 7 and 7, so isRankUp is false until one of them changes.
    _preDojoLevel = _dojoLevel;
    _dojoLevelStepCount = JsonUtil::ExtractInt(reply, "dojoLevelStepCount", 0);
    _isOutOfTerm = JsonUtil::ExtractInt(reply, "isOutOfTerm", 1);
    // The moves pass on ownership of the entries and drop the old ones, so pointers from earlier
    // lookups must not be kept across this call.
    _players = std::move(staged._players);
    _ranking = std::move(staged._ranking);
    _prePlayers = std::move(staged._prePlayers);
    _preRanking = std::move(staged._preRanking);
    _records = std::move(staged._records);
    clearDojoSeasonFinishResult();
    return true;
}
