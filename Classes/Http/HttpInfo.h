#pragma once
// The game-server client. Requests wait in one queue and go out one at a
// time over HTTPS on the engine's HTTP client's lane for them; the next
// leaves at least SEND_INTERVAL seconds of scheduler time after the previous
// reply. A transfer that brings no usable HTTP answer is sent again, with the
// same body and "commSeq", up to MAX_SEND_COUNT sends, all within one
// deadline on the wall clock for the reply to begin. On the main thread each
// reply's tag, envelope and result code are checked; an accepted reply goes
// to the operation's reader, then to the shared readers, then the loading
// overlay closes and the completion runs. Any other outcome shows the error
// dialog, which leads back to the title; the client stays stopped, sending
// nothing, until GameManager::goToTitle lets it run again.
//
// The wire contract, every decision about it included, is docs/server-protocol.md.

#include "Core/RapidJsonConfig.h"
#include "Http/HttpData.h"
#include "Http/HttpException.h"
#include "Data/MapInfo.h"
#include "Http/HttpProtocol.h"
#include "Http/StagePlayParams.h"

#include "engine/RefPtr.h"
#include "engine/network/HttpRequest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::network {
class HttpClient;
class HttpResponse;
} // namespace engine::network

class AndroidUnConsumedItemInfo;
class EventGetRewardData;

class HttpInfo {
public:
    /// Sends of one request at most: the first and four resends.
    static constexpr int MAX_SEND_COUNT = 5;
    /// Seconds of scheduler time between a reply and the next send.
    static constexpr float SEND_INTERVAL = 1.0f;
    /// Result code of a craft request whose event has ended: the craft map reloads.
    static constexpr int RESULT_CODE_RELOAD_CRAFT_MAP = 12031;
    /// Envelope "systemStatus" values.
    static constexpr int SYSTEM_STATUS_NORMAL = 0;
    static constexpr int SYSTEM_STATUS_MAINTENANCE = 1;
    static constexpr int SYSTEM_STATUS_MASTER_CHANGED = 2;
    static constexpr int SYSTEM_STATUS_TOKEN_INVALID = 3;
    /// Envelope "commResult" of a request the server has processed.
    static constexpr int COMM_RESULT_OK = 1;

    /// The server client owned by the game manager.
    static HttpInfo* getInstance();

    HttpInfo();
    ~HttpInfo();
    HttpInfo(const HttpInfo&) = delete;
    HttpInfo& operator=(const HttpInfo&) = delete;

    // ---- Settings of the deployment (process-wide; the host and the tests set them) ----
    /// Base URL of the bootstrap endpoint ("https://host[:port]"); "/login/getServerUrl" is posted
    /// below it. Empty (the default) or not HTTPS: no server is configured and nothing is ever sent.
    static void setBootstrapUrl(const std::string& baseUrl);
    [[nodiscard]] static const std::string& getBootstrapUrl();
    /// PEM file of the roots trusted for the game server; empty: the system's bundle. Peer
    /// verification itself is always on.
    static void setCaBundlePath(const std::string& path);
    /// Milliseconds each send of a game request allows to establish its connection (TLS handshake
    /// included), and for the server's wait: for the reply to begin from the request having started to go
    /// out, its body first given its time to go up at the floor rate (CurlTransfer::FLOOR_BYTES_PER_SECOND).
    /// The server's wait holds only a request the server can answer again from the reply it kept (a token
    /// and a "commSeq"); one without a token waits for its reply until the deadline. Once the reply has
    /// begun, the send keeps the floor rate and has no other limit, so a large reply on a slow line
    /// arrives. A send that runs out is a lost transfer and is resent within the deadline.
    /// 0 or less: the default.
    static void setRequestTimeouts(long connectMs, long stallMs);
    [[nodiscard]] static long getConnectTimeoutMs();
    [[nodiscard]] static long getStallTimeoutMs();
    static constexpr long DEFAULT_CONNECT_TIMEOUT_MS = 5'000;
    static constexpr long DEFAULT_STALL_TIMEOUT_MS = 4'000;
    /// Milliseconds of wall-clock time the player waits at most for the reply of an exchange to begin,
    /// from its being taken up for its first send (the bootstrap due before it included), whatever holds it:
    /// at the deadline the send in progress ends and the network dialog comes, unless its reply has begun
    /// and its body has come at the floor rate since the reply's first byte (the server's time before it
    /// answered is not the line's); the floor rate holds it from then on. 0 or less: the default.
    static void setReplyDeadline(long ms);
    [[nodiscard]] static long getReplyDeadlineMs();
    static constexpr long DEFAULT_REPLY_DEADLINE_MS = 30'000;
    /// The longest, in milliseconds, from taking an exchange up to the network dialog when no reply begins:
    /// the deadline, noticed up to CurlTransfer::STALL_NOTICE_MS late, and two frames of the Director's
    /// (the one running when the send ends, and the next, which brings its end to the main thread and shows
    /// the dialog). With the defaults at 60 frames a second: 30 s + 0.1 s + 2 frames, 30.134 s.
    [[nodiscard]] static long getNetworkDialogBoundMs();

    // ---- State ----
    /// The API base URL from the bootstrap reply; empty before it.
    [[nodiscard]] const std::string& getApiUrl() const { return _apiUrl; }
    /// True after an error dialog: nothing is sent until GameManager::goToTitle.
    [[nodiscard]] bool isStopped() const { return _stopped; }
    /// The exchange waiting for its reply, or null.
    [[nodiscard]] const HttpData* getRequestInFlight() const { return _inFlight.get(); }
    /// Requests waiting to be sent, oldest first (the one in flight is not among them).
    [[nodiscard]] const std::deque<std::unique_ptr<HttpData>>& getRequestQueue() const { return _queue; }
    /// Gives up every waiting request and the one in flight, whose transfer ends (nothing more of it is
    /// read), closes their loading overlays and lets a stopped client run again. No completion runs.
    void clearRequestQueue();

    // ---- Requests (one per operation; see the HttpInfo*.cpp files by path group) ----
    // Every completion runs only for an accepted reply (see HttpData). "Overlay" means the loading
    // overlay stays open while the request waits. Result codes named after "through" reach the
    // completion; every other non-zero code ends in the error dialog.

    // Login, master data, handshake, report, tutorial logs (HttpInfoLogin.cpp).
    /// "/master/getMasterVersion"; the reply's "masterVersion" is the caller's to compare.
    void reqGetMasterVersion(const HttpData::Callback& callback);
    /// "/master/getAllMasterData"; the reader hands the reply to `GameManager::setMaster`.
    void reqGetAllMasterData(const HttpData::Callback& callback);
    /// "/master/getStageMasterData" with "stageId" (and "eventId" for an event stage); the reader appends
    /// the stage's layout tables (`GameManager::setStageMaster`).
    void reqGetStageMasterData(const HttpData::Callback& callback, int stageId, bool isEvent,
                               const std::string& eventId);
    /// "/login/login" with "userKey", "providerId" and "providerToken"; the reader stores "token" and
    /// "playerId". Through: the link-error codes 80001, 80002, 80003, 80004, 80011, 80020.
    void reqLogin(const HttpData::Callback& callback, const std::string& userKey, const std::string& providerId,
                  const std::string& providerToken);
    /// "/login/newPlayer" with "providerId" and "providerToken"; the reader stores "token" and "playerId"
    /// (the reply's "userKey" is the caller's to save).
    void reqNewPlayer(const HttpData::Callback& callback, const std::string& providerId,
                      const std::string& providerToken);
    /// "/login/linkProvider" with "providerId" and "providerToken" of my player data, overlay; the
    /// reader clears the forced-link state, stores "token" and, for "linkResult" 1, dispatches
    /// "event_UpdateFriend" and "event_UpdateProvider"; 2 (the provider owns another save) stores the
    /// token only; any other result is error kind 7 ("Unexpected link result -> %d").
    void reqLinkProvider(const HttpData::Callback& callback);
    /// "/login/linkProviderForce" with "userKey", "providerId", "providerToken", overlay; the reader stores
    /// "token" and "playerId" and dispatches the two update events (the reply's "userKey" is the caller's).
    void reqLinkProviderForce(const std::string& userKey, const HttpData::Callback& callback);
    /// "/login/unlinkProvider", common parameters only, overlay; the reader stores "token" and dispatches the
    /// two update events.
    void reqUnlinkProvider(const HttpData::Callback& callback);
    /// "/login/deleteAccount" with "userKey" (the stored user key), overlay; the reader stores "playerId"
    /// and "token".
    void reqDeleteAccount(const HttpData::Callback& callback);
    /// "/handshake/handshake" with "ignoreMaintenance"; no reader.
    void reqHandshake(const HttpData::Callback& callback, bool ignoreMaintenance, bool showLoading);
    /// Queues "/report/sendErrorReport" with "errorInfo" = "[version] message" and the player id, without
    /// the loading overlay. The user key is never sent with it. The callback may be empty.
    void reqSendErrorReport(const std::string& message, const HttpData::Callback& callback);
    /// Queues "/tutorial/setTutorialLog" with the tutorial id and record type (1 started, 2 completed),
    /// without the loading overlay. The callback may be empty.
    void reqSetTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType);
    /// "/tutorial/setEventTutorialLog" with "eventId" (the play's last event), "eventTutorialId" and
    /// "recordType", no overlay. Without an event id nothing is sent and the completion runs at once with null.
    void reqSetEventTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType);

    // Stage play, results and in-play operations by map kind (HttpInfoStagePlay.cpp).
    /// Stage plays, overlay: "/stagePlay/stagePlay" ("/stagePlay/trialStagePlay" during a trial stage),
    /// "/event/eventStagePlay", "/dinner/dinnerStagePlay", "/eventFes/fesStagePlay",
    /// "/eventDojo/dojoStagePlay", "/eventCraft/craftStagePlay", "/eventSugoroku/sugorokuStagePlay", with
    /// the parameters of StagePlayParams. The reader keeps the play sequence and the stage id in
    /// `StageInfo`. Through: the shop-change codes and 10902; fest and board game also 12002, 12003,
    /// 12004; board game also 17001. An event kind without an event id sends nothing and calls back at
    /// once with null.
    void reqStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    void reqEventStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    void reqDinnerStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    void reqFestStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    void reqDojoStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    void reqCraftStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    void reqSugorokuStagePlay(const HttpData::Callback& callback, const StagePlayParams& params);
    /// The stage result of the map kind (trial: the trial stage's), overlay; through as the kind's play.
    /// The dinner map sends the sequence as "dinnerStagePlaySeq".
    void reqSetPlayStageResult(const HttpData::Callback& callback, MapInfo::EMapType mapType, bool trial,
                               const StageResultParams& params);
    /// The commodity use of the map kind with "commodityId", "freeItemFlg" and the current play ("stagePlaySeq",
    /// "stageId", and "eventId" on event kinds); the reader sets the item counts. Through: 10902.
    void reqUseCommodity(const HttpData::Callback& callback, MapInfo::EMapType mapType, bool trial, int commodityId,
                         bool freeItem, bool showLoading);
    /// The skill use of the map kind with "pomuId" and the current play; no completion, no overlay.
    void reqUseSkill(MapInfo::EMapType mapType, bool trial, int pomuId);
    /// The stage score ranking of the map kind (event, dinner, else normal) with "stageId"; the reader
    /// replaces the ranking in `StageInfo` and dispatches "event_UpdateRanking".
    void reqStageScoreRanking(const HttpData::Callback& callback, MapInfo::EMapType mapType, int stageId);
    /// "/pomu/getDropGardeningMaterial" with the current play.
    void reqGetDropGardeningMaterial(const HttpData::Callback& callback);
    /// "/commodity/useSkipTicket" with "stageId".
    void reqUseSkipTicket(const HttpData::Callback& callback, int stageId);
    /// "/commodity/useClearTicket" with "stageId".
    void reqUseClearTicket(const HttpData::Callback& callback, int stageId);
    /// "/event/commodity/eventUseClearTicket" with "stageId" and "eventId".
    void reqEventUseClearTicket(const HttpData::Callback& callback, int stageId, const std::string& eventId);

    // Commodities, gacha, rolling lottery and store purchases (HttpInfoCommodity.cpp).
    /// "Discount" of a board-game purchase: its own type, so it cannot change places with an int.
    enum class DiscountFlag { OFF, ON };
    /// "/commodity/buyCommodity" ("/commodity/trialStageBuyCommodity" during a trial stage) with
    /// "commodityId", "discountFlg" and the current play, overlay; the purchase reader runs. Through: the
    /// shop-change codes, 10902.
    void reqBuyCommodity(const HttpData::Callback& callback, int commodityId, bool discount);
    /// "/commodity/buyCommodity" with "commodityId" 501, "rateId", "stagePlaySeq" -1, "stageId" -1,
    /// "discountFlg" 0, overlay; the purchase reader runs.
    void reqBuyCoin(const HttpData::Callback& callback, int rateId);
    /// The in-play purchase of an event map kind (event, fest, dojo, craft), as reqBuyCommodity.
    void reqEventBuyCommodity(const HttpData::Callback& callback, MapInfo::EMapType mapType, int commodityId,
                              bool discount);
    /// "/dinner/dinnerBuyCommodity" with "commodityId", "rateId" 0, "discountFlg" and the current play, overlay.
    void reqDinnerBuyCommodity(const HttpData::Callback& callback, int commodityId, bool discount);
    /// "/eventSugoroku/sugorokuBuyCommodity" with the purchase fields, "eventId", "isStopStage" and "rateId"
    /// when above 0. Off the board-game map or without an event id the completion runs at once with null.
    /// Through: the shop-change codes, 17001.
    void reqSugorokuBuyCommodity(const HttpData::Callback& callback, int commodityId, DiscountFlag discount,
                                 int rateId);
    /// "/commodity/buyContinueDrumFeverLv" with "commodityId" and "buyStatus" (1 keep the fever level, 0 decline).
    void reqBuyContinueDrumFeverLv(const HttpData::Callback& callback, int commodityId, int buyStatus);
    /// "/commodity/buyEventContinueBonus" with "commodityId" and "buyStatus".
    void reqBuyEventContinueBonus(const HttpData::Callback& callback, int commodityId, int buyStatus);
    /// "/commodity/getGachaLineup" with the common parameters only.
    void reqGetGachaLineup(const HttpData::Callback& callback);
    /// "/commodity/buyGacha" with "gachaId", "commodityId", "consecutiveCount", "discountFlg", or
    /// "/commodity/buySpotlightGacha" with "gachaId", "commodityId" for a gacha of type 5; overlay. A spotlight
    /// draw also rebuilds my spotlight progress, unless "isSpotlightGachaEmpty" is set. Through: the shop-change codes, 11002, 11103 and 11001 (nothing left to draw).
    void reqBuyGacha(const HttpData::Callback& callback, int gachaId, int commodityId, bool discount);
    /// "/commodity/buySerialGacha" with "gachaId", "commodityId", "discountFlg", "eventType", "selectedPomuId".
    void reqBuySerialGacha(const HttpData::Callback& callback, int gachaId, int commodityId, bool discount,
                           int eventType, int selectedPomuId);
    /// "/commodity/buyStartGacha" with "gachaId", "commodityId", "selectedPomuId".
    void reqBuyStartGacha(const HttpData::Callback& callback, int gachaId, int commodityId, int selectedPomuId);
    /// "/commodity/buyBoxGacha" with "gachaId", "commodityId", "discountFlg". Through: shop codes, 11002, 11101.
    void reqBuyBoxGacha(const HttpData::Callback& callback, int gachaId, int commodityId, bool discount);
    /// "/rolling/drawLotsRolling", overlay.
    void reqDrawLotsRolling(const HttpData::Callback& callback);
    /// "/purchase/beginPurchaseTransaction" with "purchaseId"; the caller's own overlay when showLoading is
    /// false. Through: the shop-change codes.
    void reqBeginPurchaseTransaction(const HttpData::Callback& callback, int purchaseId, bool showLoading);
    /// "/purchase/verifyPurchaseReceipt" with "purchaseTransactionId", "receipt", "signature",
    /// "resendStatus". Every result code reaches the completion: a refused receipt is the caller's to drop.
    void reqVerifyPurchaseReceipt(const HttpData::Callback& callback, const std::string& transactionId,
                                  const std::string& receipt, const std::string& signature, int resendStatus,
                                  bool showLoading);
    /// "/purchase/cancelPurchaseTransaction", "/purchase/failPurchaseTransaction" (with "message") and
    /// "/purchase/pendingPurchaseTransaction", each with "purchaseTransactionId".
    void reqCancelPurchaseTransaction(const HttpData::Callback& callback, const std::string& transactionId);
    void reqFailPurchaseTransaction(const HttpData::Callback& callback, const std::string& transactionId,
                                    const std::string& message);
    void reqPendingPurchaseTransaction(const HttpData::Callback& callback, const std::string& transactionId);
    /// "/purchase/recoveryPurchaseForGoogle" with "recoveryList" (objects "productId", "storeReceipt",
    /// "signature", in the given order; no list when there is no purchase); the reader refills the recovery
    /// lines of `IAPManager` from the reply's "recoveryList". Every result code reaches the completion.
    void reqRecoveryPurchaseReciptForGoogle(const HttpData::Callback& callback,
                                            const std::vector<const AndroidUnConsumedItemInfo*>& purchases);
    /// "/purchase/getPlayerPurchaseData".
    void reqGetPlayerPurchaseData(const HttpData::Callback& callback);
    /// "/purchase/beginnerRubySale".
    void reqBeginnerRubySale(const HttpData::Callback& callback);

    // Events, event areas, festival, dojo, board game, craft, dinner, go-go (HttpInfoEvent.cpp).
    /// "/event/getReward" with "eventId" and "targetList", overlay. Through: 10902.
    void reqEventGetReward(const HttpData::Callback& callback, const std::string& eventId,
                           const std::vector<EventGetRewardData>& picks);
    /// "/event/allAreaMissionGetReward" with "eventAllAreaMissionIdList" and "eventId", overlay. Through: 10902.
    void reqGetAllAreaMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds,
                                    const std::string& eventId);
    /// "/event/eventItemUseRanking" with "eventId".
    void reqEventItemUseRanking(const HttpData::Callback& callback, const std::string& eventId);
    /// "/event/eventDrumPartyRanking" with "eventId".
    void reqEventDrumPartyRanking(const HttpData::Callback& callback, const std::string& eventId);
    /// "/event/rainbowChallengeStageInfo" and "/event/mapPouchStageInfo", common parameters only.
    void reqRainbowChallengeStageInfo(const HttpData::Callback& callback);
    void reqMapPouchStageInfo(const HttpData::Callback& callback);
    /// "/eventArea/eventAreaMissionGetReward" with "eventAreaMissionIdList" and "eventId", overlay.
    void reqGetEventAreaMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds,
                                      const std::string& eventId);
    /// "/eventCraft/getCraftInfo" with "eventId", "dispStatus" and, only for display status 2, "craftCnt"; overlay.
    /// The crafts (display status 2) reach the completion whatever the result code but 12031.
    void reqGetCraftInfo(const HttpData::Callback& callback, const std::string& eventId, int dispStatus,
                         int craftCount);
    /// "/eventCraft/getCraftHelpInfo" with "eventId".
    void reqGetCraftHelpInfo(const HttpData::Callback& callback, const std::string& eventId);
    /// "/eventCraft/sendCraftHelp" with "eventId" and "targetPlayerId".
    void reqSendCraftHelp(const HttpData::Callback& callback, const std::string& eventId,
                          const std::string& targetPlayerId);
    /// "/eventCraft/craftItemExchange" with "eventId" and "index".
    void reqGetCraftItemExchange(const HttpData::Callback& callback, const std::string& eventId, int index);
    /// "/eventCraft/getCraftCountReward" with "eventId" and "targetList". Through: 10902, 12019, 12020.
    void reqGetCraftCountReward(const HttpData::Callback& callback, const std::string& eventId,
                                const std::vector<EventGetRewardData>& picks);
    /// Queues "/eventCraft/craftPhoto" with "eventId"; no reader.
    void reqCraftPhoto(const HttpData::Callback& callback, const std::string& eventId);
    /// "/eventDojo/getDojoInfo" with "eventId".
    void reqGetDojoInfo(const HttpData::Callback& callback, const std::string& eventId);
    /// "/eventFes/fesRanking" with "eventId", overlay. Through: 12004.
    void reqFestRanking(const HttpData::Callback& callback, const std::string& eventId);
    /// "/eventFes/fesPointRanking" with "eventId".
    void reqFestPointRanking(const HttpData::Callback& callback, const std::string& eventId);
    /// "/eventFes/getPointReward" with "eventId" and "targetList". Through: 12004, 10902, 12002, 12007.
    void reqGetPointReward(const HttpData::Callback& callback, const std::string& eventId,
                           const std::vector<EventGetRewardData>& picks);
    /// "/eventSugoroku/getSugorokuInfo" with "eventId" (the play's last event), "dispStatus" and
    /// "commodityId", overlay. Through: 17001. Without an event id the completion runs at once with null.
    void reqGetSugorokuInfo(const HttpData::Callback& callback, int dispStatus, int commodityId);
    /// "/eventSugoroku/getSugorokuLapRanking" with "eventId" (the play's last event).
    void reqGetSugorokuPointRanking(const HttpData::Callback& callback);
    /// "/dinner/getDinnerInfo".
    void reqGetDinnerInfo(const HttpData::Callback& callback);
    /// "/dinner/dinnerMapUnlock" with "mapId" and "unlockType", overlay.
    void reqDinnerMapUnlock(const HttpData::Callback& callback, int mapId, int unlockType);
    /// "/dinner/dinnerMapPouchStageInfo", common parameters only.
    void reqDinnerMapPouchStageInfo(const HttpData::Callback& callback);
    /// "/gogoPomu/getGogoPomuInfo", common parameters only.
    void reqGetGogoPomuInfo(const HttpData::Callback& callback);

    // Friends and the gift box (HttpInfoFriend.cpp).
    /// "/friend/friendList" and "/friend/friendOfferList", overlay.
    void reqFriendList(const HttpData::Callback& callback);
    void reqFriendOfferList(const HttpData::Callback& callback);
    /// "/friend/searchFriend" with "friendCode".
    void reqSearchFriend(const HttpData::Callback& callback, const std::string& friendCode);
    /// "/friend/sendOffer" with "targetPlayerId". Through: 50003, 50005, 50017, 50018.
    void reqSendOffer(const HttpData::Callback& callback, const std::string& targetPlayerId);
    /// "/friend/stopOffer" with "targetPlayerId". Through: 50005.
    void reqStopOffer(const HttpData::Callback& callback, const std::string& targetPlayerId);
    /// "/friend/replyFriendOffer" with "targetPlayerId" and "replyType" (1 accept, 2 refuse). Through: 50005, 50017.
    void reqReplyFriendOffer(const HttpData::Callback& callback, const std::string& targetPlayerId, int replyType);
    /// "/friend/friendCancel" with "targetPlayerId".
    void reqFriendCancel(const HttpData::Callback& callback, const std::string& targetPlayerId);
    /// "/friend/requestClover" with "targetPlayerId", overlay. Through: 50007.
    void reqRequestClover(const HttpData::Callback& callback, const std::string& targetPlayerId);
    /// "/friend/presentClover" with "targetPlayerId"; overlay when showLoading is 1. Through: 50007.
    void reqPresentClover(const HttpData::Callback& callback, const std::string& targetPlayerId, int showLoading);
    /// "/friend/requestMapUnlock" with "targetPlayerId" and "mapId", overlay. Through: 50007.
    void reqRequestMapUnlock(const HttpData::Callback& callback, const std::string& targetPlayerId, int mapId);
    /// "/friend/replyGift" with "targetPlayerId", "giftboxSeq", "sendType", "mapId", overlay.
    void reqReplyGift(const HttpData::Callback& callback, const std::string& targetPlayerId, uint64_t giftboxSeq,
                      int sendType, int mapId);
    /// "/friend/shareBonus" without own parameters, overlay.
    void reqShareBonus(const HttpData::Callback& callback);
    /// "/friend/stageOverTakeBrag" with "stageId" and "targetFriendList".
    void reqStageOverTakeBrag(const HttpData::Callback& callback, int stageId,
                              const std::vector<std::string>& friendPlayerIds);
    /// "/giftbox/getGiftBoxList".
    void reqGetGiftBoxList(const HttpData::Callback& callback);
    /// "/giftbox/getGift" with "giftSeqList" and "paramId".
    void reqGetGift(const HttpData::Callback& callback, const std::vector<uint64_t>& giftSeqs, int paramId);
    /// "/giftbox/getWebChargeGift".
    void reqGetWebChargeGift(const HttpData::Callback& callback);

    // Missions, news, player, characters, activities, map unlock (HttpInfoPlayer.cpp).
    /// "/mission/beginner/getReward" with "missionIdList", overlay.
    void reqGetBeginnerMissionReward(const HttpData::Callback& callback, const std::vector<int>& missionIds);
    /// "/mission/beginner/shareNameCard", common parameters only, no overlay.
    void reqBeginnerShareNameCard(const HttpData::Callback& callback);
    /// "/mission/area/getReward" with "areaMissionIdList", overlay.
    void reqGetReward(const HttpData::Callback& callback, const std::vector<int>& missionIds);
    /// "/mission/dinnerArea/getReward" with "dinnerAreaMissionIdList", overlay.
    void reqDinnerAreaGetReward(const HttpData::Callback& callback, const std::vector<int>& missionIds);
    /// "/mission/daily/lot".
    void reqLot(const HttpData::Callback& callback);
    /// "/mission/powerDaily/getPowerDailyMissionIdList".
    void reqGetPowerDailyMissionIdList(const HttpData::Callback& callback);
    /// "/news/getInfoBannerList" with "langId", overlay.
    void reqGetInfoBannerList(const HttpData::Callback& callback);
    /// "/news/getRecommendBannerList".
    void reqGetRecommendBannerList(const HttpData::Callback& callback);
    /// "/player/checkBadge"; no completion.
    void reqCheckBadge();
    /// "/player/loginBonus", overlay.
    void reqLoginBonus(const HttpData::Callback& callback);
    /// "/player/getEventAllAreaMissionProgress", overlay.
    void reqGetEventAllAreaMissionProgress(const HttpData::Callback& callback);
    /// "/player/getPlayerEventInfo".
    void reqGetPlayerEventInfo(const HttpData::Callback& callback);
    /// "/player/setPictureId" with "pictureId" and "pictureIdFlg", overlay.
    void reqSetPictureId(const HttpData::Callback& callback, int pictureId, int pictureKind);
    /// "/player/setTitleId" with "titleId", overlay.
    void reqSetTitleId(const HttpData::Callback& callback, int titleId);
    /// "/player/setUserName" with "userName", overlay. Through: every code (a refused name is the name
    /// entry's to tell; the game goes on).
    void reqSetUserName(const HttpData::Callback& callback, const std::string& userName);
    /// "/pomu/setMyPomu" with "myPomuIdList" and "backgroundId"; overlay by the flag.
    void reqSetMyPomu(const HttpData::Callback& callback, const std::vector<int>& pomuIds, int backgroundId,
                      bool showLoading);
    /// "/pomu/pomuDeckSave" with "deckId", "pomuIdList" and "backgroundId", overlay.
    void reqPomuDeckSave(const HttpData::Callback& callback, int deckId, const std::vector<int>& pomuIds,
                         int backgroundId);
    /// "/pomu/levelUpPomu" with "pomuId" and "halfPriceSaleFlg", overlay. Through: 10017 and the shop codes.
    void reqLevelUpPomu(const HttpData::Callback& callback, int pomuId, bool halfPriceSale);
    /// "/pomu/gardeningResult" with "pomuId", "lineNo", "stepNo" and "tutorialId" (401 while tutorial 401 is
    /// not completed, else 0), overlay.
    void reqGardeningResult(const HttpData::Callback& callback, int pomuId, int lineNo, int stepNo);
    /// "/activity/getPomuActivityInfo" with "pomuActivityId" (my player data's), overlay. Through: 18000.
    void reqGetPomuActivityInfo(const HttpData::Callback& callback);
    /// "/activity/usePomuActivityTicket" with "pomuActivityId", "commodityId", "paramId", "getCount", overlay.
    /// Through: 18000.
    void reqUsePomuActivityTicket(const HttpData::Callback& callback, int commodityId, int paramId, int count);
    /// "/mapUnlock/mapUnlock" with "mapId" and "unlockType".
    void reqMapUnlock(const HttpData::Callback& callback, int mapId, int unlockType);

    // Rewarded videos and offerwalls (HttpInfoTapjoy.cpp). "movieStatus": 0 grant, 1 opened, 2 no reward.
    /// "/tapjoy/movieBonus" with "movieStatus"; the callback may be empty.
    void reqTapjoyMovieBonus(int movieStatus, const HttpData::Callback& callback);
    /// "/tapjoy/cloverAllPresent" with "movieStatus". Through: 50007.
    void reqCloverAllPresent(int movieStatus, const HttpData::Callback& callback);
    /// "/tapjoy/dinnerMapMovieBonus" on the dinner map, else "/tapjoy/mapMovieBonus", with "movieStatus";
    /// the callback may be empty.
    void reqMapMovieBonus(int movieStatus, const HttpData::Callback& callback);
    /// "/tapjoy/mapUnlockKeyMovieBonus" and "/tapjoy/dinnerMapUnlockKeyMovieBonus" with "mapId", "movieStatus".
    void reqMapUnlockKeyMovieBonus(int movieStatus, const HttpData::Callback& callback, int mapId);
    void reqDinnerMapUnlockKeyMovieBonus(int movieStatus, const HttpData::Callback& callback, int mapId);
    /// "/tapjoy/itemMovieBonus" with "movieStatus" and "commodityId".
    void reqItemMovieBonus(int movieStatus, int commodityId, const HttpData::Callback& callback);
    /// "/tapjoy/sugorokuMovieDiceBonus" with "movieStatus" and "eventId", overlay.
    void reqSugorokuMovieDiceBonus(int movieStatus, const HttpData::Callback& callback);
    /// "/tapjoy/allSendCraftHelp" with "movieStatus" and "eventId", overlay.
    void reqAllSendCraftHelp(const HttpData::Callback& callback, int movieStatus, const std::string& eventId);
    /// The offerwall reward list: "/tapjoy/getOfferWallRewardList", "/skyflag/getSkyflagRewardList" with
    /// the first flag, "/greeAdsReward/getGreeAdsRewardList" with the second.
    void reqGetOfferwallRewardList(const HttpData::Callback& callback, bool skyflag, bool greeAds);

    // ---- Operation readers (run before the completion on result code 0) ----
    /// A stage play reply: the play sequence ("stagePlaySeq", "eventStagePlaySeq" or "dinnerStagePlaySeq")
    /// and, when present, "eventStageId" into `StageInfo`.
    static void receiveStagePlay(const rapidjson::Value& reply);
    /// A stage result reply of the map kind: the festival result; on the normal map the clear-campaign rewards
    /// and the handed-out pouch rewards. Throws HttpException BAD_DATA when a holder refuses it.
    static void receiveSetPlayStageResult(const rapidjson::Value& reply, MapInfo::EMapType mapType);
    /// The stage score ranking reply: "worldRank", the "friendRanking" entries and the two record holders
    /// replace `StageInfo`'s; then "event_UpdateRanking". Throws HttpException BAD_DATA, with nothing
    /// changed, when an entry is unusable.
    static void receiveStageScoreRanking(const rapidjson::Value& reply);
    /// The ids of the array "myPomuIdList" (objects with "pomuId") of a JSON object, in order.
    [[nodiscard]] static std::vector<int> getPomuIdList(const rapidjson::Value& json);
    /// The craft info reply into `CraftInfo`: the team numbers it carries and every list.
    static void receiveGetCraftInfo(const rapidjson::Value& reply);
    /// The dojo info reply into `DojoInfo`, with the first entry of "dojoLevelResultList" (and of its
    /// "dojoLevelRankingRewardList") as the season result marked present.
    static void receiveGetDojoInfo(const rapidjson::Value& reply);
    /// The dojo part of a dojo stage result: previous and current rank ("preDojoLevel", "nowDojoLevel", -1
    /// when missing), "dojoLevelStepCount", the rank-up reward of "rewardList" and the running ranking.
    static void receiveDojoStageResult(const rapidjson::Value& reply);
    /// Throws what receiveDojoStageResult would refuse the reply for (a malformed ranking or rewards, a level
    /// below -1, a count out of range), storing nothing.
    static void checkDojoStageResult(const rapidjson::Value& reply);
    /// The festival point ranking reply: once it is known usable, the held point ranking is replaced by
    /// "fesPointRankingList" and its players ("fesPlayerList").
    static void receiveFestPointRanking(const rapidjson::Value& reply);
    /// The go-go info reply into `GogoPomuInfo`: counts and clear-keeping players.
    static void receiveGetGogoPomuInfo(const rapidjson::Value& reply);
    /// A "packSaleList" updates or adds each pack sale (a repeated reply does not pile them up).
    static void receivePackSaleDataList(const rapidjson::Value& reply);
    /// A "penaltyList" replaces the penalty status; without it nothing changes.
    static void receivePenaltyList(const rapidjson::Value& reply);
    /// The mission readers: daily-mission notices, daily reward events, power-daily and beginner progress,
    /// each from its array when the reply carries it.
    static void receiveMissionProgress(const rapidjson::Value& reply);
    /// The go-go mission of any reply that carries "gogoPomuEndDate" or "gogoPomuInfo".
    static void receiveGogoPomuMission(const rapidjson::Value& reply);
    /// The gift receive reply: my new totals, then each requested gift not in "giftErrorList" is received and
    /// each row of it recorded as refused ("giftboxSeq", "errorCode", "intervalDate" 0 when absent).
    static void receiveGetGift(const rapidjson::Value& reply, const std::vector<uint64_t>& requested);
    /// The web-charge gift reply: my new totals, then each row of "webChargeGiftList" (gift rows; "giftboxSeq"
    /// required) joins the gift box and is received (received gifts add up until the gift list clears them).
    static void receiveGetWebChargeGift(const rapidjson::Value& reply);
    /// The line-up reply: "lineupList" replaces the line-ups (each element names its gacha), "gachaBannerList"
    /// the gacha banners; then "event_UpdateGachaLineup".
    static void receiveGetGachaLineup(const rapidjson::Value& reply);
    /// The rolling draw reply: the results and skill lane of `PlayerInfo`, "ScoreUpPomuId" into my player data.
    static void receiveDrawLotsRolling(const rapidjson::Value& reply);
    /// The activity replies: the line-up of `PomukatuInfo` and the activity id of my player data.
    static void receivePomuActivity(const rapidjson::Value& reply);
    /// "unlimitedCloverEndTime", when present, into my player data.
    static void receiveUnlimitedCloverEndTime(const rapidjson::Value& reply);
    /// A gacha draw: "isSpotlightGachaEmpty" into `GachaInfo`; unless it is set, my characters of "playerPomu",
    /// the totals and "addGachaPoint" (0 when absent).
    static void receiveBuyGacha(const rapidjson::Value& reply);
    /// A multi-draw or start draw: the results of "gachaResultList" (each also joins my characters), my
    /// characters of "playerPomu", the totals and "addGachaPoint".
    static void receiveBuySerialGacha(const rapidjson::Value& reply);
    /// "addGachaPoint" (0 when absent) of a draw reply.
    static void receiveAddGachaPoint(const rapidjson::Value& reply);
    /// "returnRuby" (0 when absent) of a ten or box draw, with the draw's gacha and sale flag.
    static void receiveReturnRuby(const rapidjson::Value& reply, int gachaId, bool discount);
    /// A board-game purchase: the totals, the board-game items ("sugorokuItemList", replaced) and
    /// "stopStageStatus"; the event-area missions come with the shared readers.
    static void receiveSugorokuBuyCommodity(const rapidjson::Value& reply);
    /// Each "playerPomu" row replaces my record of that character.
    static void receivePlayerPomu(const rapidjson::Value& reply);
    /// The video clover: when "clover" is above 0, my clovers and "nextCloverRecoveryTime"; unless
    /// "giftBoxFlag" is 1, "event_AddCloverByTapjoy".
    static void receiveTapjoyMovieBonus(const rapidjson::Value& reply);
    /// A map or board-game video reward: "commodityId" (when not 0) and "amount" into the game manager.
    static void receiveMapVideoReward(const rapidjson::Value& reply);
    /// A granted map-unlock key ("mapUnlockKey": "mapId", "playerId", "giftboxSeq") joins my keys.
    static void receiveMapUnlockKey(const rapidjson::Value& reply, int movieStatus);
    /// A dinner map's video material: each "dinnerMapUnlockMaterialCountList" row ("mapId", "count") sets that
    /// map's count of unlock materials; the other maps' counts stay.
    static void receiveDinnerMapUnlockMaterial(const rapidjson::Value& reply, int movieStatus);
    /// "userName" into my player data and my own friend record, "inviteDataList" (rows "eventId", "playerId",
    /// "playerName", "pictureId", "pictureIdFlg", "facebookFlg", "facebookPictureUrl", "titleId",
    /// "friendStatus", "commodityId", "paramId", "amount") replaces the players who invited me; then
    /// "event_UpdateUserName".
    static void receiveSetUserName(const rapidjson::Value& reply);
    /// Each "pomuDeckList" row replaces that deck of mine.
    static void receivePomuDeckSave(const rapidjson::Value& reply);
    /// A purchase reply: my clovers ("clover"), rubies ("ruby" paid, "freeRuby" free), coins ("coin"), the
    /// endless-clover end ("unlimitedCloverEndTime") and item counts ("itemData" rows "commodityId",
    /// "number"), each when present; then "event_UpdateRuby", "event_UpdateCoin", "event_UpdateItem".
    static void receiveBuyCommodity(const rapidjson::Value& reply);
    /// Throws what receiveBuyCommodity would refuse the reply for, storing nothing: a malformed item list, a
    /// count below 0 or past the int range, rubies whose two parts together do not fit an int.
    static void checkBuyCommodity(const rapidjson::Value& reply);
    /// A continue purchase of the clear campaign or the drum party: the event's rows of "eventList" (its
    /// point, fever level and continue status), the purchase totals, then the continue event.
    static void receiveBuyContinue(const rapidjson::Value& reply, const char* continueEvent);
    /// A commodity or ticket use reply: the item counts of "itemData"; then "event_UpdateItem".
    static void receiveUseCommodity(const rapidjson::Value& reply);
    /// A link reply; throws HttpException DATA_LINK for an unknown "linkResult" before storing anything.
    static void receiveLinkProvider(const rapidjson::Value& reply);
    /// The purchase recovery reply: the recovery lines of `IAPManager`, rows "productId", "status".
    static void receiveRecoveryPurchaseReciptForGoogle(const rapidjson::Value& reply);
    /// "lastUnlockedDinnerMapId" becomes the dinner map's highest unlocked map.
    static void receiveDinnerMapUnlock(const rapidjson::Value& reply);

    /// The result codes of a shop that changed under a purchase (sale began or ended, shop suspended);
    /// every purchase lets them through to its caller's purchase handler.
    static const std::vector<int> SHOP_CHANGED_CODES;
    /// "linkResult" values of a link reply.
    static constexpr int LINK_RESULT_LINKED = 1;
    static constexpr int LINK_RESULT_OTHER_SAVE = 2;

    // ---- Shared readers (run for every accepted reply) ----
    /// A "configList" replaces the server configuration list.
    static void receiveConfigList(const rapidjson::Value& reply);
    /// A "stopInviteFlg" sets whether friend invites are enabled (1: stopped); a reply without it changes nothing.
    static void receiveStopInviteFlg(const rapidjson::Value& reply);
    /// A "stageRewardEventList" replaces the stage reward events of `StageInfo` (rows "stageRewardEventSeq",
    /// "targetMapType" (1 when absent), "startDate", "endDate", "rewardType", "commodityId", "timesCount").
    static void receiveStageRewardEventList(const rapidjson::Value& reply);
    /// Each "movieManagementList" row sets the video switches it names (non-zero: on); the others stay.
    static void receiveMovieManagementList(const rapidjson::Value& reply);
    /// A full player-data reply ("playerData"): the overtake notices are replaced from the reply, my player
    /// data is rebuilt, my box and spotlight gacha progress are read, the stage overtake coins are added to
    /// my coins, and the video and ads SDKs start with my player id.
    static void receivePlayerData(const rapidjson::Value& reply);
    /// Throws what makes a full player-data reply unusable, storing nothing: a count of mine below 0 or past
    /// the int range (my coins with the overtake coins among them), malformed overtakes or gacha progress, a
    /// special event reward ("eventRewardList") "amount" that is no count.
    /// The login readers run it, so the completion that stores the player data meets a usable reply.
    static void checkPlayerData(const rapidjson::Value& reply);
    /// A map unlock reply: the overtake notices are replaced from the reply.
    static void receiveMapUnlock(const rapidjson::Value& reply);

    /// The bootstrap reply: API base URL ("apiUrl", required), resource base URL ("resourceUrl") and
    /// the store's product ids ("productIdList") for the price lookup.
    void receiveGetServerUrl(const rapidjson::Value& reply);

    /// "dailyMissionIsValid" of the common parameters: whether the client holds daily missions whose
    /// progress the server should report.
    [[nodiscard]] static bool isDailyMissionValid();
    /// The message of a result code its caller tells itself: the text of the server-error dialog with the
    /// kind and code under it.
    [[nodiscard]] static std::string getRefusalMessage(int resultCode);

private:
    using Reader = std::function<void(HttpData&)>;

    /// Queues one request; the overlay opens now when asked. `reader` runs on a result code 0 before the
    /// completion; `letThrough` lists the non-zero codes that still reach the completion. Returns the
    /// queued data (owned by the client until its exchange ends).
    HttpData* enqueue(int protocolId, const std::string& path, std::string requestJson,
                      const HttpData::Callback& callback, bool showLoading, Reader reader = nullptr,
                      std::vector<int> letThrough = {});
    // A let-through list holding this lets every result code through.
    static constexpr int LET_ALL_THROUGH = -2147483647 - 1;

    /// The next "commSeq": unique on this device across client lives (docs/server-protocol.md, section 3).
    int64_t takeSequenceNo();
    void ensureScheduled();
    void update();
    void playStage(EProtocol protocol, MapInfo::EMapType mapType, const HttpData::Callback& callback,
                   const StagePlayParams& params);
    [[nodiscard]] static int gachaConsecutiveCount();
    void sendNext();
    /// Fixes the exchange's deadline the first time it is taken up.
    static void takeUp(HttpData& data);
    void send(std::unique_ptr<HttpData> data);
    [[nodiscard]] std::string buildSentBody(const HttpData& data) const;
    void onResponse(const std::string& tag, engine::network::HttpResponse* response);
    void handleReply(std::unique_ptr<HttpData> data, engine::network::HttpResponse* response);
    void checkEnvelope(HttpData& data) const;
    void accept(std::unique_ptr<HttpData> data);
    void receiveBootstrap(const HttpData& data);
    void runOperationReader(HttpData& data);
    void runSharedReaders(const HttpData& data);
    void fail(std::unique_ptr<HttpData> data, HttpException::ErrCode code, const std::string& detail);
    [[nodiscard]] bool letsThrough(const HttpData& data) const;
    static void closeOverlay(HttpData& data);

    int64_t _nextSequenceNo = 1;
    // Numbers below this one are this life's to hand out; 0 until the mark on disk is read.
    int64_t _reservedSequenceNo = 0;
    std::deque<std::unique_ptr<HttpData>> _queue;
    std::unique_ptr<HttpData> _inFlight;
    // Engine tag of the send in flight: "<commSeq>-<send count>"; a reply with another is stale.
    std::string _inFlightTag;
    // The engine request of the send in flight, for giving it up.
    engine::RefPtr<engine::network::HttpRequest> _inFlightRequest;
    std::string _apiUrl;
    bool _stopped = false;
    // Scheduler time (seconds) of the last reply; far back at first, so the first send goes at once.
    double _lastReplyTime = -SEND_INTERVAL;
    // Set to null when the client goes, so a transfer finishing later finds no client.
    std::shared_ptr<HttpInfo*> _self;
};
