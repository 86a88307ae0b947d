#pragma once
// The game-server client: builds requests and queues them for sending.

#include "Core/RapidJsonConfig.h"
#include "Http/HttpData.h"

#include <deque>
#include <memory>
#include <string>

class HttpInfo {
public:
    /// The server client owned by the game manager.
    static HttpInfo* getInstance();

    /// Queues "/report/sendErrorReport" with "errorInfo" = "[version] message", the user key and player id.
    void reqSendErrorReport(const std::string& message, const HttpData::Callback& callback);
    /// Queues "/tutorial/setTutorialLog" with the tutorial id and record type (1 started, 2 completed).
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
