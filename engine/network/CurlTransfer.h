#pragma once
// One libcurl transfer on the calling (worker) thread with the settings every
// engine transfer shares: TLS peer and host verification always on, only
// http and https, no signals, timeouts, headers of the final response kept.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>


namespace engine::network {

class CurlTransfer {
public:
    /// How late a stall may be noticed: the transfer is looked at at least this often.
    static constexpr long STALL_NOTICE_MS = 100;

    struct Options {
        std::string method = "GET";       ///< GET, POST, PUT, DELETE or HEAD
        std::vector<std::string> headers; ///< "Name: value" lines
        const std::vector<char>* body = nullptr;
        std::string caFile;               ///< PEM bundle of trusted roots; empty: the system's
        long connectTimeoutSeconds = 30;  ///< connection, TLS handshake included
        long timeoutSeconds = 0;          ///< whole transfer; 0: none
        long connectTimeoutMs = 0;        ///< in place of connectTimeoutSeconds when above 0
        /// The silence after which the transfer fails as timed out; 0: never. The reply must begin within
        /// this long of the transfer's start, the connection and TLS handshake included (a handshake that
        /// takes longer ends the transfer as it completes); once it has begun, no byte of it may be missing
        /// for this long, bytes being counted as the socket receives them. Noticed up to STALL_NOTICE_MS late.
        long stallMs = 0;
        void* share = nullptr;            ///< CURLSH: cookies and connections shared between transfers
        std::string cookieFile;           ///< loaded into the share before this transfer; empty: none
        std::string cookieJar;            ///< where the shared cookies are saved after it; empty: none
        bool wipeCookies = false;         ///< forget the share's cookies before this transfer
        bool useCookies = false;          ///< send and keep the share's cookies with no file named
        const std::atomic<bool>* cancel = nullptr; ///< set from anywhere to abort
        int64_t maxBodyBytes = 0;                 ///< a longer body fails the transfer; 0: no cap
    };
    struct Result {
        bool transferOk = false;
        int curlCode = 0; ///< libcurl's CURLcode
        long status = 0;
        std::string error; ///< empty when transferOk
        bool bodyTooLarge = false; ///< failed because the body passed maxBodyBytes
        std::vector<std::string> headers;
    };
    /// Receives body bytes as they arrive; false aborts the transfer.
    using Sink = std::function<bool(const char* data, size_t size)>;
    /// Bytes received so far and expected in total (0 when unknown).
    using Progress = std::function<void(int64_t received, int64_t expected)>;

    /// Runs the transfer to its end on this thread.
    [[nodiscard]] static Result perform(const std::string& url, const Options& options, const Sink& sink,
                                        const Progress& progress = nullptr);
};

} // namespace engine::network
