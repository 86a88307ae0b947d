#pragma once
// The game-server client: builds requests and queues them for sending.

#include "Core/RapidJsonConfig.h"
#include "Http/HttpData.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class HttpInfo {
public:
    /// The server client owned by the game manager.
    static HttpInfo* getInstance();

    /// Queues "/report/sendErrorReport" with "errorInfo" = "[version] message", the user key and player id.
    void reqSendErrorReport(const std::string& message, const HttpData::Callback& callback);
    /// Queues "/tutorial/setTutorialLog" with the tutorial id and record type (1 started, 2 completed).
    void reqSetTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType);

    /// Queues "/commodity/getGachaLineup" (common parameters only).
    void reqGetGachaLineup(const HttpData::Callback& callback);

    /// Queues "/friend/friendList" with the loading overlay.
    void reqFriendList(const HttpData::Callback& callback);
    /// Queues "/friend/friendOfferList" with the loading overlay.
    void reqFriendOfferList(const HttpData::Callback& callback);
    /// Queues "/friend/searchFriend" with "friendCode".
    void reqSearchFriend(const HttpData::Callback& callback, const std::string& friendCode);
    /// Queues "/friend/replyFriendOffer" with "targetPlayerId" and "replyType" (1 accept, 2 refuse).
    void reqReplyFriendOffer(const HttpData::Callback& callback, const std::string& playerId, int replyType);
    /// Queues "/friend/sendOffer" with "targetPlayerId".
    void reqSendOffer(const HttpData::Callback& callback, const std::string& playerId);
    /// Queues "/friend/stopOffer" with "targetPlayerId".
    void reqStopOffer(const HttpData::Callback& callback, const std::string& playerId);
    /// Queues "/friend/friendCancel" with "targetPlayerId" and the loading overlay.
    void reqFriendCancel(const HttpData::Callback& callback, const std::string& playerId);
    /// Queues "/friend/requestClover" with "targetPlayerId" and the loading overlay.
    void reqRequestClover(const HttpData::Callback& callback, const std::string& playerId);
    /// Queues "/friend/presentClover" with "targetPlayerId"; showLoading 1 opens the loading overlay.
    void reqPresentClover(const HttpData::Callback& callback, const std::string& playerId, int showLoading);
    /// Queues "/tapjoy/cloverAllPresent" with "movieStatus" (0 now, 1 video opened, 2 video without reward).
    void reqCloverAllPresent(int movieStatus, const HttpData::Callback& callback);
    /// Queues "/friend/requestMapUnlock" with "targetPlayerId", "mapId" and the loading overlay.
    void reqRequestMapUnlock(const HttpData::Callback& callback, const std::string& playerId, int mapId);
    /// Queues "/friend/replyGift" with "targetPlayerId", "giftboxSeq", "sendType", "mapId" and the loading overlay.
    void reqReplyGift(const HttpData::Callback& callback, const std::string& playerId, uint64_t giftboxSeq,
                      int sendType, int mapId);

    /// Queues "/giftbox/getGiftBoxList".
    void reqGetGiftBoxList(const HttpData::Callback& callback);
    /// Queues "/giftbox/getGift" with "giftSeqList" and "paramId".
    void reqGetGift(const HttpData::Callback& callback, const std::vector<uint64_t>& giftSeqList, int paramId);
    /// Queues "/giftbox/getWebChargeGift".
    void reqGetWebChargeGift(const HttpData::Callback& callback);

    /// Queues "/player/loginBonus" with the loading overlay.
    void reqLoginBonus(const HttpData::Callback& callback);
    /// Queues "/news/getInfoBannerList" with "langId" of the current language and the loading overlay.
    void reqGetInfoBannerList(const HttpData::Callback& callback);
    /// Queues "/player/checkBadge"; no callback.
    void reqCheckBadge();

    /// Reader run on every accepted reply: a "configList" replaces the server configuration list.
    static void receiveConfigList(const rapidjson::Value& reply);

    /// Requests waiting to be sent, oldest first.
    [[nodiscard]] const std::deque<std::unique_ptr<HttpData>>& getRequestQueue() const { return _queue; }
    /// Drops every waiting request.
    void clearRequestQueue() { _queue.clear(); }

private:
    void enqueue(std::unique_ptr<HttpData> data);

    std::deque<std::unique_ptr<HttpData>> _queue;
};
