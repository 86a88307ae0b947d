// Requests and readers of the login, master-data, handshake, report and tutorial-log operations.

#include "Http/HttpInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Http/HttpParams.h"

#include <cstdio>

namespace {

// Result codes of a login whose account link failed; the login flow offers the link dialog for them.
const std::vector<int> LOGIN_LINK_ERROR_CODES = {80001, 80002, 80003, 80004, 80011, 80020};

// The session of a login-like reply: the token always, the player id when the reply has one.
void storeSession(const rapidjson::Value& reply)
{
    // Both values are read and the token is checked before either is set, so a reply without a
    // token leaves the old token and player id in place.
    GameManager* manager = GameManager::getInstance();
    const std::string token = JsonUtil::ExtractString(reply, "token", "");
    if (token.empty())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "reply without a token");
    const std::string playerId = JsonUtil::ExtractString(reply, "playerId", "");
    manager->setToken(token);
    // A reply without a player id keeps the current one, so an account that is already known is
    // not blanked.
    if (!playerId.empty())
        manager->setMyPlayerId(playerId);
}

} // namespace

// Has no reader: the reply is left to the callback, and nothing is stored here.
void HttpInfo::reqGetMasterVersion(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_MASTER_VERSION, getProtocolName(PROTOCOL_GET_MASTER_VERSION), "{}", callback, false);
}

void HttpInfo::reqGetAllMasterData(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_GET_ALL_MASTER_DATA, getProtocolName(PROTOCOL_GET_ALL_MASTER_DATA), "{}", callback, false,
            [](HttpData& data) {
                // A false result is turned into an exception, so the request fails instead of
                // ending as a success without master data.
                if (!GameManager::getInstance()->setMaster(data.getResponseJson()))
                    throw HttpException(HttpException::ErrCode::BAD_DATA, "master data reply without masterData");
            });
}

// eventId is sent only when isEvent is true and is ignored otherwise, so a caller may pass an
// empty string for an ordinary stage.
void HttpInfo::reqGetStageMasterData(const HttpData::Callback& callback, int stageId, bool isEvent,
                                     const std::string& eventId)
{
    HttpParams params;
    params.add("stageId", stageId);
    if (isEvent)
        params.add("eventId", eventId);
    // The reader captures isEvent because the data must be stored under the same kind it was
    // requested for, and the reply is not asked which kind it is.
    enqueue(PROTOCOL_GET_STAGE_MASTER_DATA, getProtocolName(PROTOCOL_GET_STAGE_MASTER_DATA), params.str(), callback,
            false, [isEvent](HttpData& data) {
                GameManager::getInstance()->setStageMaster(data.getResponseJson(), isEvent);
            });
}

// Queues the login, then replaces the callback of the queued request with one that records the
// result code first.
void HttpInfo::reqLogin(const HttpData::Callback& callback, const std::string& userKey,
                        const std::string& providerId, const std::string& providerToken)
{
    std::string params = HttpParams()
                             .add("userKey", userKey)
                             .add("providerId", providerId)
                             .add("providerToken", providerToken)
                             .str();
    enqueue(
        PROTOCOL_LOGIN, getProtocolName(PROTOCOL_LOGIN), std::move(params), callback, false,
        [](HttpData& data) {
            // The completion stores the player data the reply carries: it is looked over here, before anything.
            checkPlayerData(data.getResponseJson());
            // Comes after checkPlayerData, so a reply rejected there does not change the token or
            // the player id.
            storeSession(data.getResponseJson());
        },
        LOGIN_LINK_ERROR_CODES);
    // The login flow asks afterwards whether the login ended with a link error.
    HttpData* queued = _queue.back().get();
    // Relies on enqueue having just put this request at the back of _queue; nothing may be queued
    // in between, or another request would get this wrapper. The code is set before the caller's
    // callback runs, so that callback can already ask for it. The caller's callback is copied, and
    // may be empty.
    queued->callback = [callback](HttpData* data) {
        GameManager::getInstance()->setLoginResultCode(data->systemResultCode);
        if (callback)
            callback(data);
    };
}

// Differs from reqLogin in sending no user key, naming no link error codes and leaving the login
// result code alone. The reply is checked and stored in the same order.
void HttpInfo::reqNewPlayer(const HttpData::Callback& callback, const std::string& providerId,
                            const std::string& providerToken)
{
    std::string params = HttpParams().add("providerId", providerId).add("providerToken", providerToken).str();
    enqueue(PROTOCOL_NEW_PLAYER, getProtocolName(PROTOCOL_NEW_PLAYER), std::move(params), callback, false,
            [](HttpData& data) {
                checkPlayerData(data.getResponseJson());
                storeSession(data.getResponseJson());
            });
}

// The user key is read when the request is queued, not when it is sent. The reply must carry a
// token like a login does, and that session replaces the current one; without a token the request
// fails and the old session stays.
void HttpInfo::reqDeleteAccount(const HttpData::Callback& callback)
{
    std::string params = HttpParams().add("userKey", GameManager::getInstance()->getUserKey()).str();
    enqueue(PROTOCOL_DELETE_ACCOUNT, getProtocolName(PROTOCOL_DELETE_ACCOUNT), std::move(params), callback, true,
            [](HttpData& data) { storeSession(data.getResponseJson()); });
}

// Stores nothing from the reply. The caller decides about the loading display, so the same request
// can serve a visible and a quiet check.
void HttpInfo::reqHandshake(const HttpData::Callback& callback, bool ignoreMaintenance, bool showLoading)
{
    enqueue(PROTOCOL_HANDSHAKE, getProtocolName(PROTOCOL_HANDSHAKE),
            HttpParams().addFlag("ignoreMaintenance", ignoreMaintenance).str(), callback, showLoading);
}

void HttpInfo::reqSendErrorReport(const std::string& message, const HttpData::Callback& callback)
{
    char version[64];
    std::snprintf(version, sizeof(version), "%s.%d", GameManager::APP_VERSION, GameManager::getRevisionNo());
    // The player id names the account; the user key is a credential and never goes into a report.
    std::string params = HttpParams()
                             .add("errorInfo", "[" + std::string(version) + "] " + message)
                             .add("playerId", GameManager::getInstance()->getMyPlayerId())
                             .str();
    enqueue(PROTOCOL_SEND_ERROR_REPORT, getProtocolName(PROTOCOL_SEND_ERROR_REPORT), std::move(params), callback,
            false);
}

// Quiet logging: no loading display and no reader, so the tutorial does not wait on a visible
// request.
void HttpInfo::reqSetTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType)
{
    std::string params = HttpParams().add("tutorialId", tutorialId).add("recordType", recordType).str();
    enqueue(PROTOCOL_SET_TUTORIAL_LOG, getProtocolName(PROTOCOL_SET_TUTORIAL_LOG), std::move(params), callback,
            false);
}

// Like reqSetTutorialLog, but tied to the last event, and its id is sent as eventTutorialId.
void HttpInfo::reqSetEventTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType)
{
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    // Without an event there is nothing to log and no request is queued. The callback still runs,
    // so a flow waiting on it goes on, but it runs before this method returns and gets a null
    // pointer: callbacks passed here must not use the data unchecked.
    if (eventId.empty()) {
        if (callback)
            callback(nullptr);
        return;
    }
    std::string params = HttpParams()
                             .add("eventId", eventId)
                             .add("eventTutorialId", tutorialId)
                             .add("recordType", recordType)
                             .str();
    enqueue(PROTOCOL_SET_EVENT_TUTORIAL_LOG, getProtocolName(PROTOCOL_SET_EVENT_TUTORIAL_LOG), std::move(params),
            callback, false);
}

void HttpInfo::reqLinkProvider(const HttpData::Callback& callback)
{
    // Before a player record exists, the provider is sent as "NONE" with an empty token, so the
    // request has both fields either way.
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    std::string params = HttpParams()
                             .add("providerId", me ? me->getConnectTypeString() : std::string("NONE"))
                             .add("providerToken", me ? me->getConnectToken() : std::string())
                             .str();
    enqueue(PROTOCOL_LINK_PROVIDER, getProtocolName(PROTOCOL_LINK_PROVIDER), std::move(params), callback, true,
            [](HttpData& data) { receiveLinkProvider(data.getResponseJson()); });
}

// Accepts two results, linked or another save found, and both store the session of the reply. Only
// the linked case sends the update events.
void HttpInfo::receiveLinkProvider(const rapidjson::Value& reply)
{
    // Checked before anything is stored: an unknown result leaves the session as it was.
    const int linkResult = JsonUtil::ExtractInt(reply, "linkResult", 0);
    if (linkResult != LINK_RESULT_LINKED && linkResult != LINK_RESULT_OTHER_SAVE) {
        char message[64];
        // The fixed text is 26 characters and an int takes at most 11, so the message fits the 64
        // bytes with its end mark.
        std::snprintf(message, sizeof(message), "Unexpected link result -> %d", linkResult);
        throw HttpException(HttpException::ErrCode::DATA_LINK, message);
    }
    // The session is checked with the rest: a reply without its token leaves the forced link pending.
    if (JsonUtil::ExtractString(reply, "token", "").empty())
        throw HttpException(HttpException::ErrCode::BAD_DATA, "reply without a token");
    // Cleared only once the result and the token have passed. storeSession looks at the token
    // again, but it cannot fail on it here.
    GameManager::getInstance()->setForceLinking(false);
    storeSession(reply);
    // For another save the events are held back: this reply does not complete the link.
    if (linkResult == LINK_RESULT_LINKED) {
        EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
        EventManager::dispatch(EventName::EVENT_UPDATE_PROVIDER);
    }
}

// Sends the user key along with the provider data. Its reply is not asked for a linkResult: a
// token is enough to store the session and announce the link.
void HttpInfo::reqLinkProviderForce(const std::string& userKey, const HttpData::Callback& callback)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    std::string params = HttpParams()
                             .add("userKey", userKey)
                             .add("providerId", me ? me->getConnectTypeString() : std::string("NONE"))
                             .add("providerToken", me ? me->getConnectToken() : std::string())
                             .str();
    enqueue(PROTOCOL_LINK_PROVIDER_FORCE, getProtocolName(PROTOCOL_LINK_PROVIDER_FORCE), std::move(params), callback,
            true, [](HttpData& data) {
                // Comes first because it throws on a missing token; then neither event is sent and
                // listeners do not refresh for a link that failed.
                storeSession(data.getResponseJson());
                EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
                EventManager::dispatch(EventName::EVENT_UPDATE_PROVIDER);
            });
}

void HttpInfo::reqUnlinkProvider(const HttpData::Callback& callback)
{
    enqueue(PROTOCOL_UNLINK_PROVIDER, getProtocolName(PROTOCOL_UNLINK_PROVIDER), "{}", callback, true,
            [](HttpData& data) {
                // Stored before the friend data is touched: the reply may bring a player id, and
                // the lookup of my own record below uses the id held after this step.
                storeSession(data.getResponseJson());
                GameManager* manager = GameManager::getInstance();
                // My own record no longer shows the social account; the friends found through it go.
                FriendInfo* friends = manager->getFriendInfo();
                // My own record may be missing from the friend holder; then only the friends are
                // removed and the events still go out.
                if (FriendData* me = friends->getFriendData(manager->getMyPlayerId())) {
                    me->setFacebookFlg(0);
                    me->setFacebookPictureUrl("");
                }
                friends->deleteFacebookFriendData();
                // Both events come last, so listeners read the friend list after the removal and
                // my record without its picture.
                EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
                EventManager::dispatch(EventName::EVENT_UPDATE_PROVIDER);
            });
}
