// Every operation through the local game server: the path it posts to, the
// keys of its own parameters, whether it keeps the loading overlay open, the
// requests that answer at once with null instead of sending anything, and
// random replies to each of them, which never stop the process.

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/Platform/AndroidUnConsumedItemInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/DojoInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/GardeningMaterialData.h"
#include "Data/SugorokuInfo.h"
#include "Data/SugorokuItemData.h"
#include "Data/StageInfo.h"
#include "UI/CommonDialog.h"
#include "Http/EventGetRewardData.h"
#include "UI/LoadModalWnd.h"
#include "support/GameServerTest.h"

#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <type_traits>

namespace {

using Call = std::function<void(HttpInfo*, const HttpData::Callback&)>;

// One row of the table that the path test and the fuzz test both walk. call makes the request on
// the HttpInfo it is given and passes the completion through; the other three fields are what the
// path test expects to see for that call.
struct Operation {
    Call call;
    std::string path;
    // Names alone, not values: the set is compared for equality with what ownKeys() returns, so an
    // extra key fails as surely as an absent one. ParametersCarryTheirValues looks at values.
    std::set<std::string> keys;
    // True when LoadModalWnd's open count must be one higher right after the call, while the reply
    // is still awaited.
    bool overlay;
};

// Keys that ownKeys() takes out of a body, so that a row lists just what its request adds. A new
// key sent with every request belongs here, or every row would report it as unexpected. Their
// presence is not checked by this set.
const std::set<std::string> COMMON = {"commSeq", "clientDate", "playerId", "token", "dailyMissionIsValid"};

// Reduces a posted body to the names the operation itself added. For a body with commSeq, token
// and stageId the result is {stageId}. A body that does not parse to a JSON object gives an empty
// set.
std::set<std::string> ownKeys(const std::string& body)
{
    rapidjson::Document document;
    document.Parse(body.c_str());
    std::set<std::string> keys;
    // A failed parse leaves the new document null, and GetObject() asserts on anything but an
    // object, so this test has to come before the loop.
    if (!document.IsObject())
        return keys;
    for (const auto& member : document.GetObject()) {
        const std::string key = member.name.GetString();
        if (!COMMON.count(key))
            keys.insert(key);
    }
    return keys;
}

// Parameters shared by the stage play rows. The event id is always filled in, so the rows for
// reqStagePlay and reqDinnerStagePlay, which expect no eventId key, also show that those two do
// not send it.
StagePlayParams play()
{
    StagePlayParams params;
    params.stageId = 10101;
    params.useCommodityIdList = {301};
    params.eventId = "E1";
    return params;
}

// Base set for the seven stage play rows; the five that belong to an event add eventId through
// with(). play() fills in just three fields, so the rows also demand the keys of parameters left
// at their defaults.
const std::set<std::string> PLAY_KEYS = {"stageId",      "serialClearCount",       "useCommodityIdList",
                                         "movieCommodityIdList", "freeUseCommodityIdList", "discountFlg",
                                         "langId",       "forcePlayFlg"};

// Takes the set by value, so the shared constants stay as they are and each row gets its own
// extended copy. A name already in the set is ignored.
std::set<std::string> with(std::set<std::string> keys, std::initializer_list<std::string> more)
{
    keys.insert(more);
    return keys;
}

// Base set for the eight stage result rows. The key of the play sequence is left out because it is
// not the same for all: the dinner row adds dinnerStagePlaySeq where the others add stagePlaySeq.
const std::set<std::string> RESULT_KEYS = {
    "stageId",    "score",      "star",          "playResultType",     "residualMove",        "tutorialId",
    "continueCount", "skillCoin", "gimmickCoin", "activeSkillPoint", "eventPoint",          "eachTurnResultList",
    "playGimmickList", "useCommodityList", "eventDrumPartyPoint", "mnpInfo", "matchString"};

// Builds the table afresh on each call. Rows run in this order on the same managers with no reset
// between them, so a row starts from whatever the earlier replies left. An operation appears
// several times where its arguments change the path, the keys or the overlay: reqPresentClover
// keeps the overlay open with 1 as its last argument and not with 0.
std::vector<Operation> operations()
{
    using H = HttpInfo;
    using D = const HttpData::Callback&;
    // The rows that use it capture a copy, since this vector is gone once the table has been
    // returned and the calls run later.
    const std::vector<EventGetRewardData> picks = {EventGetRewardData(1, 2, 3)};
    // Static because a row passes its address when the call runs, long after this function has
    // returned. A static local also needs no capture in the lambda.
    static const AndroidUnConsumedItemInfo unconsumed("p1", "r1", "s1");
    return {
        {[](H* h, D d) { h->reqGetMasterVersion(d); }, "/master/getMasterVersion", {}, false},
        {[](H* h, D d) { h->reqGetStageMasterData(d, 10101, false, ""); }, "/master/getStageMasterData", {"stageId"}, false},
        {[](H* h, D d) { h->reqGetStageMasterData(d, 10101, true, "E1"); }, "/master/getStageMasterData", {"stageId", "eventId"}, false},
        {[](H* h, D d) { h->reqLogin(d, "KEY", "GOOGLE", "tok"); }, "/login/login", {"userKey", "providerId", "providerToken"}, false},
        {[](H* h, D d) { h->reqNewPlayer(d, "NONE", ""); }, "/login/newPlayer", {"providerId", "providerToken"}, false},
        {[](H* h, D d) { h->reqDeleteAccount(d); }, "/login/deleteAccount", {"userKey"}, true},
        {[](H* h, D d) { h->reqLinkProvider(d); }, "/login/linkProvider", {"providerId", "providerToken"}, true},
        {[](H* h, D d) { h->reqLinkProviderForce("OLD", d); }, "/login/linkProviderForce", {"userKey", "providerId", "providerToken"}, true},
        {[](H* h, D d) { h->reqUnlinkProvider(d); }, "/login/unlinkProvider", {}, true},
        {[](H* h, D d) { h->reqHandshake(d, true, true); }, "/handshake/handshake", {"ignoreMaintenance"}, true},
        {[](H* h, D d) { h->reqSendErrorReport("x", d); }, "/report/sendErrorReport", {"errorInfo"}, false},
        {[](H* h, D d) { h->reqSetTutorialLog(d, 1, 2); }, "/tutorial/setTutorialLog", {"tutorialId", "recordType"}, false},
        {[](H* h, D d) { h->reqSetEventTutorialLog(d, 1, 2); }, "/tutorial/setEventTutorialLog", {"eventId", "eventTutorialId", "recordType"}, false},
        {[](H* h, D d) { h->reqStagePlay(d, play()); }, "/stagePlay/stagePlay", PLAY_KEYS, true},
        {[](H* h, D d) { h->reqEventStagePlay(d, play()); }, "/event/eventStagePlay", with(PLAY_KEYS, {"eventId"}), true},
        {[](H* h, D d) { h->reqDinnerStagePlay(d, play()); }, "/dinner/dinnerStagePlay", PLAY_KEYS, true},
        {[](H* h, D d) { h->reqFestStagePlay(d, play()); }, "/eventFes/fesStagePlay", with(PLAY_KEYS, {"eventId"}), true},
        {[](H* h, D d) { h->reqDojoStagePlay(d, play()); }, "/eventDojo/dojoStagePlay", with(PLAY_KEYS, {"eventId"}), true},
        {[](H* h, D d) { h->reqCraftStagePlay(d, play()); }, "/eventCraft/craftStagePlay", with(PLAY_KEYS, {"eventId"}), true},
        {[](H* h, D d) { h->reqSugorokuStagePlay(d, play()); }, "/eventSugoroku/sugorokuStagePlay", with(PLAY_KEYS, {"eventId"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::NORMAL, false, {}); }, "/stagePlay/stagePlayResult", with(RESULT_KEYS, {"stagePlaySeq"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::NORMAL, true, {}); }, "/stagePlay/trialStagePlayResult", with(RESULT_KEYS, {"stagePlaySeq"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::EVENT, false, {}); }, "/event/eventStagePlayResult", with(RESULT_KEYS, {"stagePlaySeq", "eventId"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::DINNER, false, {}); }, "/dinner/dinnerStagePlayResult", with(RESULT_KEYS, {"dinnerStagePlaySeq"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::FEST, false, {}); }, "/eventFes/fesStagePlayResult", with(RESULT_KEYS, {"stagePlaySeq", "eventId"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::DOJO, false, {}); }, "/eventDojo/dojoStagePlayResult", with(RESULT_KEYS, {"stagePlaySeq", "eventId"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::CRAFT, false, {}); }, "/eventCraft/craftStagePlayResult", with(RESULT_KEYS, {"stagePlaySeq", "eventId"}), true},
        {[](H* h, D d) { h->reqSetPlayStageResult(d, MapInfo::SUGOROKU, false, {}); }, "/eventSugoroku/sugorokuStagePlayResult", with(RESULT_KEYS, {"stagePlaySeq", "eventId"}), true},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::NORMAL, false, 401, true, false); }, "/commodity/useCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId"}, false},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::NORMAL, true, 401, false, true); }, "/commodity/trialStageUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId"}, true},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::EVENT, false, 401, false, false); }, "/event/commodity/eventUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId", "eventId"}, false},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::FEST, false, 2200, false, true); }, "/eventFes/fesUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId", "eventId"}, true},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::DINNER, false, 401, false, false); }, "/dinner/dinnerUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId"}, false},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::DOJO, false, 401, false, false); }, "/eventDojo/dojoUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId", "eventId"}, false},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::CRAFT, false, 401, false, false); }, "/eventCraft/craftUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId", "eventId"}, false},
        {[](H* h, D d) { h->reqUseCommodity(d, MapInfo::SUGOROKU, false, 401, false, false); }, "/eventSugoroku/sugorokuUseCommodity", {"commodityId", "freeItemFlg", "stagePlaySeq", "stageId", "eventId"}, false},
        {[](H* h, D d) { h->reqStageScoreRanking(d, MapInfo::NORMAL, 5); }, "/stagePlay/stageScoreRanking", {"stageId"}, false},
        {[](H* h, D d) { h->reqStageScoreRanking(d, MapInfo::EVENT, 5); }, "/event/eventStageScoreRanking", {"stageId", "eventId"}, false},
        {[](H* h, D d) { h->reqStageScoreRanking(d, MapInfo::DINNER, 5); }, "/dinner/dinnerStageScoreRanking", {"stageId"}, false},
        {[](H* h, D d) { h->reqGetDropGardeningMaterial(d); }, "/pomu/getDropGardeningMaterial", {"stagePlaySeq", "stageId"}, false},
        {[](H* h, D d) { h->reqUseSkipTicket(d, 5); }, "/commodity/useSkipTicket", {"stageId"}, true},
        {[](H* h, D d) { h->reqUseClearTicket(d, 5); }, "/commodity/useClearTicket", {"stageId"}, true},
        {[](H* h, D d) { h->reqEventUseClearTicket(d, 5, "E1"); }, "/event/commodity/eventUseClearTicket", {"stageId", "eventId"}, true},
        {[](H* h, D d) { h->reqBuyCommodity(d, 101, true); }, "/commodity/buyCommodity", {"commodityId", "discountFlg", "stagePlaySeq", "stageId"}, true},
        {[](H* h, D d) { h->reqBuyCoin(d, 3); }, "/commodity/buyCommodity", {"commodityId", "rateId", "stagePlaySeq", "stageId", "discountFlg"}, true},
        {[](H* h, D d) { h->reqEventBuyCommodity(d, MapInfo::EVENT, 201, false); }, "/event/commodity/eventBuyCommodity", {"commodityId", "discountFlg", "stagePlaySeq", "stageId", "eventId"}, true},
        {[](H* h, D d) { h->reqEventBuyCommodity(d, MapInfo::FEST, 201, false); }, "/eventFes/fesBuyCommodity", {"commodityId", "discountFlg", "stagePlaySeq", "stageId", "eventId"}, true},
        {[](H* h, D d) { h->reqEventBuyCommodity(d, MapInfo::DOJO, 201, false); }, "/eventDojo/dojoBuyCommodity", {"commodityId", "discountFlg", "stagePlaySeq", "stageId", "eventId"}, true},
        {[](H* h, D d) { h->reqEventBuyCommodity(d, MapInfo::CRAFT, 201, false); }, "/eventCraft/craftBuyCommodity", {"commodityId", "discountFlg", "stagePlaySeq", "stageId", "eventId"}, true},
        {[](H* h, D d) { h->reqDinnerBuyCommodity(d, 6000, false); }, "/dinner/dinnerBuyCommodity", {"commodityId", "rateId", "discountFlg", "stagePlaySeq", "stageId"}, true},
        {[](H* h, D d) { h->reqBuyContinueDrumFeverLv(d, 4010, 1); }, "/commodity/buyContinueDrumFeverLv", {"commodityId", "buyStatus"}, true},
        {[](H* h, D d) { h->reqBuyEventContinueBonus(d, 4000, 1); }, "/commodity/buyEventContinueBonus", {"commodityId", "buyStatus"}, true},
        {[](H* h, D d) { h->reqGetGachaLineup(d); }, "/commodity/getGachaLineup", {}, false},
        {[](H* h, D d) { h->reqBuyGacha(d, 1, 1001, false); }, "/commodity/buyGacha", {"gachaId", "commodityId", "consecutiveCount", "discountFlg"}, true},
        {[](H* h, D d) { h->reqBuySerialGacha(d, 1, 1001, false, 2, 7); }, "/commodity/buySerialGacha", {"gachaId", "commodityId", "discountFlg", "eventType", "selectedPomuId"}, true},
        {[](H* h, D d) { h->reqBuyStartGacha(d, 1, 1001, 7); }, "/commodity/buyStartGacha", {"gachaId", "commodityId", "selectedPomuId"}, true},
        {[](H* h, D d) {
             // The draw the server answers with: slot 1 of box 1, character 7.
             GameManager::getInstance()->getGachaInfo()->addBoxGachaData(1, 7, 1, 0);
             // The reply that SetUp() registers for this path carries order 1 and pomuId 7, the
             // numbers of the slot added just above, so the two places have to change together.
             // The slot is added inside the row, so it is added again on every run of it.
             h->reqBuyBoxGacha(d, 1, 1001, true);
         },
         "/commodity/buyBoxGacha", {"gachaId", "commodityId", "discountFlg"}, true},
        {[](H* h, D d) { h->reqDrawLotsRolling(d); }, "/rolling/drawLotsRolling", {}, true},
        {[](H* h, D d) { h->reqBeginPurchaseTransaction(d, 12, false); }, "/purchase/beginPurchaseTransaction", {"purchaseId"}, false},
        {[](H* h, D d) { h->reqVerifyPurchaseReceipt(d, "T1", "R", "S", 0, false); }, "/purchase/verifyPurchaseReceipt", {"purchaseTransactionId", "receipt", "signature", "resendStatus"}, false},
        {[](H* h, D d) { h->reqCancelPurchaseTransaction(d, "T1"); }, "/purchase/cancelPurchaseTransaction", {"purchaseTransactionId"}, false},
        {[](H* h, D d) { h->reqFailPurchaseTransaction(d, "T1", "error"); }, "/purchase/failPurchaseTransaction", {"purchaseTransactionId", "message"}, false},
        {[](H* h, D d) { h->reqPendingPurchaseTransaction(d, "T1"); }, "/purchase/pendingPurchaseTransaction", {"purchaseTransactionId"}, false},
        {[](H* h, D d) { h->reqRecoveryPurchaseReciptForGoogle(d, {&unconsumed}); }, "/purchase/recoveryPurchaseForGoogle", {"recoveryList"}, false},
        {[](H* h, D d) { h->reqRecoveryPurchaseReciptForGoogle(d, {}); }, "/purchase/recoveryPurchaseForGoogle", {}, false},
        {[](H* h, D d) { h->reqGetPlayerPurchaseData(d); }, "/purchase/getPlayerPurchaseData", {}, false},
        {[](H* h, D d) { h->reqBeginnerRubySale(d); }, "/purchase/beginnerRubySale", {}, false},
        {[picks](H* h, D d) { h->reqEventGetReward(d, "E1", picks); }, "/event/getReward", {"eventId", "targetList"}, true},
        {[](H* h, D d) { h->reqGetAllAreaMissionReward(d, {1, 2}, "E1"); }, "/event/allAreaMissionGetReward", {"eventAllAreaMissionIdList", "eventId"}, true},
        {[](H* h, D d) { h->reqEventItemUseRanking(d, "E1"); }, "/event/eventItemUseRanking", {"eventId"}, false},
        {[](H* h, D d) { h->reqEventDrumPartyRanking(d, "E1"); }, "/event/eventDrumPartyRanking", {"eventId"}, false},
        {[](H* h, D d) { h->reqRainbowChallengeStageInfo(d); }, "/event/rainbowChallengeStageInfo", {}, false},
        {[](H* h, D d) { h->reqMapPouchStageInfo(d); }, "/event/mapPouchStageInfo", {}, false},
        {[](H* h, D d) { h->reqGetEventAreaMissionReward(d, {1}, "E1"); }, "/eventArea/eventAreaMissionGetReward", {"eventAreaMissionIdList", "eventId"}, true},
        {[](H* h, D d) { h->reqGetCraftInfo(d, "E1", 0, 5); }, "/eventCraft/getCraftInfo", {"eventId", "dispStatus"}, true},
        {[](H* h, D d) { h->reqGetCraftInfo(d, "E1", 2, 5); }, "/eventCraft/getCraftInfo", {"eventId", "dispStatus", "craftCnt"}, true},
        {[](H* h, D d) { h->reqGetCraftHelpInfo(d, "E1"); }, "/eventCraft/getCraftHelpInfo", {"eventId"}, false},
        {[](H* h, D d) { h->reqSendCraftHelp(d, "E1", "P2"); }, "/eventCraft/sendCraftHelp", {"eventId", "targetPlayerId"}, true},
        {[](H* h, D d) { h->reqGetCraftItemExchange(d, "E1", 3); }, "/eventCraft/craftItemExchange", {"eventId", "index"}, true},
        {[picks](H* h, D d) { h->reqGetCraftCountReward(d, "E1", picks); }, "/eventCraft/getCraftCountReward", {"eventId", "targetList"}, true},
        {[](H* h, D d) { h->reqCraftPhoto(d, "E1"); }, "/eventCraft/craftPhoto", {"eventId"}, false},
        {[](H* h, D d) { h->reqGetDojoInfo(d, "E1"); }, "/eventDojo/getDojoInfo", {"eventId"}, false},
        {[](H* h, D d) { h->reqFestRanking(d, "E1"); }, "/eventFes/fesRanking", {"eventId"}, true},
        {[](H* h, D d) { h->reqFestPointRanking(d, "E1"); }, "/eventFes/fesPointRanking", {"eventId"}, false},
        {[picks](H* h, D d) { h->reqGetPointReward(d, "E1", picks); }, "/eventFes/getPointReward", {"eventId", "targetList"}, true},
        {[](H* h, D d) { h->reqGetSugorokuInfo(d, 1, 0); }, "/eventSugoroku/getSugorokuInfo", {"eventId", "dispStatus", "commodityId"}, true},
        {[](H* h, D d) { h->reqGetSugorokuPointRanking(d); }, "/eventSugoroku/getSugorokuLapRanking", {"eventId"}, false},
        {[](H* h, D d) { h->reqGetDinnerInfo(d); }, "/dinner/getDinnerInfo", {}, true},
        {[](H* h, D d) { h->reqDinnerMapUnlock(d, 3, 2); }, "/dinner/dinnerMapUnlock", {"mapId", "unlockType"}, true},
        {[](H* h, D d) { h->reqDinnerMapPouchStageInfo(d); }, "/dinner/dinnerMapPouchStageInfo", {}, false},
        {[](H* h, D d) { h->reqGetGogoPomuInfo(d); }, "/gogoPomu/getGogoPomuInfo", {}, false},
        {[](H* h, D d) { h->reqFriendList(d); }, "/friend/friendList", {}, true},
        {[](H* h, D d) { h->reqFriendOfferList(d); }, "/friend/friendOfferList", {}, true},
        {[](H* h, D d) { h->reqSearchFriend(d, "ABC"); }, "/friend/searchFriend", {"friendCode"}, true},
        {[](H* h, D d) { h->reqSendOffer(d, "P2"); }, "/friend/sendOffer", {"targetPlayerId"}, true},
        {[](H* h, D d) { h->reqStopOffer(d, "P2"); }, "/friend/stopOffer", {"targetPlayerId"}, true},
        {[](H* h, D d) { h->reqReplyFriendOffer(d, "P2", 1); }, "/friend/replyFriendOffer", {"targetPlayerId", "replyType"}, true},
        {[](H* h, D d) { h->reqFriendCancel(d, "P2"); }, "/friend/friendCancel", {"targetPlayerId"}, true},
        {[](H* h, D d) { h->reqRequestClover(d, "P2"); }, "/friend/requestClover", {"targetPlayerId"}, true},
        {[](H* h, D d) { h->reqPresentClover(d, "P2", 1); }, "/friend/presentClover", {"targetPlayerId"}, true},
        {[](H* h, D d) { h->reqPresentClover(d, "P2", 0); }, "/friend/presentClover", {"targetPlayerId"}, false},
        {[](H* h, D d) { h->reqRequestMapUnlock(d, "P2", 4); }, "/friend/requestMapUnlock", {"targetPlayerId", "mapId"}, true},
        {[](H* h, D d) { h->reqReplyGift(d, "P2", 99, 1, 4); }, "/friend/replyGift", {"targetPlayerId", "giftboxSeq", "sendType", "mapId"}, true},
        {[](H* h, D d) { h->reqShareBonus(d); }, "/friend/shareBonus", {}, true},
        {[](H* h, D d) { h->reqStageOverTakeBrag(d, 5, {"P2"}); }, "/friend/stageOverTakeBrag", {"stageId", "targetFriendList"}, false},
        {[](H* h, D d) { h->reqGetGiftBoxList(d); }, "/giftbox/getGiftBoxList", {}, true},
        {[](H* h, D d) { h->reqGetGift(d, {1, 2}, 0); }, "/giftbox/getGift", {"giftSeqList", "paramId"}, true},
        {[](H* h, D d) { h->reqGetWebChargeGift(d); }, "/giftbox/getWebChargeGift", {}, true},
        {[](H* h, D d) { h->reqGetBeginnerMissionReward(d, {1}); }, "/mission/beginner/getReward", {"missionIdList"}, true},
        {[](H* h, D d) { h->reqBeginnerShareNameCard(d); }, "/mission/beginner/shareNameCard", {}, false},
        {[](H* h, D d) { h->reqGetReward(d, {1}); }, "/mission/area/getReward", {"areaMissionIdList"}, true},
        {[](H* h, D d) { h->reqDinnerAreaGetReward(d, {1}); }, "/mission/dinnerArea/getReward", {"dinnerAreaMissionIdList"}, true},
        {[](H* h, D d) { h->reqLot(d); }, "/mission/daily/lot", {}, true},
        {[](H* h, D d) { h->reqGetPowerDailyMissionIdList(d); }, "/mission/powerDaily/getPowerDailyMissionIdList", {}, false},
        {[](H* h, D d) { h->reqGetInfoBannerList(d); }, "/news/getInfoBannerList", {"langId"}, true},
        {[](H* h, D d) { h->reqGetRecommendBannerList(d); }, "/news/getRecommendBannerList", {}, false},
        {[](H* h, D d) { h->reqLoginBonus(d); }, "/player/loginBonus", {}, true},
        {[](H* h, D d) { h->reqGetEventAllAreaMissionProgress(d); }, "/player/getEventAllAreaMissionProgress", {}, true},
        {[](H* h, D d) { h->reqGetPlayerEventInfo(d); }, "/player/getPlayerEventInfo", {}, false},
        {[](H* h, D d) { h->reqSetPictureId(d, 3, 1); }, "/player/setPictureId", {"pictureId", "pictureIdFlg"}, true},
        {[](H* h, D d) { h->reqSetTitleId(d, 3); }, "/player/setTitleId", {"titleId"}, true},
        {[](H* h, D d) { h->reqSetUserName(d, "Pomu"); }, "/player/setUserName", {"userName"}, true},
        {[](H* h, D d) { h->reqSetMyPomu(d, {1, 2, 3}, 5, false); }, "/pomu/setMyPomu", {"myPomuIdList", "backgroundId"}, false},
        {[](H* h, D d) { h->reqPomuDeckSave(d, 1, {1, 2}, 5); }, "/pomu/pomuDeckSave", {"deckId", "pomuIdList", "backgroundId"}, true},
        {[](H* h, D d) { h->reqLevelUpPomu(d, 1, true); }, "/pomu/levelUpPomu", {"pomuId", "halfPriceSaleFlg"}, true},
        {[](H* h, D d) { h->reqGardeningResult(d, 1, 2, 3); }, "/pomu/gardeningResult", {"pomuId", "lineNo", "stepNo", "tutorialId"}, true},
        {[](H* h, D d) { h->reqGetPomuActivityInfo(d); }, "/activity/getPomuActivityInfo", {"pomuActivityId"}, true},
        {[](H* h, D d) { h->reqUsePomuActivityTicket(d, 1, 2, 3); }, "/activity/usePomuActivityTicket", {"pomuActivityId", "commodityId", "paramId", "getCount"}, true},
        {[](H* h, D d) { h->reqMapUnlock(d, 4, 2); }, "/mapUnlock/mapUnlock", {"mapId", "unlockType"}, true},
        {[](H* h, D d) { h->reqTapjoyMovieBonus(0, d); }, "/tapjoy/movieBonus", {"movieStatus"}, true},
        {[](H* h, D d) { h->reqCloverAllPresent(0, d); }, "/tapjoy/cloverAllPresent", {"movieStatus"}, true},
        {[](H* h, D d) { h->reqMapMovieBonus(0, d); }, "/tapjoy/mapMovieBonus", {"movieStatus"}, true},
        {[](H* h, D d) { h->reqMapUnlockKeyMovieBonus(0, d, 4); }, "/tapjoy/mapUnlockKeyMovieBonus", {"mapId", "movieStatus"}, true},
        {[](H* h, D d) { h->reqDinnerMapUnlockKeyMovieBonus(0, d, 4); }, "/tapjoy/dinnerMapUnlockKeyMovieBonus", {"mapId", "movieStatus"}, true},
        {[](H* h, D d) { h->reqItemMovieBonus(0, 301, d); }, "/tapjoy/itemMovieBonus", {"movieStatus", "commodityId"}, true},
        {[](H* h, D d) { h->reqSugorokuMovieDiceBonus(0, d); }, "/tapjoy/sugorokuMovieDiceBonus", {"movieStatus", "eventId"}, true},
        {[](H* h, D d) { h->reqAllSendCraftHelp(d, 0, "E1"); }, "/tapjoy/allSendCraftHelp", {"movieStatus", "eventId"}, true},
        {[](H* h, D d) { h->reqGetOfferwallRewardList(d, false, false); }, "/tapjoy/getOfferWallRewardList", {}, false},
        {[](H* h, D d) { h->reqGetOfferwallRewardList(d, true, false); }, "/skyflag/getSkyflagRewardList", {}, false},
        {[](H* h, D d) { h->reqGetOfferwallRewardList(d, false, true); }, "/greeAdsReward/getGreeAdsRewardList", {}, false},
    };
}

// Puts the managers into the state that the operations read besides their arguments: a token,
// player data, a last event and a last map type. It also registers replies for the paths that need
// particular members. The tests reach the server through the base class.
class HttpOperationsTest : public pomutest::GameServerTest {
protected:
    // The base set-up runs first, so the values set here are the ones the tests start with.
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager* manager = GameManager::getInstance();
        // The login-like replies below hand out the same token, "T", so a successful login row
        // leaves the session as the later rows expect it.
        manager->setToken("T");
        manager->setMyPlayerData(std::make_unique<PlayerData>());
        // Several requests take their event from here and not from an argument.
        // reqGetSugorokuPointRanking gets nothing but a completion, yet its row expects an eventId
        // key. Cleared, it makes requests such as reqSetEventTutorialLog answer null.
        manager->getGameData()->setLastEventId("E1");
        // reqSugorokuBuyCommodity sends only while this is the last map type; with NORMAL it
        // answers null, as a case further down checks.
        manager->getGameData()->setLastMapType(MapInfo::SUGOROKU);
        // Login-like replies must carry a session; a link reply its result.
        for (const char* path : {"/login/login", "/login/newPlayer", "/login/deleteAccount", "/login/linkProviderForce",
                                 "/login/unlinkProvider"})
            server.on(path, pomuserver::Reply(R"({"token":"T","playerId":"P1"})"));
        server.on("/login/linkProvider", pomuserver::Reply(R"({"token":"T","linkResult":1})"));
        server.on("/gogoPomu/getGogoPomuInfo",
                  pomuserver::Reply(R"({"serialClearCount":0,"playerNum":0,"failedPlayerNum":0,"clearKeepingPlayerList":[]})"));
        server.on("/eventSugoroku/getSugorokuInfo",
                  pomuserver::Reply(R"({"sugorokuExcecuteFlag":0,"boardMapId":1,"blockId":1,"sugorokuLap":0})"));
        server.on("/commodity/buyBoxGacha", pomuserver::Reply(R"({"order":1,"pomuId":7})"));
    }
};

// Runs the whole table in one session. Each row starts with an empty record, makes its call, reads
// the overlay count before any frame is stepped, then steps frames until the completion has run,
// and only then compares the recorded request with the row.
TEST_F(HttpOperationsTest, EachOperationPostsItsPathWithItsOwnParameters)
{
    // Gets the session's own first request out of the way. In the tests that do not call it, one
    // more request than they make is recorded and theirs start at sent[1]; here the first row
    // would then find two requests where one is demanded.
    bootstrap();
    // The overlay is judged by its difference from this count, so an overlay already open before
    // the rows run does not disturb them.
    const int overlays = LoadModalWnd::getOpenCount();
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.path);
        // Drops the earlier rows' requests, so that the one request demanded below can only come
        // from this row.
        server.clearRecords();
        bool done = false;
        int overlayDuringWait = -1;
        // A fatal assertion in here leaves just the lambda. With null data done stays false, and
        // the ASSERT_TRUE(done) outside is what ends the test.
        op.call(http(), [&](HttpData* data) {
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(data->isSuccess());
            done = true;
        });
        // Read before any frame is stepped, while the request is still waiting. Read after
        // stepUntil() it would show the overlay closed again for every row.
        overlayDuringWait = LoadModalWnd::getOpenCount() - overlays;
        // A refused reply stops the client without running the completion, so isStopped() is a
        // second way out of the wait. The next line then tells the two ends apart.
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        ASSERT_TRUE(done);
        const auto sent = server.requests();
        // Fatal, because sent[0] is read below. It also catches an operation that posts twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].path, op.path);
        EXPECT_EQ(ownKeys(sent[0].body), op.keys);
        // An exact count: an operation that opened the overlay twice would give 2 and fail, even
        // if it closed both later.
        EXPECT_EQ(overlayDuringWait, op.overlay ? 1 : 0);
        // By now the completion has run, and the overlay must be back at the starting count. One
        // left open would otherwise stay on screen and go unnoticed by the difference taken for
        // this row.
        EXPECT_EQ(LoadModalWnd::getOpenCount(), overlays);
    }
}

// These requests take no completion, so they cannot be rows of the table. Their paths and keys are
// checked here from the server's record.
TEST_F(HttpOperationsTest, CheckBadgeAndSkillUseSendWithoutACompletion)
{
    http()->reqCheckBadge();
    http()->reqUseSkill(MapInfo::NORMAL, false, 7);
    http()->reqUseSkill(MapInfo::FEST, false, 7);
    // With no completion to wait for, the end is taken from the client having nothing left to do.
    ASSERT_TRUE(stepUntilIdle());
    const auto sent = server.requests();
    // Three calls, four requests: bootstrap() was not called, so the session's own first request
    // stands at sent[0] and is left unchecked. The indices after it also show that the calls go
    // out in the order they were made.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].path, "/player/checkBadge");
    EXPECT_EQ(sent[2].path, "/stagePlay/useSkill");
    EXPECT_EQ(ownKeys(sent[2].body), (std::set<std::string>{"pomuId", "stagePlaySeq", "stageId"}));
    // The map type picks the path, and on the event map the event id joins the keys. It comes from
    // the last event that SetUp() stored, as the call does not pass one.
    EXPECT_EQ(sent[3].path, "/eventFes/fesUseSkill");
    EXPECT_EQ(ownKeys(sent[3].body), (std::set<std::string>{"pomuId", "stagePlaySeq", "stageId", "eventId"}));
}

// Each case takes away one thing a request needs and expects the completion to run once, with
// null, before the request call returns, and nothing to reach the queue, the overlay or the
// server.
TEST_F(HttpOperationsTest, RequestsWithoutTheirEventAnswerAtOnceWithNull)
{
    GameManager* manager = GameManager::getInstance();
    // The play cases use this copy while the last event id is still "E1". That they answer null
    // shows that a play request goes by the event in its parameters and does not fall back on the
    // last event.
    StagePlayParams noEvent = play();
    noEvent.eventId.clear();
    // what names the case in a failure. setUp spoils the state after it has been restored and may
    // be null when the parameters alone are enough. call makes the request.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void(const HttpData::Callback&)> call;
    };
    const std::vector<Case> cases = {
        {"event tutorial log", [&] { manager->getGameData()->setLastEventId(""); },
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqSetEventTutorialLog(d, 1, 1); }},
        {"board-game info", [&] { manager->getGameData()->setLastEventId(""); },
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetSugorokuInfo(d, 0, 0); }},
        {"board-game purchase without event", [&] { manager->getGameData()->setLastEventId(""); },
         [](const HttpData::Callback& d) {
             // Here the last map type is still SUGOROKU and just the event is gone. The next case
             // keeps the event and changes the map, so the two together show that the purchase
             // needs both.
             HttpInfo::getInstance()->reqSugorokuBuyCommodity(d, 7101, HttpInfo::DiscountFlag::OFF, 0);
         }},
        {"board-game purchase off its map", [&] { manager->getGameData()->setLastMapType(MapInfo::NORMAL); },
         [](const HttpData::Callback& d) {
             HttpInfo::getInstance()->reqSugorokuBuyCommodity(d, 7101, HttpInfo::DiscountFlag::OFF, 0);
         }},
        {"fest play", nullptr, [&](const HttpData::Callback& d) { HttpInfo::getInstance()->reqFestStagePlay(d, noEvent); }},
        {"dojo play", nullptr, [&](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDojoStagePlay(d, noEvent); }},
        {"craft play", nullptr, [&](const HttpData::Callback& d) { HttpInfo::getInstance()->reqCraftStagePlay(d, noEvent); }},
        {"board-game play", nullptr,
         [&](const HttpData::Callback& d) { HttpInfo::getInstance()->reqSugorokuStagePlay(d, noEvent); }},
        {"event play", nullptr, [&](const HttpData::Callback& d) { HttpInfo::getInstance()->reqEventStagePlay(d, noEvent); }},
    };
    const int overlays = LoadModalWnd::getOpenCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases clear the event or change the map, so both are put back before each one.
        // This must come before setUp(), or it would undo what the case has just arranged.
        manager->getGameData()->setLastEventId("E1");
        manager->getGameData()->setLastMapType(MapInfo::SUGOROKU);
        // Calling an empty std::function throws std::bad_function_call, and the play cases have no
        // set-up.
        if (c.setUp)
            c.setUp();
        int calls = 0;
        // A non-null mark that is compared and never dereferenced. Starting from nullptr, the
        // check below would pass even if the completion had not run.
        HttpData* seen = reinterpret_cast<HttpData*>(1);
        c.call([&](HttpData* data) {
            ++calls;
            seen = data;
        });
        // No frame has been stepped since the call, so a completion put off to a later frame would
        // still show 0 here.
        EXPECT_EQ(calls, 1) << "at once, inside the request call";
        EXPECT_EQ(seen, nullptr);
        // The request must not be waiting in the queue either, where it would go out later.
        EXPECT_TRUE(http()->getRequestQueue().empty());
        EXPECT_EQ(LoadModalWnd::getOpenCount(), overlays);
        // An empty completion is allowed too.
        c.call(nullptr);
    }
    // Gives anything that was put off a chance to be sent. bootstrap() is not called in this test,
    // so not even the session's own first request may turn up.
    engine::testing::stepFrames(90);
    EXPECT_TRUE(server.requests().empty());
}

// Buys twice, once with a rate of 0 and once with 4, and reads the two bodies back. The stop-stage
// flag is checked in the first body only.
TEST_F(HttpOperationsTest, BoardGamePurchaseSendsTheStopStageFlagAndTheRateOnlyAboveZero)
{
    GameManager::getInstance()->getSugorokuInfo()->setStopStageMode(true);
    bool done = false;
    // A rate of 0 stands for no rate: the key has to be absent from the body, not sent as 0. The
    // second purchase passes 4 and must send it.
    http()->reqSugorokuBuyCommodity([&](HttpData*) { done = true; }, 7101, HttpInfo::DiscountFlag::ON, 0);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    done = false;
    http()->reqSugorokuBuyCommodity([&](HttpData*) { done = true; }, 7001, HttpInfo::DiscountFlag::OFF, 4);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    const auto sent = server.requests();
    // The session's own first request and then the two purchases, so the bodies of interest are
    // sent[1] and sent[2].
    ASSERT_EQ(sent.size(), 3u);
    rapidjson::Document first;
    first.Parse(sent[1].body.c_str());
    EXPECT_EQ(first["commodityId"].GetInt(), 7101);
    EXPECT_EQ(first["discountFlg"].GetInt(), 1);
    EXPECT_EQ(first["isStopStage"].GetInt(), 1);
    // Asked with HasMember because operator[] on an absent member asserts in RapidJSON.
    EXPECT_FALSE(first.HasMember("rateId"));
    rapidjson::Document second;
    second.Parse(sent[2].body.c_str());
    EXPECT_EQ(second["rateId"].GetInt(), 4);
    EXPECT_EQ(second["discountFlg"].GetInt(), 0);
    // The discount flag is a type of its own: an int and a bool swapped do not compile.
    using Buy = void (HttpInfo::*)(const HttpData::Callback&, int, HttpInfo::DiscountFlag, int);
    // Pins the exact signature, order of parameters included. Adding, retyping or swapping a
    // parameter stops the build here.
    static_assert(std::is_same_v<decltype(&HttpInfo::reqSugorokuBuyCommodity), Buy>);
    // is_convertible_v asks about implicit conversion, which is what passing a plain bool or int
    // as the argument would need.
    static_assert(!std::is_convertible_v<bool, HttpInfo::DiscountFlag>);
    static_assert(!std::is_convertible_v<int, HttpInfo::DiscountFlag>);
}

// The operations table compares names only; this test compares values, above all those that do not
// come straight from an argument but from the managers or from the request itself.
TEST_F(HttpOperationsTest, ParametersCarryTheirValues)
{
    struct Case {
        std::function<void(const HttpData::Callback&)> call;
        const char* key;
        // Kept as text so that one field serves strings and whole numbers: the number 501 is
        // turned into "501" before it is compared, while "NONE" is compared as it is.
        std::string expected;
    };
    // Neither value is passed to the requests: reqBuyGacha and reqGetPomuActivityInfo have to pick
    // up the 3 and the 77 from the player data.
    GameManager::getInstance()->getMyPlayerData()->setGachaConsecutiveCount(3);
    GameManager::getInstance()->getMyPlayerData()->setPomuActivityId(77);
    // The two reqBuyCoin cases make the same call and look at different keys: commodityId is 501
    // although the argument is 9, and stagePlaySeq is -1 as no stage has been played in this test.
    // reqGardeningResult gets 1, 2 and 3 and still sends 401 as tutorialId. The reqGetSugorokuInfo
    // case finds its event in the last event id.
    const std::vector<Case> cases = {
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyCoin(d, 9); }, "commodityId", "501"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyCoin(d, 9); }, "stagePlaySeq", "-1"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyGacha(d, 1, 2, false); }, "consecutiveCount", "3"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetPomuActivityInfo(d); }, "pomuActivityId", "77"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGardeningResult(d, 1, 2, 3); }, "tutorialId", "401"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqHandshake(d, false, false); }, "ignoreMaintenance", "0"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLinkProvider(d); }, "providerId", "NONE"},
        {[](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetSugorokuInfo(d, 2, 5); }, "eventId", "E1"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].key);
        server.clearRecords();
        bool done = false;
        cases[i].call([&](HttpData*) { done = true; });
        // The wait may also end with the client stopped, and done is not asserted: the values are
        // read from the request, which the server has recorded whatever became of the reply.
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        const auto sent = server.requests();
        ASSERT_FALSE(sent.empty());
        rapidjson::Document body;
        // The last request is the case's own. bootstrap() was not called, so in the first case the
        // session's first request is recorded ahead of it.
        body.Parse(sent.back().body.c_str());
        // Fatal, since operator[] on an absent member asserts.
        ASSERT_TRUE(body.HasMember(cases[i].key));
        const auto& value = body[cases[i].key];
        // GetInt64() asserts on a bool or a fraction, so a case for such a key needs a branch of
        // its own here.
        const std::string text = value.IsString() ? value.GetString() : std::to_string(value.GetInt64());
        EXPECT_EQ(text, cases[i].expected);
    }
}

// Random replies: members named as the readers name them, with values of every kind, numbers at and past
// the edges of their types, arrays of rows and nested objects.
class ReplyFuzzer {
public:
    // The same seed over the same sources gives the same replies, in the same order.
    explicit ReplyFuzzer(unsigned seed) : _random(seed), _keys(readerKeys()) {}

    // Lets the test make sure that the names were found before it asks for a reply; anyKey()
    // cannot draw from an empty list.
    [[nodiscard]] size_t keyCount() const { return _keys.size(); }

    // Builds one JSON object of 1 to 8 members, 45 in 100 of them arrays of rows and the rest what
    // value() gives, for instance {"pomuId":7,"score":-1}. A name may be drawn twice, so a reply
    // can hold duplicate members. The depth of 2 bounds the nesting.
    std::string reply()
    {
        std::string out = "{";
        const int members = pick(1, 8);
        for (int i = 0; i < members; ++i) {
            const std::string& key = anyKey();
            out += (i ? ",\"" : "\"") + key + "\":" + (chance(0.45) ? rows(2) : value(key, 2));
        }
        return out + "}";
    }

private:
    // Every quoted name in the readers' sources; the envelope is the server's to write.
    static std::vector<std::string> readerKeys()
    {
        static const std::set<std::string> ENVELOPE = {"commSeq", "commResult", "systemStatus", "systemResultCode",
                                                       "serverTime"};
        // Keeps text of 2 to 48 letters, digits and underscores that starts with a letter, which
        // drops request paths, include paths and sentences. The length is tested first, so text[0]
        // exists. The casts are needed because std::isalpha and std::isalnum are undefined for
        // negative char values.
        const auto isName = [](const std::string& text) {
            return text.size() >= 2 && text.size() <= 48 && std::isalpha(static_cast<unsigned char>(text[0])) &&
                   std::all_of(text.begin(), text.end(),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
        };
        // A set, for two reasons: a name quoted in many places is kept once, and the order is
        // alphabetical. directory_iterator gives files in no fixed order, and without the sorting
        // the same seed could produce other replies on another machine.
        std::set<std::string> keys;
        for (const char* dir : {"Classes/Http", "Classes/Data", "Classes/App"}) {
            // Looks at the .cpp files directly in these folders, not in folders below them. The
            // sources have to be there when the test runs; a folder that does not exist makes the
            // iterator throw.
            for (const auto& entry : std::filesystem::directory_iterator(pomutest::sourcePath(dir))) {
                if (entry.path().extension() != ".cpp")
                    continue;
                std::ifstream file(entry.path());
                std::stringstream text;
                text << file.rdbuf();
                const std::string source = text.str();
                // Pairs the quotes in the order they stand. In get("coin") the opening one is at 4
                // and the closing one at 9, so substr(5, 4) yields coin.
                for (size_t open = source.find('"'); open != std::string::npos;) {
                    const size_t close = source.find('"', open + 1);
                    // An opening quote with no partner ends the scan of this file.
                    if (close == std::string::npos)
                        break;
                    const std::string name = source.substr(open + 1, close - open - 1);
                    // Texts and master tables are named in quotes too; no reply carries those names.
                    if (isName(name) && !ENVELOPE.count(name) && name.rfind("LS_", 0) != 0 && name.rfind("Mast", 0) != 0)
                        keys.insert(name);
                    // The search resumes behind the closing quote. Starting on it would take it
                    // for an opening one, and the code between two strings would be read as a
                    // name.
                    open = source.find('"', close + 1);
                }
            }
        }
        // Copied to a vector because anyKey() picks by index, which a set does not offer.
        return {keys.begin(), keys.end()};
    }

    // Both ends are included, so an array of 12 entries is drawn from with pick(0, 11). The
    // standard does not fix how the distributions use the generator, so a seed repeats a run only
    // with the same standard library.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(_random); }
    // Needs at least one key: with none the range would be 0 to -1, which is undefined for the
    // distribution. The test asserts keyCount() before the first reply.
    const std::string& anyKey() { return _keys[static_cast<size_t>(pick(0, static_cast<int>(_keys.size()) - 1))]; }

    // An array of 0 to 3 elements, nine in ten of them objects one level shallower. The rest are
    // bare values where a reader may expect an object; they are drawn with an empty key, so never
    // as an id.
    std::string rows(int depth)
    {
        std::string out = "[";
        const int count = pick(0, 3);
        for (int i = 0; i < count; ++i) {
            out += i ? "," : "";
            out += chance(0.9) ? object(depth - 1) : value("", depth - 1);
        }
        return out + "]";
    }

    // An object of 1 to 6 members. From reply() the longest way down is rows(2), object(1),
    // rows(1), object(0), and there the members are flat.
    std::string object(int depth)
    {
        std::string out = "{";
        const int members = pick(1, 6);
        for (int i = 0; i < members; ++i) {
            const std::string& key = anyKey();
            // The test of depth is what ends the recursion: at 0 a member can no longer be an
            // array of rows, and value() adds no object at that depth either.
            out += (i ? ",\"" : "\"") + key + "\":" + (depth > 0 && chance(0.15) ? rows(depth) : value(key, depth));
        }
        return out + "}";
    }

    // Returns raw JSON text for one member. A key ending in Id gets a known id four times in five.
    // Otherwise, with depth left, 10 in 100 are nested objects, 67.5 numbers and 22.5 other kinds;
    // at depth 0 it is 75 numbers and 25 others. The limits in the pick() calls have to follow the
    // lengths of the three arrays.
    std::string value(const std::string& key, int depth)
    {
        // Ids drawn from a few the holders know, so that rows land where the readers put them.
        static const char* const IDS[] = {"0", "1", "4", "7", "8", "11", "51", "101", "301", "302", "501", "7101"};
        // The ends of the signed and unsigned 32-bit and 64-bit ranges, and for 32 bits also the
        // first value past them, so that a reader that narrows or adds without checking is caught.
        // The fractions and 1e308 reach readers that expect whole numbers.
        static const char* const NUMBERS[] = {"0", "1", "-1", "-2", "3", "100", "2147483647", "-2147483648",
                                              "2147483648", "4294967295", "4294967296", "9223372036854775807",
                                              "-9223372036854775808", "18446744073709551615", "1.5", "-0.0",
                                              "1e308", "1900000000000"};
        static const char* const OTHERS[] = {"\"\"", "\"x\"", "\"12\"", "\"-1\"", "\"\\u0000a\"", "true", "false",
                                             "null", "[]", "{}", "[1,2,3]"};
        // pomuId counts as an id, missionIdList does not. The length is tested first because
        // compare() throws when its start lies past the end, as it would for the empty key that
        // rows() passes.
        const bool id = key.size() > 2 && key.compare(key.size() - 2, 2, "Id") == 0;
        // The remaining fifth of the ids falls through to the general values, so ids also come out
        // of range or of the wrong kind.
        if (id && chance(0.8))
            return IDS[pick(0, 11)];
        if (depth > 0 && chance(0.1))
            return object(depth - 1);
        if (chance(0.75))
            return NUMBERS[pick(0, 17)];
        return OTHERS[pick(0, 10)];
    }

    // One generator serves every draw, so adding an entry to an array or a call to chance()
    // changes all later replies for a given seed.
    std::mt19937 _random;
    std::vector<std::string> _keys;
};

// An unset or empty variable gives the fallback. Text that is not a number gives 0 through atoi:
// with 0 inputs the fuzz test runs no round, and its last check, that some reply was refused,
// fails.
int envInt(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The counts I hold or am given, for the ids the fuzzer draws: none below 0 after any reply.
std::string negativeCount()
{
    GameManager* manager = GameManager::getInstance();
    const PlayerData* me = manager->getMyPlayerData();
    // Without player data the totals and items are skipped, and the other holders are still
    // checked.
    if (me) {
        const std::pair<const char*, int> totals[] = {
            {"clover", me->getClover()},         {"coin", me->getCoin()},           {"ruby", me->getRuby()},
            {"paid ruby", me->getPaidRuby()},     {"free ruby", me->getFreeRuby()},  {"gacha points", me->getGachaPoint()},
            {"dinner tickets", me->getDinnerTicket()}, {"tickets", me->getTicketCount()}};
        for (const auto& [what, count] : totals) {
            if (count < 0)
                return what;
        }
        // The ids of the fuzzer's IDS array apart from 0. An id added there has to be added here
        // and in the dinner loop below, or a bad count stored under it goes unseen.
        for (int id : {1, 4, 7, 8, 11, 51, 101, 301, 302, 501, 7101}) {
            if (me->getItemNum(id) < 0)
                return "item " + std::to_string(id);
        }
    }
    for (const auto& [id, amount] : manager->getStageInfo()->getStageRewardList()) {
        if (amount < 0)
            return "stage reward " + std::to_string(id);
    }
    for (const auto& item : manager->getSugorokuInfo()->getSugorokuData().getSugorokuItemList()) {
        if (item->getAmount() < 0)
            return "board-game item";
    }
    for (const auto& [id, material] : manager->getGardeningInfo()->getGardeningMaterialDataMap()) {
        if (material->getMaterialCount() < 0)
            return "garden material " + std::to_string(id);
    }
    for (int id : {0, 1, 4, 7, 8, 11, 51, 101, 301, 302, 501, 7101}) {
        if (manager->getDinnerInfo()->getMapUnlockMaterialCount(id) < 0)
            return "dinner material " + std::to_string(id);
    }
    // -1 is accepted for both levels; only a value below it is reported.
    if (manager->getDojoInfo()->getDojoLevelValue() < -1 || manager->getDojoInfo()->getPreDojoLevel() < -1)
        return "dojo level";
    // The empty text means that nothing was negative; the caller compares with it. Otherwise the
    // name of the first bad count found is returned, and the rest are not looked at.
    return "";
}

// POMU_REPLY_FUZZ_INPUTS replies per operation (a few by default, to keep the run to seconds; raise it for a
// long run by hand) from POMU_REPLY_FUZZ_SEED. Under the sanitizers a signed overflow or a bad read aborts.
TEST_F(HttpOperationsTest, RandomRepliesToEveryOperationEndInTheCompletionOrTheErrorDialog)
{
    // Rounds over the whole table, so the default of 2 makes two replies for each row.
    const int inputs = envInt("POMU_REPLY_FUZZ_INPUTS", 2);
    // The default seed is fixed, so a plain run uses the same replies every time as long as the
    // sources name the same keys.
    ReplyFuzzer fuzzer(static_cast<unsigned>(envInt("POMU_REPLY_FUZZ_SEED", 20240601)));
    // Fatal, because an empty list would break anyKey(), and a short one would mean the replies
    // hardly touch the readers.
    ASSERT_GT(fuzzer.keyCount(), 200u) << "the readers' names were not found";
    // Done before any random reply is registered, so the session's first request is over when the
    // fuzzing begins.
    bootstrap();
    const std::vector<Operation> ops = operations();
    int refused = 0;
    for (int round = 0; round < inputs; ++round) {
        for (const Operation& op : ops) {
            const std::string reply = fuzzer.reply();
            // Carries the whole reply, so a failure shows the input that caused it and can be
            // replayed without the seed.
            SCOPED_TRACE(op.path + " " + reply);
            // Registered right before the call because some rows share a path, such as the two on
            // /commodity/buyCommodity, and each is to get a reply of its own.
            server.on(op.path, pomuserver::Reply(reply));
            bool done = false;
            // Whether the data reports success does not matter here; that the completion ran is
            // enough.
            op.call(http(), [&](HttpData*) { done = true; });
            // Every reply has to lead to one of two ends, the completion or a stopped client. A
            // request that hangs fails here.
            ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
            // Checked after each reply, because the holders keep their state from row to row.
            // Checked at the end, a bad count could not be traced to the reply that stored it.
            const std::string negative = negativeCount();
            ASSERT_EQ(negative, "") << "a negative count was stored";
            // A login-like reply may have taken a token of its own.
            GameManager::getInstance()->setToken("T");
            // The completion ran, so there is no dialog to look for and nothing to clear.
            if (done)
                continue;
            ++refused;
            // The other end: the client stopped without running the completion, and the player
            // must be told.
            CommonDialog* dialog = errorDialog();
            ASSERT_NE(dialog, nullptr) << "a refused reply shows the error dialog";
            // The next operation goes out from where this one left the holders, without a trip to the title.
            dialog->removeFromParent();
            // The wait for the next row also ends on isStopped(), so what the refused request left
            // behind has to be cleared before that row starts.
            http()->clearRequestQueue();
        }
    }
    // A run in which every reply was accepted would say nothing about how refusals are handled.
    EXPECT_GT(refused, 0) << "the replies met the readers' checks";
}

} // namespace
