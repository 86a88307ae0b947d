#pragma once
// One HTTP request for HttpClient: address, method, headers, body, a tag the
// caller recognises its reply by, and the callback that receives the reply.

#include "engine/Ref.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine::network {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class EType { GET, POST, PUT, DELETE, HEAD };
    using Type = EType;
    /// Runs on the main thread, once per send. The response is owned by the client.
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;

    void setUrl(const std::string& url) { _url = url; }
    [[nodiscard]] const std::string& getUrl() const { return _url; }
    void setRequestType(EType type) { _type = type; }
    [[nodiscard]] EType getRequestType() const { return _type; }
    /// Whole header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    [[nodiscard]] const std::vector<std::string>& getHeaders() const { return _headers; }
    /// The body sent with POST and PUT (bytes, copied).
    void setRequestData(const char* data, size_t size) { _data.assign(data, data + size); }
    [[nodiscard]] const std::vector<char>& getRequestData() const { return _data; }
    [[nodiscard]] size_t getRequestDataSize() const { return _data.size(); }
    void setTag(const std::string& tag) { _tag = tag; }
    [[nodiscard]] const std::string& getTag() const { return _tag; }
    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    [[nodiscard]] const Callback& getCallback() const { return _callback; }
    /// Milliseconds this request allows to establish its connection (TLS handshake
    /// included), and for the server's wait: its reply must begin within this long
    /// of the request having started to go out, a body given its time to go up at
    /// CurlTransfer::FLOOR_BYTES_PER_SECOND on top (CurlTransfer::Options::replyWaitMs;
    /// noticed up to CurlTransfer::STALL_NOTICE_MS late). A request with a stall
    /// limit or a reply deadline has no limit on its whole transfer and keeps the
    /// floor rate instead, so a long reply that keeps arriving completes. 0 (the
    /// default) takes the client's setting: its connection limit; for the stall
    /// limit, none, and without a reply deadline the whole-request limit in its place.
    void setTimeouts(long connectMs, long stallMs)
    {
        _connectTimeoutMs = connectMs > 0 ? connectMs : 0;
        _stallTimeoutMs = stallMs > 0 ? stallMs : 0;
    }
    [[nodiscard]] long getConnectTimeoutMs() const { return _connectTimeoutMs; }
    [[nodiscard]] long getStallTimeoutMs() const { return _stallTimeoutMs; }
    /// When (steady clock) the reply must have begun; past it the send goes on only
    /// while its reply keeps the floor rate (CurlTransfer::Options::replyBy). The
    /// default: no deadline.
    void setReplyDeadline(std::chrono::steady_clock::time_point deadline) { _replyDeadline = deadline; }
    [[nodiscard]] std::chrono::steady_clock::time_point getReplyDeadline() const { return _replyDeadline; }
    /// Whether the request goes on the client's lane of its own, whose workers serve
    /// nothing else: it never waits behind pictures or other transfers.
    void setOwnLane(bool ownLane) { _ownLane = ownLane; }
    [[nodiscard]] bool isOwnLane() const { return _ownLane; }
    /// An opaque pointer for the caller; not owned.
    void setUserData(void* data) { _userData = data; }
    [[nodiscard]] void* getUserData() const { return _userData; }

private:
    std::string _url;
    EType _type = EType::GET;
    std::vector<std::string> _headers;
    std::vector<char> _data;
    std::string _tag;
    Callback _callback;
    long _connectTimeoutMs = 0;
    long _stallTimeoutMs = 0;
    std::chrono::steady_clock::time_point _replyDeadline{};
    bool _ownLane = false;
    void* _userData = nullptr;
};

} // namespace engine::network
