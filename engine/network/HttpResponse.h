#pragma once
// The outcome of one HttpRequest, handed to its callback on the main thread.

#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/network/HttpRequest.h"

#include <string>
#include <vector>

namespace engine::network {

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : _request(request) {}

    /// The request this answers (kept alive by the response).
    [[nodiscard]] HttpRequest* getHttpRequest() const { return _request.get(); }
    /// True when the transfer completed and the status is 2xx.
    [[nodiscard]] bool isSucceed() const { return _succeed; }
    /// HTTP status; 0 when no status line arrived.
    [[nodiscard]] long getResponseCode() const { return _responseCode; }
    /// The body (empty when the transfer failed part-way).
    [[nodiscard]] const std::vector<char>& getResponseData() const { return _data; }
    [[nodiscard]] std::string getResponseDataString() const { return std::string(_data.begin(), _data.end()); }
    /// Header lines of the final response as received, without line ends.
    [[nodiscard]] const std::vector<std::string>& getResponseHeaders() const { return _headers; }
    /// Value of the first header of that name (case-insensitive), empty when absent.
    [[nodiscard]] std::string getResponseHeader(const std::string& name) const;
    /// Why the request failed (transfer error or status), empty on success.
    [[nodiscard]] const std::string& getErrorBuffer() const { return _errorBuffer; }
    [[nodiscard]] const std::string& getTag() const { return _request->getTag(); }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _responseCode = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setResponseHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    void setErrorBuffer(std::string error) { _errorBuffer = std::move(error); }

private:
    RefPtr<HttpRequest> _request;
    bool _succeed = false;
    long _responseCode = 0;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    std::string _errorBuffer;
};

} // namespace engine::network
