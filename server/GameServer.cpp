#include "server/GameServer.h"

#include "server/SelfSignedCertificate.h"

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace pomuserver {

namespace {

constexpr const char* BOOTSTRAP_PATH = "/login/getServerUrl";
constexpr const char* JSON_TYPE = "application/json";
constexpr int64_t WRONG_TAG_OFFSET = 1000000;
// Room for the largest bursts of connections the tests make (500 at once) and then some.
constexpr int LISTEN_BACKLOG = 1024;

std::string writeJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// The script's members with the envelope put over them; `tag` < 0 leaves "commSeq" out.
std::string composeReply(const Reply& reply, int64_t tag, std::optional<int64_t> serverTime)
{
    rapidjson::Document body;
    body.Parse(reply.json.c_str(), reply.json.size());
    if (body.HasParseError() || !body.IsObject())
        body.SetObject();
    auto& allocator = body.GetAllocator();
    const auto set = [&](const char* key, std::optional<int64_t> value) {
        body.RemoveMember(key);
        if (value)
            body.AddMember(rapidjson::StringRef(key), rapidjson::Value(*value), allocator);
    };
    set("commResult", reply.commResult);
    set("systemStatus", reply.systemStatus);
    set("systemResultCode", reply.resultCode);
    if (tag >= 0)
        set("commSeq", tag);
    if (serverTime)
        set("serverTime", serverTime);
    std::string text = writeJson(body);
    if (!reply.rawMembers.empty())
        text.insert(text.size() - 1, (body.MemberCount() > 0 ? "," : "") + reply.rawMembers);
    return text;
}

// Announces the whole body but sends only `sendBytes` of it, then closes the connection.
void cutOff(httplib::Response& res, const std::string& body, size_t sendBytes)
{
    const auto shared = std::make_shared<std::string>(body);
    sendBytes = std::min(sendBytes, shared->size());
    res.set_content_provider(shared->size(), JSON_TYPE,
                             [shared, sendBytes](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset >= sendBytes)
                                     return false;
                                 sink.write(shared->data() + offset, sendBytes - offset);
                                 return true;
                             });
}

// Serves every connection at once: on an idle worker, or on a new one when every worker is busy. A
// connection holds its worker while its reply is held or delayed and while a repeat waits for its first
// send, so a fixed pool (cpp-httplib's is sized by the machine's cores) would leave everyone else
// unanswered once a few players resend slow requests. A worker idle for the idle time ends, a few
// staying, so a burst leaves no crowd of threads behind it.
class GrowingPool : public httplib::TaskQueue
{
  public:
    /// Workers read the idle time (ms) each time they go idle.
    explicit GrowingPool(const std::atomic<int64_t>& idleTimeMs) : _idleTimeMs(idleTimeMs) {}

    void enqueue(std::function<void()> job) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
        if (_jobs.size() <= _idle) {
            _wake.notify_one();
            return;
        }
        // The worker needs the lock before it looks at its own handle, so the handle is in place by then.
        const auto self = _workers.emplace(_workers.end());
        try {
            *self = std::thread([this, self] { work(self); });
        } catch (const std::system_error&) {
            // No thread to be had: the job waits for a worker to come free.
            _workers.erase(self);
        }
    }

    void shutdown() override
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        // Only the listening thread enqueues, and it has stopped; a stopping pool ends no worker itself, so
        // neither list changes meanwhile. The last worker to end joins the one before it.
        for (std::thread& worker : _workers)
            if (worker.joinable())
                worker.join();
        if (_ended.joinable())
            _ended.join();
    }

  private:
    // Workers that outlive an idle time while no more than this many are left stay for the next burst.
    static constexpr size_t WORKERS_KEPT = 2;

    void work(std::list<std::thread>::iterator self)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            ++_idle;
            const bool woken = _wake.wait_for(lock, std::chrono::milliseconds(_idleTimeMs.load()),
                                              [this] { return _stopping || !_jobs.empty(); });
            --_idle;
            if (!woken && _workers.size() > WORKERS_KEPT) {
                end(self, lock);
                return;
            }
            if (_jobs.empty()) {
                if (_stopping)
                    return;
                continue;
            }
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    // Takes the worker out of the pool. A thread cannot join itself, so it leaves its handle for the next
    // worker to end (or the shutdown) and joins the one left before it: one ended thread is unjoined at most.
    void end(std::list<std::thread>::iterator self, std::unique_lock<std::mutex>& lock)
    {
        std::thread previous = std::exchange(_ended, std::move(*self));
        _workers.erase(self);
        lock.unlock();
        if (previous.joinable())
            previous.join();
    }

    const std::atomic<int64_t>& _idleTimeMs;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::list<std::thread> _workers;
    std::thread _ended;
    size_t _idle = 0;
    bool _stopping = false;
};

// cpp-httplib listens with a backlog of 5, so a burst of connections overflows the accept queue and the
// SYNs turned away wait out their retries (the first after 1 s). Linux takes a listen() on a listening
// socket as a new backlog, capped at net.core.somaxconn (4096 by default).
void widenBacklog(int socket, int port)
{
    int listening = 0;
    socklen_t length = sizeof(listening);
    sockaddr_in address{};
    socklen_t addressLength = sizeof(address);
    if (socket < 0 || getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0 ||
        address.sin_family != AF_INET || ntohs(address.sin_port) != port)
        throw std::runtime_error("the game server cannot find its listening socket to widen its backlog");
    if (listen(socket, LISTEN_BACKLOG) != 0)
        throw std::runtime_error("the game server cannot widen its listen backlog");
}

std::string writePemFile(const std::string& pem)
{
    std::string path = (std::filesystem::temp_directory_path() / "pomu-server-XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("the game server cannot write its certificate file");
    close(fd);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << pem;
    return path;
}

} // namespace

std::string ReceivedRequest::header(const std::string& name) const
{
    const auto same = [&](const std::string& other) {
        return other.size() == name.size() &&
               std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [key, value] : headers)
        if (same(key))
            return value;
    return {};
}

struct GameServer::Impl {
    std::unique_ptr<SelfSignedCertificate> cert;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::string baseUrl;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool holding = false;
    std::chrono::milliseconds delay{0};
    int tricklePieces = 1;
    std::chrono::milliseconds trickleInterval{0};
    std::map<std::string, Script> scripts;
    std::map<std::string, std::string> files;
    std::string resourceUrl;
    std::vector<std::string> productIds;
    std::optional<int64_t> serverTime;
    // "Set-Cookie" values by path.
    std::map<std::string, std::string> cookies;
    // Faults queued by path ("" for any path), consumed in order.
    std::map<std::string, std::deque<Fault>> nextFaults;
    std::mt19937 random;
    double faultProbability = 0;
    std::vector<Fault> randomFaults;
    int maxInARow = 0;
    std::map<int64_t, int> faultsInARow;
    // What was asked and answered, by (token, path, commSeq), for resends of the same request.
    struct Kept {
        std::string requestBody;
        std::string reply;
    };
    std::map<std::tuple<std::string, std::string, int64_t>, Kept> kept;
    // The requests whose script is running now, by the same key, with the body they came with.
    std::map<std::tuple<std::string, std::string, int64_t>, std::string> inProgress;
    // How long a repeat waits for its running first send.
    std::chrono::milliseconds repeatWait = DEFAULT_REPEAT_WAIT;
    // How long a worker stays idle before it ends (ms); read by the pool.
    std::atomic<int64_t> workerIdleTimeMs{DEFAULT_WORKER_IDLE_TIME.count()};
    // The listening socket, as cpp-httplib made it.
    int listenSocket = -1;
    // Counts the scripts set for a path, so a send knows whether its script was replaced while it ran.
    std::map<std::string, uint64_t> scriptGeneration;
    std::vector<ReceivedRequest> received;
    std::map<std::string, size_t> handled;

    std::optional<Fault> takeFault(const ReceivedRequest& request)
    {
        for (const std::string& key : {request.path, std::string()}) {
            auto it = nextFaults.find(key);
            if (it != nextFaults.end() && !it->second.empty()) {
                const Fault fault = it->second.front();
                it->second.pop_front();
                return fault;
            }
        }
        if (faultProbability <= 0 || randomFaults.empty())
            return std::nullopt;
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        std::uniform_int_distribution<size_t> pick(0, randomFaults.size() - 1);
        const bool hit = chance(random) < faultProbability;
        const Fault drawn = randomFaults[pick(random)];
        int& inARow = faultsInARow[request.commSeq];
        if (!hit || inARow >= maxInARow) {
            inARow = 0;
            return std::nullopt;
        }
        ++inARow;
        return drawn;
    }

    Reply bootstrapReply() const
    {
        rapidjson::Document body(rapidjson::kObjectType);
        auto& allocator = body.GetAllocator();
        body.AddMember("apiUrl", rapidjson::Value(baseUrl.c_str(), allocator), allocator);
        body.AddMember("resourceUrl", rapidjson::Value(resourceUrl.c_str(), allocator), allocator);
        rapidjson::Value ids(rapidjson::kArrayType);
        for (const std::string& id : productIds)
            ids.PushBack(rapidjson::Value(id.c_str(), allocator), allocator);
        body.AddMember("productIdList", ids, allocator);
        return Reply(writeJson(body));
    }

    // What a request to a scripted path is answered: a reply body, or an empty body with the status.
    struct Answer
    {
        int status = 200;
        std::string body;
    };

    // The reply body for the request: kept from an earlier send of it, or made by its script now. A repeat
    // that comes while an earlier send of it is still being worked on (the client gave up waiting and sent
    // again) waits for that send's reply and is answered with it: the request is applied once. The wait is
    // bounded, since the client stops listening to this connection soon and a waiting repeat holds a worker:
    // past the bound (or when the server stops) it is answered 503 without applying anything, and the
    // client's next resend finds the reply kept. A request that reuses a kept or running (token, path,
    // commSeq) with another body gets 409: it is no resend, and answering it with the other's reply would
    // report something done that was never done.
    Answer replyBody(const ReceivedRequest& request)
    {
        const bool dedup = request.commSeq >= 0 && !request.token.empty();
        const auto key = std::make_tuple(request.token, request.path, request.commSeq);
        Script script;
        uint64_t generation = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (dedup) {
                const auto giveUp = std::chrono::steady_clock::now() + repeatWait;
                for (;;) {
                    auto it = kept.find(key);
                    if (it != kept.end()) {
                        if (it->second.requestBody != request.body)
                            return {409, {}};
                        return {200, it->second.reply};
                    }
                    auto running = inProgress.find(key);
                    if (running == inProgress.end())
                        break;
                    if (running->second != request.body)
                        return {409, {}};
                    if (!wake.wait_until(lock, giveUp,
                                         [&] { return stopping || inProgress.count(key) == 0; }) ||
                        stopping)
                        return {503, {}};
                    // Kept now, or its script failed (or was replaced) and this send applies it instead.
                }
                inProgress[key] = request.body;
            }
            auto it = scripts.find(request.path);
            if (it != scripts.end())
                script = it->second;
            generation = scriptGeneration[request.path];
        }
        // Whatever way the script ends, the repeats waiting on this send go on.
        struct Running {
            Impl& impl;
            bool dedup;
            std::tuple<std::string, std::string, int64_t> key;
            ~Running()
            {
                if (!dedup)
                    return;
                {
                    std::lock_guard<std::mutex> lock(impl.mutex);
                    impl.inProgress.erase(key);
                }
                impl.wake.notify_all();
            }
        } running{*this, dedup, key};
        Reply reply = script ? script(request) : request.path == BOOTSTRAP_PATH ? bootstrapReply() : Reply();
        std::lock_guard<std::mutex> lock(mutex);
        std::string body = composeReply(reply, request.commSeq, serverTime);
        ++handled[request.path];
        // A script replaced while it ran leaves nothing for a resend to be answered with.
        if (dedup && scriptGeneration[request.path] == generation)
            kept[key] = Kept{request.body, body};
        return {200, body};
    }

    // GET and HEAD of a served file; false when the path serves none.
    bool handleFile(const httplib::Request& req, httplib::Response& res)
    {
        std::string bytes;
        std::optional<Fault> fault;
        {
            std::lock_guard<std::mutex> lock(mutex);
            const auto it = files.find(req.path);
            if (req.method == "POST" || it == files.end())
                return false;
            bytes = it->second;
            ReceivedRequest request;
            request.path = req.path;
            for (const auto& [name, value] : req.headers)
                request.headers.emplace(name, value);
            received.push_back(request);
            ++handled[req.path];
            fault = takeFault(request);
        }
        if (fault == Fault::SERVER_ERROR) {
            res.status = 503;
            res.set_content("", "text/plain");
            return true;
        }
        if (fault == Fault::TRUNCATED_TRANSFER || fault == Fault::DROP) {
            cutOff(res, bytes, fault == Fault::DROP ? 0 : bytes.size() / 2);
            return true;
        }
        res.set_content(bytes, "application/octet-stream");
        return true;
    }

    // Sends the body in `pieces` parts with `interval` between them; a server that stops cuts the wait short.
    void trickle(httplib::Response& res, const std::string& body, int pieces, std::chrono::milliseconds interval)
    {
        const auto shared = std::make_shared<std::string>(body);
        const size_t piece = std::max<size_t>(1, (shared->size() + pieces - 1) / pieces);
        res.set_content_provider(shared->size(), JSON_TYPE,
                                 [this, shared, piece, interval](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset > 0) {
                                         std::unique_lock<std::mutex> lock(mutex);
                                         if (wake.wait_for(lock, interval, [this] { return stopping; }))
                                             return false;
                                     }
                                     return sink.write(shared->data() + offset,
                                                       std::min(piece, shared->size() - offset));
                                 });
    }

    void handle(const httplib::Request& req, httplib::Response& res)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            const auto cookie = cookies.find(req.path);
            if (cookie != cookies.end())
                res.set_header("Set-Cookie", cookie->second);
        }
        if (handleFile(req, res))
            return;
        ReceivedRequest request;
        request.path = req.path;
        request.body = req.body;
        for (const auto& [name, value] : req.headers)
            request.headers.emplace(name, value);
        rapidjson::Document body;
        body.Parse(req.body.c_str(), req.body.size());
        if (!body.HasParseError() && body.IsObject()) {
            const auto seq = body.FindMember("commSeq");
            if (seq != body.MemberEnd() && seq->value.IsInt64())
                request.commSeq = seq->value.GetInt64();
            const auto token = body.FindMember("token");
            if (token != body.MemberEnd() && token->value.IsString())
                request.token = token->value.GetString();
        }

        std::optional<Fault> fault;
        std::chrono::milliseconds wait{0};
        int pieces = 1;
        std::chrono::milliseconds interval{0};
        {
            // Taken as the request is recorded, so a test that has seen it arrive may change them safely.
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back(request);
            fault = takeFault(request);
            wait = delay;
            pieces = tricklePieces;
            interval = trickleInterval;
        }
        std::string reply;
        if (fault != Fault::SERVER_ERROR) {
            Answer answer = replyBody(request);
            if (answer.status != 200) {
                res.status = answer.status;
                res.set_content("", "text/plain");
                return;
            }
            reply = std::move(answer.body);
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !holding; });
            if (wait.count() > 0)
                wake.wait_for(lock, wait, [this] { return stopping; });
        }
        if (!fault) {
            if (pieces > 1)
                trickle(res, reply, pieces, interval);
            else
                res.set_content(reply, JSON_TYPE);
            return;
        }
        switch (*fault) {
        case Fault::DROP:
            cutOff(res, reply, 0);
            return;
        case Fault::SERVER_ERROR:
            res.status = 503;
            res.set_content("", "text/plain");
            return;
        case Fault::TRUNCATED_TRANSFER:
            cutOff(res, reply, reply.size() / 2);
            return;
        case Fault::MALFORMED:
            res.set_content("<html><body>Bad Gateway</body></html>", "text/html");
            return;
        case Fault::TRUNCATED_JSON:
            res.set_content(reply.substr(0, reply.size() / 2), JSON_TYPE);
            return;
        case Fault::WRONG_TAG: {
            rapidjson::Document doc;
            doc.Parse(reply.c_str(), reply.size());
            if (doc.IsObject()) {
                doc.RemoveMember("commSeq");
                doc.AddMember("commSeq", rapidjson::Value(request.commSeq + WRONG_TAG_OFFSET), doc.GetAllocator());
            }
            res.set_content(writeJson(doc), JSON_TYPE);
            return;
        }
        case Fault::NO_ENVELOPE:
            res.set_content(R"({"message":"no envelope"})", JSON_TYPE);
            return;
        }
    }
};

GameServer::GameServer() : _impl(std::make_unique<Impl>())
{
    _impl->cert = std::make_unique<SelfSignedCertificate>();
    _caBundlePath = writePemFile(_impl->cert->certificatePem());
    _impl->server = std::make_unique<httplib::SSLServer>(_impl->cert->certificate(), _impl->cert->key());
    httplib::Server& server = *_impl->server;
    Impl* impl = _impl.get();
    const auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->handle(req, res); };
    server.Post(".*", handler);
    server.Get(".*", handler);
    server.new_task_queue = [impl] { return new GrowingPool(impl->workerIdleTimeMs); };
    // One request per connection ("Connection: close"): a server that stops never waits out a
    // kept-alive connection, and no reply can race a connection being closed under a reused one.
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(READ_TIMEOUT);
    server.set_socket_options([impl](socket_t socket) {
        httplib::default_socket_options(socket);
        impl->listenSocket = socket;
    });
    _port = server.bind_to_any_port("127.0.0.1");
    server.set_socket_options(httplib::default_socket_options);
    try {
        if (_port <= 0)
            throw std::runtime_error("the game server cannot bind to 127.0.0.1");
        widenBacklog(impl->listenSocket, _port);
    } catch (...) {
        std::filesystem::remove(_caBundlePath);
        throw;
    }
    _impl->baseUrl = "https://127.0.0.1:" + std::to_string(_port);
    _impl->resourceUrl = _impl->baseUrl + "/resource/";
    _impl->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

GameServer::~GameServer()
{
    {
        std::lock_guard<std::mutex> lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->wake.notify_all();
    _impl->server->stop();
    if (_impl->thread.joinable())
        _impl->thread.join();
    std::error_code ignored;
    std::filesystem::remove(_caBundlePath, ignored);
}

std::string GameServer::baseUrl() const
{
    return _impl->baseUrl;
}

void GameServer::on(const std::string& path, Reply reply)
{
    on(path, Script([reply](const ReceivedRequest&) { return reply; }));
}

void GameServer::on(const std::string& path, Script script)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->scripts[path] = std::move(script);
    ++_impl->scriptGeneration[path];
    // A new script starts afresh: replies kept from the old one no longer answer resends.
    for (auto it = _impl->kept.begin(); it != _impl->kept.end();)
        it = std::get<1>(it->first) == path ? _impl->kept.erase(it) : std::next(it);
}

void GameServer::serveFile(const std::string& path, std::string bytes)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->files[path] = std::move(bytes);
}

void GameServer::setResourceUrl(const std::string& url)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->resourceUrl = url;
}

void GameServer::setProductIdList(const std::vector<std::string>& productIds)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->productIds = productIds;
}

void GameServer::setServerTime(std::optional<int64_t> serverTimeMs)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->serverTime = serverTimeMs;
}

void GameServer::setCookie(const std::string& path, const std::string& setCookie)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    if (setCookie.empty())
        _impl->cookies.erase(path);
    else
        _impl->cookies[path] = setCookie;
}

void GameServer::failNext(const std::string& path, const std::vector<Fault>& faults)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    auto& queue = _impl->nextFaults[path];
    queue.insert(queue.end(), faults.begin(), faults.end());
}

void GameServer::setRandomFaults(unsigned seed, double probability, std::vector<Fault> faults, int maxInARow)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->random.seed(seed);
    _impl->faultProbability = probability;
    _impl->randomFaults = std::move(faults);
    _impl->maxInARow = maxInARow;
    _impl->faultsInARow.clear();
}

void GameServer::setDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->delay = delay;
}

void GameServer::setRepeatWait(std::chrono::milliseconds wait)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->repeatWait = std::max(wait, std::chrono::milliseconds(0));
}

void GameServer::setWorkerIdleTime(std::chrono::milliseconds idleTime)
{
    _impl->workerIdleTimeMs = std::max<int64_t>(idleTime.count(), 0);
}

void GameServer::holdReplies()
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->holding = true;
}

void GameServer::releaseReplies()
{
    {
        std::lock_guard<std::mutex> lock(_impl->mutex);
        _impl->holding = false;
    }
    _impl->wake.notify_all();
}

void GameServer::setTrickle(int pieces, std::chrono::milliseconds interval)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->tricklePieces = std::max(pieces, 1);
    _impl->trickleInterval = interval;
}

std::vector<ReceivedRequest> GameServer::requests() const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->received;
}

size_t GameServer::requestCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return static_cast<size_t>(std::count_if(_impl->received.begin(), _impl->received.end(),
                                             [&](const ReceivedRequest& r) { return r.path == path; }));
}

size_t GameServer::handledCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    const auto it = _impl->handled.find(path);
    return it == _impl->handled.end() ? 0 : it->second;
}

void GameServer::clearRecords()
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->received.clear();
    _impl->handled.clear();
}

} // namespace pomuserver
