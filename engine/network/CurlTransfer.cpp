#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#ifdef __linux__
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <tuple>

namespace engine::network {

namespace {

struct Context {
    const CurlTransfer::Sink* sink = nullptr;
    const CurlTransfer::Progress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    int64_t maxBodyBytes = 0;
    int64_t received = 0;
    std::vector<std::string> headers;
    bool sinkRefused = false;
    bool tooLarge = false;
    bool replyBegun = false; // the first byte of the reply has been read
    bool stalled = false;
};

// Bytes the transfer's connection has received from the network, counted by the kernel as they arrive,
// so a TLS record still on its way counts before it can be decrypted whole; -1 where that count is not
// kept. The transfer is alone on its multi handle, so the sockets that handle waits on are its own (libcurl
// names the socket of a transfer only once it has ended; a socket past FD_SETSIZE is not named at all).
int64_t socketBytesReceived(CURLM* multi)
{
#ifdef __linux__
    fd_set readable;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    int highest = -1;
    if (curl_multi_fdset(multi, &readable, &writable, &failed, &highest) != CURLM_OK || highest < 0)
        return -1;
    int64_t total = -1;
    for (int fd = 0; fd <= highest; ++fd) {
        if (!FD_ISSET(fd, &readable) && !FD_ISSET(fd, &writable))
            continue;
        tcp_info info{};
        socklen_t size = sizeof(info);
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0
            || size < offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received))
            continue;
        total = std::max<int64_t>(total, 0) + static_cast<int64_t>(info.tcpi_bytes_received);
    }
    return total;
#else
    (void)multi;
    return -1;
#endif
}

// The silence rule of a transfer with a stall limit (libcurl's own low-speed check averages over a
// window of several seconds, so a stall would be seen seconds after its limit). Until the reply begins,
// the clock runs from the transfer's start, the connection and TLS handshake included: a slow handshake
// leaves the server less time and never adds to the wait, and one that outlasts the stall limit ends the
// transfer as it completes (the connect limit ends one that never does). Once the reply has begun, the
// transfer fails when nothing arrives for the stall limit: bytes are counted at the socket as well as by
// libcurl, so a slow but steady line keeps it going.
class StallWatch {
public:
    StallWatch(CURL* curl, CURLM* multi, const CurlTransfer::Options& options)
        : _curl(curl), _multi(multi), _stall(options.stallMs), _start(std::chrono::steady_clock::now())
    {
        _connect = std::chrono::milliseconds(options.connectTimeoutMs > 0 ? options.connectTimeoutMs
                                                                          : options.connectTimeoutSeconds * 1000);
    }

    [[nodiscard]] bool stalled(bool replyBegun)
    {
        if (_stall.count() <= 0)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (!replyBegun) {
            if (now - _start < _stall)
                return false;
            curl_off_t connected = 0; // microseconds from the start to the request going out; 0: not yet
            curl_easy_getinfo(_curl, CURLINFO_PRETRANSFER_TIME_T, &connected);
            return connected > 0 || now - _start >= _connect;
        }
        curl_off_t down = 0;
        curl_off_t up = 0;
        curl_easy_getinfo(_curl, CURLINFO_SIZE_DOWNLOAD_T, &down);
        curl_easy_getinfo(_curl, CURLINFO_SIZE_UPLOAD_T, &up);
        const int64_t socket = socketBytesReceived(_multi);
        const auto moved = std::make_tuple(static_cast<int64_t>(down), static_cast<int64_t>(up), socket);
        if (!_watching || moved != _moved) {
            _watching = true;
            _moved = moved;
            _lastMove = now;
            return false;
        }
        return now - _lastMove >= _stall;
    }

private:
    CURL* _curl;
    CURLM* _multi;
    std::chrono::milliseconds _stall;
    std::chrono::milliseconds _connect{0};
    std::chrono::steady_clock::time_point _start;
    bool _watching = false;
    std::tuple<int64_t, int64_t, int64_t> _moved;
    std::chrono::steady_clock::time_point _lastMove;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t n = size * count;
    ctx->replyBegun = true;
    // A body without a length (or with a false one) is counted as it comes.
    ctx->received += static_cast<int64_t>(n);
    if (ctx->maxBodyBytes > 0 && ctx->received > ctx->maxBodyBytes) {
        ctx->tooLarge = true;
        return 0;
    }
    bool kept = false;
    try { // nothing may unwind through libcurl's C frames (a huge reply: bad_alloc)
        kept = (*ctx->sink)(data, n);
    } catch (...) {
        kept = false;
    }
    if (!kept) {
        ctx->sinkRefused = true;
        return 0; // makes curl fail the transfer with a write error
    }
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t n = size * count;
    ctx->replyBegun = true;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    // A new status line starts the headers of a later response (after 100 Continue).
    try {
        if (line.compare(0, 5, "HTTP/") == 0)
            ctx->headers.clear();
        else if (!line.empty())
            ctx->headers.push_back(std::move(line));
    } catch (...) {
        return 0;
    }
    return n;
}

int onProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* ctx = static_cast<Context*>(user);
    if (ctx->cancel && ctx->cancel->load())
        return 1;
    try {
        if (*ctx->progress)
            (*ctx->progress)(received, expected);
    } catch (...) {
        return 1;
    }
    return 0;
}

// Drives the transfer, looking at its silence at least every STALL_NOTICE_MS.
CURLcode run(CURL* curl, const CurlTransfer::Options& options, Context& ctx)
{
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_OUT_OF_MEMORY;
    }
    StallWatch watch(curl, multi, options);
    CURLcode code = CURLE_OK;
    bool done = false;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (running == 0) {
            done = true;
            break;
        }
        if (watch.stalled(ctx.replyBegun)) {
            ctx.stalled = true;
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        if (options.cancel && options.cancel->load()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, static_cast<int>(CurlTransfer::STALL_NOTICE_MS), nullptr)
            != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
    }
    if (done) {
        int left = 0;
        code = CURLE_GOT_NOTHING;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                code = message->data.result;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return code;
}

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlTransfer::Result CurlTransfer::perform(const std::string& url, const Options& options, const Sink& sink,
                                           const Progress& progress)
{
    globalInit();
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Context ctx;
    ctx.sink = &sink;
    ctx.progress = &progress;
    ctx.cancel = options.cancel;
    ctx.maxBodyBytes = options.maxBodyBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Peer and host are always verified; only the set of trusted roots is a setting.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    if (options.connectTimeoutMs > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    else
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    if (options.timeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    // A body announced longer than the cap is refused before it is read.
    if (options.maxBodyBytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    if (options.share)
        curl_easy_setopt(curl, CURLOPT_SHARE, options.share);
    if (options.wipeCookies)
        curl_easy_setopt(curl, CURLOPT_COOKIELIST, "ALL");
    if (!options.cookieFile.empty())
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, options.cookieFile.c_str());
    else if (!options.cookieJar.empty() || options.useCookies)
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, ""); // turns the cookie engine on
    if (!options.cookieJar.empty())
        curl_easy_setopt(curl, CURLOPT_COOKIEJAR, options.cookieJar.c_str());

    if (options.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (options.method == "POST" || options.method == "PUT") {
        static const std::vector<char> NO_BODY;
        const std::vector<char>& body = options.body ? *options.body : NO_BODY;
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        if (options.method == "PUT")
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (options.method == "DELETE") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
    }

    curl_slist* headers = nullptr;
    for (const std::string& h : options.headers)
        headers = curl_slist_append(headers, h.c_str());
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ctx);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ctx);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &ctx);

    const CURLcode code = run(curl, options, ctx);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    result.transferOk = code == CURLE_OK;
    result.curlCode = static_cast<int>(ctx.stalled ? CURLE_OPERATION_TIMEDOUT : code);
    if (!result.transferOk) {
        result.bodyTooLarge = ctx.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        if (result.bodyTooLarge)
            result.error = "the reply body is larger than the limit of " + std::to_string(options.maxBodyBytes)
                           + " bytes";
        else if (ctx.stalled)
            result.error = std::string(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT))
                           + (ctx.replyBegun ? ": no data for " + std::to_string(options.stallMs) + " ms"
                                             : std::string(": no reply in time"));
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            result.error = "cancelled";
        else if (ctx.sinkRefused)
            result.error = "the received data could not be stored";
        else
            result.error = std::string(curl_easy_strerror(code)) + (errorBuffer[0] ? ": " : "") + errorBuffer;
    }
    result.headers = std::move(ctx.headers);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl); // also writes the cookie jar
    return result;
}

} // namespace engine::network
