/*
 * Holds friends, two kinds of friend offers, recommendations, search results, event standings and
 * player-to-player sends, and passes the related requests to HttpInfo. The FromJson methods
 * replace a collection once its array has been accepted, while the add methods create or update
 * single records. Friend ranks are adjusted as friends come and go. Sends are noted locally, after
 * the reply or, for map unlock replies, before the request, and the check methods read those notes
 * to tell whether a send is still open. Pointers handed out belong to the collections and end with
 * their records.
 */
#include "Data/FriendInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Data/GiftboxData.h"
#include "Data/MapInfo.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "Data/ReplyArray.h"
#include "Data/StageInfo.h"
#include "Http/HttpInfo.h"
#include "Master/MapMast.h"
#include "UI/CommonDialog.h"

#include <algorithm>

namespace {

using Kind = ReplyArray::EKind;

// A player summary row: its id always, the other keys of their kind when present.
const std::initializer_list<ReplyArray::Key> SUMMARY_KEYS = {
    {"playerId", Kind::TEXT},
    {"userName", Kind::TEXT, false},
    {"pictureId", Kind::INT, false},
    {"pictureIdFlg", Kind::INT, false},
    {"titleId", Kind::INT, false},
    {"totalLoginDays", Kind::INT, false},
    {"stageId", Kind::INT, false},
    {"onBridgeFlag", Kind::INT, false},
    {"stageFlagCount", Kind::INT, false},
    {"stageGreatFlagCount", Kind::INT, false},
    {"stageRainbowFlagCount", Kind::INT, false},
    {"offerDate", Kind::INT, false},
    {"myBackgroundPomuId", Kind::INT, false},
    {"totalDinnerStageClearCount", Kind::INT, false},
    {"totalDinnerStageChallengeStarCount", Kind::INT, false},
    {"deleteAccountFlag", Kind::INT, false},
    {"friendStatus", Kind::INT, false},
    {"rank", Kind::INT, false},
    {"friendDate", Kind::INT, false},
    {"lastActiveDate", Kind::INT, false},
};
// An event standing needs both ids; the other keys may be absent and are then read as 0.
const std::initializer_list<ReplyArray::Key> EVENT_FRIEND_KEYS = {
    {"eventId", Kind::TEXT},
    {"playerId", Kind::TEXT},
    {"rank", Kind::INT, false},
    {"eventMapId", Kind::INT, false},
    {"eventStageId", Kind::INT, false},
    {"eventStageFlagCount", Kind::INT, false},
    {"eventStageGreatFlagCount", Kind::INT, false},
};

// In reqReplyGift this commodity makes the answer to a friend gift a clover reply instead of a
// gift reply.
constexpr int CLOVER_COMMODITY_ID = 101;
// The two answers reqReplyFriendOffer can send to the server.
constexpr int REPLY_TYPE_ACCEPT = 1;
constexpr int REPLY_TYPE_REFUSE = 2;

bool isMe(const std::string& playerId)
{
    return GameManager::getInstance()->isMyPlayerId(playerId);
}

// Serves maps of different record types. A const unique_ptr still gives a mutable pointer, which
// is how the const getFriendData can return a friend that may be changed. An absent key gives null
// and, unlike operator[], adds no entry.
template <class Map> auto* findIn(const Map& map, const std::string& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// The erase count is 0 or 1, so an unknown id gives false and changes nothing.
template <class Map> bool eraseFrom(Map& map, const std::string& key)
{
    return map.erase(key) > 0;
}

// Finds or creates a record. A held record is reused rather than replaced, so pointers handed out
// earlier stay good and see the new values.
SimplePlayerData& recordOf(FriendInfo::SimplePlayerDataMap& map, const std::string& playerId)
{
    // For a new id operator[] inserts an empty pointer, which must be filled before the
    // dereference below.
    auto& record = map[playerId];
    if (!record)
        record = std::make_unique<SimplePlayerData>();
    return *record;
}

void copySummary(FriendInfo::SimplePlayerDataMap& map, const SimplePlayerData* summary)
{
    if (!summary)
        return;
    // The values are copied into a record the map owns, stored under the summary's own id, so the
    // caller may drop its object afterwards.
    recordOf(map, summary->getPlayerId()).set(summary);
}

// Replaces a summary map by the rows of an array; rows without a player id are left out.
void readSummaries(FriendInfo::SimplePlayerDataMap& map, const rapidjson::Value& reply, const char* name)
{
    const rapidjson::Value* list = ReplyArray::rows(reply, name, SUMMARY_KEYS);
    if (!list)
        return;
    // Cleared only after the null check above: without an accepted array the old entries stay,
    // while an accepted array with no rows leaves the map empty.
    map.clear();
    for (const rapidjson::Value& row : list->GetArray()) {
        // Each row needs a fresh object. setFriendFromJson sets the offer date only when the row
        // has one, so a shared object would carry the previous row's date over. The friendship's
        // rank, status and dates end with this local, as the map holds plain summaries.
        FriendData read;
        read.setFriendFromJson(row);
        if (!read.getPlayerId().empty())
            copySummary(map, &read);
    }
}

} // namespace

FriendInfo* FriendInfo::getInstance()
{
    return GameManager::getInstance()->getFriendInfo();
}

FriendInfo::FriendInfo() = default;
FriendInfo::~FriendInfo() = default;

// --- Friends ---

FriendData* FriendInfo::getFriendData(const std::string& playerId) const
{
    return findIn(_friends, playerId);
}

// The player's own record is looked up among the friends, which is why counting and bulk sends
// leave it out with isMe.
FriendData* FriendInfo::getMyFriendData() const
{
    return getFriendData(GameManager::getInstance()->getMyPlayerId());
}

// A plain removal: the other friends keep their ranks and StageInfo is not told.
// deleteAndUpdateFriendData takes care of both.
bool FriendInfo::deleteFriendData(const std::string& playerId)
{
    return eraseFrom(_friends, playerId);
}

// Removes a friend and closes the gap in the ranks. From ranks 1, 2, 2, 4, removing the first
// leaves 1, 1, 3, and removing one of the seconds leaves 1, 2, 3. An unknown id returns false
// before anything is changed.
bool FriendInfo::deleteAndUpdateFriendData(const std::string& playerId)
{
    const auto found = _friends.find(playerId);
    if (found == _friends.end())
        return false;
    StageInfo::getInstance()->deleteFriendRankingData(playerId);
    const int rank = found->second->getRank();
    for (auto& entry : _friends) {
        if (entry.second->getRank() > rank)
            entry.second->setRank(entry.second->getRank() - 1);
    }
    // The loop changed records but not the map itself, so the iterator found earlier is still
    // valid here.
    _friends.erase(found);
    return true;
}

void FriendInfo::deleteFacebookFriendData()
{
    // The ids are gathered first because deleteAndUpdateFriendData erases from the map being
    // walked, which would invalidate the loop's iterator.
    std::vector<std::string> facebookFriends;
    for (const auto& entry : _friends) {
        // The player's own record stays even when its Facebook flag is 1.
        if (entry.second->getFacebookFlg() == 1 && !isMe(entry.first))
            facebookFriends.push_back(entry.first);
    }
    for (const std::string& playerId : facebookFriends)
        deleteAndUpdateFriendData(playerId);
}

void FriendInfo::addFriendData(const std::string& playerId, const std::string& userName, int facebookFlg,
                               const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg,
                               int friendStatus, int titleId, int totalLoginDays, int stageId,
                               int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
                               int stageRainbowFlagCount, int rank, int64_t friendDate,
                               int64_t lastActiveDate, int myBackgroundPomuId,
                               const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                               int totalChallengeStarCount, int deleteAccountFlag)
{
    // A known id is updated in place. Its offer date survives, since FriendData::set takes none.
    auto& record = _friends[playerId];
    if (!record)
        record = std::make_unique<FriendData>();
    record->set(playerId, userName, facebookFlg, facebookPictureUrl, pictureId, pictureIdFlg, friendStatus,
                titleId, totalLoginDays, stageId, onBridgeFlag, stageFlagCount, stageGreatFlagCount,
                stageRainbowFlagCount, rank, friendDate, lastActiveDate, myBackgroundPomuId, myPomuIdList,
                dinnerStageClearCount, totalChallengeStarCount, deleteAccountFlag);
}

// Adds a player known only by a summary and works out the rank from stage flag counts: one plus
// the number of friends with more flags. With counts 30, 20, 20, 10 at ranks 1, 2, 2, 4, a
// newcomer with 20 gets rank 2 and the last friend moves from 4 to 5. With no friends held the
// rank is 1.
void FriendInfo::addFriendData(const SimplePlayerData* summary)
{
    if (!summary)
        return;
    // Equal flag counts share a rank; a better newcomer pushes the others down.
    int rank = 1;
    for (auto& entry : _friends) {
        if (summary->getStageFlagCount() < entry.second->getStageFlagCount())
            ++rank;
        else if (summary->getStageFlagCount() > entry.second->getStageFlagCount())
            entry.second->setRank(entry.second->getRank() + 1);
    }
    // What a summary lacks is filled in: Facebook flag 0, an empty picture address, status -1 for
    // unknown, and 0 for the friend and last-active dates. The summary's offer date is not passed
    // on.
    addFriendData(summary->getPlayerId(), summary->getUserName(), 0, "", summary->getPictureId(),
                  summary->getPictureIdFlg(), -1, summary->getTitleId(), summary->getTotalLoginDays(),
                  summary->getStageId(), summary->getOnBridgeFlag(), summary->getStageFlagCount(),
                  summary->getStageGreatFlagCount(), summary->getStageRainbowFlagCount(), rank, 0, 0,
                  summary->getMyBackgroundPomuId(), summary->getMyPomuIdList(),
                  summary->getDinnerStageClearCount(), summary->getTotalChallengeStarCount(),
                  summary->getDeleteAccountFlag());
}

// The flag must equal the argument, so 0 and 1 count separate groups and no value counts both. The
// player's own record is left out.
int FriendInfo::getFriendCount(int facebookFlg) const
{
    int count = 0;
    for (const auto& entry : _friends) {
        if (entry.second->getFacebookFlg() == facebookFlg && !isMe(entry.first))
            ++count;
    }
    return count;
}

int FriendInfo::getFriendMaxCount() const
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return 0;
    // The limit belongs to the player's unlocked map, so it can change when that map does. Without
    // player data or a row for the map it is 0.
    const MapMast* map = MapInfo::getInstance()->GetMapMast(me->getUnlockedMapId());
    return map ? map->maxGameFriendCount : 0;
}

void FriendInfo::clearFriendDataMap()
{
    _friends.clear();
}

// Reads two arrays independently. If one is not accepted, its held data stays and the other is
// still read.
void FriendInfo::setFriendDataListFromJson(const rapidjson::Value& reply)
{
    if (const rapidjson::Value* list = ReplyArray::rows(reply, "friendList", SUMMARY_KEYS)) {
        clearFriendDataMap();
        for (const rapidjson::Value& row : list->GetArray()) {
            const std::string playerId = JsonUtil::ExtractString(row, "playerId", "");
            if (playerId.empty())
                continue;
            // Rows repeating an id share one record, so the later row is read over the earlier
            // one.
            auto& record = _friends[playerId];
            if (!record)
                record = std::make_unique<FriendData>();
            record->setFriendFromJson(row);
        }
    }
    if (const rapidjson::Value* list = ReplyArray::rows(reply, "eventFriendList", EVENT_FRIEND_KEYS)) {
        // Drops the standings of all events, not just those named in the reply.
        clearEventFriendDataMap();
        for (const rapidjson::Value& row : list->GetArray()) {
            const std::string eventId = JsonUtil::ExtractString(row, "eventId", "");
            const std::string playerId = JsonUtil::ExtractString(row, "playerId", "");
            // Both ids are needed, the event's to pick the list and the player's to find the entry
            // in it.
            if (eventId.empty() || playerId.empty())
                continue;
            addEventFriendData(eventId, playerId, JsonUtil::ExtractInt(row, "rank", 0),
                               JsonUtil::ExtractInt(row, "eventMapId", 0),
                               JsonUtil::ExtractInt(row, "eventStageId", 0),
                               JsonUtil::ExtractInt(row, "eventStageFlagCount", 0),
                               JsonUtil::ExtractInt(row, "eventStageGreatFlagCount", 0));
        }
    }
}

// --- Event standings ---

const FriendInfo::EventFriendDataList* FriendInfo::getEventFriendDataList(const std::string& eventId) const
{
    // Null means no list is held for the event. The pointer refers to the list inside the map, so
    // clearing the standings ends it.
    const auto it = _eventFriends.find(eventId);
    return it == _eventFriends.end() ? nullptr : &it->second;
}

const EventFriendData* FriendInfo::getEventFriendData(const std::string& eventId,
                                                      const std::string& playerId) const
{
    const EventFriendDataList* list = getEventFriendDataList(eventId);
    if (!list)
        return nullptr;
    // A linear search over the event's list; addEventFriendData keeps at most one entry per
    // player, so the first match is the only one.
    for (const auto& entry : *list) {
        if (entry->getPlayerId() == playerId)
            return entry.get();
    }
    return nullptr;
}

const EventFriendData* FriendInfo::getMyEventFriendData(const std::string& eventId) const
{
    return getEventFriendData(eventId, GameManager::getInstance()->getMyPlayerId());
}

void FriendInfo::addEventFriendData(const std::string& eventId, const std::string& playerId, int rank,
                                    int eventMapId, int eventStageId, int eventStageFlagCount,
                                    int eventStageGreatFlagCount)
{
    EventFriendDataList& list = _eventFriends[eventId];
    // Looking for the player first turns a repeated add into an update, and the entry keeps its
    // place in the list.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& entry) { return entry->getPlayerId() == playerId; });
    if (it == list.end()) {
        list.push_back(std::make_unique<EventFriendData>());
        // The iterator held the old end, so it is set again to name the entry just appended.
        it = std::prev(list.end());
    }
    (*it)->set(playerId, rank, eventMapId, eventStageId, eventStageFlagCount, eventStageGreatFlagCount);
}

void FriendInfo::clearEventFriendDataMap()
{
    _eventFriends.clear();
}

// --- Offers, recommendations, search results ---

const SimplePlayerData* FriendInfo::getFriendOfferData(const std::string& playerId) const
{
    return findIn(_offers, playerId);
}

const SimplePlayerData* FriendInfo::getFriendOfferedData(const std::string& playerId) const
{
    return findIn(_offered, playerId);
}

const SimplePlayerData* FriendInfo::getRecommendPlayer(const std::string& playerId) const
{
    return findIn(_recommended, playerId);
}

const SimplePlayerData* FriendInfo::getSearchFriendData(const std::string& playerId) const
{
    return findIn(_searched, playerId);
}

bool FriendInfo::deleteFriendOfferData(const std::string& playerId)
{
    return eraseFrom(_offers, playerId);
}

bool FriendInfo::deleteFriendOfferedData(const std::string& playerId)
{
    return eraseFrom(_offered, playerId);
}

bool FriendInfo::deleteSearchFriendData(const std::string& playerId)
{
    return eraseFrom(_searched, playerId);
}

void FriendInfo::addFriendOfferData(const std::string& playerId, const std::string& userName, int pictureId,
                                    int pictureIdFlg, int titleId, int totalLoginDays, int stageId,
                                    int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
                                    int stageRainbowFlagCount, int64_t offerDate, int myBackgroundPomuId,
                                    const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                                    int totalChallengeStarCount)
{
    // A held offer from the same id is overwritten. The closing 0 is the delete-account flag,
    // which this method does not take as an argument.
    recordOf(_offers, playerId)
        .set(playerId, userName, pictureId, pictureIdFlg, titleId, totalLoginDays, stageId, onBridgeFlag,
             stageFlagCount, stageGreatFlagCount, stageRainbowFlagCount, offerDate, myBackgroundPomuId,
             myPomuIdList, dinnerStageClearCount, totalChallengeStarCount, 0);
}

void FriendInfo::addFriendOfferedData(const std::string& playerId, const std::string& userName, int pictureId,
                                      int pictureIdFlg, int titleId, int totalLoginDays, int stageId,
                                      int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
                                      int stageRainbowFlagCount, int64_t offerDate, int myBackgroundPomuId,
                                      const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                                      int totalChallengeStarCount)
{
    // A separate map from _offers: the same player may be in both, and removing one entry leaves
    // the other.
    recordOf(_offered, playerId)
        .set(playerId, userName, pictureId, pictureIdFlg, titleId, totalLoginDays, stageId, onBridgeFlag,
             stageFlagCount, stageGreatFlagCount, stageRainbowFlagCount, offerDate, myBackgroundPomuId,
             myPomuIdList, dinnerStageClearCount, totalChallengeStarCount, 0);
}

void FriendInfo::addRecommendPlayer(const std::string& playerId, const std::string& userName, int pictureId,
                                    int pictureIdFlg, int titleId, int totalLoginDays, int stageId,
                                    int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
                                    int stageRainbowFlagCount, int myBackgroundPomuId,
                                    const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                                    int totalChallengeStarCount)
{
    // The 0 after the flag counts stands in the offer date's place, since no offer date is given
    // for a recommended player.
    recordOf(_recommended, playerId)
        .set(playerId, userName, pictureId, pictureIdFlg, titleId, totalLoginDays, stageId, onBridgeFlag,
             stageFlagCount, stageGreatFlagCount, stageRainbowFlagCount, 0, myBackgroundPomuId, myPomuIdList,
             dinnerStageClearCount, totalChallengeStarCount, 0);
}

void FriendInfo::addSearchFriendData(const std::string& playerId, const std::string& userName, int pictureId,
                                     int pictureIdFlg, int titleId, int totalLoginDays, int stageId,
                                     int onBridgeFlag, int stageFlagCount, int stageGreatFlagCount,
                                     int stageRainbowFlagCount, int myBackgroundPomuId,
                                     const std::vector<int>& myPomuIdList, int dinnerStageClearCount,
                                     int totalChallengeStarCount)
{
    // The offer date and the delete-account flag are both 0 here. Earlier results stay beside the
    // new one until the map is cleared.
    recordOf(_searched, playerId)
        .set(playerId, userName, pictureId, pictureIdFlg, titleId, totalLoginDays, stageId, onBridgeFlag,
             stageFlagCount, stageGreatFlagCount, stageRainbowFlagCount, 0, myBackgroundPomuId, myPomuIdList,
             dinnerStageClearCount, totalChallengeStarCount, 0);
}

void FriendInfo::addFriendOfferData(const SimplePlayerData* summary)
{
    copySummary(_offers, summary);
}

void FriendInfo::addFriendOfferedData(const SimplePlayerData* summary)
{
    copySummary(_offered, summary);
}

void FriendInfo::addRecommendPlayer(const SimplePlayerData* summary)
{
    copySummary(_recommended, summary);
}

void FriendInfo::clearFriendOfferDataMap()
{
    _offers.clear();
}

void FriendInfo::clearFriendOfferedDataMap()
{
    _offered.clear();
}

void FriendInfo::clearRecommendPlayerMap()
{
    _recommended.clear();
}

void FriendInfo::clearSearchFriendDataMap()
{
    _searched.clear();
}

void FriendInfo::setFriendOfferDataListFromJson(const rapidjson::Value& reply)
{
    // Each array is handled alone, so a reply that carries just one of the three replaces that map
    // and leaves the other two.
    readSummaries(_offers, reply, "friendOfferList");
    readSummaries(_offered, reply, "friendOfferedList");
    readSummaries(_recommended, reply, "friendRecommendList");
}

void FriendInfo::setSearchFriendDataListFromJson(const rapidjson::Value& reply)
{
    readSummaries(_searched, reply, "playerList");
}

void FriendInfo::clearAllData()
{
    // The event standings are not part of this; clearEventFriendDataMap drops them.
    clearFriendDataMap();
    clearFriendOfferDataMap();
    clearFriendOfferedDataMap();
    clearRecommendPlayerMap();
    clearSearchFriendDataMap();
    clearPlayerToPlayerSend();
}

// --- Requests ---

void FriendInfo::reqFriendList(const HttpData::Callback& callback)
{
    // The callback is passed on unchanged and nothing is stored here, so reading the reply into
    // the maps is left to setFriendDataListFromJson.
    HttpInfo::getInstance()->reqFriendList(callback);
}

void FriendInfo::reqFriendOfferList(const HttpData::Callback& callback)
{
    HttpInfo::getInstance()->reqFriendOfferList(callback);
}

void FriendInfo::reqSearchFriend(const HttpData::Callback& callback, const std::string& friendCode)
{
    HttpInfo::getInstance()->reqSearchFriend(callback, friendCode);
}

void FriendInfo::reqReplyFriendOffer(const HttpData::Callback& callback, const std::string& playerId,
                                     bool accept)
{
    // Sends 1 for accept and 2 for refuse. The offer itself stays in the maps until it is deleted
    // or a new list replaces it.
    HttpInfo::getInstance()->reqReplyFriendOffer(callback, playerId,
                                                 accept ? REPLY_TYPE_ACCEPT : REPLY_TYPE_REFUSE);
}

void FriendInfo::reqSendOffer(const HttpData::Callback& callback, const std::string& playerId)
{
    HttpInfo::getInstance()->reqSendOffer(callback, playerId);
}

void FriendInfo::reqStopOffer(const HttpData::Callback& callback, const std::string& playerId)
{
    HttpInfo::getInstance()->reqStopOffer(callback, playerId);
}

void FriendInfo::reqFriendCancel(const HttpData::Callback& callback, const std::string& playerId)
{
    // Only sends the request. The friend and the ranks stay as they are until
    // deleteAndUpdateFriendData is called or a new friend list is read.
    HttpInfo::getInstance()->reqFriendCancel(callback, playerId);
}

// --- Player-to-player sends ---

void FriendInfo::SetPlayerToPlayerSendFromJson(const rapidjson::Value& object)
{
    const rapidjson::Value* list = ReplyArray::rows(
        object, "playerToPlayerSend",
        {{"playerId", Kind::TEXT}, {"sendType", Kind::INT, false}, {"mapId", Kind::INT, false}});
    if (!list)
        return;
    // The reply takes the place of all local notes, so a send noted here but absent from the reply
    // is forgotten.
    clearPlayerToPlayerSend();
    for (const rapidjson::Value& row : list->GetArray()) {
        addPlayerToPlayerSend(JsonUtil::ExtractString(row, "playerId", ""),
                              JsonUtil::ExtractInt(row, "sendType", 0),
                              JsonUtil::ExtractInt(row, "mapId", 0));
    }
}

// One record per player takes sends of every type, so several rows or calls for the same player go
// to the same record.
void FriendInfo::addPlayerToPlayerSend(const std::string& playerId, int sendType, int mapId)
{
    auto& record = _sends[playerId];
    if (!record)
        record = std::make_unique<PlayerToPlayerSendData>();
    record->set(playerId, sendType, mapId);
}

const PlayerToPlayerSendData* FriendInfo::getPlayerToPlayerSend(const std::string& playerId) const
{
    return findIn(_sends, playerId);
}

// Notes a clover present for each friend except the player. The map id is 0 because no map is
// involved. Walking _friends while adding to _sends leaves the loop's iterator untouched.
void FriendInfo::addPlayerToPlayerSendCloverAll()
{
    for (const auto& entry : _friends) {
        if (!isMe(entry.first))
            addPlayerToPlayerSend(entry.first, PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
    }
}

void FriendInfo::clearCloverSendData()
{
    // The records stay in the map, unlike after clearPlayerToPlayerSend, and each one resets its
    // own clover state.
    for (auto& entry : _sends)
        entry.second->clearCloverSendData();
}

void FriendInfo::clearPlayerToPlayerSend()
{
    _sends.clear();
}

// True means a request can still be made. A player without a record counts as not yet asked.
bool FriendInfo::checkRequestClover(const std::string& playerId) const
{
    const PlayerToPlayerSendData* record = getPlayerToPlayerSend(playerId);
    return !record || !record->isRequestedClover();
}

// Follows the same rule as checkRequestClover: true while no present to this player is noted.
bool FriendInfo::checkPresentClover(const std::string& playerId) const
{
    const PlayerToPlayerSendData* record = getPlayerToPlayerSend(playerId);
    return !record || !record->isPresentedClover();
}

bool FriendInfo::checkPresentCloverAll() const
{
    // One friend still open for a present is enough for true. With no friends, or only the
    // player's own record, the result is false.
    return std::any_of(_friends.begin(), _friends.end(), [this](const auto& entry) {
        return !isMe(entry.first) && checkPresentClover(entry.first);
    });
}

// The answer holds for one map: a request noted for another map is judged separately by the
// record.
bool FriendInfo::checkRequestMapUnlock(const std::string& playerId, int mapId) const
{
    const PlayerToPlayerSendData* record = getPlayerToPlayerSend(playerId);
    return !record || !record->isRequestedMapUnlock(mapId);
}

// True while no reply is noted for this player and map. Both reply methods add that note before
// their request goes out, so this turns false without waiting for the server.
bool FriendInfo::checkReplyRequestMapUnlock(const std::string& playerId, int mapId) const
{
    const PlayerToPlayerSendData* record = getPlayerToPlayerSend(playerId);
    return !record || !record->hasReplyGiftMapUnlock(mapId);
}

// Builds the shared completion of the clover and map unlock requests, where record notes the send
// and callback tells the caller. The title key is kept as a bare pointer until the reply, so it
// must live that long; the callers here pass string literals.
HttpData::Callback FriendInfo::sendCompletion(const char* titleKey, std::function<void()> record,
                                              SendCallback callback)
{
    // The server client lives and dies with this holder, so the completion may keep `this`.
    return [this, titleKey, record = std::move(record), callback = std::move(callback)](HttpData* data) {
        // With this code neither record nor callback runs, so the send stays open in the check
        // methods and the caller hears nothing beyond the dialog.
        if (data && data->systemResultCode == RESULT_CODE_FRIEND_LIST_UPDATED) {
            showSendErrorDialog(getLocalizedString(titleKey));
            return;
        }
        // The note is made before the callback, so a caller that refreshes its view there already
        // sees the send as done.
        record();
        if (callback)
            callback();
    };
}

void FriendInfo::reqRequestClover(const std::string& playerId, const SendCallback& callback)
{
    HttpInfo::getInstance()->reqRequestClover(
        sendCompletion(
            "LS_TEXT_REQUEST_LIST",
            [this, playerId] {
                // The id is captured by value because this runs when the reply arrives, when the
                // caller's string may be gone.
                addPlayerToPlayerSend(playerId, PlayerToPlayerSendData::SEND_TYPE_REQUEST_CLOVER, 0);
            },
            callback),
        playerId);
}

// The closing argument 1 is the value reqPresentCloverAsReply passes when loading is to be shown.
void FriendInfo::reqPresentClover(const std::string& playerId, const SendCallback& callback)
{
    HttpInfo::getInstance()->reqPresentClover(
        sendCompletion(
            "LS_TEXT_PRESENT_CLOVER",
            [this, playerId] {
                addPlayerToPlayerSend(playerId, PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
            },
            callback),
        playerId, 1);
}

// Has its own completion instead of sendCompletion, because it notes the present only on code 0
// and still runs the callback after other codes.
void FriendInfo::reqPresentCloverAsReply(const std::string& playerId, const SendCallback& callback,
                                         bool showLoading)
{
    HttpInfo::getInstance()->reqPresentClover(
        [this, playerId, callback](HttpData* data) {
            // A null reply is treated as code 0 here, but the data check below keeps it from being
            // noted as a present.
            const int code = data ? data->systemResultCode : 0;
            // A refused answer must not read as sent: the friend-list message takes its completion's place.
            if (code == RESULT_CODE_FRIEND_LIST_UPDATED && callback) {
                showSendErrorDialog(getLocalizedString("LS_TEXT_PRESENT_CLOVER"));
                return;
            }
            // Without a callback, a friend-list-updated code also gets this far; being nonzero, it
            // is not noted, and no dialog is shown.
            if (data && code == 0)
                addPlayerToPlayerSend(playerId, PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
            if (callback)
                callback();
        },
        playerId, showLoading ? 1 : 0);
}

// The presents are noted when the reply arrives, so they cover the friends held at that time, not
// those held when the request was sent.
void FriendInfo::reqPresentCloverAll(int movieStatus, const SendCallback& callback)
{
    HttpInfo::getInstance()->reqCloverAllPresent(
        movieStatus, sendCompletion(
                         "LS_TEXT_PRESENT_CLOVER", [this] { addPlayerToPlayerSendCloverAll(); }, callback));
}

// The map id goes both to the server and into the local note, so checkRequestMapUnlock turns down
// only this map afterwards.
void FriendInfo::reqRequestMapUnlock(const std::string& playerId, int mapId, const SendCallback& callback)
{
    HttpInfo::getInstance()->reqRequestMapUnlock(
        sendCompletion(
            "LS_TEXT_REQUEST_LIST",
            [this, playerId, mapId] {
                addPlayerToPlayerSend(playerId, PlayerToPlayerSendData::SEND_TYPE_REQUEST_MAP_UNLOCK, mapId);
            },
            callback),
        playerId, mapId);
}

void FriendInfo::reqReplyGift(const GiftboxData* gift, const ReplyGiftCallback& callback)
{
    // Without a gift no request is sent and the callback is not run.
    if (!gift)
        return;
    // Starts as a map unlock reply and changes only for a friend gift, which becomes a clover
    // reply for commodity 101 and a gift reply for any other commodity.
    int sendType = PlayerToPlayerSendData::SEND_TYPE_REPLY_MAP_UNLOCK;
    if (gift->getType() == GIFT_TYPE_FRIEND_GIFT) {
        sendType = gift->getCommodityId() == CLOVER_COMMODITY_ID
                       ? PlayerToPlayerSendData::SEND_TYPE_REPLY_CLOVER
                       : PlayerToPlayerSendData::SEND_TYPE_REPLY_GIFT;
    } else {
        // Only map unlock replies are noted, and before the request, so the note is there whatever
        // the server answers.
        addPlayerToPlayerSend(gift->getSendPlayerId(), sendType, gift->getMapId());
    }
    HttpInfo::getInstance()->reqReplyGift(
        [sendType, callback](HttpData*) {
            // The reply is not examined: the callback gets the type that was sent, captured by
            // value because the local variable is gone by then.
            if (callback)
                callback(sendType);
        },
        gift->getSendPlayerId(), gift->getGiftboxSeq(), sendType, gift->getMapId());
}

void FriendInfo::reqReplyGiftMapUnlock(const PlayerMapUnlockKeyData* request,
                                       const ReplyGiftCallback& callback)
{
    // As in reqReplyGift, null ends the call without a request or a callback.
    if (!request)
        return;
    // As a constant, it can be read inside the completion below without being captured.
    constexpr int sendType = PlayerToPlayerSendData::SEND_TYPE_REPLY_MAP_UNLOCK;
    // The note needs the map id as well as the player, since checkReplyRequestMapUnlock asks about
    // one map at a time.
    addPlayerToPlayerSend(request->playerId, sendType, request->mapId);
    HttpInfo::getInstance()->reqReplyGift(
        [callback](HttpData*) {
            if (callback)
                callback(sendType);
        },
        request->playerId, request->giftboxSeq, sendType, request->mapId);
}

void FriendInfo::showSendErrorDialog(const std::string& title)
{
    // The friend list is requested again when the dialog reports its result, whatever that result
    // is. The empty callback means no caller is told when the new list arrives.
    CommonDialog::showMessageDialog(
        getLocalizedString("LS_MSG_UPDATED_FRIEND_LIST"), title, CommonDialog::TYPE_CLOSE,
        [](EResultCode) { HttpInfo::getInstance()->reqFriendList(HttpData::Callback()); });
}
