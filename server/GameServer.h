#pragma once
// The local game server: HTTPS on 127.0.0.1 with a certificate generated at
// start, speaking the contract of docs/server-protocol.md from scripted
// replies. Tests and the host's demo run script it per path; it can inject
// the failures a phone's connection meets. It answers a repeated "commSeq"
// of the same token and path with the reply it gave the first time, without
// running the script again, as the real server must, but only when the body
// is the first send's byte for byte: a reused "commSeq" with another body is
// refused with HTTP 409 and not applied. A repeat that comes while its first
// send is still running waits for that send's reply, at most the repeat wait,
// then is answered HTTP 503 with nothing applied.
//
// Scripts run on the server's threads; everything here is safe to call from
// the test's thread while requests are served.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pomuserver {

/// One request as the server received it.
struct ReceivedRequest {
    std::string path;
    /// The raw body.
    std::string body;
    std::multimap<std::string, std::string> headers;
    /// The body's "commSeq" (-1 when it has none or the body is no JSON object).
    int64_t commSeq = -1;
    /// The body's "token" (empty when absent).
    std::string token;

    /// The first value of a header (case-insensitive name), empty when absent.
    [[nodiscard]] std::string header(const std::string& name) const;
};

/// What a script answers: the operation's own reply members and the envelope values.
struct Reply {
    Reply(std::string json = "{}", int resultCode = 0) : json(std::move(json)), resultCode(resultCode) {}

    /// A JSON object whose members go into the reply beside the envelope.
    std::string json = "{}";
    /// "systemResultCode"; nullopt leaves the key out.
    std::optional<int> resultCode = 0;
    /// "systemStatus" (0 normal, 1 maintenance, 2 master data changed, 3 token invalid); nullopt leaves it out.
    std::optional<int> systemStatus = 0;
    /// "commResult" (1: processed); nullopt leaves it out.
    std::optional<int> commResult = 1;
    /// Members ("key":value, ...) put into the reply as they stand, after the others: a body the server's
    /// own parser is not to read, such as a nesting far deeper than any reply has.
    std::string rawMembers;
};

/// A failure the server can put in place of a reply.
enum class Fault {
    /// Runs the script, keeps its reply for a resend, then cuts the connection before any byte of it.
    DROP,
    /// HTTP 503 with an empty body; the script does not run.
    SERVER_ERROR,
    /// Runs the script and keeps its reply, announces the whole body, sends half of it and cuts.
    TRUNCATED_TRANSFER,
    /// A complete 200 answer whose body is no JSON.
    MALFORMED,
    /// A complete 200 answer with the first half of the reply's JSON only.
    TRUNCATED_JSON,
    /// The reply as scripted, but tagged with another "commSeq".
    WRONG_TAG,
    /// A JSON object without the envelope.
    NO_ENVELOPE,
};

class GameServer {
public:
    using Script = std::function<Reply(const ReceivedRequest&)>;

    /// The client waits no longer than this for a reply to begin; a repeat waiting past it would hold a
    /// worker for a client that has gone.
    static constexpr std::chrono::milliseconds DEFAULT_REPEAT_WAIT{30'000};
    /// A worker thread idle this long ends (a few stay), so a burst of connections leaves no threads behind.
    static constexpr std::chrono::milliseconds DEFAULT_WORKER_IDLE_TIME{60'000};
    /// How long a connection may keep the server waiting for its next bytes while its TLS handshake is taken
    /// and its request read: as long as the client waits for a reply. cpp-httplib's own 5 s cut the
    /// connections of a burst whose clients a loaded machine held up.
    static constexpr std::chrono::milliseconds READ_TIMEOUT{30'000};

    /// Starts listening on a free port of 127.0.0.1, with room for a burst of 1024 connections at once (as
    /// net.core.somaxconn allows); the bootstrap "/login/getServerUrl" answers with this server's own
    /// address as the API and resource base. Throws std::runtime_error when it cannot.
    GameServer();
    /// Stops listening, cuts short holds and delays, and joins the threads.
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    [[nodiscard]] int port() const { return _port; }
    /// "https://127.0.0.1:<port>": the bootstrap endpoint and the API base.
    [[nodiscard]] std::string baseUrl() const;
    /// PEM file of the server's certificate, for the client's CA bundle.
    [[nodiscard]] const std::string& caBundlePath() const { return _caBundlePath; }

    /// Every request to the path gets this reply (result code 0 unless the Reply says otherwise).
    void on(const std::string& path, Reply reply);
    /// Every request to the path gets what the script returns for it. The replies kept for the path go,
    /// and so does the reply of a send of the old script still running: resends meet the new script.
    void on(const std::string& path, Script script);
    /// Serves these bytes for GET and HEAD of the path, as the resource server serves its archives and
    /// lists (a path of resourceUrl's, e.g. "/resource/pm2/resource/resource.pm2"). Faults queued for the
    /// path apply; SERVER_ERROR answers 503 and TRUNCATED_TRANSFER announces the whole file and sends half.
    void serveFile(const std::string& path, std::string bytes);
    /// The bootstrap reply's "resourceUrl" (default: baseUrl() + "/resource/") and "productIdList".
    void setResourceUrl(const std::string& url);
    void setProductIdList(const std::vector<std::string>& productIds);
    /// Puts "serverTime" (Unix ms) into every envelope; nullopt (the default) leaves it out.
    void setServerTime(std::optional<int64_t> serverTimeMs);
    /// Every answer to the path (a served file's too) carries this "Set-Cookie" header value, as a server
    /// keeping a session does; empty: none.
    void setCookie(const std::string& path, const std::string& setCookie);

    /// The next requests to the path (empty: to any path) meet these faults, one each, in order.
    void failNext(const std::string& path, const std::vector<Fault>& faults);
    /// Each request meets a fault drawn from `faults` with this probability (0 to 1), but never more than
    /// `maxInARow` times in a row for one "commSeq"; the draw is seeded, so a run can be repeated.
    void setRandomFaults(unsigned seed, double probability, std::vector<Fault> faults, int maxInARow);
    /// The longest a repeat waits for its first send, still running, before it is answered HTTP 503
    /// (wall time on the server thread; default DEFAULT_REPEAT_WAIT).
    void setRepeatWait(std::chrono::milliseconds wait);
    /// How long a worker thread stays idle before it ends, from the next time one goes idle (wall time;
    /// default DEFAULT_WORKER_IDLE_TIME).
    void setWorkerIdleTime(std::chrono::milliseconds idleTime);
    /// Every reply waits this long (wall time on the server thread) before it is sent.
    void setDelay(std::chrono::milliseconds delay);
    /// While held, every reply waits before it is sent; releasing lets them all go.
    void holdReplies();
    void releaseReplies();
    /// Every reply that goes out whole is sent in this many pieces, one each interval (wall time on the
    /// server thread), as a slow line brings it; 1 or less (the default): at once.
    void setTrickle(int pieces, std::chrono::milliseconds interval);

    /// The requests received so far, in arrival order.
    [[nodiscard]] std::vector<ReceivedRequest> requests() const;
    /// How many requests reached the path.
    [[nodiscard]] size_t requestCount(const std::string& path) const;
    /// How many times the path's script ran (repeats answered from the kept replies do not count).
    [[nodiscard]] size_t handledCount(const std::string& path) const;
    /// Forgets the requests received and the handled counts.
    void clearRecords();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _caBundlePath;
    int _port = 0;
};

} // namespace pomuserver
