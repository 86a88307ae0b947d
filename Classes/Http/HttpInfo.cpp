#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/LocalFile.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/ConfigInfo.h"
#include "Data/DailyMissionData.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/FriendInfo.h"
#include "Data/GameInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/StageInfo.h"
#include "Data/TutorialInfo.h"
#include "Http/HttpParams.h"
#include "Http/HttpProtocol.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using ErrCode = HttpException::ErrCode;

std::string& bootstrapUrl()
{
    static std::string url;
    return url;
}

struct RequestTimeouts {
    long connectMs = HttpInfo::DEFAULT_CONNECT_TIMEOUT_MS;
    long stallMs = HttpInfo::DEFAULT_STALL_TIMEOUT_MS;
    long deadlineMs = HttpInfo::DEFAULT_REPLY_DEADLINE_MS;
};

RequestTimeouts& requestTimeouts()
{
    static RequestTimeouts timeouts;
    return timeouts;
}

// The network is real: the wait for it is bounded on the wall clock, never on the stepped scheduler's.
using WallClock = std::chrono::steady_clock;

// Scheduler time in seconds; the pacing is measured on it, so tests step it.
double steppedNow()
{
    return engine::Director::getInstance()->getTotalTime();
}

struct ErrorText {
    const char* message;
    const char* title;
};

ErrorText errorText(ErrCode code)
{
    switch (code) {
    case ErrCode::NETWORK:
        return {"LS_MSG_NETWORK_ERROR", "LS_TEXT_NETWORK_ERROR"};
    case ErrCode::MAINTENANCE:
        return {"LS_MSG_MAINTENANCE", "LS_TEXT_MAINTENANCE"};
    case ErrCode::MASTER_CHANGED:
        return {"LS_MSG_MASTER_UPDATED", "LS_TEXT_MASTER_UPDATED"};
    case ErrCode::TOKEN_INVALID:
        return {"LS_MSG_LOGIN_EXPIRED", "LS_TEXT_LOGIN_EXPIRED"};
    default:
        return {"LS_MSG_SERVER_ERROR", "LS_TEXT_SERVER_ERROR"};
    }
}

// The kind and, when the server gave one, the result code go under the text, so a player can quote them.
std::string errorMessage(ErrCode code, int resultCode)
{
    std::string message = getLocalizedString(errorText(code).message);
    message += "\n(" + std::to_string(static_cast<int>(code));
    if (code == ErrCode::RESULT_CODE)
        message += "-" + std::to_string(resultCode);
    message += ")";
    return message;
}

bool isHttps(const std::string& url)
{
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

bool isCraftRequest(const std::string& path)
{
    return path.rfind("/eventCraft/", 0) == 0 || path == "/tapjoy/allSendCraftHelp";
}

// The first "commSeq" no client life on this device has handed out; kept across restarts and account
// deletions, so no life answers a request with a reply the server kept for an earlier one.
constexpr const char* COMM_SEQ_FILE = "commseq.dat";
// Numbers a life takes before it writes its mark again.
constexpr int64_t COMM_SEQ_BLOCK = 1000;
// A mark past this is damaged, not counted up to.
constexpr int64_t COMM_SEQ_LIMIT = int64_t(1) << 52;

// Empty without a writable path: nothing is kept on this device then.
std::string commSeqPath()
{
    const std::string dir = engine::FileUtils::getInstance()->getWritablePath();
    return dir.empty() ? std::string() : dir + COMM_SEQ_FILE;
}

int64_t loadCommSeqMark()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = commSeqPath();
    if (path.empty() || !files->isFileExist(path))
        return 1;
    const std::string text = files->getStringFromFile(path);
    char* end = nullptr;
    const long long mark = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || mark < 1 || mark >= COMM_SEQ_LIMIT) {
        engine::log("server client: the commSeq mark is damaged; counting on from the clock");
        // The device clock in ms lies above any count a life reaches at one send a second.
        return std::clamp<int64_t>(GameManager::getDeviceTimeInMillisec(), 1, COMM_SEQ_LIMIT - 1);
    }
    return mark;
}

bool readInt(const rapidjson::Value& reply, const char* key, int& out)
{
    const rapidjson::Value* value = JsonUtil::FindMember(reply, key);
    if (!value || !value->IsInt())
        return false;
    out = value->GetInt();
    return true;
}

} // namespace

HttpInfo* HttpInfo::getInstance()
{
    return GameManager::getInstance()->getHttpInfo();
}

HttpInfo::HttpInfo() : _self(std::make_shared<HttpInfo*>(this)) {}

HttpInfo::~HttpInfo()
{
    *_self = nullptr;
    // The overlays of exchanges that will never end must not stay counted.
    for (auto& data : _queue)
        closeOverlay(*data);
    if (_inFlight)
        closeOverlay(*_inFlight);
    if (engine::Director::hasInstance())
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void HttpInfo::setBootstrapUrl(const std::string& baseUrl)
{
    bootstrapUrl() = baseUrl;
}

const std::string& HttpInfo::getBootstrapUrl()
{
    return bootstrapUrl();
}

void HttpInfo::setRequestTimeouts(long connectMs, long stallMs)
{
    requestTimeouts().connectMs = connectMs > 0 ? connectMs : DEFAULT_CONNECT_TIMEOUT_MS;
    requestTimeouts().stallMs = stallMs > 0 ? stallMs : DEFAULT_STALL_TIMEOUT_MS;
}

long HttpInfo::getConnectTimeoutMs()
{
    return requestTimeouts().connectMs;
}

long HttpInfo::getStallTimeoutMs()
{
    return requestTimeouts().stallMs;
}

void HttpInfo::setReplyDeadline(long ms)
{
    requestTimeouts().deadlineMs = ms > 0 ? ms : DEFAULT_REPLY_DEADLINE_MS;
}

long HttpInfo::getReplyDeadlineMs()
{
    return requestTimeouts().deadlineMs;
}

long HttpInfo::getNetworkDialogBoundMs()
{
    const long frame = static_cast<long>(std::ceil(engine::Director::getInstance()->getAnimationInterval() * 1000.0));
    return getReplyDeadlineMs() + engine::network::CurlTransfer::STALL_NOTICE_MS + 2 * frame;
}

void HttpInfo::setCaBundlePath(const std::string& path)
{
    engine::network::HttpClient::getInstance()->setSSLVerification(path);
}

void HttpInfo::clearRequestQueue()
{
    for (auto& data : _queue)
        closeOverlay(*data);
    _queue.clear();
    if (_inFlight) {
        closeOverlay(*_inFlight);
        _inFlight.reset();
        _inFlightTag.clear();
    }
    if (_inFlightRequest) {
        engine::network::HttpClient::getInstance()->cancel(_inFlightRequest.get());
        _inFlightRequest.reset();
    }
    _stopped = false;
}

HttpData* HttpInfo::enqueue(int protocolId, const std::string& path, std::string requestJson,
                            const HttpData::Callback& callback, bool showLoading, Reader reader,
                            std::vector<int> letThrough)
{
    auto data = std::make_unique<HttpData>(protocolId, path, std::move(requestJson), callback, showLoading);
    data->_reader = std::move(reader);
    data->_letThrough = std::move(letThrough);
    data->_sequenceNo = takeSequenceNo();
    if (showLoading) {
        LoadModalWnd::open();
        data->_overlayOpen = true;
    }
    HttpData* queued = data.get();
    _queue.push_back(std::move(data));
    ensureScheduled();
    return queued;
}

int64_t HttpInfo::takeSequenceNo()
{
    if (_nextSequenceNo >= _reservedSequenceNo) {
        if (_reservedSequenceNo == 0)
            _nextSequenceNo = std::max(_nextSequenceNo, loadCommSeqMark());
        // The mark goes to disk before any number below it is sent: a life killed at any moment leaves
        // the next one starting above everything it may have used.
        _reservedSequenceNo = _nextSequenceNo + COMM_SEQ_BLOCK;
        const std::string path = commSeqPath();
        if (!path.empty() && !LocalFile::write(path, std::to_string(_reservedSequenceNo)))
            engine::log("server client: the commSeq mark could not be written");
    }
    return _nextSequenceNo++;
}

void HttpInfo::ensureScheduled()
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler->isUpdateScheduled(this))
        scheduler->scheduleUpdate(this, 0, false, [this](float) { update(); });
}

void HttpInfo::update()
{
    if (_inFlight || _stopped || _queue.empty())
        return;
    const double now = steppedNow();
    // The engine's clock restarts at a reset; a reply time ahead of it no longer holds anything back.
    if (_lastReplyTime > now)
        _lastReplyTime = now - SEND_INTERVAL;
    // A float dt summed up may fall a hair short of the interval it stands for.
    if (now - _lastReplyTime < SEND_INTERVAL - 1e-6)
        return;
    sendNext();
}

void HttpInfo::sendNext()
{
    if (_apiUrl.empty() && _queue.front()->protocolId != PROTOCOL_GET_SERVER_URL) {
        // No server configured (or one that is not HTTPS, which the client never speaks): the requests wait.
        if (!isHttps(bootstrapUrl()))
            return;
        auto bootstrap = std::make_unique<HttpData>(PROTOCOL_GET_SERVER_URL, getProtocolName(PROTOCOL_GET_SERVER_URL),
                                                    "{}", nullptr, false);
        bootstrap->_sequenceNo = takeSequenceNo();
        // The bootstrap is part of the exchange it goes out for: it runs under that exchange's deadline.
        takeUp(*_queue.front());
        bootstrap->_deadline = _queue.front()->_deadline;
        bootstrap->_reader = [this](HttpData& data) { receiveGetServerUrl(data.getResponseJson()); };
        _queue.push_front(std::move(bootstrap));
    }
    std::unique_ptr<HttpData> data = std::move(_queue.front());
    _queue.pop_front();
    send(std::move(data));
}

void HttpInfo::takeUp(HttpData& data)
{
    if (data._deadline == WallClock::time_point())
        data._deadline = WallClock::now() + std::chrono::milliseconds(getReplyDeadlineMs());
}

void HttpInfo::send(std::unique_ptr<HttpData> data)
{
    takeUp(*data);
    if (WallClock::now() >= data->_deadline) {
        fail(std::move(data), ErrCode::NETWORK, "no reply began by the deadline");
        return;
    }
    ++data->_sendCount;
    // Fixed at the first send: a resend must read the same, "commSeq" above all.
    if (data->_sentBody.empty()) {
        data->_sentBody = buildSentBody(*data);
        // The server keeps replies by token and "commSeq" (docs/server-protocol.md, section 6.1); every
        // body carries a "commSeq" of 1 or more, not every one a token.
        data->_replyKept = !GameManager::getInstance()->getToken().empty();
    }
    data->_sendTime = steppedNow();
    const bool bootstrap = data->protocolId == PROTOCOL_GET_SERVER_URL;
    const std::string url = (bootstrap ? bootstrapUrl() : _apiUrl) + data->path;
    const std::string tag = std::to_string(data->_sequenceNo) + "-" + std::to_string(data->_sendCount);

    auto* request = new engine::network::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::network::HttpRequest::EType::POST);
    request->setHeaders({"Content-Type: application/json; charset=utf-8"});
    request->setRequestData(data->_sentBody.data(), data->_sentBody.size());
    // The game's own bounds, not the engine's: a silent server must not hold the overlay for long, and
    // a large reply on a slow line must still arrive. A request the server would apply again on a resend
    // is never given up for the server's wait: it waits for its reply until the deadline.
    request->setTimeouts(getConnectTimeoutMs(), data->_replyKept ? getStallTimeoutMs() : 0);
    request->setReplyDeadline(data->_deadline);
    request->setOwnLane(true);
    request->setTag(tag);
    std::weak_ptr<HttpInfo*> self = _self;
    request->setResponseCallback([self, tag](engine::network::HttpClient*, engine::network::HttpResponse* response) {
        const std::shared_ptr<HttpInfo*> client = self.lock();
        if (client && *client)
            (*client)->onResponse(tag, response);
    });
    CommonPlatform::setCrashlyticsLog("Protocol", data->path);
    _inFlight = std::move(data);
    _inFlightTag = tag;
    _inFlightRequest = request;
    engine::network::HttpClient::getInstance()->send(request);
    request->release();
}

std::string HttpInfo::buildSentBody(const HttpData& data) const
{
    rapidjson::Document body;
    body.CopyFrom(data.getRequestParams(), body.GetAllocator());
    auto& allocator = body.GetAllocator();
    GameManager* manager = GameManager::getInstance();
    const auto set = [&](const char* key, rapidjson::Value value) {
        body.RemoveMember(key);
        body.AddMember(rapidjson::StringRef(key), value, allocator);
    };
    set("commSeq", rapidjson::Value(static_cast<int64_t>(data._sequenceNo)));
    set("clientDate", rapidjson::Value(static_cast<int64_t>(GameManager::getDeviceTimeInMillisec())));
    set("playerId", rapidjson::Value(manager->getMyPlayerId().c_str(), allocator));
    set("token", rapidjson::Value(manager->getToken().c_str(), allocator));
    set("dailyMissionIsValid", rapidjson::Value(isDailyMissionValid() ? 1 : 0));
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    body.Accept(writer);
    return buffer.GetString();
}

bool HttpInfo::isDailyMissionValid()
{
    // Without player data there are no daily missions to report progress for.
    GameManager* manager = GameManager::getExistingInstance();
    return manager && manager->getMyPlayerData() != nullptr;
}

void HttpInfo::onResponse(const std::string& tag, engine::network::HttpResponse* response)
{
    if (!_inFlight || tag != _inFlightTag) {
        // Given up (back to the title) or overtaken by a resend: nobody waits for it any more.
        engine::log("server client: reply %s ignored, no request waits for it", tag.c_str());
        return;
    }
    std::unique_ptr<HttpData> data = std::move(_inFlight);
    _inFlightTag.clear();
    _inFlightRequest.reset();
    _lastReplyTime = steppedNow();
    data->_replyTime = _lastReplyTime;
    CommonPlatform::setCrashlyticsLog("ProtocolReceive", data->path);
    handleReply(std::move(data), response);
}

void HttpInfo::handleReply(std::unique_ptr<HttpData> data, engine::network::HttpResponse* response)
{
    const long status = response->getResponseCode();
    const bool statusOk = status >= 200 && status < 300;
    if (!response->isSucceed()) {
        // No complete answer (no final status line: 0, or an interim 1xx), or the server failed (5xx): the
        // request may or may not have been applied, and the same "commSeq" lets the server answer a resend
        // as it answered the first. Only another final status is the server's answer.
        const bool retryable = statusOk || status < 200 || (status >= 500 && status < 600);
        if (!retryable) {
            fail(std::move(data), ErrCode::HTTP_STATUS, "HTTP status " + std::to_string(status));
            return;
        }
        if (data->_sendCount < MAX_SEND_COUNT && WallClock::now() < data->_deadline) {
            _queue.push_front(std::move(data));
            return;
        }
        fail(std::move(data), ErrCode::NETWORK, response->getErrorBuffer());
        return;
    }

    data->_responseText = response->getResponseDataString();
    if (!JsonUtil::TryParse(data->_responseText.c_str(), data->_responseText.size(), &data->_response) ||
        !data->_response.IsObject()) {
        data->_response.SetObject();
        fail(std::move(data), ErrCode::BAD_JSON, "reply is no JSON object");
        return;
    }
    try {
        checkEnvelope(*data);
    } catch (const HttpException& e) {
        fail(std::move(data), e.getErrCode(), e.what());
        return;
    }
    const int code = data->systemResultCode;
    // Before the codes a request lets through: a craft that refuses reaches its map, an ended event never.
    if (code == RESULT_CODE_RELOAD_CRAFT_MAP && isCraftRequest(data->path)) {
        // The craft event has ended: the craft map reloads itself; the queue goes on.
        closeOverlay(*data);
        EventManager::dispatch(EventName::EVENT_RELOAD_CRAFT_MAP);
        return;
    }
    if (code == 0 || letsThrough(*data)) {
        accept(std::move(data));
        return;
    }
    fail(std::move(data), ErrCode::RESULT_CODE, "result code " + std::to_string(code));
}

void HttpInfo::checkEnvelope(HttpData& data) const
{
    const rapidjson::Value& reply = data._response;
    const rapidjson::Value* tag = JsonUtil::FindMember(reply, "commSeq");
    if (!tag || !tag->IsInt64() || tag->GetInt64() != data._sequenceNo)
        throw HttpException(ErrCode::BAD_TAG, "reply tag does not match the request");
    int commResult = 0;
    int systemStatus = 0;
    int resultCode = 0;
    if (!readInt(reply, "commResult", commResult) || !readInt(reply, "systemStatus", systemStatus) ||
        !readInt(reply, "systemResultCode", resultCode))
        throw HttpException(ErrCode::BAD_ENVELOPE, "reply envelope incomplete");
    data._systemStatus = systemStatus;
    data.systemResultCode = resultCode;
    if (commResult != COMM_RESULT_OK)
        throw HttpException(ErrCode::BAD_ENVELOPE, "commResult " + std::to_string(commResult));
    // The server's clock is right whatever the request's outcome; a time that is no real date is not
    // taken (setServerTime), and the reply goes on.
    const rapidjson::Value* serverTime = JsonUtil::FindMember(reply, "serverTime");
    if (serverTime && serverTime->IsInt64())
        GameManager::getInstance()->setServerTime(serverTime->GetInt64());
    switch (systemStatus) {
    case SYSTEM_STATUS_NORMAL:
        break;
    case SYSTEM_STATUS_MAINTENANCE:
        throw HttpException(ErrCode::MAINTENANCE, "under maintenance");
    case SYSTEM_STATUS_MASTER_CHANGED:
        throw HttpException(ErrCode::MASTER_CHANGED, "master data changed");
    case SYSTEM_STATUS_TOKEN_INVALID:
        throw HttpException(ErrCode::TOKEN_INVALID, "token invalid");
    default:
        throw HttpException(ErrCode::BAD_ENVELOPE, "systemStatus " + std::to_string(systemStatus));
    }
    data._success = true;
}

bool HttpInfo::letsThrough(const HttpData& data) const
{
    for (int code : data._letThrough) {
        if (code == LET_ALL_THROUGH || code == data.systemResultCode)
            return true;
    }
    return false;
}

void HttpInfo::accept(std::unique_ptr<HttpData> data)
{
    data->_runCallback = true;
    try {
        // A let-through code is no success: it carries nothing for the operation's holders.
        if (data->systemResultCode == 0 && data->_reader)
            data->_reader(*data);
        runSharedReaders(*data);
    } catch (const HttpException& e) {
        fail(std::move(data), e.getErrCode(), e.what());
        return;
    } catch (const std::exception& e) {
        fail(std::move(data), ErrCode::BAD_DATA, e.what());
        return;
    }
    closeOverlay(*data);
    // The completion may end this client (an account deletion ends the game manager): nothing after it.
    HttpData::Callback callback = std::move(data->callback);
    if (callback)
        callback(data.get());
}

void HttpInfo::runSharedReaders(const HttpData& data)
{
    const rapidjson::Value& reply = data.getResponseJson();
    GameManager* manager = GameManager::getInstance();
    receiveConfigList(reply);
    receiveStopInviteFlg(reply);
    receivePackSaleDataList(reply);
    receivePenaltyList(reply);
    manager->getNoticeInfo()->setMaintenancePlanFromJson(reply);
    manager->getNoticeInfo()->setBadgeCountFromJson(reply);
    manager->getNoticeInfo()->setKotobukiShopDataFromJson(reply);
    // The gift box list reads its own rows strictly; every other reply that carries gifts leniently, but
    // the gift receipts, whose received gifts the box must keep until they are shown. A box replaced so
    // tells an open gift list, whose rows read the records just dropped.
    if (data.protocolId != PROTOCOL_GET_GIFT_BOX_LIST && data.protocolId != PROTOCOL_GET_GIFT &&
        data.protocolId != PROTOCOL_GET_WEB_CHARGE_GIFT &&
        manager->getPlayerInfo()->setGiftListFromJson(reply, false))
        EventManager::dispatch(EventName::EVENT_UPDATE_GIFT_BOX);
    manager->getFriendInfo()->SetPlayerToPlayerSendFromJson(reply);
    receiveMissionProgress(reply);
    // The arrays many replies carry. A malformed one leaves its holder as it was and does not fail the
    // exchange, whose own result has been stored by then.
    EventInfo* events = GameManager::getInstance()->getEventInfo();
    const std::pair<const char*, bool (EventInfo::*)(const rapidjson::Value&)> arrays[] = {
        {"eventList", &EventInfo::setEventListFromJson},
        {"eventAreaMissionProgress", &EventInfo::addEventAreaMissionProgressFromJson},
        {"eventAllAreaMissionProgress", &EventInfo::addEventAllAreaMissionProgressFromJson},
        {"rainbowFlagEventList", &EventInfo::setRainbowFlagEventListFromJson},
        {"mapPouchEventList", &EventInfo::setMapPouchEventListFromJson},
        {"offerWallEventList", &EventInfo::addOfferWallEventListFromJson},
    };
    for (const auto& [key, read] : arrays) {
        if (JsonUtil::FindMember(reply, key) && !(events->*read)(reply))
            engine::log("server client: malformed \"%s\" left as it was", key);
    }
    // The pouch periods hold for the dinner map's pouches too; my event stage records and completed event and
    // normal tutorials come with the login.
    const std::pair<const char*, std::function<bool()>> holders[] = {
        {"mapPouchEventList", [&] { return manager->getDinnerInfo()->setMapPouchEventListFromJson(reply); }},
        {"eventStageList", [&] { return manager->getEventStageInfo()->setPlayerStageListFromJson(reply); }},
        {"eventTutorialLogList",
         [&] { return manager->getEventTutorialInfo()->addPlayerTutorialLogFromJson(reply); }},
        {"tutorialLogList", [&] { return manager->getTutorialInfo()->addPlayerTutorialLogFromJson(reply); }},
    };
    for (const auto& [key, read] : holders) {
        if (JsonUtil::FindMember(reply, key) && !read())
            engine::log("server client: malformed \"%s\" left as it was", key);
    }
    receiveGogoPomuMission(reply);
    receiveStageRewardEventList(reply);
    receiveMovieManagementList(reply);
    if (const rapidjson::Value* flag = JsonUtil::FindMember(reply, "greeAdsRewardFlg"))
        events->setGreeAdsRewardFlg(JsonUtil::ReadInt64(*flag, 0) != 0);
    // The companion mission; a stage result keeps the shown state for the map to move from.
    PomuInfo* pomus = manager->getPomuInfo();
    if (JsonUtil::FindMember(reply, "otomoPomuMissionId") &&
        !(data.protocolId >= PROTOCOL_STAGE_PLAY_RESULT && data.protocolId <= PROTOCOL_SUGOROKU_STAGE_PLAY_RESULT))
        pomus->setOtomoPomuMissionFromJson(reply, false);
    pomus->setOtomoPomuDelCountDoubleFromJson(reply);
}

void HttpInfo::receiveStageRewardEventList(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = JsonUtil::FindMember(reply, "stageRewardEventList");
    if (!list)
        return;
    if (!list->IsArray()) {
        engine::log("server client: malformed \"stageRewardEventList\" left as it was");
        return;
    }
    StageInfo* stages = GameManager::getInstance()->getStageInfo();
    stages->clearStageRewardEventDataMap();
    for (const auto& row : list->GetArray()) {
        if (!row.IsObject())
            continue;
        stages->addStageRewardEventData(
            JsonUtil::ExtractInt64(row, "stageRewardEventSeq", 0),
            JsonUtil::ExtractInt(row, "targetMapType", 1), JsonUtil::ExtractDate(row, "startDate", 0),
            JsonUtil::ExtractDate(row, "endDate", 0), JsonUtil::ExtractInt(row, "rewardType", 0),
            JsonUtil::ExtractInt(row, "commodityId", 0), JsonUtil::ExtractInt(row, "timesCount", 0));
    }
}

void HttpInfo::receiveMovieManagementList(const rapidjson::Value& reply)
{
    // Each switch a row names is set; the ones it leaves out keep their value.
    IronSourceManager* ads = IronSourceManager::getInstance();
    const std::pair<const char*, void (IronSourceManager::*)(bool)> switches[] = {
        {"mapReward", &IronSourceManager::setIsMapReward},
        {"dinnerMapReward", &IronSourceManager::setIsDinnerMapReward},
        {"cloverReward", &IronSourceManager::setIsCloverReward},
        {"itemReward", &IronSourceManager::setIsItemReward},
        {"cloverAllPresent", &IronSourceManager::setIsCloverAllPresent},
        {"mapUnlockKeyReward", &IronSourceManager::setIsMapUnlockKeyReward},
        {"dinnerMapUnlockKeyReward", &IronSourceManager::setIsDinnerMapUnlockKeyReward},
        {"craftHelpAllSend", &IronSourceManager::setIsCraftHelpAllSend},
        {"sugorokuDiceReward", &IronSourceManager::setIsSugorokuReward},
    };
    JsonUtil::Every(reply, "movieManagementList", [ads, &switches](const rapidjson::Value& row) {
        for (const auto& [key, set] : switches) {
            if (const rapidjson::Value* value = JsonUtil::FindMember(row, key))
                (ads->*set)(JsonUtil::ReadInt64(*value, 0) != 0);
        }
    });
}

void HttpInfo::receivePackSaleDataList(const rapidjson::Value& reply)
{
    GameManager::getInstance()->getPurchaseProductInfo()->addPackSaleDataListFromJson(reply);
}

void HttpInfo::receivePenaltyList(const rapidjson::Value& reply)
{
    GameManager::getInstance()->getPlayerInfo()->setPenaltyListFromJson(reply);
}

void HttpInfo::receiveMissionProgress(const rapidjson::Value& reply)
{
    GameManager* manager = GameManager::getInstance();
    MissionInfo* missions = manager->getMissionInfo();
    missions->addNoticeFromJson(reply);
    missions->setDailyMissionRewardEventFromJson(reply);
    missions->setEventPowerDailyMissionFromJson(reply);
    manager->getBeginnerMissionInfo()->setBeginnerMissionProgressFromJson(reply);
    PlayerData* me = manager->getMyPlayerData();
    if (!me)
        return;
    // My daily lot of each map kind: an object, or an array whose first entry stands for the lot.
    const std::pair<const char*, bool> lots[] = {{"dailyMissionProgress", false}, {"dinnerDailyMissionProgress", true}};
    for (const auto& [key, dinner] : lots) {
        const auto entries = DailyMissionData::entriesOf(reply, key);
        if (!entries.empty())
            me->setDailyMissionData(DailyMissionData::fromJson(*entries.front()), dinner);
    }
    // My area-mission progress, updated entry by entry.
    JsonUtil::Every(reply, "areaMissionProgress", [me](const rapidjson::Value& row) {
        PlayerAreaMissionData progress;
        progress.areaMissionId = JsonUtil::ExtractInt(row, "areaMissionId", 0);
        progress.currentCount = JsonUtil::ExtractInt(row, "currentCount", 0);
        progress.isReceivedReward = JsonUtil::ExtractInt(row, "isReceivedReward", 0);
        progress.isJustAchieved = JsonUtil::ExtractInt(row, "isJustAchieved", 0);
        if (progress.areaMissionId != 0)
            me->setAreaMissionData(progress);
    });
}

void HttpInfo::receiveGogoPomuMission(const rapidjson::Value& reply)
{
    if (!JsonUtil::FindMember(reply, "gogoPomuEndDate") && !JsonUtil::FindMember(reply, "gogoPomuInfo"))
        return;
    if (!GameManager::getInstance()->getGogoPomuInfo()->updateGogoPomuMissionFromJson(reply))
        engine::log("server client: malformed go-go mission left as it was");
}

void HttpInfo::fail(std::unique_ptr<HttpData> data, HttpException::ErrCode code, const std::string& detail)
{
    data->_runCallback = false;
    closeOverlay(*data);
    _stopped = true;
    // The path and the kind only: bodies may hold the token.
    engine::log("server client: %s failed, kind %d: %s", data->path.c_str(), static_cast<int>(code),
                detail.c_str());
    const bool resetMaster = code == ErrCode::MASTER_CHANGED;
    const ErrorText text = errorText(code);
    CommonDialog::showMessageDialog(errorMessage(code, data->systemResultCode), getLocalizedString(text.title),
                                    CommonDialog::TYPE_CLOSE,
                                    [resetMaster](EResultCode) { GameManager::getInstance()->goToTitle(resetMaster); });
}

std::string HttpInfo::getRefusalMessage(int resultCode)
{
    return errorMessage(ErrCode::RESULT_CODE, resultCode);
}

void HttpInfo::closeOverlay(HttpData& data)
{
    if (!data._overlayOpen)
        return;
    data._overlayOpen = false;
    LoadModalWnd::close();
}

void HttpInfo::receiveGetServerUrl(const rapidjson::Value& reply)
{
    const std::string apiUrl = JsonUtil::ExtractString(reply, "apiUrl", "");
    if (!isHttps(apiUrl))
        throw HttpException(ErrCode::BAD_DATA, "bootstrap reply without an HTTPS apiUrl");
    _apiUrl = apiUrl;
    GameInfo::changeServerUrl(JsonUtil::ExtractString(reply, "resourceUrl", ""));
    std::vector<std::string> productIds;
    JsonUtil::Every(reply, "productIdList", [&](const rapidjson::Value& id) {
        if (const char* text = JsonUtil::ReadText(id))
            productIds.emplace_back(text);
    });
    CommonPlatform::setUpPurchasePriceInfo(productIds, nullptr);
    // The store's owned but unconsumed purchases, for the purchase flow's recovery.
    CommonPlatform::getUnConsumedItem();
}

std::vector<int> HttpInfo::getPomuIdList(const rapidjson::Value& json)
{
    std::vector<int> ids;
    JsonUtil::Every(json, "myPomuIdList",
                    [&ids](const rapidjson::Value& row) { ids.push_back(JsonUtil::ExtractInt(row, "pomuId", 0)); });
    return ids;
}

void HttpInfo::receiveConfigList(const rapidjson::Value& reply)
{
    ConfigInfo::getInstance()->addConfigListFromJson(reply);
}

void HttpInfo::receiveStopInviteFlg(const rapidjson::Value& reply)
{
    // Only replies that carry the flag say anything about invites.
    const rapidjson::Value* flag = JsonUtil::FindMember(reply, "stopInviteFlg");
    if (!flag)
        return;
    GameManager::getInstance()->setInviteEnabled(JsonUtil::ReadInt(*flag, 0) != 1);
}
