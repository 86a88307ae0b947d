#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <string>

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
    CURL* curl = nullptr;
    long stallMs = 0;
    curl_off_t moved = -1; // bytes sent and received when they last changed; -1: not watched yet
    std::chrono::steady_clock::time_point lastMove;
    bool stalled = false;
};

// libcurl's own low-speed check averages over a window of several seconds, so a stall would be seen
// seconds after its limit; counting the bytes at each report sees it within one report.
bool hasStalled(Context& ctx, curl_off_t moved)
{
    if (ctx.stallMs <= 0)
        return false;
    // The handshake has a limit of its own: the stall clock runs once the request goes out.
    curl_off_t pretransfer = 0;
    if (curl_easy_getinfo(ctx.curl, CURLINFO_PRETRANSFER_TIME_T, &pretransfer) != CURLE_OK || pretransfer <= 0)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (moved != ctx.moved) {
        ctx.moved = moved;
        ctx.lastMove = now;
        return false;
    }
    return now - ctx.lastMove >= std::chrono::milliseconds(ctx.stallMs);
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t n = size * count;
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

int onProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto* ctx = static_cast<Context*>(user);
    if (ctx->cancel && ctx->cancel->load())
        return 1;
    if (hasStalled(*ctx, received + sent)) {
        ctx->stalled = true;
        return 1;
    }
    try {
        if (*ctx->progress)
            (*ctx->progress)(received, expected);
    } catch (...) {
        return 1;
    }
    return 0;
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
    ctx.curl = curl;
    ctx.stallMs = options.stallMs;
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
    else if (!options.cookieJar.empty())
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

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    result.transferOk = code == CURLE_OK;
    result.curlCode = static_cast<int>(ctx.stalled ? CURLE_OPERATION_TIMEDOUT : code);
    if (!result.transferOk) {
        result.bodyTooLarge = ctx.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
        if (result.bodyTooLarge)
            result.error = "the reply body is larger than the limit of " + std::to_string(options.maxBodyBytes)
                           + " bytes";
        else if (ctx.stalled)
            result.error = std::string(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)) + ": no data for "
                           + std::to_string(options.stallMs) + " ms";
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
