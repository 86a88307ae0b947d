#pragma once
// The game-server client. Requests wait in one queue and go out one at a
// time over HTTPS through the engine's HTTP client; the next leaves at least
// SEND_INTERVAL seconds of scheduler time after the previous reply. A
// transfer that brings no usable HTTP answer is sent again, with the same
// body and "commSeq", up to MAX_SEND_COUNT sends. On the main thread each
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
#include "Http/HttpProtocol.h"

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
    /// below it. Empty (the default): no server is configured and nothing is ever sent.
    static void setBootstrapUrl(const std::string& baseUrl);
    [[nodiscard]] static const std::string& getBootstrapUrl();
    /// PEM file of the roots trusted for the game server; empty: the system's bundle. Peer
    /// verification itself is always on.
    static void setCaBundlePath(const std::string& path);

    // ---- State ----
    /// The API base URL from the bootstrap reply; empty before it.
    [[nodiscard]] const std::string& getApiUrl() const { return _apiUrl; }
    /// True after an error dialog: nothing is sent until GameManager::goToTitle.
    [[nodiscard]] bool isStopped() const { return _stopped; }
    /// The exchange waiting for its reply, or null.
    [[nodiscard]] const HttpData* getRequestInFlight() const { return _inFlight.get(); }
    /// Requests waiting to be sent, oldest first (the one in flight is not among them).
    [[nodiscard]] const std::deque<std::unique_ptr<HttpData>>& getRequestQueue() const { return _queue; }
    /// Gives up every waiting request and the one in flight (a late reply to it is ignored), closes
    /// their loading overlays and lets a stopped client run again. No completion runs.
    void clearRequestQueue();

    // ---- Requests (one per operation; see the HttpInfo*.cpp files by path group) ----
    /// Queues "/report/sendErrorReport" with "errorInfo" = "[version] message" and the player id, without
    /// the loading overlay. The user key is never sent with it. The callback may be empty.
    void reqSendErrorReport(const std::string& message, const HttpData::Callback& callback);
    /// Queues "/tutorial/setTutorialLog" with the tutorial id and record type (1 started, 2 completed),
    /// without the loading overlay. The callback may be empty.
    void reqSetTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType);
    /// Queues "/tutorial/setEventTutorialLog" with the play state's event id, the tutorial id and the record type;
    /// without an event id sends nothing and runs the callback at once with null.
    void reqSetEventTutorialLog(const HttpData::Callback& callback, int tutorialId, int recordType);
    /// Queues "/event/rainbowChallengeStageInfo" (common parameters only).
    void reqRainbowChallengeStageInfo(const HttpData::Callback& callback);
    /// Queues "/event/mapPouchStageInfo" (common parameters only).
    void reqMapPouchStageInfo(const HttpData::Callback& callback);
    /// Queues "/dinner/mapPouchStageInfo", the dinner map's pouch stages (common parameters only).
    void reqDinnerMapPouchStageInfo(const HttpData::Callback& callback);

    /// Queues "/handshake/handshake" with "ignoreMaintenance"; no reader.
    void reqHandshake(const HttpData::Callback& callback, bool ignoreMaintenance, bool showLoading);

    /// Queues "/event/getReward" with "eventId" and "targetList" under the loading overlay; 10902 (the
    /// event has ended) reaches the completion.
    void reqEventGetReward(const HttpData::Callback& callback, const std::string& eventId,
                           const std::vector<EventGetRewardData>& picks);
    /// Queues "/eventCraft/craftPhoto" with "eventId"; no reader.
    void reqCraftPhoto(const HttpData::Callback& callback, const std::string& eventId);

    // ---- Shared readers (run for every accepted reply) ----
    /// A "configList" replaces the server configuration list.
    static void receiveConfigList(const rapidjson::Value& reply);
    /// A "stopInviteFlg" sets whether friend invites are enabled (1: stopped); a reply without it changes nothing.
    static void receiveStopInviteFlg(const rapidjson::Value& reply);

    /// The bootstrap reply: API base URL ("apiUrl", required), resource base URL ("resourceUrl") and
    /// the store's product ids ("productIdList") for the price lookup.
    void receiveGetServerUrl(const rapidjson::Value& reply);

    /// "dailyMissionIsValid" of the common parameters: whether the client holds daily missions whose
    /// progress the server should report.
    [[nodiscard]] static bool isDailyMissionValid();

private:
    using Reader = std::function<void(HttpData&)>;

    /// Queues one request; the overlay opens now when asked. `reader` runs on a result code 0 before the
    /// completion; `letThrough` lists the non-zero codes that still reach the completion. Returns the
    /// queued data (owned by the client until its exchange ends).
    HttpData* enqueue(int protocolId, const std::string& path, std::string requestJson,
                      const HttpData::Callback& callback, bool showLoading, Reader reader = nullptr,
                      std::vector<int> letThrough = {});
    void ensureScheduled();
    void update();
    void sendNext();
    void send(std::unique_ptr<HttpData> data);
    [[nodiscard]] std::string buildSentBody(const HttpData& data) const;
    void onResponse(const std::string& tag, engine::network::HttpResponse* response);
    void handleReply(std::unique_ptr<HttpData> data, engine::network::HttpResponse* response);
    void checkEnvelope(HttpData& data) const;
    void accept(std::unique_ptr<HttpData> data);
    void receiveBootstrap(const HttpData& data);
    void runOperationReader(HttpData& data);
    void runSharedReaders(const rapidjson::Value& reply);
    void fail(std::unique_ptr<HttpData> data, HttpException::ErrCode code, const std::string& detail);
    [[nodiscard]] bool letsThrough(const HttpData& data) const;
    static void closeOverlay(HttpData& data);

    int64_t _nextSequenceNo = 1;
    std::deque<std::unique_ptr<HttpData>> _queue;
    std::unique_ptr<HttpData> _inFlight;
    // Engine tag of the send in flight: "<commSeq>-<send count>"; a reply with another is stale.
    std::string _inFlightTag;
    std::string _apiUrl;
    bool _stopped = false;
    // Scheduler time (seconds) of the last reply; far back at first, so the first send goes at once.
    double _lastReplyTime = -SEND_INTERVAL;
    // Set to null when the client goes, so a transfer finishing later finds no client.
    std::shared_ptr<HttpInfo*> _self;
};
