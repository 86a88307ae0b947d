#include "engine/network/HttpClient.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <cctype>
#include <filesystem>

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

void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* user)
{
    static_cast<std::mutex*>(user)[data % 8].lock();
}

void unlockShare(CURL*, curl_lock_data data, void* user)
{
    static_cast<std::mutex*>(user)[data % 8].unlock();
}

// libcurl saves a cookie file as "<40 hex digits>.tmp" beside it, renamed over it once whole; a process
// killed in between leaves that file behind, holding the cookies or nothing.
bool isCookieSaveTemporary(const std::string& name)
{
    constexpr size_t HEX_DIGITS = 40;
    if (name.size() != HEX_DIGITS + 4 || name.compare(HEX_DIGITS, 4, ".tmp") != 0)
        return false;
    for (size_t i = 0; i < HEX_DIGITS; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

void removeCookieSaveTemporaries(const std::string& cookieFile)
{
    namespace fs = std::filesystem;
    fs::path directory = fs::path(cookieFile).parent_path();
    if (directory.empty())
        directory = ".";
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        if (isCookieSaveTemporary(it->path().filename().string()))
            stale.push_back(it->path());
    for (const fs::path& path : stale)
        fs::remove(path, error);
}

} // namespace

struct HttpClient::Share
{
    Share()
    {
        handle = curl_share_init();
        curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, lockShare);
        curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, unlockShare);
        curl_share_setopt(handle, CURLSHOPT_USERDATA, locks);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        // Connections are not shared: libcurl does not support one connection cache for concurrent
        // threads. Each worker keeps its own instead (workerLoop).
    }
    ~Share() { curl_share_cleanup(handle); }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;

    CURLSH* handle = nullptr;
    std::mutex locks[8];
};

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
    _share = std::make_shared<Share>();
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
    }
    _cancel = true;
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
    _pending.emplace(job.id, RefPtr<HttpRequest>(request));
    ++_unqueued;
    const bool lane = job.ownLane;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (lane) {
            _laneQueue.push_back(std::move(job));
            // A worker for every lane request waiting: one that its sender gave up on holds up no other.
            if (_laneIdle < _laneQueue.size())
                _workers.emplace_back([this] { workerLoop(true); });
        } else {
            _queue.push_back(std::move(job));
        }
    }
    (lane ? _laneWake : _wake).notify_one();
}

void HttpClient::workerLoop(bool lane)
{
    // The worker's transfers run on a multi handle of its own, whose connection cache only this thread
    // uses: the connection of one request is reused by the worker's next.
    CURLM* multi = curl_multi_init();
    std::deque<Job>& queue = lane ? _laneQueue : _queue;
    std::condition_variable& wake = lane ? _laneWake : _wake;
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _laneIdle += lane ? 1 : 0;
            wake.wait(lock, [&] { return _stopping || !queue.empty(); });
            _laneIdle -= lane ? 1 : 0;
            if (_stopping)
                break;
            job = std::move(queue.front());
            queue.pop_front();
        }
        Outcome outcome = run(job, multi);
        if (_cancel)
            break;
        deliver(job.id, std::move(outcome));
    }
    if (multi)
        curl_multi_cleanup(multi);
}

HttpClient::Outcome HttpClient::run(const Job& job, void* multi)
{
    CurlTransfer::Options options;
    options.method = job.method;
    options.headers = job.headers;
    options.body = &job.body;
    options.multi = multi;
    options.cancel = &_cancel;
    options.replyBy = job.replyDeadline;
    std::shared_ptr<Share> share;
    bool firstOfItsFile = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        share = _share;
        options.share = share->handle;
        options.caFile = _caFile;
        options.connectTimeoutSeconds = _connectTimeout;
        options.connectTimeoutMs = job.connectTimeoutMs;
        // A request with a stall limit has no whole limit but the floor rate: a large reply on a slow line
        // still arrives.
        options.timeoutSeconds = job.stallTimeoutMs > 0 ? 0 : _readTimeout;
        options.replyWaitMs = job.stallTimeoutMs;
        options.keepFloorRate = job.stallTimeoutMs > 0;
        options.maxBodyBytes = _maxBodySize;
        // Saved below, not by libcurl as the transfer ends: a clear in between must keep it from the file.
        options.useCookies = true;
        if (job.cookieFile != _activeCookieFile) {
            // Another file is another cookie store: what the old one held is dropped.
            options.wipeCookies = true;
            options.cookieFile = job.cookieFile;
            _activeCookieFile = job.cookieFile;
            firstOfItsFile = true;
        }
    }
    if (firstOfItsFile) {
        std::lock_guard<std::mutex> saving(_cookieFileMutex);
        removeCookieSaveTemporaries(job.cookieFile);
    }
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
    saveCookies(share, job.cookieFile);
    return outcome;
}

void HttpClient::saveCookies(const std::shared_ptr<Share>& share, const std::string& file)
{
    std::lock_guard<std::mutex> saving(_cookieFileMutex);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // A store cleared or switched to another file since the transfer began is not this file's any more.
        if (share != _share || file != _activeCookieFile)
            return;
    }
    CURL* curl = curl_easy_init();
    if (!curl)
        return;
    curl_easy_setopt(curl, CURLOPT_SHARE, share->handle);
    curl_easy_setopt(curl, CURLOPT_COOKIEJAR, file.c_str());
    curl_easy_cleanup(curl); // writes the share's cookies to the jar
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
        _share = std::make_shared<Share>();
        _activeCookieFile.clear();
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    removeCookieSaveTemporaries(file);
}

} // namespace engine::network
