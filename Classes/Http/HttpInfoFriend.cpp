// Requests and readers of the friend and gift-box operations.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/FriendInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/ReplyArray.h"
#include "Http/HttpParams.h"

#include <set>

namespace {

// The friend list changed on the server: the friend holder's wrapper tells the player and reloads.
constexpr int RESULT_FRIEND_LIST_CHANGED = 50007;

// Builds the parameter string shared by the requests whose one parameter is the other player's id.
// A request that needs a second value, such as replyType or mapId, builds its own HttpParams chain
// instead.
std::string target(const std::string& targetPlayerId)
{
    return HttpParams().add("targetPlayerId", targetPlayerId).str();
}

} // namespace

// Replaces the stored friend list when the reply arrives, not when this is called; until then
// readers of the friend holder see the old list.
void HttpInfo::reqFriendList(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_FRIEND_LIST, getProtocolName(PROTOCOL_FRIEND_LIST), "{}", callback, true, [](HttpData& data) {
        // Stored before the event goes out, so listeners that read the friend holder find the new
        // list.
        GameManager::getInstance()->getFriendInfo()->setFriendDataListFromJson(data.getResponseJson());
        EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
    });
}

// Stores the offers in the friend holder but dispatches no event, unlike reqFriendList: a screen
// showing offers has to refresh from its own callback.
void HttpInfo::reqFriendOfferList(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_FRIEND_OFFER_LIST, getProtocolName(PROTOCOL_FRIEND_OFFER_LIST), "{}", callback, true,
            [](HttpData& data) {
                GameManager::getInstance()->getFriendInfo()->setFriendOfferDataListFromJson(data.getResponseJson());
            });
}

// The matches go into a search list of the friend holder, through a different setter than the
// friend list, and no event announces them.
void HttpInfo::reqSearchFriend(const HttpData::Callback& callback, const std::string& friendCode)
{
    enqueue(PROTOCOL_SEARCH_FRIEND, getProtocolName(PROTOCOL_SEARCH_FRIEND),
            HttpParams().add("friendCode", friendCode).str(), callback, true, [](HttpData& data) {
                GameManager::getInstance()->getFriendInfo()->setSearchFriendDataListFromJson(data.getResponseJson());
            });
}

// Has no reader, so nothing from the reply is stored here. The codes at the end are result codes
// named for this operation; 50005 is also listed by reqStopOffer and reqReplyFriendOffer, 50017 by
// the latter.
void HttpInfo::reqSendOffer(const HttpData::Callback& callback, const std::string& targetPlayerId)
{
    enqueue(PROTOCOL_SEND_OFFER, getProtocolName(PROTOCOL_SEND_OFFER), target(targetPlayerId), callback, true,
            nullptr, {50003, 50005, 50017, 50018});
}

void HttpInfo::reqStopOffer(const HttpData::Callback& callback, const std::string& targetPlayerId)
{
    enqueue(PROTOCOL_STOP_OFFER, getProtocolName(PROTOCOL_STOP_OFFER), target(targetPlayerId), callback, true,
            nullptr, {50005});
}

// Sends the answer to an offer as replyType, passed on unchecked. The local friend and offer lists
// are not touched here, so a caller that needs them current has to request them again.
void HttpInfo::reqReplyFriendOffer(const HttpData::Callback& callback, const std::string& targetPlayerId,
                                   int replyType)
{
    enqueue(PROTOCOL_REPLY_FRIEND_OFFER, getProtocolName(PROTOCOL_REPLY_FRIEND_OFFER),
            HttpParams().add("targetPlayerId", targetPlayerId).add("replyType", replyType).str(), callback, true,
            nullptr, {50005, 50017});
}

// Names no result codes of its own, and leaves the local friend list as it is; the removed friend
// stays in it until the list is next stored.
void HttpInfo::reqFriendCancel(const HttpData::Callback& callback, const std::string& targetPlayerId)
{
    enqueue(PROTOCOL_FRIEND_CANCEL, getProtocolName(PROTOCOL_FRIEND_CANCEL), target(targetPlayerId), callback,
            true);
}

void HttpInfo::reqRequestClover(const HttpData::Callback& callback, const std::string& targetPlayerId)
{
    enqueue(PROTOCOL_REQUEST_CLOVER, getProtocolName(PROTOCOL_REQUEST_CLOVER), target(targetPlayerId), callback,
            true, nullptr, {RESULT_FRIEND_LIST_CHANGED});
}

// The caller chooses whether the loading display appears. Only the value 1 turns it on: 0, 2 or -1
// all send the request without it.
void HttpInfo::reqPresentClover(const HttpData::Callback& callback, const std::string& targetPlayerId,
                                int showLoading)
{
    enqueue(PROTOCOL_PRESENT_CLOVER, getProtocolName(PROTOCOL_PRESENT_CLOVER), target(targetPlayerId), callback,
            showLoading == 1, nullptr, {RESULT_FRIEND_LIST_CHANGED});
}

void HttpInfo::reqRequestMapUnlock(const HttpData::Callback& callback, const std::string& targetPlayerId,
                                   int mapId)
{
    enqueue(PROTOCOL_REQUEST_MAP_UNLOCK, getProtocolName(PROTOCOL_REQUEST_MAP_UNLOCK),
            HttpParams().add("targetPlayerId", targetPlayerId).add("mapId", mapId).str(), callback, true, nullptr,
            {RESULT_FRIEND_LIST_CHANGED});
}

// Unlike the other requests to a friend, this one also names the gift being answered. giftboxSeq
// is a 64-bit sequence and must not be narrowed to int on the way here.
void HttpInfo::reqReplyGift(const HttpData::Callback& callback, const std::string& targetPlayerId,
                            uint64_t giftboxSeq, int sendType, int mapId)
{
    std::string params = HttpParams()
                             .add("targetPlayerId", targetPlayerId)
                             .add("giftboxSeq", giftboxSeq)
                             .add("sendType", sendType)
                             .add("mapId", mapId)
                             .str();
    enqueue(PROTOCOL_REPLY_GIFT, getProtocolName(PROTOCOL_REPLY_GIFT), std::move(params), callback, true);
}

void HttpInfo::reqShareBonus(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_SHARE_BONUS, getProtocolName(PROTOCOL_SHARE_BONUS), "{}", callback, true, [](HttpData& data) {
        PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // Both the player record and the field may be absent; then the share time already held
        // stays unchanged instead of being reset to 0.
        const rapidjson::Value* next = JsonUtil::FindMember(data.getResponseJson(), "nextShareEnableTime");
        if (me && next)
            me->setNextShareEnableTime(JsonUtil::ReadDate(*next, 0));
    });
}

// Sent without the loading display and without a reader, so play goes on while it runs. The ids
// travel together as one list in a single request.
void HttpInfo::reqStageOverTakeBrag(const HttpData::Callback& callback, int stageId,
                                    const std::vector<std::string>& friendPlayerIds)
{
    enqueue(PROTOCOL_STAGE_OVER_TAKE_BRAG, getProtocolName(PROTOCOL_STAGE_OVER_TAKE_BRAG),
            HttpParams().add("stageId", stageId).add("targetFriendList", friendPlayerIds).str(), callback, false);
}

void HttpInfo::reqGetGiftBoxList(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_GIFT_BOX_LIST, getProtocolName(PROTOCOL_GET_GIFT_BOX_LIST), "{}", callback, true,
            [](HttpData& data) {
                // The list is this reply's own: one the holder refuses is a malformed reply, nothing stored.
                const rapidjson::Value& reply = data.getResponseJson();
                // A refusal counts as an error only when the reply does hold a giftList. If the
                // member is absent, the request still succeeds and no exception is raised.
                if (!GameManager::getInstance()->getPlayerInfo()->setGiftListFromJson(reply, true) &&
                    JsonUtil::FindMember(reply, "giftList"))
                    throw HttpException(HttpException::ErrCode::BAD_DATA, "giftList is malformed");
            });
}

void HttpInfo::reqGetGift(const HttpData::Callback& callback, const std::vector<uint64_t>& giftSeqs, int paramId)
{
    // The reply is compared with what was asked for, so the reader keeps its own copy of giftSeqs:
    // it runs later, when the caller's vector may be gone.
    enqueue(PROTOCOL_GET_GIFT, getProtocolName(PROTOCOL_GET_GIFT),
            HttpParams().add("giftSeqList", giftSeqs).add("paramId", paramId).str(), callback, true,
            [giftSeqs](HttpData& data) { receiveGetGift(data.getResponseJson(), giftSeqs); });
}

// Splits the requested gifts into received and failed. The reply lists only the failures, so a
// requested sequence missing from giftErrorList counts as received. Asking for 11, 12 and 13 with
// an error row for 12 marks 11 and 13 received and records 12 as failed.
void HttpInfo::receiveGetGift(const rapidjson::Value& reply, const std::vector<uint64_t>& requested)
{
    // An absent list means no gift failed, while a member of another type is rejected before the
    // totals or the gift records change.
    const rapidjson::Value* errors = JsonUtil::FindMember(reply, "giftErrorList");
    if (errors && !errors->IsArray())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "giftErrorList is no array");
    // Collected ahead of the loop over the requested gifts, so each one needs a single lookup.
    std::set<uint64_t> refused;
    if (errors) {
        for (const auto& row : errors->GetArray())
            refused.insert(JsonUtil::ExtractUInt64(row, "giftboxSeq", 0));
    }
    // The reply carries my new totals as a purchase does: the gifts' contents are in them.
    receiveBuyCommodity(reply);
    PlayerInfo* gifts = GameManager::getInstance()->getPlayerInfo();
    for (uint64_t seq : requested) {
        if (!refused.count(seq))
            gifts->addReceivedGiftData(seq);
    }
    // A second pass, because the failure records belong after the totals are stored. Each row
    // keeps its own error code and date, with 0 for a value that is missing.
    if (errors) {
        for (const auto& row : errors->GetArray())
            gifts->addReceiveFailGiftData(JsonUtil::ExtractUInt64(row, "giftboxSeq", 0),
                                          JsonUtil::ExtractInt(row, "errorCode", 0),
                                          JsonUtil::ExtractDate(row, "intervalDate", 0));
    }
}

void HttpInfo::reqGetWebChargeGift(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_WEB_CHARGE_GIFT, getProtocolName(PROTOCOL_GET_WEB_CHARGE_GIFT), "{}", callback, true,
            [](HttpData& data) { receiveGetWebChargeGift(data.getResponseJson()); });
}

// Works in two passes: the first checks every row and changes nothing, the second stores. With
// rows 5 and 0, the 0 throws before 5 is added, so a bad reply never leaves half its gifts in the
// box.
void HttpInfo::receiveGetWebChargeGift(const rapidjson::Value& reply)
{
    const rapidjson::Value* granted = JsonUtil::FindMember(reply, "webChargeGiftList");
    if (granted && !granted->IsArray())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "webChargeGiftList is no array");
    if (granted) {
        for (const auto& row : granted->GetArray()) {
            // Sequence 0 stands for a missing one, since 0 is the fallback of the extraction. The
            // object test comes first, so the field is looked up only in an object.
            if (!row.IsObject() || JsonUtil::ExtractUInt64(row, "giftboxSeq", 0) == 0)
                throw HttpException(HttpException::ErrCode::BAD_DATA, "web charge gift without its sequence");
            if (!ReplyArray::countsFit(row, {"number"}))
                throw HttpException(HttpException::ErrCode::BAD_DATA, "web charge gift count unusable");
        }
    }
    // Runs after the row checks and before the gifts are added: if it throws, no gift is shown as
    // received without its totals.
    receiveBuyCommodity(reply);
    PlayerInfo* gifts = GameManager::getInstance()->getPlayerInfo();
    // A reply without the list is valid: the totals are stored and there is nothing to show.
    if (!granted)
        return;
    // The web store's gifts are received at once: they join the box only to be shown as received.
    for (const auto& row : granted->GetArray()) {
        const uint64_t seq = JsonUtil::ExtractUInt64(row, "giftboxSeq", 0);
        gifts->addGiftData(
            seq, JsonUtil::ExtractInt(row, "type", 0), JsonUtil::ExtractString(row, "sendPlayerId", ""),
            JsonUtil::ExtractInt(row, "paramId", 0), JsonUtil::ExtractInt(row, "pomuId", 0),
            JsonUtil::ExtractInt(row, "mapId", 0), JsonUtil::ExtractString(row, "displayName", ""),
            JsonUtil::ExtractInt(row, "pictureId", 0), JsonUtil::ExtractInt(row, "pictureIdFlg", 0),
            JsonUtil::ExtractInt(row, "titleId", 0), JsonUtil::ExtractInt(row, "commodityId", 0),
            JsonUtil::ExtractInt(row, "number", 0), JsonUtil::ExtractDate(row, "receiveDate", 0),
            JsonUtil::ExtractDate(row, "limitDate", 0), JsonUtil::ExtractString(row, "giftboxMessage", ""));
        // Must follow addGiftData for the same sequence, so the entry is in the box when it is
        // marked as received.
        gifts->addReceivedGiftData(seq);
    }
}
