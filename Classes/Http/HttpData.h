#pragma once
// One queued exchange with the game server: what is sent, how often it was
// sent, and what came back.
//
// Completion contract. A completion of `HttpData*` runs on the main thread,
// after the operation's reader has stored the reply, and only for an accepted
// reply: `isSuccess()` and `isRunCallback()` both true, `systemResultCode` 0
// or a code the operation lets through. A failed exchange ends in the client's
// error dialog and its completion does not run. A few requests call their
// completion at once with null instead of sending anything (no event id, or
// not on the map the request belongs to); the request functions that may do
// so say it, and every such completion must test for null:
// `reqSetEventTutorialLog`, the event stage plays (`reqFestStagePlay`,
// `reqDojoStagePlay`, `reqCraftStagePlay`, `reqSugorokuStagePlay`),
// `reqSugorokuBuyCommodity` and `reqGetSugorokuInfo`. The pointer is owned by
// the client and valid only during the call.

#include "Core/RapidJsonConfig.h"

#include <rapidjson/document.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HttpData {
public:
    using Callback = std::function<void(HttpData*)>;

    HttpData(int protocolId, std::string path, std::string requestJson, Callback callback, bool showLoading);

    /// Operation id (`HttpInfo::EProtocol`).
    int protocolId = 0;
    /// Operation path below the API base URL, e.g. "/report/sendErrorReport".
    std::string path;
    /// The operation's own parameters as a JSON object (the common parameters are added on sending).
    std::string requestJson;
    Callback callback;
    /// Whether the loading overlay is open while this exchange waits.
    bool showLoading = false;
    /// Result code of the reply; -1 while there is none.
    int systemResultCode = -1;

    /// The request's "commSeq": given when it is queued, the same on every resend; 0 before.
    [[nodiscard]] int64_t getSequenceNo() const { return _sequenceNo; }
    /// Sends so far (1 after the first).
    [[nodiscard]] int getSendCount() const { return _sendCount; }
    /// The body as sent: own parameters plus the common ones, fixed at the first send.
    [[nodiscard]] const std::string& getSentBody() const { return _sentBody; }
    /// The reply body as received (empty before a reply).
    [[nodiscard]] const std::string& getResponseText() const { return _responseText; }
    /// The parsed reply; an empty object while there is no valid one.
    [[nodiscard]] const rapidjson::Document& getResponseJson() const { return _response; }
    /// The "systemStatus" of the reply envelope; -1 while there is none.
    [[nodiscard]] int getSystemStatus() const { return _systemStatus; }
    /// True once the reply carried a valid envelope (tag, "commResult", "systemStatus", "systemResultCode").
    [[nodiscard]] bool isSuccess() const { return _success; }
    /// True when the result code is 0 or one this operation lets through to its completion.
    [[nodiscard]] bool isRunCallback() const { return _runCallback; }
    /// Scheduler time in seconds of the last send and of the reply; 0 before.
    [[nodiscard]] double getSendTime() const { return _sendTime; }
    [[nodiscard]] double getReplyTime() const { return _replyTime; }
    /// The operation's own parameters parsed (an empty object when they are not a JSON object).
    [[nodiscard]] const rapidjson::Document& getRequestParams() const;

private:
    friend class HttpInfo;

    // The operation's reply reader (may be empty) and the non-zero result codes it lets through.
    std::function<void(HttpData&)> _reader;
    std::vector<int> _letThrough;
    int64_t _sequenceNo = 0;
    int _sendCount = 0;
    std::string _sentBody;
    // Whether the sent body carries what the server keeps a reply by (a token and a "commSeq"), so that it
    // answers a resend without applying the request again.
    bool _replyKept = false;
    std::string _responseText;
    rapidjson::Document _response;
    int _systemStatus = -1;
    bool _success = false;
    bool _runCallback = false;
    bool _overlayOpen = false;
    double _sendTime = 0;
    double _replyTime = 0;
    // When the reply must have begun (wall clock), fixed as the exchange is taken up; the epoch before.
    std::chrono::steady_clock::time_point _deadline;
    mutable rapidjson::Document _params;
    mutable bool _paramsParsed = false;
};
