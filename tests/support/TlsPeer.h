#pragma once
// A peer on 127.0.0.1 that speaks TLS and then writes whatever bytes a test's
// script gives it, each write one TLS record: the HTTP answers no library
// server gives (interim lines for ever, a reset after one, a reply in a burst
// and then drips). One request per connection unless the script keeps it for
// the next, each connection served on a thread of its own that ends with it;
// the test itself never waits on it.

#include "support/LoopbackListener.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace pomuserver {
class SelfSignedCertificate;
}

namespace pomutest {

class TempDir;

class TlsPeer {
public:
    /// One request as the peer read it.
    struct Request {
        std::string path;
        std::string body;
        /// The body's "commSeq"; -1 without one.
        int64_t commSeq = -1;
        /// 1 for the first request to its path, 2 for the next, and so on.
        int number = 0;
        /// The peer's baseUrl().
        std::string peerUrl;
        /// Whether the request came on a connection kept from an earlier one (Line::keep).
        bool onKeptConnection = false;
    };

    /// The peer's end of one connection, for the script.
    class Line {
    public:
        /// Writes the bytes in one TLS record (16 KiB of them at most); false once the client has gone.
        bool write(const std::string& bytes);
        /// Waits this long; false when the client went or the peer stopped first.
        bool wait(std::chrono::milliseconds time);
        /// Waits until the client goes or the peer stops.
        void waitForClose();
        /// Waits while the peer is held (TlsPeer::hold); false when the peer stopped first.
        bool waitForRelease();
        /// Ends the connection with a TCP reset once the script returns.
        void reset();
        /// Keeps the connection once the script returns: its next request runs the script again.
        void keep();

    private:
        friend class TlsPeer;
        Line(TlsPeer& peer, SSL* ssl, int fd, int stopFd) : _peer(peer), _ssl(ssl), _fd(fd), _stopFd(stopFd)
        {
        }
        // Whether the client or the peer's end came within the time (negative: no limit).
        bool ended(int timeoutMs) const;

        TlsPeer& _peer;
        SSL* _ssl;
        int _fd;
        int _stopFd;
        bool _reset = false;
        bool _keep = false;
    };

    /// Runs on the connection's thread once its request has been read; the connection closes as it returns.
    using Script = std::function<void(const Request&, Line&)>;

    /// Listens on a free port of 127.0.0.1 with a certificate generated now.
    explicit TlsPeer(Script script);
    /// Stops listening, ends every connection (cutting the scripts' waits short) and joins the threads.
    ~TlsPeer();
    TlsPeer(const TlsPeer&) = delete;
    TlsPeer& operator=(const TlsPeer&) = delete;

    /// "https://127.0.0.1:<port>"; empty when it could not listen.
    [[nodiscard]] const std::string& baseUrl() const { return _baseUrl; }
    /// PEM file of the peer's certificate, for the client's CA bundle.
    [[nodiscard]] const std::string& caBundlePath() const { return _caBundlePath; }
    /// Requests read so far on the path.
    [[nodiscard]] int requestCount(const std::string& path) const;
    /// Connections taken and not yet closed.
    [[nodiscard]] int openConnections() const { return _open.load(); }
    /// While held, scripts that wait for a release (Line::waitForRelease) wait; releasing lets them all go.
    void hold();
    void release();

    /// The head of a 200 answer announcing a JSON body of `length` bytes, the connection closing after it
    /// unless `close` is false.
    [[nodiscard]] static std::string head(size_t length, bool close = true);
    /// A whole 200 answer with this body.
    [[nodiscard]] static std::string answer(const std::string& body, bool close = true);
    /// The body of a successful reply to the request: the envelope with these members ("key":value,...).
    [[nodiscard]] static std::string envelope(const Request& request, const std::string& members = "");
    /// The whole answer to a bootstrap request, naming the peer as the API.
    [[nodiscard]] static std::string bootstrapAnswer(const Request& request, bool close = true);

private:
    void acceptLoop();
    void serve(int fd);

    Script _script;
    std::unique_ptr<pomuserver::SelfSignedCertificate> _cert;
    std::unique_ptr<TempDir> _dir;
    std::string _caBundlePath;
    SSL_CTX* _ctx = nullptr;
    LoopbackListener _listener{128};
    std::string _baseUrl;
    std::atomic<int> _open{0};
    std::thread _acceptor;
    mutable std::mutex _mutex; // guards what follows
    std::condition_variable _released;
    bool _holding = false;
    bool _stopping = false;
    std::set<int> _fds;
    std::map<std::string, int> _counts;
    std::vector<std::thread> _threads;
};

} // namespace pomutest
