/*
 * Runs a TLS server on a loopback port whose replies come from a caller's script. The accept
 * thread gives each socket to a thread in serve(), which reads a whole request, numbers it by path
 * and calls the script with a Line to write on or wait with. The script only sets flags for what
 * follows; serve() acts on them once it returns. One mutex guards the flags, descriptors, counts
 * and thread list, and the destructor depends on a fixed order of stopping, waking and joining.
 */
#include "support/TlsPeer.h"

#include "server/SelfSignedCertificate.h"
#include "support/TempDir.h"

#include <openssl/ssl.h>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace pomutest {

namespace {

// Where the head of a request ends; npos while it has not come whole.
size_t headEnd(const std::string& text)
{
    const size_t end = text.find("\r\n\r\n");
    // npos must pass through untouched: npos + 4 would wrap to 3 and look like a head that has
    // ended.
    return end == std::string::npos ? end : end + 4;
}

size_t contentLength(const std::string& head)
{
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The leading line break keeps a name such as "X-Content-Length:" from matching. The searched
    // text is 17 characters long, and lowering the case moves nothing, so the offset also fits the
    // original head.
    const size_t at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 17, nullptr, 10);
}

int64_t commSeqOf(const std::string& body)
{
    // A plain text search for the first match, not a JSON parse. In {"commSeq":7} the match is at
    // 1 and the number is read from 11.
    const size_t at = body.find("\"commSeq\":");
    return at == std::string::npos ? -1 : std::strtoll(body.c_str() + at + 10, nullptr, 10);
}

} // namespace

bool TlsPeer::Line::write(const std::string& bytes)
{
    // Empty input gives false without reaching SSL_write, which has no defined result for zero
    // bytes.
    return !bytes.empty() && SSL_write(_ssl, bytes.data(), static_cast<int>(bytes.size())) > 0;
}

bool TlsPeer::Line::ended(int timeoutMs) const
{
    // Only the hang-up is asked for on the client's socket, so request bytes waiting there do not
    // end the wait.
    pollfd fds[2] = {{_fd, POLLRDHUP, 0}, {_stopFd, POLLIN, 0}};
    for (;;) {
        const int n = poll(fds, 2, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the time ran out; an event or a poll error other than an interruption counts
        // as the end.
        return n != 0;
    }
}

bool TlsPeer::Line::wait(std::chrono::milliseconds time)
{
    return !ended(static_cast<int>(time.count()));
}

void TlsPeer::Line::waitForClose()
{
    ended(-1);
}

bool TlsPeer::Line::waitForRelease()
{
    std::unique_lock<std::mutex> lock(_peer._mutex);
    _peer._released.wait(lock, [this] { return _peer._stopping || !_peer._holding; });
    // Stopping wins when the peer is released and stopped at about the same time.
    return !_peer._stopping;
}

void TlsPeer::Line::reset()
{
    // serve() looks at this flag before the keep flag, so a reset wins over keep().
    _reset = true;
}

void TlsPeer::Line::keep()
{
    // Each request gets a new Line, so a script must ask again every time to hold the connection
    // open.
    _keep = true;
}

void TlsPeer::hold()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _holding = true;
}

void TlsPeer::release()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _holding = false;
    }
    // Notified after the lock is dropped, so the woken threads can take the mutex at once.
    _released.notify_all();
}

TlsPeer::TlsPeer(Script script) : _script(std::move(script))
{
    _cert = std::make_unique<pomuserver::SelfSignedCertificate>();
    _dir = std::make_unique<TempDir>();
    _caBundlePath = _dir->file("peer-ca.pem");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // client can open it.
    std::ofstream(_caBundlePath) << _cert->certificatePem();
    _ctx = SSL_CTX_new(TLS_server_method());
    if (!_ctx || SSL_CTX_use_certificate(_ctx, _cert->certificate()) != 1 ||
        SSL_CTX_use_PrivateKey(_ctx, _cert->key()) != 1)
        throw std::runtime_error("the TLS peer cannot use its certificate");
    // Without a port no thread starts and the base URL stays empty, which is why the destructor
    // asks whether the acceptor is joinable.
    if (_listener.port() == 0)
        return;
    _baseUrl = "https://127.0.0.1:" + std::to_string(_listener.port());
    // Started last, because the threads it leads to read the context and the base URL without a
    // lock.
    _acceptor = std::thread([this] { acceptLoop(); });
}

TlsPeer::~TlsPeer()
{
    _listener.stop();
    // After this join nothing adds to _fds or _threads, so the swap below takes every thread.
    if (_acceptor.joinable())
        _acceptor.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // Blocked reads and writes of a connection return at once.
        for (const int fd : _fds)
            shutdown(fd, SHUT_RDWR);
        // The threads are joined from a local list with the mutex free, since serve() needs it to
        // remove its descriptor; joining under the lock would deadlock.
        threads.swap(_threads);
    }
    _released.notify_all();
    for (std::thread& t : threads)
        t.join();
    SSL_CTX_free(_ctx);
}

void TlsPeer::acceptLoop()
{
    for (int fd; (fd = _listener.accept()) >= 0;) {
        // Count, descriptor and thread are recorded under one lock. Finished threads stay in the
        // list until the destructor joins them.
        std::lock_guard<std::mutex> lock(_mutex);
        ++_open;
        _fds.insert(fd);
        _threads.emplace_back([this, fd] { serve(fd); });
    }
}

void TlsPeer::serve(int fd)
{
    // A write to a client that has gone fails instead of ending the process: the signal stays with this
    // thread, blocked, and goes with it.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    SSL* ssl = SSL_new(_ctx);
    bool reset = false;
    if (ssl && SSL_set_fd(ssl, fd) == 1 && SSL_accept(ssl) == 1) {
        // Kept across requests: bytes read beyond one request are the start of the next.
        std::string text;
        char buffer[16384];
        for (bool kept = false;; kept = true) {
            size_t end = std::string::npos;
            int n = 0;
            while ((end = headEnd(text)) == std::string::npos &&
                   (n = SSL_read(ssl, buffer, sizeof(buffer))) > 0)
                text.append(buffer, static_cast<size_t>(n));
            const size_t length = end == std::string::npos ? 0 : contentLength(text.substr(0, end));
            while (end != std::string::npos && text.size() < end + length &&
                   (n = SSL_read(ssl, buffer, sizeof(buffer))) > 0)
                text.append(buffer, static_cast<size_t>(n));
            // The client left or failed in mid-request, so the script does not run for it.
            if (end == std::string::npos || text.size() < end + length)
                break;
            Request request;
            // In "POST /a/b HTTP/1.1" the path starts at 5 and ends before the space at 9. A query
            // string stays in it and so is counted as a separate path.
            const size_t pathStart = text.find(' ') + 1;
            request.path = text.substr(pathStart, text.find(' ', pathStart) - pathStart);
            request.body = text.substr(end, length);
            request.commSeq = commSeqOf(request.body);
            request.peerUrl = _baseUrl;
            request.onKeptConnection = kept;
            text.erase(0, end + length);
            {
                std::lock_guard<std::mutex> lock(_mutex);
                // A new path starts at 0 and becomes 1. The lock ends before the script runs, as
                // the script may wait for long or call the peer's own methods.
                request.number = ++_counts[request.path];
            }
            Line line(*this, ssl, fd, _listener.stopFd());
            _script(request, line);
            reset = line._reset;
            if (reset || !line._keep)
                break;
        }
    }
    if (reset) {
        // Lingering for zero seconds makes close() send a reset. SSL_shutdown is left out here
        // because it would send a closing alert first.
        const linger abort{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    } else if (ssl) {
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Removed before close(), since the system may reuse the number at once and the destructor
        // would then shut down another connection.
        _fds.erase(fd);
    }
    close(fd);
    --_open;
}

int TlsPeer::requestCount(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _counts.find(path);
    return it == _counts.end() ? 0 : it->second;
}

std::string TlsPeer::head(size_t length, bool close)
{
    // The length is only announced, so a script may send the body in pieces or not at all.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) +
           (close ? "\r\nConnection: close" : "") + "\r\n\r\n";
}

std::string TlsPeer::answer(const std::string& body, bool close)
{
    return head(body.size(), close) + body;
}

std::string TlsPeer::envelope(const Request& request, const std::string& members)
{
    // The members go in as they are, without escaping. For commSeq 7 and "a":1 the body ends in
    // "systemResultCode":0,"a":1}.
    return R"({"commSeq":)" + std::to_string(request.commSeq) +
           R"(,"commResult":1,"systemStatus":0,"systemResultCode":0)" + (members.empty() ? "" : ",") +
           members + "}";
}

std::string TlsPeer::bootstrapAnswer(const Request& request, bool close)
{
    return answer(envelope(request, R"("apiUrl":")" + request.peerUrl + R"(","resourceUrl":")" +
                                        request.peerUrl + R"(/")"),
                  close);
}

} // namespace pomutest
