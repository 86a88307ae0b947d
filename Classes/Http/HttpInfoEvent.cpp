// Requests and readers of the event operations: "/event/", "/eventArea/", "/eventFes/", "/eventDojo/",
// "/eventSugoroku/", "/eventCraft/", "/dinner/" and "/gogoPomu/".

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/DinnerInfo.h"
#include "Http/EventGetRewardData.h"
#include "Http/HttpParams.h"

namespace {

// Display status of the craft info request that performs crafts: only it sends the craft count.
constexpr int CRAFT_DISP_STATUS_CRAFT = 2;

std::string rewardTargets(const std::string& eventId, const std::vector<EventGetRewardData>& picks)
{
    return HttpParams()
        .add("eventId", eventId)
        .addObjects<EventGetRewardData>("targetList", picks,
                                        [](HttpParams& target, const EventGetRewardData& pick) {
                                            target.add("eventSubId", pick.eventSubId)
                                                .add("rewardBoxId", pick.rewardBoxId)
                                                .add("index", pick.index);
                                        })
        .str();
}

std::string eventOnly(const std::string& eventId)
{
    return HttpParams().add("eventId", eventId).str();
}

const std::string& lastEventId()
{
    return GameManager::getInstance()->getGameData()->getLastEventId();
}

} // namespace

void HttpInfo::reqEventGetReward(const HttpData::Callback& callback, const std::string& eventId,
                                 const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_EVENT_GET_REWARD, getProtocolName(PROTOCOL_EVENT_GET_REWARD), rewardTargets(eventId, picks),
            callback, true, nullptr, {10902});
}

void HttpInfo::reqGetAllAreaMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds,
                                          const std::string& eventId)
{
    std::string params = HttpParams().add("eventAllAreaMissionIdList", missionIds).add("eventId", eventId).str();
    enqueue(PROTOCOL_ALL_AREA_MISSION_GET_REWARD, getProtocolName(PROTOCOL_ALL_AREA_MISSION_GET_REWARD),
            std::move(params), callback, true, nullptr, {10902});
}

void HttpInfo::reqEventItemUseRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_EVENT_ITEM_USE_RANKING, getProtocolName(PROTOCOL_EVENT_ITEM_USE_RANKING), eventOnly(eventId),
            callback, false);
}

void HttpInfo::reqEventDrumPartyRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_EVENT_DRUM_PARTY_RANKING, getProtocolName(PROTOCOL_EVENT_DRUM_PARTY_RANKING),
            eventOnly(eventId), callback, false);
}

void HttpInfo::reqRainbowChallengeStageInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_RAINBOW_CHALLENGE_STAGE_INFO, getProtocolName(PROTOCOL_RAINBOW_CHALLENGE_STAGE_INFO), "{}",
            callback, false);
}

void HttpInfo::reqMapPouchStageInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_MAP_POUCH_STAGE_INFO, getProtocolName(PROTOCOL_MAP_POUCH_STAGE_INFO), "{}", callback, false);
}

void HttpInfo::reqGetEventAreaMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds,
                                            const std::string& eventId)
{
    std::string params = HttpParams().add("eventAreaMissionIdList", missionIds).add("eventId", eventId).str();
    enqueue(PROTOCOL_EVENT_AREA_MISSION_GET_REWARD, getProtocolName(PROTOCOL_EVENT_AREA_MISSION_GET_REWARD),
            std::move(params), callback, true, nullptr, {10902});
}

void HttpInfo::reqGetCraftInfo(const HttpData::Callback& callback, const std::string& eventId, int dispStatus,
                               int craftCount)
{
    HttpParams params;
    params.add("eventId", eventId).add("dispStatus", dispStatus);
    if (dispStatus == CRAFT_DISP_STATUS_CRAFT)
        params.add("craftCnt", craftCount);
    enqueue(PROTOCOL_GET_CRAFT_INFO, getProtocolName(PROTOCOL_GET_CRAFT_INFO), params.str(), callback, true);
}

void HttpInfo::reqGetCraftHelpInfo(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_GET_CRAFT_HELP_INFO, getProtocolName(PROTOCOL_GET_CRAFT_HELP_INFO), eventOnly(eventId),
            callback, false);
}

void HttpInfo::reqSendCraftHelp(const HttpData::Callback& callback, const std::string& eventId,
                                const std::string& targetPlayerId)
{
    enqueue(PROTOCOL_SEND_CRAFT_HELP, getProtocolName(PROTOCOL_SEND_CRAFT_HELP),
            HttpParams().add("eventId", eventId).add("targetPlayerId", targetPlayerId).str(), callback, true);
}

void HttpInfo::reqGetCraftItemExchange(const HttpData::Callback& callback, const std::string& eventId, int index)
{
    enqueue(PROTOCOL_CRAFT_ITEM_EXCHANGE, getProtocolName(PROTOCOL_CRAFT_ITEM_EXCHANGE),
            HttpParams().add("eventId", eventId).add("index", index).str(), callback, true);
}

void HttpInfo::reqGetCraftCountReward(const HttpData::Callback& callback, const std::string& eventId,
                                      const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_GET_CRAFT_COUNT_REWARD, getProtocolName(PROTOCOL_GET_CRAFT_COUNT_REWARD),
            rewardTargets(eventId, picks), callback, true, nullptr, {10902, 12019, 12020});
}

void HttpInfo::reqCraftPhoto(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_CRAFT_PHOTO, getProtocolName(PROTOCOL_CRAFT_PHOTO), eventOnly(eventId), callback, false);
}

void HttpInfo::reqGetDojoInfo(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_GET_DOJO_INFO, getProtocolName(PROTOCOL_GET_DOJO_INFO), eventOnly(eventId), callback, false);
}

void HttpInfo::reqFestRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_FEST_RANKING, getProtocolName(PROTOCOL_FEST_RANKING), eventOnly(eventId), callback, true,
            nullptr, {12004});
}

void HttpInfo::reqFestPointRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_FEST_POINT_RANKING, getProtocolName(PROTOCOL_FEST_POINT_RANKING), eventOnly(eventId),
            callback, false);
}

void HttpInfo::reqGetPointReward(const HttpData::Callback& callback, const std::string& eventId,
                                 const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_GET_POINT_REWARD, getProtocolName(PROTOCOL_GET_POINT_REWARD), rewardTargets(eventId, picks),
            callback, true, nullptr, {12004, 10902, 12002, 12007});
}

void HttpInfo::reqGetSugorokuInfo(const HttpData::Callback& callback, int dispStatus, int commodityId)
{
    const std::string& eventId = lastEventId();
    if (eventId.empty()) {
        if (callback)
            callback(nullptr);
        return;
    }
    std::string params =
        HttpParams().add("eventId", eventId).add("dispStatus", dispStatus).add("commodityId", commodityId).str();
    enqueue(PROTOCOL_GET_SUGOROKU_INFO, getProtocolName(PROTOCOL_GET_SUGOROKU_INFO), std::move(params), callback,
            true, nullptr, {17001});
}

void HttpInfo::reqGetSugorokuPointRanking(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_SUGOROKU_LAP_RANKING, getProtocolName(PROTOCOL_GET_SUGOROKU_LAP_RANKING),
            eventOnly(lastEventId()), callback, false, nullptr, {17001});
}

void HttpInfo::reqGetDinnerInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_DINNER_INFO, getProtocolName(PROTOCOL_GET_DINNER_INFO), "{}", callback, true);
}

void HttpInfo::reqDinnerMapUnlock(const HttpData::Callback& callback, int mapId, int unlockType)
{
    enqueue(PROTOCOL_DINNER_MAP_UNLOCK, getProtocolName(PROTOCOL_DINNER_MAP_UNLOCK),
            HttpParams().add("mapId", mapId).add("unlockType", unlockType).str(), callback, true,
            [](HttpData& data) { receiveDinnerMapUnlock(data.getResponseJson()); }, SHOP_CHANGED_CODES);
}

void HttpInfo::receiveDinnerMapUnlock(const rapidjson::Value& reply)
{
    const rapidjson::Value* mapId = JsonUtil::FindMember(reply, "lastUnlockedDinnerMapId");
    if (mapId && mapId->IsInt())
        GameManager::getInstance()->getDinnerInfo()->setUnlockedMapId(mapId->GetInt());
}

void HttpInfo::reqDinnerMapPouchStageInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_DINNER_MAP_POUCH_STAGE_INFO, getProtocolName(PROTOCOL_DINNER_MAP_POUCH_STAGE_INFO), "{}",
            callback, false);
}

void HttpInfo::reqGetGogoPomuInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_GOGO_POMU_INFO, getProtocolName(PROTOCOL_GET_GOGO_POMU_INFO), "{}", callback, false);
}
