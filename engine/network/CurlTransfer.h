#pragma once
// One libcurl transfer on the calling (worker) thread with the settings every
// engine transfer shares: TLS peer and host verification always on, only
// http and https, no signals, timeouts, headers of the final response kept.
// A request with a body (POST, PUT) is written once: where libcurl would send
// it again on a new connection of its own accord (a kept connection that ended
// before a byte of the reply), the transfer fails as one that got nothing, and
// whether it goes again is the caller's to decide.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>


namespace engine::network {

class CurlTransfer {
public:
    /// How late a time rule may be noticed: the transfer is looked at at least this often.
    static constexpr long STALL_NOTICE_MS = 100;
    /// The floor rate (bytes a second, both ways together) of a transfer that keeps one.
    static constexpr long FLOOR_BYTES_PER_SECOND = 1024;
    /// Seconds the floor rate is held over: every window of this length once the reply has begun must bring
    /// FLOOR_BYTES_PER_SECOND times it. A TLS record counts only once it is whole, so the window holds three
    /// 16 KiB records at the floor rate: a steady line at the floor brings several of them inside it,
    /// whatever its records' size.
    static constexpr long FLOOR_WINDOW_SECONDS = 48;

    struct Options {
        std::string method = "GET";       ///< GET, POST, PUT, DELETE or HEAD
        std::vector<std::string> headers; ///< "Name: value" lines
        const std::vector<char>* body = nullptr;
        std::string caFile;               ///< PEM bundle of trusted roots; empty: the system's
        long connectTimeoutSeconds = 30;  ///< connection, TLS handshake included
        long timeoutSeconds = 0;          ///< whole transfer; 0: none
        long connectTimeoutMs = 0;        ///< in place of connectTimeoutSeconds when above 0
        /// The server's wait, in ms: the reply must begin within this long of the request starting to go
        /// out, once a body has had its time to go up at FLOOR_BYTES_PER_SECOND. The connection and its
        /// handshake are not counted. A reply begins when its final status line has been read (a 1xx
        /// interim line is none), which over TLS is once the record holding it is whole. 0: no limit.
        long replyWaitMs = 0;
        /// Once the reply has begun, the longest time in ms without a byte either way, bytes as libcurl
        /// counts them (a TLS record once it is whole). 0: no limit.
        long silenceMs = 0;
        /// Holds the reply, once it has begun, to FLOOR_BYTES_PER_SECOND over every window of
        /// FLOOR_WINDOW_SECONDS: reply bytes as libcurl hands them over, counted from samples taken at most
        /// every STALL_NOTICE_MS, so a window is measured up to two notices longer. A window below it fails
        /// the transfer as timed out.
        bool keepFloorRate = false;
        /// When the reply must have begun (steady clock); the default, none. Past it the transfer goes on
        /// only when the reply's body has come, since the reply's first byte, at the floor rate at least (a
        /// head without a body byte is no flow); keepFloorRate's windows hold it from then on. A
        /// connection that stands only past it sends nothing.
        std::chrono::steady_clock::time_point replyBy{};
        /// CURLM the calling thread keeps across its transfers so that their connections are reused;
        /// null: one of the transfer's own. Never used by two threads.
        void* multi = nullptr;
        /// CURLSH of the calling thread (DNS, TLS sessions) kept across its transfers; null: none. Never
        /// used by two threads.
        void* share = nullptr;
        /// Netscape lines (CURLOPT_COOKIELIST) the transfer starts with; null: no cookie is sent or kept.
        /// What it ends with comes back in Result::cookies.
        const std::vector<std::string>* cookies = nullptr;
        /// Set from anywhere to abort: looked at before each step of the transfer, so nothing more is read
        /// once it is seen; waking `multi` (curl_multi_wakeup) has it seen at once.
        const std::atomic<bool>* cancel = nullptr;
        int64_t maxBodyBytes = 0;                 ///< a longer body fails the transfer; 0: no cap
    };
    struct Result {
        bool transferOk = false;
        int curlCode = 0; ///< libcurl's CURLcode
        long status = 0;   ///< the final status; 0 when none was read (a 1xx interim line is none)
        std::string error; ///< empty when transferOk
        bool bodyTooLarge = false; ///< failed because the body passed maxBodyBytes
        std::vector<std::string> headers;
        /// The transfer's cookies at its end (CURLINFO_COOKIELIST), when Options::cookies was set.
        std::vector<std::string> cookies;
        bool cookiesTaken = false; ///< cookies holds what the transfer ended with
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
