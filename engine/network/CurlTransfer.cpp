#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>

namespace engine::network {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* SILENCE = "no data";

struct Context {
    const CurlTransfer::Sink* sink = nullptr;
    const CurlTransfer::Progress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    int64_t maxBodyBytes = 0;
    int64_t received = 0;
    std::vector<std::string> headers;
    bool sinkRefused = false;
    bool tooLarge = false;
    bool replyBegun = false;   // the final status line has been read
    int64_t replyBytes = 0;    // header and body bytes read
    Clock::time_point replyStart; // when the final status line was read
    int64_t replyStartBytes = 0;  // replyBytes before it (interim lines)
    Clock::time_point replyBy; // the epoch: no deadline
    bool requestGoing = false; // the connection stands and the request has started to go out
    Clock::time_point requestStart;
    bool sentNothing = false;       // the connection stood only past the deadline
    bool oneSend = false;           // the request carries a body: libcurl may not write it again
    bool resendRefused = false;     // libcurl would have written the request again on a new connection
    const char* timedOut = nullptr; // the time rule that ended the transfer
};

bool hasDeadline(const Context& ctx)
{
    return ctx.replyBy != Clock::time_point();
}

void beginReply(Context& ctx, size_t lineBytes)
{
    ctx.replyBegun = true;
    ctx.replyStart = Clock::now();
    ctx.replyStartBytes = ctx.replyBytes - static_cast<int64_t>(lineBytes);
}

// The time rules of a transfer beyond libcurl's own (its connect limit and whole limit), looked at after
// every step of the transfer and at least every STALL_NOTICE_MS. Bytes are those libcurl has read or written;
// no count of the kernel's is kept, so the rules hold alike for every socket and platform.
class TimeRules {
public:
    explicit TimeRules(CURL* curl, const CurlTransfer::Options& options)
        : _curl(curl), _replyWait(options.replyWaitMs), _silence(options.silenceMs),
          _keepFloor(options.keepFloorRate)
    {
        // A body that is still going up is no server's silence.
        if (_replyWait.count() > 0 && options.body && (options.method == "POST" || options.method == "PUT"))
            _replyWait += std::chrono::milliseconds(static_cast<long long>(options.body->size()) * 1000 /
                                                    CurlTransfer::FLOOR_BYTES_PER_SECOND);
    }

    /// The rule the transfer breaks now, or null.
    [[nodiscard]] const char* broken(const Context& ctx, Clock::time_point now)
    {
        if (hasDeadline(ctx) && !_pastDeadline && now >= ctx.replyBy) {
            if (!ctx.replyBegun)
                return "no reply began by the deadline";
            if (!flowsAtFloor(ctx, now))
                return "the reply came slower than the floor rate by the deadline";
            _pastDeadline = true;
        }
        if (_replyWait.count() > 0 && ctx.requestGoing && !ctx.replyBegun &&
            now - ctx.requestStart >= _replyWait)
            return "no reply in time";
        if (_keepFloor && ctx.replyBegun && belowFloor(ctx, now))
            return "the reply came slower than the floor rate over a window";
        if (_silence.count() > 0 && ctx.replyBegun) {
            curl_off_t up = 0;
            curl_easy_getinfo(_curl, CURLINFO_SIZE_UPLOAD_T, &up);
            const int64_t moved = ctx.replyBytes + static_cast<int64_t>(up);
            if (!_watching || moved != _moved) {
                _watching = true;
                _moved = moved;
                _lastMove = now;
            } else if (now - _lastMove >= _silence) {
                return SILENCE;
            }
        }
        return nullptr;
    }

    /// Milliseconds the next wait for the network may last: a deadline is kept to the millisecond.
    [[nodiscard]] int waitMs(const Context& ctx, Clock::time_point now) const
    {
        long ms = CurlTransfer::STALL_NOTICE_MS;
        if (hasDeadline(ctx) && !_pastDeadline && ctx.replyBy > now)
            ms = std::min<long>(ms, std::chrono::ceil<std::chrono::milliseconds>(ctx.replyBy - now).count());
        return static_cast<int>(std::max<long>(ms, 1));
    }

private:
    // Whether the reply's body has come at the floor rate since the reply's first byte. The server's time
    // before it answered is the server's, not the line's; a head with no body after it is no flow, however
    // short the time since it came.
    static bool flowsAtFloor(const Context& ctx, Clock::time_point now)
    {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - ctx.replyStart);
        return ctx.received > 0 &&
               ctx.received * 1000 >= CurlTransfer::FLOOR_BYTES_PER_SECOND * since.count();
    }

    // Whether the last window of the reply brought less than the floor. The bytes of a window are told from
    // samples of the count, one each STALL_NOTICE_MS at most: the window measured runs from the last sample
    // at least FLOOR_WINDOW_SECONDS old, so it is never shorter than the rule's and never much longer, and
    // a reply that slows below the floor is cut within a window. No moving average: a burst counts only in
    // the windows it falls in.
    bool belowFloor(const Context& ctx, Clock::time_point now)
    {
        constexpr auto NOTICE = std::chrono::milliseconds(CurlTransfer::STALL_NOTICE_MS);
        constexpr auto WINDOW = std::chrono::seconds(CurlTransfer::FLOOR_WINDOW_SECONDS);
        if (_samples.empty()) {
            if (now - ctx.replyStart < NOTICE)
                return false;
            _samples.emplace_back(ctx.replyStart, ctx.replyStartBytes);
        } else if (now - _samples.back().first < NOTICE) {
            return false;
        }
        _samples.emplace_back(now, ctx.replyBytes);
        while (_samples.size() >= 2 && _samples[1].first <= now - WINDOW)
            _samples.pop_front();
        constexpr int64_t FLOOR_BYTES = CurlTransfer::FLOOR_BYTES_PER_SECOND * CurlTransfer::FLOOR_WINDOW_SECONDS;
        const auto& [since, bytes] = _samples.front();
        return since <= now - WINDOW && ctx.replyBytes - bytes < FLOOR_BYTES;
    }

    CURL* _curl;
    std::chrono::milliseconds _replyWait;
    std::chrono::milliseconds _silence;
    bool _keepFloor;
    std::deque<std::pair<Clock::time_point, int64_t>> _samples; // (time, reply bytes) since the reply began
    bool _pastDeadline = false;
    bool _watching = false;
    int64_t _moved = 0;
    Clock::time_point _lastMove;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t n = size * count;
    ctx->replyBytes += static_cast<int64_t>(n);
    if (!ctx->replyBegun)
        beginReply(*ctx, n);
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
    ctx->replyBytes += static_cast<int64_t>(n);
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    // A new status line starts the headers of a later response; a 1xx one is an interim answer, no reply.
    try {
        if (line.compare(0, 5, "HTTP/") == 0) {
            ctx->headers.clear();
            const size_t space = line.find(' ');
            const long status =
                space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
            if ((status < 100 || status >= 200) && !ctx->replyBegun)
                beginReply(*ctx, n);
        } else if (!line.empty()) {
            ctx->headers.push_back(std::move(line));
        }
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

// Runs once the connection stands (new or reused), before any byte of the request is written.
int onConnected(void* user, char*, char*, int, int)
{
    auto* ctx = static_cast<Context*>(user);
    const auto now = Clock::now();
    if (hasDeadline(*ctx) && now >= ctx->replyBy) {
        ctx->sentNothing = true;
        return CURL_PREREQFUNC_ABORT;
    }
    // A second connection in one transfer is libcurl sending the request again on its own, after a kept
    // connection ended before a byte of the reply: the server may have applied it, and only the caller
    // knows whether it may go again and counts its sends.
    if (ctx->requestGoing && ctx->oneSend) {
        ctx->resendRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }
    ctx->requestGoing = true;
    ctx->requestStart = now;
    return CURL_PREREQFUNC_OK;
}

// Drives the transfer on the given multi handle (or one of its own), looking at its time rules after each
// step.
CURLcode run(CURL* curl, const CurlTransfer::Options& options, Context& ctx)
{
    CURLM* multi = static_cast<CURLM*>(options.multi);
    CURLM* own = nullptr;
    if (!multi) {
        own = curl_multi_init();
        multi = own;
    }
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        if (own)
            curl_multi_cleanup(own);
        return CURLE_OUT_OF_MEMORY;
    }
    TimeRules rules(curl, options);
    CURLcode code = CURLE_OK;
    bool done = false;
    for (;;) {
        // Before each step: a transfer seen cancelled reads nothing more.
        if (options.cancel && options.cancel->load()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (running == 0) {
            done = true;
            break;
        }
        const auto now = Clock::now();
        if ((ctx.timedOut = rules.broken(ctx, now)) != nullptr) {
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, rules.waitMs(ctx, now), nullptr) != CURLM_OK) {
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
    // A kept multi handle keeps the connection of a finished transfer for the next one; one cut short is
    // closed.
    curl_multi_remove_handle(multi, curl);
    if (own)
        curl_multi_cleanup(own);
    return code;
}

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool hasHeader(const std::vector<std::string>& headers, const char* name)
{
    const size_t length = std::char_traits<char>::length(name);
    return std::any_of(headers.begin(), headers.end(), [&](const std::string& h) {
        return h.size() > length && h[length] == ':' &&
               std::equal(name, name + length, h.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    });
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
    ctx.replyBy = options.replyBy;
    ctx.oneSend = options.method == "POST" || options.method == "PUT";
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
    if (options.cookies) {
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, ""); // the cookie engine on, with no file
        for (const std::string& line : *options.cookies)
            curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
    }

    std::vector<std::string> headerLines = options.headers;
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
        // The body goes with the request: no wait for a "100 Continue" that may never come.
        if (!hasHeader(headerLines, "Expect"))
            headerLines.emplace_back("Expect:");
    } else if (options.method == "DELETE") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
    }

    curl_slist* headers = nullptr;
    for (const std::string& h : headerLines)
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
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &ctx);

    CURLcode code = run(curl, options, ctx);
    if (ctx.resendRefused)
        code = CURLE_GOT_NOTHING;
    // libcurl names the last status line read, an interim one too: a transfer that read only those has no
    // answer.
    if (ctx.replyBegun)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    result.transferOk = code == CURLE_OK && ctx.replyBegun;
    const bool timedOut = ctx.timedOut || ctx.sentNothing;
    result.curlCode = static_cast<int>(timedOut ? CURLE_OPERATION_TIMEDOUT : code);
    if (!result.transferOk) {
        result.bodyTooLarge = ctx.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        if (result.bodyTooLarge)
            result.error = "the reply body is larger than the limit of " + std::to_string(options.maxBodyBytes)
                           + " bytes";
        else if (timedOut)
            result.error =
                std::string(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)) + ": " +
                (ctx.sentNothing           ? std::string("the connection stood only past the deadline; "
                                                                   "nothing was sent")
                 : ctx.timedOut == SILENCE ? "no data for " + std::to_string(options.silenceMs) + " ms"
                                           : std::string(ctx.timedOut));
        else if (ctx.resendRefused)
            result.error = std::string(curl_easy_strerror(code)) +
                           ": the connection ended before a byte of the reply; the request is not written "
                           "again within this send";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            result.error = "cancelled";
        else if (ctx.sinkRefused)
            result.error = "the received data could not be stored";
        else if (code == CURLE_OK)
            result.error = "no final status line";
        else
            result.error = std::string(curl_easy_strerror(code)) + (errorBuffer[0] ? ": " : "") + errorBuffer;
    }
    result.headers = std::move(ctx.headers);
    if (options.cookies) {
        // libcurl gives no list when it holds no cookie.
        curl_slist* cookies = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &cookies) == CURLE_OK) {
            for (const curl_slist* line = cookies; line; line = line->next)
                result.cookies.emplace_back(line->data);
            result.cookiesTaken = true;
        }
        curl_slist_free_all(cookies);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

} // namespace engine::network
