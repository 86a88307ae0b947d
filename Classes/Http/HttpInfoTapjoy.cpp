// Requests and readers of the rewarded-video bonuses and the offerwall reward lists.

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/DinnerInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/ReplyArray.h"
#include "Http/HttpParams.h"

#include <climits>

namespace {

// Body shared by the requests whose one parameter is the status: movie(1) gives {"movieStatus":1}.
std::string movie(int movieStatus)
{
    return HttpParams().add("movieStatus", movieStatus).str();
}

} // namespace

// The reader captures nothing, so what happens to the player depends on the reply alone and not on
// the status that was sent.
void HttpInfo::reqTapjoyMovieBonus(int movieStatus, const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_TAPJOY_MOVIE_BONUS, getProtocolName(PROTOCOL_TAPJOY_MOVIE_BONUS), movie(movieStatus), callback,
            true, [](HttpData& data) { receiveTapjoyMovieBonus(data.getResponseJson()); });
}

// Works in two stages: the range check throws before the player is touched, then the values are
// stored and announced. With {"clover":5,"giftBoxFlag":1} the player gets 5 and no event goes out;
// with {"clover":5,"giftBoxFlag":0} the event follows.
void HttpInfo::receiveTapjoyMovieBonus(const rapidjson::Value& reply)
{
    // Only a count above 0 is stored; one past the int range is no count at all.
    if (!ReplyArray::intsFit(reply, {"clover"}, INT_MIN))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "clover count out of range");
    const int clover = JsonUtil::ExtractInt(reply, "clover", 0);
    // A count of 0 or less ends here, so neither the recovery time nor the event is reached.
    if (clover <= 0)
        return;
    // Without a player the values are dropped, yet the event below is still dispatched.
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData()) {
        me->setClover(clover);
        // The recovery time changes only when the reply carries the key; otherwise the player
        // keeps the present one.
        if (const rapidjson::Value* next = JsonUtil::FindMember(reply, "nextCloverRecoveryTime"))
            me->setNextCloverRecoveryTime(JsonUtil::ReadDate(*next, 0));
    }
    // A clover sent to the gift box is announced by the gift box, not here.
    if (JsonUtil::ExtractInt(reply, "giftBoxFlag", 0) != 1)
        EventManager::dispatch(EventName::EVENT_ADD_CLOVER_BY_TAPJOY);
}

// Reader shared by reqMapMovieBonus and reqSugorokuMovieDiceBonus. The amount is checked first, so
// one out of range throws even when the reply names no commodity.
void HttpInfo::receiveMapVideoReward(const rapidjson::Value& reply)
{
    if (!ReplyArray::countsFit(reply, {"amount"}))
        throw HttpException(HttpException::ErrCode::BAD_DATA, "video reward amount out of range");
    // Id 0 stands for no reward: nothing is stored, and a reward set by an earlier reply stays as
    // it was.
    const int commodityId = JsonUtil::ExtractInt(reply, "commodityId", 0);
    if (commodityId != 0)
        GameManager::getInstance()->setMapVideoReward(commodityId, JsonUtil::ExtractInt(reply, "amount", 0));
}

// Nothing in the reply is read here; nullptr fills the reader's place so that the list after it
// can be passed.
void HttpInfo::reqCloverAllPresent(int movieStatus, const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_CLOVER_ALL_PRESENT, getProtocolName(PROTOCOL_CLOVER_ALL_PRESENT), movie(movieStatus), callback,
            true, nullptr, {50007});
}

void HttpInfo::reqMapMovieBonus(int movieStatus, const HttpData::Callback& callback)
{
    // The kind of map is looked up once, when the request is made. Keeping the result in a local
    // makes the protocol and its name agree, and both kinds share one body and one reader.
    const EProtocol protocol = GameManager::getInstance()->getGameData()->isDinnerMap()
                                   ? PROTOCOL_DINNER_MAP_MOVIE_BONUS
                                   : PROTOCOL_MAP_MOVIE_BONUS;
    enqueue(protocol, getProtocolName(protocol), movie(movieStatus), callback, true,
            [](HttpData& data) { receiveMapVideoReward(data.getResponseJson()); });
}

// The status is captured by value because the reader runs on the reply, when this call's
// parameters may be gone, and receiveMapUnlockKey needs it to tell the granting call. For map 12
// and status 0 the body is {"mapId":12,"movieStatus":0}.
void HttpInfo::reqMapUnlockKeyMovieBonus(int movieStatus, const HttpData::Callback& callback, int mapId)
{
    enqueue(PROTOCOL_MAP_UNLOCK_KEY_MOVIE_BONUS, getProtocolName(PROTOCOL_MAP_UNLOCK_KEY_MOVIE_BONUS),
            HttpParams().add("mapId", mapId).add("movieStatus", movieStatus).str(), callback, true,
            [movieStatus](HttpData& data) { receiveMapUnlockKey(data.getResponseJson(), movieStatus); });
}

// Same body as reqMapUnlockKeyMovieBonus, but the reply goes to the material reader, since it
// brings a list of counts instead of one key object.
void HttpInfo::reqDinnerMapUnlockKeyMovieBonus(int movieStatus, const HttpData::Callback& callback, int mapId)
{
    enqueue(PROTOCOL_DINNER_MAP_UNLOCK_KEY_MOVIE_BONUS, getProtocolName(PROTOCOL_DINNER_MAP_UNLOCK_KEY_MOVIE_BONUS),
            HttpParams().add("mapId", mapId).add("movieStatus", movieStatus).str(), callback, true,
            [movieStatus](HttpData& data) { receiveDinnerMapUnlockMaterial(data.getResponseJson(), movieStatus); });
}

// The list is checked before the first row is stored, so a malformed one throws with no map
// updated. For a status other than 0 the list isn't looked at.
void HttpInfo::receiveDinnerMapUnlockMaterial(const rapidjson::Value& reply, int movieStatus)
{
    // A dinner map counts materials, not keys: the video's material comes as the map's new count.
    if (movieStatus != 0)
        return;
    using Kind = ReplyArray::EKind;
    const ReplyArray::EState state = ReplyArray::check(reply, "dinnerMapUnlockMaterialCountList",
                                                       {{"mapId", Kind::INT}, {"count", Kind::COUNT}});
    // A reply without the list is a normal outcome and leaves the counts alone; only a list of the
    // wrong shape is an error.
    if (state == ReplyArray::EState::ABSENT)
        return;
    if (state == ReplyArray::EState::MALFORMED)
        throw HttpException(HttpException::ErrCode::BAD_DATA, "dinnerMapUnlockMaterialCountList is malformed");
    JsonUtil::Every(reply, "dinnerMapUnlockMaterialCountList", [](const rapidjson::Value& row) {
        DinnerInfo::getInstance()->addMapUnlockMaterial(JsonUtil::ExtractInt(row, "mapId", 0),
                                                        JsonUtil::ExtractInt(row, "count", 0));
    });
}

void HttpInfo::receiveMapUnlockKey(const rapidjson::Value& reply, int movieStatus)
{
    // Only the granting call (status 0) brings a key.
    const rapidjson::Value* key = JsonUtil::FindMember(reply, "mapUnlockKey");
    // No key in the reply is not an error, even for status 0.
    if (movieStatus != 0 || !key)
        return;
    // Must come before the fields are read, as rapidjson looks up members only in an object. It
    // also precedes the player check, so a bad reply throws with or without a player.
    if (!key->IsObject())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "mapUnlockKey is no object");
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return;
    // A field missing from the key object takes the default given here, and the key is still
    // added.
    PlayerMapUnlockKeyData unlockKey;
    unlockKey.mapId = JsonUtil::ExtractInt(*key, "mapId", 0);
    unlockKey.playerId = JsonUtil::ExtractString(*key, "playerId", "");
    // Read as 64 bits unsigned, so a sequence such as 5000000000, past the int range, keeps its
    // value.
    unlockKey.giftboxSeq = JsonUtil::ExtractUInt64(*key, "giftboxSeq", 0);
    me->addMapUnlockKey(unlockKey);
}

// Passes no reader, so storing the reward is not done here.
void HttpInfo::reqItemMovieBonus(int movieStatus, int commodityId, const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_ITEM_MOVIE_BONUS, getProtocolName(PROTOCOL_ITEM_MOVIE_BONUS),
            HttpParams().add("movieStatus", movieStatus).add("commodityId", commodityId).str(), callback, true);
}

void HttpInfo::reqSugorokuMovieDiceBonus(int movieStatus, const HttpData::Callback& callback)
{
    // The event id is written into the body during this call; a later change of the last event
    // doesn't alter a request already queued.
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    enqueue(PROTOCOL_SUGOROKU_MOVIE_DICE_BONUS, getProtocolName(PROTOCOL_SUGOROKU_MOVIE_DICE_BONUS),
            HttpParams().add("movieStatus", movieStatus).add("eventId", eventId).str(), callback, true,
            [](HttpData& data) { receiveMapVideoReward(data.getResponseJson()); }, {17001});
}

// The caller names the event here, unlike reqSugorokuMovieDiceBonus, which takes it from the game
// data.
void HttpInfo::reqAllSendCraftHelp(const HttpData::Callback& callback, int movieStatus, const std::string& eventId)
{
    enqueue(PROTOCOL_ALL_SEND_CRAFT_HELP, getProtocolName(PROTOCOL_ALL_SEND_CRAFT_HELP),
            HttpParams().add("movieStatus", movieStatus).add("eventId", eventId).str(), callback, true);
}

void HttpInfo::reqGetOfferwallRewardList(const HttpData::Callback& callback, bool skyflag, bool greeAds)
{
    // skyflag is tested first and wins when both flags are set; with neither set, the general
    // offerwall list is asked for.
    const EProtocol protocol = skyflag   ? PROTOCOL_GET_SKYFLAG_REWARD_LIST
                               : greeAds ? PROTOCOL_GET_GREE_ADS_REWARD_LIST
                                         : PROTOCOL_GET_OFFER_WALL_REWARD_LIST;
    // Whichever list was requested, the reply lands in the same NoticeInfo setter. There are no
    // parameters, so the body is an empty object.
    enqueue(protocol, getProtocolName(protocol), "{}", callback, false, [](HttpData& data) {
        GameManager::getInstance()->getNoticeInfo()->setOfferwallRewardListFromJson(data.getResponseJson());
    });
}
