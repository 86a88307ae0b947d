#pragma once
// Asynchronous HTTP(S) requests. Transfers run on a few worker threads, and
// requests marked for the lane of their own (HttpRequest::setOwnLane) on
// workers that serve nothing else, started as requests wait for one and
// ended once idle; each reply is handed to its request's
// callback on the main thread, through the scheduler's main-thread queue,
// exactly once per send. Cookies set by any reply are kept by the client for
// later requests (CookieStore) and saved whole in a cookie file until they are
// cleared. TLS peer and host verification are always on; only the trusted
// roots are a setting. Nothing of libcurl's is shared between threads: each
// worker keeps its connections, DNS answers and TLS sessions to itself.

#include "engine/RefPtr.h"
#include "engine/network/CookieStore.h"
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
    /// Gives up a request sent whose callback has not run: the callback never
    /// runs, and its transfer ends, nothing more of it read (one still queued
    /// never starts). Unknown requests are ignored. Main thread only.
    void cancel(HttpRequest* request);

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
    /// The file cookies are read from before the first request goes out and
    /// saved to after each change; empty (the default): "cookies.txt" under
    /// FileUtils' writable path as it is when a request is sent. Switching files
    /// switches cookie stores. A path that is no regular file is neither read,
    /// written nor removed (logged): its cookies are kept in memory only.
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
    /// Requests sent, not given up, whose reply is not yet queued for the main thread: a test that steps frames waits for
    /// none to be left before each frame, so every reply lands at the frame after its send, run after run.
    [[nodiscard]] size_t getUnqueuedCount() const { return _unqueued.load(); }

    /// How long a worker of the lane waits for a request before it ends, while
    /// more than LANE_WORKERS_KEPT of them stand (default 60 s).
    void setLaneIdleTimeout(std::chrono::milliseconds timeout);
    static constexpr std::chrono::milliseconds DEFAULT_LANE_IDLE_TIMEOUT{60'000};
    /// Lane workers that stay however long they are idle: one keeps its
    /// connection for the next game request.
    static constexpr size_t LANE_WORKERS_KEPT = 1;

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
        std::shared_ptr<std::atomic<bool>> cancelled; // set by cancel() and as the client goes
    };
    // A transfer in progress, for cancel() to end: its flag and the multi handle its worker polls.
    struct Running {
        std::shared_ptr<std::atomic<bool>> cancelled;
        void* multi = nullptr;
    };
    struct Outcome {
        bool transferOk = false;
        long status = 0;
        std::string error;
        std::vector<std::string> headers;
        std::vector<char> body;
    };

    static constexpr int WORKER_COUNT = 4;

    HttpClient();
    void workerLoop(bool lane);
    // Under _mutex: waits for a job on the worker's queue; false when the worker is to end (the client
    // stops, or a lane worker has been idle for its time). countedIdle: the worker is in _laneIdle already.
    bool awaitJob(std::unique_lock<std::mutex>& lock, bool lane, bool countedIdle);
    void startLaneWorker(); // under _mutex
    Outcome run(const Job& job, void* multi, void* share);
    void deliver(uint64_t id, Outcome outcome);
    [[nodiscard]] std::string cookieFileForRequest() const;
    [[nodiscard]] std::shared_ptr<CookieStore> cookieStoreFor(const std::string& file);
    void takeBackCookies(const std::shared_ptr<CookieStore>& store, const CookieStore::Handout& handout,
                         const std::vector<std::string>& lines, const std::vector<std::string>& replyHeaders);

    // Main thread only: the requests in flight, by job id.
    std::map<uint64_t, RefPtr<HttpRequest>> _pending;
    uint64_t _nextId = 1;

    mutable std::mutex _mutex; // guards the queue and the settings below
    std::condition_variable _wake;
    std::deque<Job> _queue;
    std::condition_variable _laneWake;
    std::deque<Job> _laneQueue;
    size_t _laneIdle = 0;    // lane workers waiting for a request
    size_t _laneWorkers = 0; // lane workers standing
    std::chrono::milliseconds _laneIdleTimeout = DEFAULT_LANE_IDLE_TIMEOUT;
    std::map<uint64_t, Running> _running; // by job id
    bool _stopping = false;
    std::atomic<size_t> _unqueued{0}; // sent, neither queued for the main thread nor given up
    int _connectTimeout = 30;
    int _readTimeout = 60;
    int64_t _maxBodySize = DEFAULT_MAX_BODY_SIZE;
    std::string _caFile;
    std::string _cookieFile;
    // The cookies of the file in use, held by each transfer handed some: a clear or another file puts a
    // new store in its place, and what a transfer of the old one brings back is dropped.
    std::shared_ptr<CookieStore> _cookies;
    std::atomic<uint64_t> _cookieClears{0};

    // Held while a cookie file is written or removed: saves are in order, and no temporary file of one is
    // being written at a removal.
    std::mutex _cookieFileMutex;
    std::vector<std::thread> _workers; // changes under _mutex
    std::vector<std::thread::id> _endedWorkers; // lane workers that have ended, to be joined
};

} // namespace engine::network
