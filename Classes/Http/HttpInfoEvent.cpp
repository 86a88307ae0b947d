// Requests and readers of the event operations: "/event/", "/eventArea/", "/eventFes/", "/eventDojo/",
// "/eventSugoroku/", "/eventCraft/", "/dinner/" and "/gogoPomu/".

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Data/FriendInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/RankingPlayerSummary.h"
#include "Data/ReplyArray.h"
#include "Data/SugorokuInfo.h"
#include "Http/EventGetRewardData.h"
#include "Http/HttpParams.h"

namespace {

// Display status of the craft info request that performs crafts: only it sends the craft count.
constexpr int CRAFT_DISP_STATUS_CRAFT = 2;

// Builds the body shared by the requests that collect picked rewards: the event id and a
// "targetList" with one object per pick. Example: two picks give two objects, each with
// "eventSubId", "rewardBoxId" and "index", in the order of the vector's entries.
std::string rewardTargets(const std::string& eventId, const std::vector<EventGetRewardData>& picks)
{
    return HttpParams()
        .add("eventId", eventId)
        .addObjects<EventGetRewardData>("targetList", picks,
                                        [](HttpParams& target, const EventGetRewardData& pick) {
                                            target.add("eventSubId", pick.getEventSubId())
                                                .add("rewardBoxId", pick.getRewardBoxId())
                                                .add("index", pick.getIndex());
                                        })
        .str();
}

// Body of the requests that need no more than the event; the id is written as given, with no test
// for an empty one.
std::string eventOnly(const std::string& eventId)
{
    return HttpParams().add("eventId", eventId).str();
}

// The id can be empty, a case that reqGetSugorokuInfo tests for before it sends anything.
const std::string& lastEventId()
{
    return GameManager::getInstance()->getGameData()->getLastEventId();
}

CraftInfo* craft()
{
    return GameManager::getInstance()->getCraftInfo();
}

EventInfo* events()
{
    return GameManager::getInstance()->getEventInfo();
}

// A holder reader that refuses the reply has changed nothing; the exchange then fails as a whole.
void require(bool stored, const char* what)
{
    if (!stored)
        throw HttpException(HttpException::ErrCode::BAD_DATA, std::string(what) + " reply unusable");
}

} // namespace

// Of the whole reply, only the end time of the unlimited clover is stored here; the caller handles
// the rewards themselves in its callback. A refusal with 10902 comes back to that callback too.
void HttpInfo::reqEventGetReward(const HttpData::Callback& callback, const std::string& eventId,
                                 const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_EVENT_GET_REWARD, getProtocolName(PROTOCOL_EVENT_GET_REWARD), rewardTargets(eventId, picks),
            callback, true, [](HttpData& data) { receiveUnlimitedCloverEndTime(data.getResponseJson()); }, {10902});
}

// Close to reqGetEventAreaMissionReward, but a separate operation with a different key for the
// ids: "eventAllAreaMissionIdList" here, "eventAreaMissionIdList" there. No reply data is stored
// by either.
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
            callback, false, [](HttpData& data) {
                // The holder reports by its result whether it took the reply, and require turns a
                // refusal into an exception. The text names the reply in the error message; the
                // other readers here work alike.
                require(events()->setUseItemCntRankingFromJson(data.getResponseJson()), "item-use ranking");
            });
}

void HttpInfo::reqEventDrumPartyRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_EVENT_DRUM_PARTY_RANKING, getProtocolName(PROTOCOL_EVENT_DRUM_PARTY_RANKING),
            eventOnly(eventId), callback, false, [](HttpData& data) {
                require(events()->setDrumPartyRankingFromJson(data.getResponseJson()), "drum-party ranking");
            });
}

// Asks with an empty object, so the reply is not tied to an event id from the caller. The stage
// data is kept by EventInfo.
void HttpInfo::reqRainbowChallengeStageInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_RAINBOW_CHALLENGE_STAGE_INFO, getProtocolName(PROTOCOL_RAINBOW_CHALLENGE_STAGE_INFO), "{}",
            callback, false, [](HttpData& data) {
                require(events()->setRainbowChallengeStageInfoFromJson(data.getResponseJson()), "rainbow challenge");
            });
}

void HttpInfo::reqMapPouchStageInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_MAP_POUCH_STAGE_INFO, getProtocolName(PROTOCOL_MAP_POUCH_STAGE_INFO), "{}", callback, false,
            [](HttpData& data) {
                require(events()->setMapPouchStageInfoFromJson(data.getResponseJson()), "map pouch");
            });
}

// Posts the mission ids under "eventAreaMissionIdList"; with no reader set, the rewards are left
// to the callback.
void HttpInfo::reqGetEventAreaMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds,
                                            const std::string& eventId)
{
    std::string params = HttpParams().add("eventAreaMissionIdList", missionIds).add("eventId", eventId).str();
    enqueue(PROTOCOL_EVENT_AREA_MISSION_GET_REWARD, getProtocolName(PROTOCOL_EVENT_AREA_MISSION_GET_REWARD),
            std::move(params), callback, true, nullptr, {10902});
}

// One operation serves both looking at the craft state and crafting, told apart by dispStatus.
// Example: status 2 with craftCount 3 sends "craftCnt" 3, while any other status leaves the key
// out and ignores craftCount.
void HttpInfo::reqGetCraftInfo(const HttpData::Callback& callback, const std::string& eventId, int dispStatus,
                               int craftCount)
{
    HttpParams params;
    params.add("eventId", eventId).add("dispStatus", dispStatus);
    if (dispStatus == CRAFT_DISP_STATUS_CRAFT)
        params.add("craftCnt", craftCount);
    // A refused craft comes back to the craft map, which must take taps again; the other looks go to the title.
    std::vector<int> letThrough;
    // Left empty for the other statuses, which means that no refusal code is let through for them.
    if (dispStatus == CRAFT_DISP_STATUS_CRAFT)
        letThrough.push_back(LET_ALL_THROUGH);
    enqueue(PROTOCOL_GET_CRAFT_INFO, getProtocolName(PROTOCOL_GET_CRAFT_INFO), params.str(), callback, true,
            [](HttpData& data) { receiveGetCraftInfo(data.getResponseJson()); }, std::move(letThrough));
}

// The reply is read in the same way for a look and for a craft, so a performed craft also
// refreshes the held craft info.
void HttpInfo::receiveGetCraftInfo(const rapidjson::Value& reply)
{
    require(craft()->setCraftInfoFromJson(reply), "craft info");
}

void HttpInfo::reqGetCraftHelpInfo(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_GET_CRAFT_HELP_INFO, getProtocolName(PROTOCOL_GET_CRAFT_HELP_INFO), eventOnly(eventId),
            callback, false,
            [](HttpData& data) { require(craft()->setCraftHelpInfoFromJson(data.getResponseJson()), "craft help"); });
}

// Names the player to be asked for help. The reply goes to the holder's add method, as an addition
// to the craft team and not as a new craft info.
void HttpInfo::reqSendCraftHelp(const HttpData::Callback& callback, const std::string& eventId,
                                const std::string& targetPlayerId)
{
    enqueue(PROTOCOL_SEND_CRAFT_HELP, getProtocolName(PROTOCOL_SEND_CRAFT_HELP),
            HttpParams().add("eventId", eventId).add("targetPlayerId", targetPlayerId).str(), callback, true,
            [](HttpData& data) {
                require(craft()->addCraftTeamPlayerFromJson(data.getResponseJson()), "craft team");
            });
}

// The exchange is chosen by its index alone. The items from the reply are added through CraftInfo,
// and a reply it does not take fails the exchange.
void HttpInfo::reqGetCraftItemExchange(const HttpData::Callback& callback, const std::string& eventId, int index)
{
    enqueue(PROTOCOL_CRAFT_ITEM_EXCHANGE, getProtocolName(PROTOCOL_CRAFT_ITEM_EXCHANGE),
            HttpParams().add("eventId", eventId).add("index", index).str(), callback, true,
            [](HttpData& data) { require(craft()->addCraftItemFromJson(data.getResponseJson()), "craft items"); });
}

// Uses the same target list as reqEventGetReward but stores nothing from the reply. Three refusal
// codes return to the caller: 10902, 12019 and 12020.
void HttpInfo::reqGetCraftCountReward(const HttpData::Callback& callback, const std::string& eventId,
                                      const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_GET_CRAFT_COUNT_REWARD, getProtocolName(PROTOCOL_GET_CRAFT_COUNT_REWARD),
            rewardTargets(eventId, picks), callback, true, nullptr, {10902, 12019, 12020});
}

// Fire-and-report: no reader, no loading display, and what the reply holds is up to the callback.
void HttpInfo::reqCraftPhoto(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_CRAFT_PHOTO, getProtocolName(PROTOCOL_CRAFT_PHOTO), eventOnly(eventId), callback, false);
}

void HttpInfo::reqGetDojoInfo(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_GET_DOJO_INFO, getProtocolName(PROTOCOL_GET_DOJO_INFO), eventOnly(eventId), callback, false,
            [](HttpData& data) { receiveGetDojoInfo(data.getResponseJson()); });
}

// Reads the dojo state and, when the reply has one, the result of a finished season. The work goes
// in three steps that must keep their order: check the season rows, let DojoInfo read the reply,
// then set the season result.
void HttpInfo::receiveGetDojoInfo(const rapidjson::Value& reply)
{
    using Kind = ReplyArray::EKind;
    // The season result is checked with the rest of the reply, before the holder takes any of it.
    const rapidjson::Value* results = ReplyArray::rows(reply, "dojoLevelResultList",
                                                       {{"eventId", Kind::TEXT},
                                                        {"dojoLevel", Kind::INT},
                                                        {"userName", Kind::TEXT},
                                                        {"pictureId", Kind::INT},
                                                        {"pictureIdFlg", Kind::INT, false},
                                                        {"titleId", Kind::INT},
                                                        {"rank", Kind::INT},
                                                        {"dojoLevelRankingRewardList", Kind::OBJECT_ARRAY, false}});
    // No rows can mean that the list is missing or that it is malformed. The second look tells
    // them apart: a missing list is fine, a malformed one fails the exchange.
    require(results || ReplyArray::check(reply, "dojoLevelResultList") == ReplyArray::EState::ABSENT,
            "dojo season result");
    // Only the first row counts. An empty array gives a null result and is treated like a reply
    // without the list.
    const rapidjson::Value* result = results && !results->Empty() ? &(*results)[0] : nullptr;
    // The reward list may be missing or empty as well; then the result is stored without a reward.
    // Of several rewards the first is taken.
    const rapidjson::Value* rewards = result ? JsonUtil::FindMember(*result, "dojoLevelRankingRewardList") : nullptr;
    const rapidjson::Value* reward = rewards && !rewards->Empty() ? &(*rewards)[0] : nullptr;
    // A missing key passes here and is read as 0 further down, but a key of the wrong type makes
    // the whole reply unusable.
    require(!reward || ReplyArray::hasKeys(*reward, {{"commodityId", Kind::INT, false},
                                                     {"amount", Kind::INT, false},
                                                     {"paramId", Kind::INT, false}}),
            "dojo season reward");

    // Reached only when the season rows are known to be good. Setting the result before this call
    // would be lost, since the reader wipes it.
    DojoInfo* dojo = GameManager::getInstance()->getDojoInfo();
    // The reader clears the last season result.
    require(dojo->setDojoInfoFromJson(reply), "dojo info");
    // Without a new result the cleared state stands, so an old season result is not shown a second
    // time.
    if (!result)
        return;
    // The pointer leads into the reply, which is still alive and unchanged at this point. The
    // leading true marks that there is a result; keys the row may omit, such as "pictureIdFlg",
    // become 0.
    dojo->setDojoSeasonFinishResult(true, JsonUtil::ExtractString(*result, "eventId", ""),
                                    JsonUtil::ExtractInt(*result, "dojoLevel", 0),
                                    JsonUtil::ExtractString(*result, "userName", ""),
                                    JsonUtil::ExtractInt(*result, "pictureId", 0),
                                    JsonUtil::ExtractInt(*result, "pictureIdFlg", 0),
                                    JsonUtil::ExtractInt(*result, "titleId", 0), JsonUtil::ExtractInt(*result, "rank", 0));
    if (reward)
        dojo->setDojoSeasonFinishResultReward(JsonUtil::ExtractInt(*reward, "commodityId", 0),
                                              JsonUtil::ExtractInt(*reward, "amount", 0),
                                              JsonUtil::ExtractInt(*reward, "paramId", 0));
}

// Shows the loading display and lets 12004 back to the caller, where reqFestPointRanking does
// neither.
void HttpInfo::reqFestRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(
        PROTOCOL_FEST_RANKING, getProtocolName(PROTOCOL_FEST_RANKING), eventOnly(eventId), callback, true,
        [](HttpData& data) { require(events()->updateFestRankingFromJson(data.getResponseJson()), "fest ranking"); },
        {12004});
}

void HttpInfo::reqFestPointRanking(const HttpData::Callback& callback, const std::string& eventId)
{
    enqueue(PROTOCOL_FEST_POINT_RANKING, getProtocolName(PROTOCOL_FEST_POINT_RANKING), eventOnly(eventId),
            callback, false, [](HttpData& data) { receiveFestPointRanking(data.getResponseJson()); });
}

void HttpInfo::receiveFestPointRanking(const rapidjson::Value& reply)
{
    // The ranking comes whole, so the held one goes first; but only once the reply is known to be usable.
    using Kind = ReplyArray::EKind;
    // Anything but MALFORMED is usable, so a reply without the ranking list passes as well.
    bool usable = ReplyArray::check(reply, "fesPointRankingList",
                                    {{"playerId", Kind::TEXT}, {"rank", Kind::INT}, {"fesPoint", Kind::INT}}) !=
                  ReplyArray::EState::MALFORMED;
    const ReplyArray::EState players = ReplyArray::check(reply, "fesPlayerList");
    usable = usable && players != ReplyArray::EState::MALFORMED;
    // The player rows have their own test, one row at a time. Once a row has failed, usable stays
    // false, and the remaining rows are no longer examined because of the short circuit.
    if (usable && players == ReplyArray::EState::ROWS) {
        for (const auto& row : JsonUtil::FindMember(reply, "fesPlayerList")->GetArray())
            usable = usable && RankingPlayerSummary::isValid(row);
    }
    // The last point at which the held ranking is still untouched; a failure up to here keeps it.
    require(usable, "fest point ranking");
    // Runs even when the reply brings no ranking rows, so the old ranking is gone in that case
    // too.
    events()->clearFestPointRankingData();
    require(events()->updateFestPointRankingFromJson(reply), "fest point ranking");
}

// Collects fest point rewards with the shared target list. Four refusal codes come back to the
// caller, and the reply is stored nowhere here.
void HttpInfo::reqGetPointReward(const HttpData::Callback& callback, const std::string& eventId,
                                 const std::vector<EventGetRewardData>& picks)
{
    enqueue(PROTOCOL_GET_POINT_REWARD, getProtocolName(PROTOCOL_GET_POINT_REWARD), rewardTargets(eventId, picks),
            callback, true, nullptr, {12004, 10902, 12002, 12007});
}

// Needs a last event. Without one nothing is sent and the callback, if there is one, gets nullptr
// at once, just as in reqSugorokuBuyCommodity.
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
    enqueue(
        PROTOCOL_GET_SUGOROKU_INFO, getProtocolName(PROTOCOL_GET_SUGOROKU_INFO), std::move(params), callback, true,
        [](HttpData& data) {
            GameManager* manager = GameManager::getInstance();
            // Read before the friends: if the board refuses the reply, the exception leaves the
            // friend list as it was.
            require(manager->getSugorokuInfo()->setSugorokuInfoFromJson(data.getResponseJson()), "board-game info");
            // The friends whose pieces stand on the board.
            manager->getFriendInfo()->setFriendDataListFromJson(data.getResponseJson());
        },
        {17001});
}

// Despite the word point in its name, it posts the lap ranking operation. The event is the last
// one known to the game data, not an argument.
void HttpInfo::reqGetSugorokuPointRanking(const HttpData::Callback& callback)
{
    enqueue(
        PROTOCOL_GET_SUGOROKU_LAP_RANKING, getProtocolName(PROTOCOL_GET_SUGOROKU_LAP_RANKING),
        eventOnly(lastEventId()), callback, false,
        [](HttpData& data) {
            GameManager* manager = GameManager::getInstance();
            require(manager->getSugorokuInfo()->setSugorokuPointRankingFromJson(data.getResponseJson()),
                    "board-game lap ranking");
            // The ranked friends' summaries come with it.
            manager->getFriendInfo()->setFriendDataListFromJson(data.getResponseJson());
        },
        {17001});
}

void HttpInfo::reqGetDinnerInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_DINNER_INFO, getProtocolName(PROTOCOL_GET_DINNER_INFO), "{}", callback, true,
            [](HttpData& data) {
                require(GameManager::getInstance()->getDinnerInfo()->setDinnerPlayerDataFromJson(data.getResponseJson()),
                        "dinner info");
            });
}

// Lets the shop codes through because an unlock can be refused for the same reasons as a purchase;
// mapId and unlockType are sent as given.
void HttpInfo::reqDinnerMapUnlock(const HttpData::Callback& callback, int mapId, int unlockType)
{
    enqueue(PROTOCOL_DINNER_MAP_UNLOCK, getProtocolName(PROTOCOL_DINNER_MAP_UNLOCK),
            HttpParams().add("mapId", mapId).add("unlockType", unlockType).str(), callback, true,
            [](HttpData& data) { receiveDinnerMapUnlock(data.getResponseJson()); }, SHOP_CHANGED_CODES);
}

// Stores the map that was unlocked last. A reply without the key is no error and leaves the held
// map id alone, whereas a key that holds no int fails the exchange.
void HttpInfo::receiveDinnerMapUnlock(const rapidjson::Value& reply)
{
    const rapidjson::Value* mapId = JsonUtil::FindMember(reply, "lastUnlockedDinnerMapId");
    if (!mapId)
        return;
    require(mapId->IsInt(), "dinner map unlock");
    GameManager::getInstance()->getDinnerInfo()->setUnlockedMapId(mapId->GetInt());
}

// The dinner counterpart of reqMapPouchStageInfo: a separate operation whose stages are kept by
// DinnerInfo instead of EventInfo.
void HttpInfo::reqDinnerMapPouchStageInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_DINNER_MAP_POUCH_STAGE_INFO, getProtocolName(PROTOCOL_DINNER_MAP_POUCH_STAGE_INFO), "{}",
            callback, false, [](HttpData& data) {
                require(GameManager::getInstance()->getDinnerInfo()->setMapPouchStageInfoFromJson(data.getResponseJson()),
                        "dinner map pouch");
            });
}

void HttpInfo::reqGetGogoPomuInfo(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_GOGO_POMU_INFO, getProtocolName(PROTOCOL_GET_GOGO_POMU_INFO), "{}", callback, false,
            [](HttpData& data) { receiveGetGogoPomuInfo(data.getResponseJson()); });
}

// The reply goes to GogoPomuInfo whole; if the holder refuses it, the exchange fails with
// BAD_DATA.
void HttpInfo::receiveGetGogoPomuInfo(const rapidjson::Value& reply)
{
    require(GameManager::getInstance()->getGogoPomuInfo()->setGogoPomuInfoFromJson(reply), "go-go info");
}
