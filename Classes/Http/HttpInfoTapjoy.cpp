// Requests and readers of the rewarded-video bonuses and the offerwall reward lists.

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/NoticeInfo.h"
#include "Http/HttpParams.h"

namespace {

std::string movie(int movieStatus)
{
    return HttpParams().add("movieStatus", movieStatus).str();
}

} // namespace

void HttpInfo::reqTapjoyMovieBonus(int movieStatus, const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_TAPJOY_MOVIE_BONUS, getProtocolName(PROTOCOL_TAPJOY_MOVIE_BONUS), movie(movieStatus), callback,
            true);
}

void HttpInfo::reqCloverAllPresent(int movieStatus, const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_CLOVER_ALL_PRESENT, getProtocolName(PROTOCOL_CLOVER_ALL_PRESENT), movie(movieStatus), callback,
            true, nullptr, {50007});
}

void HttpInfo::reqMapMovieBonus(int movieStatus, const HttpData::Callback& callback)
{
    const EProtocol protocol = GameManager::getInstance()->getGameData()->isDinnerMap()
                                   ? PROTOCOL_DINNER_MAP_MOVIE_BONUS
                                   : PROTOCOL_MAP_MOVIE_BONUS;
    enqueue(protocol, getProtocolName(protocol), movie(movieStatus), callback, true);
}

void HttpInfo::reqMapUnlockKeyMovieBonus(int movieStatus, const HttpData::Callback& callback, int mapId)
{
    enqueue(PROTOCOL_MAP_UNLOCK_KEY_MOVIE_BONUS, getProtocolName(PROTOCOL_MAP_UNLOCK_KEY_MOVIE_BONUS),
            HttpParams().add("mapId", mapId).add("movieStatus", movieStatus).str(), callback, true);
}

void HttpInfo::reqDinnerMapUnlockKeyMovieBonus(int movieStatus, const HttpData::Callback& callback, int mapId)
{
    enqueue(PROTOCOL_DINNER_MAP_UNLOCK_KEY_MOVIE_BONUS, getProtocolName(PROTOCOL_DINNER_MAP_UNLOCK_KEY_MOVIE_BONUS),
            HttpParams().add("mapId", mapId).add("movieStatus", movieStatus).str(), callback, true);
}

void HttpInfo::reqItemMovieBonus(int movieStatus, int commodityId, const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_ITEM_MOVIE_BONUS, getProtocolName(PROTOCOL_ITEM_MOVIE_BONUS),
            HttpParams().add("movieStatus", movieStatus).add("commodityId", commodityId).str(), callback, true);
}

void HttpInfo::reqSugorokuMovieDiceBonus(int movieStatus, const HttpData::Callback& callback)
{
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    enqueue(PROTOCOL_SUGOROKU_MOVIE_DICE_BONUS, getProtocolName(PROTOCOL_SUGOROKU_MOVIE_DICE_BONUS),
            HttpParams().add("movieStatus", movieStatus).add("eventId", eventId).str(), callback, true, nullptr,
            {17001});
}

void HttpInfo::reqAllSendCraftHelp(const HttpData::Callback& callback, int movieStatus, const std::string& eventId)
{
    enqueue(PROTOCOL_ALL_SEND_CRAFT_HELP, getProtocolName(PROTOCOL_ALL_SEND_CRAFT_HELP),
            HttpParams().add("movieStatus", movieStatus).add("eventId", eventId).str(), callback, true);
}

void HttpInfo::reqGetOfferwallRewardList(const HttpData::Callback& callback, bool skyflag, bool greeAds)
{
    const EProtocol protocol = skyflag   ? PROTOCOL_GET_SKYFLAG_REWARD_LIST
                               : greeAds ? PROTOCOL_GET_GREE_ADS_REWARD_LIST
                                         : PROTOCOL_GET_OFFER_WALL_REWARD_LIST;
    enqueue(protocol, getProtocolName(protocol), "{}", callback, false, [](HttpData& data) {
        GameManager::getInstance()->getNoticeInfo()->setOfferwallRewardListFromJson(data.getResponseJson());
    });
}
