#pragma once
// One queued exchange with the game server.

#include <functional>
#include <string>

class HttpData {
public:
    using Callback = std::function<void(HttpData*)>;

    HttpData(std::string path, std::string requestJson, Callback callback, bool showLoading)
        : path(std::move(path)), requestJson(std::move(requestJson)), callback(std::move(callback)),
          showLoading(showLoading)
    {
    }

    /// Operation path below the API base URL, e.g. "/report/sendErrorReport".
    std::string path;
    /// The operation's own parameters as a JSON object (common parameters are added on sending).
    std::string requestJson;
    Callback callback;
    bool showLoading = false;
    /// Result code of the reply; -1 while there is none.
    int systemResultCode = -1;
};
