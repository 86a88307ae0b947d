#pragma once
// A local HTTP or HTTPS server on 127.0.0.1 that a test scripts per path and
// that records every request it receives. It listens on a port picked free by
// the system and serves from its own threads; only its handler threads ever
// wait (a scripted delay), never the test.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pomuserver {
class SelfSignedCertificate;
}

namespace pomutest {

class TempDir;

/// What the server answers on one path.
struct ScriptedReply {
    ScriptedReply(int status = 200, std::string body = {}, std::string contentType = "text/plain")
        : status(status), body(std::move(body)), contentType(std::move(contentType))
    {
    }

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    /// Extra response headers in order; a name may repeat (several Set-Cookie).
    std::vector<std::pair<std::string, std::string>> headers;
    /// How long the handler waits before it answers (wall time on the server thread).
    std::chrono::milliseconds delay{0};
    /// Announce the whole body's length, send only this many bytes, then close
    /// the connection (0: close right after the headers). Negative: send it whole.
    long dropAfterBytes = -1;
    /// Send the body in chunks without announcing its length.
    bool chunked = false;
};

/// One request as the server saw it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string body;

    /// The first value of a header (case-insensitive name), empty when absent.
    [[nodiscard]] std::string header(const std::string& name) const;
};

class TestHttpServer {
public:
    enum class Scheme { HTTP, HTTPS };
    using Script = std::function<ScriptedReply(const RecordedRequest&)>;

    /// Starts listening at once; HTTPS serves a certificate generated now.
    explicit TestHttpServer(Scheme scheme = Scheme::HTTP);
    /// Stops listening, cuts short any scripted delays and joins the threads.
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    [[nodiscard]] int port() const { return _port; }
    /// "http(s)://127.0.0.1:<port>" + path.
    [[nodiscard]] std::string url(const std::string& path) const;
    /// PEM file of the server's certificate, for the client's CA bundle (HTTPS only).
    [[nodiscard]] const std::string& caBundlePath() const { return _caBundlePath; }

    /// Every request to path gets this reply; unscripted paths get 404.
    void on(const std::string& path, ScriptedReply reply);
    /// Every request to path gets what script returns for it (called on a server thread).
    void on(const std::string& path, Script script);

    /// While held, every handler waits (on its server thread) before answering;
    /// releasing lets them all go. The test itself never waits on this.
    void holdReplies();
    void releaseReplies();

    /// The requests received so far, in arrival order.
    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    /// How many requests reached path.
    [[nodiscard]] size_t requestCount(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::unique_ptr<pomuserver::SelfSignedCertificate> _cert;
    std::unique_ptr<TempDir> _dir;
    std::string _caBundlePath;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
};

} // namespace pomutest
