#include "engine/network/HttpClient.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine::network {

namespace {

const char* methodName(HttpRequest::EType type)
{
    switch (type) {
    case HttpRequest::EType::GET: return "GET";
    case HttpRequest::EType::POST: return "POST";
    case HttpRequest::EType::PUT: return "PUT";
    case HttpRequest::EType::DELETE: return "DELETE";
    case HttpRequest::EType::HEAD: return "HEAD";
    }
    return "GET";
}

} // namespace

HttpClient* HttpClient::getInstance()
{
    // A static object, not a leaked pointer: at exit its destructor cancels
    // transfers in flight and joins the workers before libraries unload.
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (int i = 0; i < WORKER_COUNT; ++i)
        _workers.emplace_back([this] { workerLoop(false); });
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
        _laneQueue.clear();
        for (auto& [id, running] : _running) {
            running.cancelled->store(true);
            curl_multi_wakeup(static_cast<CURLM*>(running.multi));
        }
    }
    _wake.notify_all();
    _laneWake.notify_all();
    for (std::thread& t : _workers)
        t.join();
}

void HttpClient::send(HttpRequest* request)
{
    if (!request)
        return;
    Director::getInstance(); // exists before any worker posts to its queue
    Job job;
    job.id = _nextId++;
    job.url = request->getUrl();
    job.method = methodName(request->getRequestType());
    job.headers = request->getHeaders();
    job.body = request->getRequestData();
    job.connectTimeoutMs = request->getConnectTimeoutMs();
    job.stallTimeoutMs = request->getStallTimeoutMs();
    job.replyDeadline = request->getReplyDeadline();
    job.ownLane = request->isOwnLane();
    job.cookieFile = cookieFileForRequest();
    job.cancelled = std::make_shared<std::atomic<bool>>(false);
    _pending.emplace(job.id, RefPtr<HttpRequest>(request));
    ++_unqueued;
    const bool lane = job.ownLane;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (lane) {
            _laneQueue.push_back(std::move(job));
            // A worker for every lane request waiting: one still busy with a transfer holds up no other.
            if (_laneIdle < _laneQueue.size())
                startLaneWorker();
        } else {
            _queue.push_back(std::move(job));
        }
    }
    (lane ? _laneWake : _wake).notify_one();
}

void HttpClient::cancel(HttpRequest* request)
{
    const auto pending = std::find_if(_pending.begin(), _pending.end(),
                                      [request](const auto& entry) { return entry.second.get() == request; });
    if (pending == _pending.end())
        return;
    const uint64_t id = pending->first;
    _pending.erase(pending); // its callback can no longer be found
    std::lock_guard<std::mutex> lock(_mutex);
    for (std::deque<Job>* queue : {&_queue, &_laneQueue}) {
        const auto job =
            std::find_if(queue->begin(), queue->end(), [id](const Job& queued) { return queued.id == id; });
        if (job != queue->end()) {
            queue->erase(job);
            --_unqueued;
            return;
        }
    }
    const auto running = _running.find(id);
    if (running != _running.end()) {
        running->second.cancelled->store(true);
        curl_multi_wakeup(static_cast<CURLM*>(running->second.multi));
    }
}

void HttpClient::setLaneIdleTimeout(std::chrono::milliseconds timeout)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _laneIdleTimeout = timeout;
    }
    _laneWake.notify_all(); // idle workers take the new time at once
}

void HttpClient::startLaneWorker()
{
    // Ended workers are joined as the next one starts: each has only its return left.
    for (const std::thread::id ended : _endedWorkers) {
        const auto it = std::find_if(_workers.begin(), _workers.end(),
                                     [ended](const std::thread& worker) { return worker.get_id() == ended; });
        if (it != _workers.end()) {
            it->join();
            _workers.erase(it);
        }
    }
    _endedWorkers.clear();
    ++_laneWorkers;
    _workers.emplace_back([this] { workerLoop(true); });
}

bool HttpClient::awaitJob(std::unique_lock<std::mutex>& lock, bool lane, bool countedIdle)
{
    std::deque<Job>& queue = lane ? _laneQueue : _queue;
    std::condition_variable& wake = lane ? _laneWake : _wake;
    const auto idleSince = std::chrono::steady_clock::now();
    bool stays = true;
    _laneIdle += lane && !countedIdle ? 1 : 0;
    while (!_stopping && queue.empty()) {
        if (!lane || _laneWorkers <= LANE_WORKERS_KEPT) {
            wake.wait(lock);
            continue;
        }
        const auto until = idleSince + _laneIdleTimeout;
        if (std::chrono::steady_clock::now() >= until) {
            --_laneWorkers;
            stays = false;
            break;
        }
        wake.wait_until(lock, until);
    }
    _laneIdle -= lane ? 1 : 0;
    return stays && !_stopping;
}

void HttpClient::workerLoop(bool lane)
{
    // The worker's transfers run on a multi handle of its own, whose connection cache only this thread
    // uses: the connection of one request is reused by the worker's next. Its DNS answers and TLS sessions
    // are kept in a share of its own: used by this thread alone, it needs no locks.
    CURLM* multi = curl_multi_init();
    CURLSH* share = curl_share_init();
    if (share) {
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
    std::deque<Job>& queue = lane ? _laneQueue : _queue;
    bool countedIdle = false;
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            if (!awaitJob(lock, lane, countedIdle))
                break;
            job = std::move(queue.front());
            queue.pop_front();
            _running[job.id] = {job.cancelled, multi};
        }
        Outcome outcome = run(job, multi, share);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _running.erase(job.id);
            if (_stopping)
                break;
            // Idle from here on: the request its reply's callback sends must find this worker, not start
            // another beside it with a connection of its own.
            _laneIdle += lane ? 1 : 0;
            countedIdle = true;
        }
        if (!job.cancelled->load())
            deliver(job.id, std::move(outcome));
        else
            --_unqueued;
    }
    if (multi)
        curl_multi_cleanup(multi);
    if (share)
        curl_share_cleanup(share);
    if (lane) {
        std::lock_guard<std::mutex> lock(_mutex);
        _endedWorkers.push_back(std::this_thread::get_id());
    }
}

HttpClient::Outcome HttpClient::run(const Job& job, void* multi, void* share)
{
    CurlTransfer::Options options;
    options.method = job.method;
    options.headers = job.headers;
    options.body = &job.body;
    options.multi = multi;
    options.cancel = job.cancelled.get();
    options.replyBy = job.replyDeadline;
    options.share = share;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        options.caFile = _caFile;
        options.connectTimeoutSeconds = _connectTimeout;
        options.connectTimeoutMs = job.connectTimeoutMs;
        // A request with a stall limit or a deadline has no whole limit but the floor rate: a large reply on
        // a slow line still arrives.
        options.keepFloorRate =
            job.stallTimeoutMs > 0 || job.replyDeadline != std::chrono::steady_clock::time_point();
        options.timeoutSeconds = options.keepFloorRate ? 0 : _readTimeout;
        options.replyWaitMs = job.stallTimeoutMs;
        options.maxBodyBytes = _maxBodySize;
    }
    // A clear while the store's file is read (or its cookies are handed out) leaves the transfer nothing of
    // them: it starts again from the new store.
    std::shared_ptr<CookieStore> cookies;
    CookieStore::Handout handout;
    for (;;) {
        const uint64_t clears = _cookieClears;
        cookies = cookieStoreFor(job.cookieFile);
        handout = cookies->handOut(job.url);
        if (_cookieClears == clears)
            break;
    }
    options.cookies = &handout.lines;
    Outcome outcome;
    const CurlTransfer::Result result = CurlTransfer::perform(job.url, options, [&outcome](const char* data, size_t n) {
        outcome.body.insert(outcome.body.end(), data, data + n);
        return true;
    });
    outcome.transferOk = result.transferOk;
    outcome.status = result.status;
    outcome.error = result.error;
    outcome.headers = result.headers;
    if (!outcome.transferOk)
        outcome.body.clear(); // a cut-off body must not pass for the reply
    if (result.cookiesTaken)
        takeBackCookies(cookies, handout, result.cookies, result.headers);
    return outcome;
}

std::shared_ptr<CookieStore> HttpClient::cookieStoreFor(const std::string& file)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Another file is another cookie store: what the old one held is dropped.
    if (!_cookies || _cookies->file() != file)
        _cookies = std::make_shared<CookieStore>(file, false);
    return _cookies;
}

void HttpClient::takeBackCookies(const std::shared_ptr<CookieStore>& store,
                                 const CookieStore::Handout& handout, const std::vector<std::string>& lines,
                                 const std::vector<std::string>& replyHeaders)
{
    std::lock_guard<std::mutex> saving(_cookieFileMutex);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // A store cleared or switched to another file since the transfer began is not this file's any more.
        if (store != _cookies)
            return;
    }
    if (store->takeBack(handout, lines, replyHeaders))
        store->save();
}

void HttpClient::deliver(uint64_t id, Outcome outcome)
{
    // Only plain data crosses threads: Ref counts are touched on the main thread alone.
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [this, id, outcome = std::move(outcome)]() mutable {
            const auto it = _pending.find(id);
            if (it == _pending.end())
                return;
            RefPtr<HttpRequest> request = it->second;
            _pending.erase(it);
            RefPtr<HttpResponse> response(new HttpResponse(request.get()));
            response->release(); // the RefPtr is now the only owner
            const bool statusOk = outcome.status >= 200 && outcome.status < 300;
            response->setSucceed(outcome.transferOk && statusOk);
            response->setResponseCode(outcome.status);
            response->setResponseHeaders(std::move(outcome.headers));
            response->setResponseData(std::move(outcome.body));
            if (!outcome.transferOk)
                response->setErrorBuffer(outcome.error);
            else if (!statusOk)
                response->setErrorBuffer("HTTP status " + std::to_string(outcome.status));
            const HttpRequest::Callback callback = request->getCallback();
            if (callback)
                callback(this, response.get());
        });
    --_unqueued;
}

void HttpClient::setTimeoutForConnect(int seconds)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _connectTimeout = seconds;
}

int HttpClient::getTimeoutForConnect() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _connectTimeout;
}

void HttpClient::setTimeoutForRead(int seconds)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _readTimeout = seconds;
}

int HttpClient::getTimeoutForRead() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _readTimeout;
}

void HttpClient::setMaxBodySize(int64_t bytes)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _maxBodySize = bytes < 0 ? 0 : bytes;
}

int64_t HttpClient::getMaxBodySize() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _maxBodySize;
}

void HttpClient::setSSLVerification(const std::string& caFile)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _caFile = caFile;
}

std::string HttpClient::getSSLVerification() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _caFile;
}

void HttpClient::setCookieFilename(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _cookieFile = path;
}

std::string HttpClient::getCookieFilename() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _cookieFile;
}

std::string HttpClient::cookieFileForRequest() const
{
    const std::string file = getCookieFilename();
    return file.empty() ? FileUtils::getInstance()->getWritablePath() + "cookies.txt" : file;
}

void HttpClient::clearCookies()
{
    const std::string file = cookieFileForRequest();
    std::lock_guard<std::mutex> saving(_cookieFileMutex);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Transfers in flight keep the old store until they end; it goes with the last of them.
        _cookies = std::make_shared<CookieStore>(file, true);
        ++_cookieClears;
    }
    CookieStore::removeFile(file);
}

} // namespace engine::network
