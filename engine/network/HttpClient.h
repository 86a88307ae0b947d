#pragma once
// Asynchronous HTTP(S) requests. Transfers run on a few worker threads, and
// requests marked for the lane of their own (HttpRequest::setOwnLane) on
// workers that serve nothing else; each reply is handed to its request's
// callback on the main thread, through the scheduler's main-thread queue,
// exactly once per send. Cookies set by any reply are kept for later requests
// and saved in a cookie file until they are cleared. TLS peer and host
// verification are always on; only the trusted roots are a setting.

#include "engine/RefPtr.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>


namespace engine::network {

class HttpClient {
public:
    /// The process's client, created on first use, never destroyed before exit.
    static HttpClient* getInstance();

    /// Queues the request (retained until its callback has run); returns at once.
    /// Main thread only.
    void send(HttpRequest* request);

    /// Seconds allowed to establish a connection (default 30). A request's own
    /// timeouts (HttpRequest::setTimeouts) take the place of these two.
    void setTimeoutForConnect(int seconds);
    [[nodiscard]] int getTimeoutForConnect() const;
    /// Seconds allowed for a whole request once started (default 60); none for a
    /// request with its own stall limit.
    void setTimeoutForRead(int seconds);
    [[nodiscard]] int getTimeoutForRead() const;
    /// Bytes a reply body may hold (default 64 MiB); a longer one fails the
    /// request with an error saying so, its body dropped. 0: no cap.
    void setMaxBodySize(int64_t bytes);
    [[nodiscard]] int64_t getMaxBodySize() const;
    static constexpr int64_t DEFAULT_MAX_BODY_SIZE = int64_t(64) << 20;
    /// PEM file of the roots trusted for HTTPS; empty: the system's bundle.
    /// Verification itself cannot be turned off.
    void setSSLVerification(const std::string& caFile);
    [[nodiscard]] std::string getSSLVerification() const;
    /// The file cookies are loaded from at the first request and saved to after
    /// each; empty (the default): "cookies.txt" under FileUtils' writable path
    /// as it is when a request is sent. Switching files switches cookie stores.
    void setCookieFilename(const std::string& path);
    /// The file set by setCookieFilename; empty when the default is used.
    [[nodiscard]] std::string getCookieFilename() const;
    /// Forgets every cookie: those held for later requests, the cookie file a
    /// request would use now, and what a save of it cut short left beside it.
    /// A transfer in flight ends without bringing any cookie back, neither its
    /// reply's nor those it began with. Main thread only.
    void clearCookies();

    /// Requests sent whose callback has not run yet.
    [[nodiscard]] size_t getPendingCount() const { return _pending.size(); }
    /// Requests sent whose reply is not yet queued for the main thread: a test that steps frames waits for
    /// none to be left before each frame, so every reply lands at the frame after its send, run after run.
    [[nodiscard]] size_t getUnqueuedCount() const { return _unqueued.load(); }

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job {
        uint64_t id = 0;
        std::string url;
        std::string method;
        std::vector<std::string> headers;
        std::vector<char> body;
        std::string cookieFile;
        long connectTimeoutMs = 0; // the request's own; 0: the client's
        long stallTimeoutMs = 0;   // the request's own; 0: the client's whole-request limit instead
        std::chrono::steady_clock::time_point replyDeadline; // the epoch: none
        bool ownLane = false;
    };
    struct Outcome {
        bool transferOk = false;
        long status = 0;
        std::string error;
        std::vector<std::string> headers;
        std::vector<char> body;
    };

    static constexpr int WORKER_COUNT = 4;

    // The libcurl share (CURLSH) of cookies, DNS and TLS sessions, held by each
    // transfer that uses it: a clear puts a new one in its place.
    struct Share;

    HttpClient();
    void workerLoop(bool lane);
    Outcome run(const Job& job, void* multi);
    void deliver(uint64_t id, Outcome outcome);
    [[nodiscard]] std::string cookieFileForRequest() const;
    void saveCookies(const std::shared_ptr<Share>& share, const std::string& file);

    // Main thread only: the requests in flight, by job id.
    std::map<uint64_t, RefPtr<HttpRequest>> _pending;
    uint64_t _nextId = 1;

    mutable std::mutex _mutex; // guards the queue and the settings below
    std::condition_variable _wake;
    std::deque<Job> _queue;
    std::condition_variable _laneWake;
    std::deque<Job> _laneQueue;
    size_t _laneIdle = 0; // lane workers waiting for a request
    bool _stopping = false;
    std::atomic<bool> _cancel{false};
    std::atomic<size_t> _unqueued{0};
    int _connectTimeout = 30;
    int _readTimeout = 60;
    int64_t _maxBodySize = DEFAULT_MAX_BODY_SIZE;
    std::string _caFile;
    std::string _cookieFile;
    std::string _activeCookieFile; // the file whose cookies the share holds now
    std::shared_ptr<Share> _share;

    // Held while a cookie file is written or removed: no temporary file of a
    // save is then being written.
    std::mutex _cookieFileMutex;
    std::vector<std::thread> _workers; // grows under _mutex
};

} // namespace engine::network
