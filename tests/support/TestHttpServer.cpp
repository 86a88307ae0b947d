/*
 * Runs an httplib server on a thread of its own and sends GET, POST, PUT and DELETE on any path
 * through one handler. The handler records the request, runs the script for its path, waits out a
 * hold and a delay, and then answers with a whole, chunked or cut-off body. Test thread and
 * handler threads share the scripts, the record and the two flags under one mutex, and a condition
 * variable wakes waiting handlers when a flag changes. Shutdown has to raise the stopping flag
 * before it stops the server, or a held handler would block the join.
 */
#include "support/TestHttpServer.h"

#include "server/SelfSignedCertificate.h"
#include "support/TempDir.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace pomutest {

namespace {

bool sameName(const std::string& a, const std::string& b)
{
    // The size check comes first because this form of std::equal reads as many characters of b as
    // a has. The casts matter since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string RecordedRequest::header(const std::string& name) const
{
    // The map orders names case-sensitively, so find() would miss "content-type" stored as
    // "Content-Type"; hence the scan.
    for (const auto& [key, value] : headers)
        if (sameName(key, name))
            return value;
    return {};
}

struct TestHttpServer::Impl {
    std::unique_ptr<httplib::Server> server;
    // Guards stopping, holding, scripts and received. It is not held while a script runs.
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool holding = false;
    std::map<std::string, Script> scripts;
    std::vector<RecordedRequest> received;

    void handle(const httplib::Request& req, httplib::Response& res)
    {
        RecordedRequest record;
        record.method = req.method;
        // httplib has already split off the query string, so "/a?x=1" is recorded and looked up as
        // "/a".
        record.path = req.path;
        record.body = req.body;
        for (const auto& [key, value] : req.headers)
            record.headers.emplace(key, value);

        // Copied under the lock and called outside it, so a script may itself call on() or
        // requests() without a deadlock, and replacing it meanwhile does not disturb this call.
        Script script;
        {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back(record);
            const auto it = scripts.find(req.path);
            if (it != scripts.end())
                script = it->second;
        }
        // Already recorded at this point, and answered at once even while replies are held.
        if (!script) {
            res.status = 404;
            res.set_content("not scripted", "text/plain");
            return;
        }
        // Runs before the hold, so a held request keeps the reply chosen on arrival even if the
        // path is scripted anew before the release.
        const ScriptedReply reply = script(record);
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Stopping overrides holding, so the server can be destroyed with replies still held.
            // The delay starts counting only after the release.
            wake.wait(lock, [this] { return stopping || !holding; });
            if (reply.delay.count() > 0)
                wake.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        res.status = reply.status;
        for (const auto& [key, value] : reply.headers)
            res.headers.emplace(key, value);
        if (reply.chunked) {
            // httplib calls the provider after this function has returned and `reply` is gone, so
            // the provider shares ownership of a copy.
            const auto body = std::make_shared<std::string>(reply.body);
            res.set_chunked_content_provider(reply.contentType, [body](size_t offset, httplib::DataSink& sink) {
                // Called repeatedly with a growing offset: 40000 bytes go out as 16384, 16384 and
                // 7232, and the fourth call ends the body.
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                sink.write(body->data() + offset, std::min<size_t>(16 * 1024, body->size() - offset));
                return true;
            });
            return;
        }
        if (reply.dropAfterBytes < 0) {
            res.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        // With a 10-byte body and dropAfterBytes 4, the length announced is 10, the first call
        // writes 4 bytes and the next returns false. A limit beyond the body's size sends it
        // whole.
        const size_t sendBytes = std::min(reply.body.size(), static_cast<size_t>(reply.dropAfterBytes));
        const auto body = std::make_shared<std::string>(reply.body);
        // Returning false from the provider makes the server close the connection
        // with the announced length unmet.
        res.set_content_provider(body->size(), reply.contentType,
                                 [body, sendBytes](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset >= sendBytes)
                                         return false;
                                     sink.write(body->data() + offset, sendBytes - offset);
                                     return true;
                                 });
    }
};

TestHttpServer::TestHttpServer(Scheme scheme) : _impl(std::make_unique<Impl>())
{
    if (scheme == Scheme::HTTPS) {
        _cert = std::make_unique<pomuserver::SelfSignedCertificate>();
        _dir = std::make_unique<TempDir>();
        _caBundlePath = _dir->file("server-ca.pem");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the constructor returns.
        std::ofstream(_caBundlePath) << _cert->certificatePem();
        _impl->server = std::make_unique<httplib::SSLServer>(_cert->certificate(), _cert->key());
        _scheme = "https";
    } else {
        _impl->server = std::make_unique<httplib::Server>();
        _scheme = "http";
    }
    httplib::Server& server = *_impl->server;
    Impl* impl = _impl.get();
    const auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->handle(req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.set_keep_alive_timeout(1);

    // Bound before the thread starts, so the port is known on return and the throw below leaves no
    // thread running.
    _port = server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("the test server cannot bind to 127.0.0.1");
    _thread = std::thread([&server] { server.listen_after_bind(); });
    // The socket already accepts; waiting here only keeps stop() from racing the start.
    while (!server.is_running())
        std::this_thread::yield();
}

TestHttpServer::~TestHttpServer()
{
    {
        // Set under the mutex so that a handler between checking its condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->wake.notify_all();
    _impl->server->stop();
    if (_thread.joinable())
        _thread.join();
}

std::string TestHttpServer::url(const std::string& path) const
{
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
}

void TestHttpServer::on(const std::string& path, ScriptedReply reply)
{
    on(path, Script([reply](const RecordedRequest&) { return reply; }));
}

void TestHttpServer::on(const std::string& path, Script script)
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->scripts[path] = std::move(script);
}

void TestHttpServer::holdReplies()
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->holding = true;
}

void TestHttpServer::releaseReplies()
{
    {
        std::lock_guard<std::mutex> lock(_impl->mutex);
        _impl->holding = false;
    }
    _impl->wake.notify_all();
}

std::vector<RecordedRequest> TestHttpServer::requests() const
{
    // Returns a copy, which the test can walk while handlers go on recording.
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->received;
}

size_t TestHttpServer::requestCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return static_cast<size_t>(std::count_if(_impl->received.begin(), _impl->received.end(),
                                             [&](const RecordedRequest& r) { return r.path == path; }));
}

} // namespace pomutest
