// The client core against the local game server over HTTPS: queue and pacing,
// common parameters, resends, envelope checks, result codes and error dialogs,
// the loading overlay, the stopped state and the bootstrap.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventName.h"
#include "Core/ResourcesManager.h"
#include "Data/ConfigInfo.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Http/EventGetRewardData.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "server/SelfSignedCertificate.h"
#include "support/GameServerTest.h"
#include "support/MainLoopWait.h"
#include "support/ThrottledLine.h"
#include "support/ThreadCount.h"
#include "support/TlsPeer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpClient.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

using pomuserver::Fault;
using pomuserver::ReceivedRequest;
using pomuserver::Reply;
using pomutest::TlsPeer;

namespace {

rapidjson::Document parse(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    return document;
}

// What the completions of a test saw.
struct Completions {
    struct Seen {
        int64_t commSeq;
        int resultCode;
        bool success;
        bool runCallback;
        double sendTime;
        double replyTime;
        int sendCount;
    };
    std::vector<Seen> seen;

    HttpData::Callback callback()
    {
        return [this](HttpData* data) {
            ASSERT_NE(data, nullptr);
            seen.push_back({data->getSequenceNo(), data->systemResultCode, data->isSuccess(), data->isRunCallback(),
                            data->getSendTime(), data->getReplyTime(), data->getSendCount()});
        };
    }
};

// Scripts the server is slow to run: each run waits until released (at the latest as the test ends) or
// until its run time has passed, then answers.
class SlowWork
{
  public:
    explicit SlowWork(std::chrono::milliseconds runTime = std::chrono::hours(1)) : _runTime(runTime) {}
    SlowWork(const SlowWork&) = delete;
    SlowWork& operator=(const SlowWork&) = delete;
    ~SlowWork() { release(); }

    /// A purchase: answers the coins held after it.
    pomuserver::GameServer::Script purchase()
    {
        return [this](const ReceivedRequest&) {
            run();
            return Reply(R"({"coin":)" + std::to_string(100 * ++_applied) + "}");
        };
    }
    pomuserver::GameServer::Script answer(Reply reply)
    {
        return [this, reply](const ReceivedRequest&) {
            run();
            return reply;
        };
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _released = true;
        }
        _wake.notify_all();
    }
    /// Purchases applied.
    [[nodiscard]] int applied() const { return _applied.load(); }
    /// A script's own wait: this long, or until released.
    void pause(std::chrono::milliseconds time)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _wake.wait_for(lock, time, [this] { return _released; });
    }

  private:
    void run()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _wake.wait_for(lock, _runTime, [this] { return _released; });
    }

    std::chrono::milliseconds _runTime;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _released = false;
    std::atomic<int> _applied{0};
};

class HttpInfoTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::setDeviceClock([] { return int64_t(1'700'000'000'123); });
        manager()->setToken("TOKEN-1");
        manager()->setMyPlayerId("P100");
        overlaysBefore = LoadModalWnd::getOpenCount();
    }
    void TearDown() override
    {
        GameManager::setDeviceClock(nullptr);
        HttpInfo::setRequestTimeouts(0, 0);
        GameServerTest::TearDown();
    }

    static GameManager* manager() { return GameManager::getInstance(); }
    // Requests to the operation paths (the bootstrap left out).
    std::vector<ReceivedRequest> apiRequests() const
    {
        std::vector<ReceivedRequest> out;
        for (const auto& request : server.requests())
            if (request.path != "/login/getServerUrl")
                out.push_back(request);
        return out;
    }
    void handshake(Completions& done) { http()->reqHandshake(done.callback(), false, true); }
    // A held purchase that ended as one: applied once, its completion run once after `sends` sends of one
    // body, the coins changed once.
    void expectBoughtOnce(const Completions& done, const SlowWork& purchase, int sends)
    {
        EXPECT_EQ(purchase.applied(), 1) << "the purchase is applied once";
        EXPECT_EQ(server.handledCount("/commodity/buyCommodity"), 1u);
        ASSERT_EQ(done.seen.size(), 1u) << "its completion runs once";
        EXPECT_EQ(done.seen[0].sendCount, sends);
        EXPECT_EQ(manager()->getMyPlayerData()->getCoin(), 100) << "the coins change once";
        EXPECT_EQ(errorDialog(), nullptr);
        const auto sent = apiRequests();
        ASSERT_EQ(sent.size(), static_cast<size_t>(sends));
        for (const auto& request : sent)
            EXPECT_EQ(request.body, sent[0].body);
    }

    int overlaysBefore = 0;
};

TEST_F(HttpInfoTest, QueuedRequestsGoOneAtATimeInOrderPacedOnSteppedTime)
{
    Completions done;
    http()->reqHandshake(done.callback(), false, false);
    http()->reqSetTutorialLog(done.callback(), 101, 1);
    http()->reqCraftPhoto(done.callback(), "E7");
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 3; }));

    const auto sent = apiRequests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].path, "/handshake/handshake");
    EXPECT_EQ(sent[1].path, "/tutorial/setTutorialLog");
    EXPECT_EQ(sent[2].path, "/eventCraft/craftPhoto");
    // The bootstrap went first, at once.
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().front().path, "/login/getServerUrl");
    for (size_t i = 0; i < done.seen.size(); ++i) {
        EXPECT_EQ(done.seen[i].sendCount, 1);
        if (i == 0)
            continue;
        EXPECT_GT(done.seen[i].commSeq, done.seen[i - 1].commSeq);
        EXPECT_GE(done.seen[i].sendTime - done.seen[i - 1].replyTime, HttpInfo::SEND_INTERVAL - 1e-6) << i;
        // Not held back more than the frame that crosses the interval.
        EXPECT_LE(done.seen[i].sendTime - done.seen[i - 1].replyTime, HttpInfo::SEND_INTERVAL + 0.05) << i;
    }
}

TEST_F(HttpInfoTest, EveryBodyCarriesTheCommonParameters)
{
    auto me = std::make_unique<PlayerData>();
    manager()->setMyPlayerData(std::move(me));
    Completions done;
    http()->reqSetTutorialLog(done.callback(), 101, 2);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));

    const auto sent = apiRequests();
    ASSERT_EQ(sent.size(), 1u);
    const rapidjson::Document body = parse(sent[0].body);
    ASSERT_TRUE(body.IsObject());
    struct Field {
        const char* key;
        std::string expected;
    };
    const auto text = [&](const char* key) -> std::string {
        const auto it = body.FindMember(key);
        if (it == body.MemberEnd())
            return "<absent>";
        if (it->value.IsString())
            return it->value.GetString();
        if (it->value.IsInt64())
            return std::to_string(it->value.GetInt64());
        return "<other>";
    };
    const std::vector<Field> fields = {
        {"commSeq", std::to_string(done.seen[0].commSeq)},
        {"clientDate", "1700000000123"},
        {"playerId", "P100"},
        {"token", "TOKEN-1"},
        {"dailyMissionIsValid", "1"},
        {"tutorialId", "101"},
        {"recordType", "2"},
    };
    for (const Field& field : fields)
        EXPECT_EQ(text(field.key), field.expected) << field.key;
    EXPECT_EQ(sent[0].header("Content-Type").find("application/json"), 0u);
}

TEST_F(HttpInfoTest, NoPlayerDataSendsDailyMissionsInvalidAndTheEmptyTokenBeforeLogin)
{
    manager()->setToken(GameManager::TOKEN_INVALID);
    Completions done;
    http()->reqHandshake(done.callback(), true, false);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
    const rapidjson::Document body = parse(apiRequests().at(0).body);
    EXPECT_EQ(body["dailyMissionIsValid"].GetInt(), 0);
    EXPECT_STREQ(body["token"].GetString(), "");
    EXPECT_EQ(body["ignoreMaintenance"].GetInt(), 1);
}

TEST_F(HttpInfoTest, CommSeqIsNewForEveryRequestAndKeptOnEveryResend)
{
    server.failNext("/handshake/handshake", {Fault::DROP, Fault::SERVER_ERROR, Fault::TRUNCATED_TRANSFER, Fault::DROP});
    Completions done;
    handshake(done);
    http()->reqSetTutorialLog(done.callback(), 5, 1);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 2; }));

    const auto sent = apiRequests();
    ASSERT_EQ(sent.size(), 6u);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(sent[i].path, "/handshake/handshake");
        EXPECT_EQ(sent[i].body, sent[0].body) << "send " << i + 1 << " differs from the first";
    }
    EXPECT_NE(sent[5].commSeq, sent[0].commSeq);
    EXPECT_EQ(done.seen[0].sendCount, 5);
    EXPECT_EQ(done.seen[0].commSeq, sent[0].commSeq);
    // Three sends reached the script (503 does not); the repeats got the reply kept for that commSeq.
    EXPECT_EQ(server.handledCount("/handshake/handshake"), 1u);
    EXPECT_EQ(errorDialog(), nullptr);
}

// Two client lives with the token the server gave the first: each buys coins once. The server counts the
// purchases it applied and answers each with the coins held after it.
TEST_F(HttpInfoTest, ALaterClientLifeNeverReusesACommSeqSoEachLifesPurchaseIsApplied)
{
    std::atomic<int> applied{0};
    struct Case {
        const char* what;
        bool forgetMark;
        int applied;
        int coin;
        const char* dialog;
    };
    const Case cases[] = {
        {"the second life counts on from the first", false, 2, 200, nullptr},
        // A client that lost its mark reuses the first life's numbers: refused, never a stale success.
        {"a client that forgets its numbers", true, 1, 0, "LS_MSG_SERVER_ERROR\n(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        applied = 0;
        server.on("/commodity/buyCommodity", [&applied](const ReceivedRequest&) {
            return Reply(R"({"coin":)" + std::to_string(100 * ++applied) + "}");
        });
        engine::FileUtils::getInstance()->removeFile(dir.file("commseq.dat"));
        std::vector<int64_t> sent;
        for (int life = 0; life < 2; ++life) {
            GameManager::deleteGameManager();
            GameManager::setDeviceClock([life] { return int64_t(1'700'000'000'123) + life * 60'000; });
            if (life == 1 && c.forgetMark)
                engine::FileUtils::getInstance()->removeFile(dir.file("commseq.dat"));
            manager()->setToken("TOKEN-1");
            manager()->setMyPlayerId("P100");
            manager()->setMyPlayerData(std::make_unique<PlayerData>());
            Completions done;
            http()->reqBuyCoin(done.callback(), 1);
            ASSERT_TRUE(stepUntilIdle());
            sent.push_back(server.requests().back().commSeq);
            if (life == 1 && c.dialog) {
                EXPECT_TRUE(done.seen.empty());
                ASSERT_NE(errorDialog(), nullptr);
                EXPECT_EQ(errorDialog()->getMessage(), c.dialog);
                ASSERT_TRUE(closeErrorDialog());
            }
        }
        EXPECT_EQ(applied.load(), c.applied);
        EXPECT_EQ(manager()->getMyPlayerData()->getCoin(), c.coin);
        if (!c.forgetMark) {
            EXPECT_GT(sent[1], sent[0]) << "no number of the first life comes again";
        }
    }
}

TEST_F(HttpInfoTest, FiveLostTransfersEndInOneNetworkDialogAndStopUntilTheTitle)
{
    server.failNext("/handshake/handshake", std::vector<Fault>(5, Fault::DROP));
    Completions done;
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    http()->reqSetTutorialLog(done.callback(), 5, 1);
    engine::testing::stepFrames(120);

    EXPECT_TRUE(done.seen.empty());
    EXPECT_EQ(server.requestCount("/handshake/handshake"), 5u);
    EXPECT_EQ(server.requestCount("/tutorial/setTutorialLog"), 0u) << "a stopped client sends nothing";
    CommonDialog* dialog = errorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitle(), "LS_TEXT_NETWORK_ERROR");
    EXPECT_EQ(dialog->getMessage(), "LS_MSG_NETWORK_ERROR\n(1)");
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
    ASSERT_EQ(http()->getRequestQueue().size(), 1u);

    const int titles = manager()->getGoToTitleCount();
    ASSERT_TRUE(closeErrorDialog());
    EXPECT_EQ(manager()->getGoToTitleCount(), titles + 1);
    EXPECT_FALSE(http()->isStopped());
    EXPECT_TRUE(http()->getRequestQueue().empty());
    EXPECT_FALSE(manager()->hasToken());
    EXPECT_TRUE(done.seen.empty());
}

// A peer on 127.0.0.1 that takes connections into its backlog and never says a word: no TLS handshake ends.
class SilentPeer {
public:
    SilentPeer()
    {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_fd, 16) != 0 ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        _port = ntohs(address.sin_port);
        _url = "https://127.0.0.1:" + std::to_string(_port);
    }
    ~SilentPeer()
    {
        if (_fd >= 0)
            close(_fd);
    }
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;
    [[nodiscard]] const std::string& url() const { return _url; }
    [[nodiscard]] int port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
    std::string _url;
};

// Descriptors held open so that every socket opened while they are is numbered at or past FD_SETSIZE, where
// select() and curl_multi_fdset() cannot name it.
class HighDescriptors {
public:
    HighDescriptors()
    {
        if (getrlimit(RLIMIT_NOFILE, &_limit) != 0)
            return;
        rlimit raised = _limit;
        raised.rlim_cur =
            std::max<rlim_t>(_limit.rlim_cur, std::min<rlim_t>(_limit.rlim_max, 4 * FD_SETSIZE));
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0)
            return;
        _raised = true;
        for (;;) {
            const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            _fds.push_back(fd);
            if (fd >= FD_SETSIZE)
                return;
        }
    }
    ~HighDescriptors()
    {
        for (const int fd : _fds)
            close(fd);
        if (_raised)
            setrlimit(RLIMIT_NOFILE, &_limit);
    }
    HighDescriptors(const HighDescriptors&) = delete;
    HighDescriptors& operator=(const HighDescriptors&) = delete;
    /// Whether every number below FD_SETSIZE that was free is held, so the next socket lies past it.
    [[nodiscard]] bool holds() const { return !_fds.empty() && _fds.back() >= FD_SETSIZE; }

private:
    rlimit _limit{};
    bool _raised = false;
    std::vector<int> _fds;
};

// A master data reply of more than one whole TLS record.
std::string masterDataReply(int rows)
{
    std::string list;
    for (int id = 1; id <= rows; ++id)
        list +=
            std::string(id > 1 ? "," : "") + R"({"pomuId":)" + std::to_string(id) + R"(,"baseScore":100})";
    return R"({"masterVersion":"7","masterData":{"MastPomu":[)" + list + "]}}";
}


const std::string CONTINUE_LINE = "HTTP/1.1 100 Continue\r\n\r\n";

// The peers a player meets, each through the client with the game's default limits.
class HttpInfoPeerTest : public HttpInfoTest {
protected:
    void TearDown() override
    {
        server.releaseReplies();
        // Gone before the client's transfers are waited for: a picture still waiting on a silent host is cut.
        silent.reset();
        line.reset();
        peer.reset();
        high.reset();
        HttpInfo::setReplyDeadline(0);
        engine::network::HttpClient::getInstance()->setLaneIdleTimeout(
            engine::network::HttpClient::DEFAULT_LANE_IDLE_TIMEOUT);
        HttpInfoTest::TearDown();
    }
    // Bootstrap and API both behind a line of this shape.
    void routeThrough(pomutest::ThrottledLine::Shape shape)
    {
        line = std::make_unique<pomutest::ThrottledLine>(server.port(), shape);
        ASSERT_FALSE(line->baseUrl().empty());
        HttpInfo::setBootstrapUrl(line->baseUrl());
        server.on("/login/getServerUrl", Reply(R"({"apiUrl":")" + line->baseUrl() + R"("})"));
    }
    void makeSilentPeer()
    {
        silent = std::make_unique<SilentPeer>();
        ASSERT_FALSE(silent->url().empty());
    }
    // Bootstrap and API both on a TLS peer that answers the bootstrap at once and every other request with
    // the script.
    void usePeer(TlsPeer::Script script)
    {
        peer = std::make_unique<TlsPeer>([script](const TlsPeer::Request& request, TlsPeer::Line& on) {
            if (request.path == "/login/getServerUrl")
                on.write(TlsPeer::bootstrapAnswer(request));
            else
                script(request, on);
        });
        ASSERT_FALSE(peer->baseUrl().empty());
        HttpInfo::setBootstrapUrl(peer->baseUrl());
        HttpInfo::setCaBundlePath(peer->caBundlePath());
    }
    // Requests that reached the path: at the peer when there is one.
    [[nodiscard]] size_t requestsTo(const std::string& path) const
    {
        return peer ? static_cast<size_t>(peer->requestCount(path)) : server.requestCount(path);
    }
    // Marks the exchange asked for now as taken up (it is by the next frame), for peers that time their
    // replies from it.
    std::chrono::steady_clock::time_point markTakeUp()
    {
        const auto now = std::chrono::steady_clock::now();
        _takenUp = now.time_since_epoch().count();
        return now;
    }
    // The time from now to `at` after the take-up; none once that has passed. Called on peers' threads.
    [[nodiscard]] std::chrono::milliseconds untilAfterTakeUp(std::chrono::milliseconds at) const
    {
        using Clock = std::chrono::steady_clock;
        const auto due = Clock::time_point(Clock::duration(_takenUp.load())) + at;
        return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(
                                                          due - std::chrono::steady_clock::now()));
    }
    // A new player asked for without a token: a request the server would apply again on a resend, so the
    // server's wait does not hold it and its reply may begin as late as the deadline.
    void askForANewPlayer(Completions& done)
    {
        manager()->setToken(GameManager::TOKEN_INVALID);
        http()->reqNewPlayer(done.callback(), "NONE", "");
    }

    std::unique_ptr<SilentPeer> silent;
    std::unique_ptr<pomutest::ThrottledLine> line;
    std::unique_ptr<TlsPeer> peer;
    std::unique_ptr<HighDescriptors> high;

private:
    std::atomic<std::chrono::steady_clock::rep> _takenUp{0};
};

// A row of a table of peers: the test's name and what it stands for.
template <typename Kind>
struct PeerCase {
    const char* name;
    Kind kind;
};
template <typename Kind> void PrintTo(const PeerCase<Kind>& c, std::ostream* out)
{
    *out << c.name;
}
template <typename Kind> std::string caseName(const ::testing::TestParamInfo<PeerCase<Kind>>& info)
{
    return info.param.name;
}
template <typename Kind>
class PeerTableTest : public HttpInfoPeerTest, public ::testing::WithParamInterface<PeerCase<Kind>> {};

// What keeps a reply from beginning.
enum class Holdup {
    HELD_REPLIES,
    NO_HANDSHAKE,
    SLOW_HANDSHAKE_THEN_HELD,
    HEADERS_THEN_NOTHING,
    DRIP,
    SLOW_BOOTSTRAP_THEN_SILENT_API,
    INTERIM_LINES_EVERY_SECOND,
    BURST_THEN_DRIP,
    // A new player's reply that begins late: measured from its first byte, not from the request.
    LATE_HEAD_THEN_NOTHING,
    LATE_REPLY_BELOW_THE_FLOOR,
    LATE_REPLY_THAT_STOPS,
};
using HoldupCase = PeerCase<Holdup>;
using HttpInfoDeadlineTest = PeerTableTest<Holdup>;

TEST_P(HttpInfoDeadlineTest, TheNetworkDialogComesByTheDeadlineOfTakeUpUnderTheOverlay)
{
    const Holdup holdup = GetParam().kind;
    switch (holdup) {
    case Holdup::HELD_REPLIES:
        bootstrap();
        server.holdReplies();
        break;
    case Holdup::NO_HANDSHAKE:
        makeSilentPeer();
        HttpInfo::setBootstrapUrl(silent->url());
        break;
    case Holdup::SLOW_HANDSHAKE_THEN_HELD:
        routeThrough({std::chrono::milliseconds(4'500)});
        server.holdReplies();
        break;
    case Holdup::HEADERS_THEN_NOTHING:
        bootstrap();
        server.setDelay(std::chrono::milliseconds(3'800));
        server.setTrickle(1'000'000, std::chrono::minutes(2));
        break;
    case Holdup::DRIP:
        bootstrap();
        server.setTrickle(1'000'000, std::chrono::milliseconds(3'500));
        break;
    case Holdup::SLOW_BOOTSTRAP_THEN_SILENT_API:
        makeSilentPeer();
        server.on("/login/getServerUrl", Reply(R"({"apiUrl":")" + silent->url() + R"("})"));
        server.failNext("/login/getServerUrl", {Fault::DROP, Fault::DROP});
        server.setDelay(std::chrono::milliseconds(3'500));
        break;
    case Holdup::INTERIM_LINES_EVERY_SECOND:
        usePeer([](const TlsPeer::Request&, TlsPeer::Line& on) {
            while (on.write(CONTINUE_LINE) && on.wait(std::chrono::seconds(1))) {
            }
        });
        break;
    case Holdup::BURST_THEN_DRIP:
        // 40 KB in the first second, then 6 KB every 45 s (130 bytes a second) of a reply it never ends.
        usePeer([](const TlsPeer::Request&, TlsPeer::Line& on) {
            bool going = on.write(TlsPeer::head(1'000'000));
            for (int i = 0; going && i < 4; ++i)
                going = on.write(std::string(10'000, ' ')) && on.wait(std::chrono::milliseconds(250));
            while (going && on.wait(std::chrono::seconds(45)))
                going = on.write(std::string(6'000, ' '));
        });
        break;
    case Holdup::LATE_HEAD_THEN_NOTHING:
        // A head of 4 KB a second before the deadline: more bytes than the floor asks of the time since it
        // came, and no byte of its body.
        usePeer([this](const TlsPeer::Request&, TlsPeer::Line& on) {
            const std::string head =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\nX-Padding: " +
                std::string(4'000, 'p') + "\r\n\r\n";
            if (on.wait(untilAfterTakeUp(std::chrono::seconds(29))) && on.write(head))
                on.waitForClose();
        });
        break;
    case Holdup::LATE_REPLY_BELOW_THE_FLOOR:
        // From 27 s after take-up, 60 bytes every 100 ms: 600 bytes a second.
        usePeer([this](const TlsPeer::Request&, TlsPeer::Line& on) {
            bool going =
                on.wait(untilAfterTakeUp(std::chrono::seconds(27))) && on.write(TlsPeer::head(1'000'000));
            while (going)
                going = on.wait(std::chrono::milliseconds(100)) && on.write(std::string(60, ' '));
        });
        break;
    case Holdup::LATE_REPLY_THAT_STOPS:
        // From 27 s after take-up, 10 KB a second for 2 s, then nothing: past the deadline, and short of a
        // window of the floor.
        usePeer([this](const TlsPeer::Request&, TlsPeer::Line& on) {
            bool going =
                on.wait(untilAfterTakeUp(std::chrono::seconds(27))) && on.write(TlsPeer::head(1'000'000));
            for (int i = 0; going && i < 20; ++i)
                going = on.write(std::string(1'000, ' ')) && on.wait(std::chrono::milliseconds(100));
            if (going)
                on.waitForClose();
        });
        break;
    }
    const bool newPlayer = holdup == Holdup::LATE_HEAD_THEN_NOTHING ||
                           holdup == Holdup::LATE_REPLY_BELOW_THE_FLOOR ||
                           holdup == Holdup::LATE_REPLY_THAT_STOPS;
    ASSERT_FALSE(HasFatalFailure());
    // The client's own lateness is in the bound; a test machine under load may run the transfer's thread
    // and the main loop later still. A reply that has begun and keeps the floor by the deadline goes on
    // until a window of the floor (measured up to two notices longer) brings less.
    const auto window =
        holdup == Holdup::BURST_THEN_DRIP || holdup == Holdup::LATE_REPLY_THAT_STOPS
            ? std::chrono::milliseconds(engine::network::CurlTransfer::FLOOR_WINDOW_SECONDS * 1000 +
                                        2 * engine::network::CurlTransfer::STALL_NOTICE_MS)
            : std::chrono::milliseconds(0);
    const auto bound = std::chrono::milliseconds(HttpInfo::getNetworkDialogBoundMs()) + window +
                       std::chrono::milliseconds(500);
    Completions done;
    bool overlayUp = true;
    if (newPlayer)
        askForANewPlayer(done);
    else
        handshake(done);
    // Taken up for its first send by the next frame.
    const auto takenUp = markTakeUp();
    ASSERT_TRUE(pomutest::stepUntil(
        [&] {
            if (http()->isStopped())
                return true;
            // A new player is asked for without the loading overlay.
            overlayUp = overlayUp && LoadModalWnd::getOpenCount() == overlaysBefore + (newPlayer ? 0 : 1);
            return false;
        },
        "the network dialog", std::chrono::seconds(90)));
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - takenUp);
    RecordProperty("dialogAfterMs", std::to_string(waited.count()));
    EXPECT_LE(waited.count(), bound.count()) << "the player waits no longer than the deadline";
    EXPECT_TRUE(overlayUp) << "the overlay stays up until the dialog";
    EXPECT_TRUE(done.seen.empty());
    ASSERT_NE(errorDialog(), nullptr);
    EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_NETWORK_ERROR\n(1)");
    switch (holdup) {
    case Holdup::HELD_REPLIES:
        EXPECT_EQ(server.requestCount("/handshake/handshake"), 5u) << "five sends fit inside the deadline";
        break;
    case Holdup::NO_HANDSHAKE:
        EXPECT_TRUE(server.requests().empty());
        break;
    case Holdup::SLOW_HANDSHAKE_THEN_HELD:
        EXPECT_EQ(server.requestCount("/login/getServerUrl"), 3u)
            << "a handshake that ends past the deadline sends nothing";
        break;
    case Holdup::DRIP:
        EXPECT_EQ(server.requestCount("/handshake/handshake"), 1u)
            << "the reply began: its send ran to the deadline";
        break;
    case Holdup::SLOW_BOOTSTRAP_THEN_SILENT_API:
        EXPECT_EQ(server.requestCount("/login/getServerUrl"), 3u);
        EXPECT_EQ(http()->getApiUrl(), silent->url()) << "the bootstrap ran under the same deadline";
        break;
    case Holdup::INTERIM_LINES_EVERY_SECOND:
        EXPECT_EQ(peer->requestCount("/handshake/handshake"), 5) << "each send that read only them was lost";
        break;
    case Holdup::BURST_THEN_DRIP:
        EXPECT_EQ(peer->requestCount("/handshake/handshake"), 1);
        EXPECT_GT(waited.count(), HttpInfo::getReplyDeadlineMs()) << "it kept the floor by the deadline";
        break;
    case Holdup::LATE_REPLY_THAT_STOPS:
        EXPECT_GE(waited.count(), 27'000 + engine::network::CurlTransfer::FLOOR_WINDOW_SECONDS * 1000)
            << "its body kept the floor from its first byte to the deadline, and a window from its first "
               "byte ended it";
        [[fallthrough]];
    case Holdup::LATE_HEAD_THEN_NOTHING:
    case Holdup::LATE_REPLY_BELOW_THE_FLOOR:
        EXPECT_EQ(peer->requestCount("/login/newPlayer"), 1) << "the reply began: its send ran to its end";
        break;
    case Holdup::HEADERS_THEN_NOTHING:
        break;
    }
    server.releaseReplies();
    ASSERT_TRUE(closeErrorDialogAndWaitForTitle());
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore) << "no overlay is left to take the touches";
}

INSTANTIATE_TEST_SUITE_P(
    Peers, HttpInfoDeadlineTest,
    ::testing::Values(HoldupCase{"AServerThatHoldsItsReplies", Holdup::HELD_REPLIES},
                      HoldupCase{"APeerThatNeverFinishesTheHandshake", Holdup::NO_HANDSHAKE},
                      HoldupCase{"AHandshakeOf4500MsThenHeldReplies", Holdup::SLOW_HANDSHAKE_THEN_HELD},
                      HoldupCase{"HeadersAt3800MsThenNothing", Holdup::HEADERS_THEN_NOTHING},
                      HoldupCase{"AReplyDrippingAByteEvery3500Ms", Holdup::DRIP},
                      HoldupCase{"ASlowBootstrapThenASilentApi", Holdup::SLOW_BOOTSTRAP_THEN_SILENT_API},
                      HoldupCase{"AContinueLineEverySecond", Holdup::INTERIM_LINES_EVERY_SECOND},
                      HoldupCase{"A40KBurstThen6KEvery45s", Holdup::BURST_THEN_DRIP},
                      HoldupCase{"ANewPlayersHeadOf4KBASecondBeforeTheDeadlineThenNothing",
                                 Holdup::LATE_HEAD_THEN_NOTHING},
                      HoldupCase{"ANewPlayersReplyFrom27sAt600Bps", Holdup::LATE_REPLY_BELOW_THE_FLOOR},
                      HoldupCase{"ANewPlayersReplyFrom27sAt10KBpsThatStopsAfter20KB",
                                 Holdup::LATE_REPLY_THAT_STOPS}),
    caseName<Holdup>);

// An interim line and then no answer on the first send; the next send is answered at once.
enum class Interim {
    THEN_A_RESET,
    THEN_THE_ANSWER_AT_4400_MS,
};
using InterimCase = PeerCase<Interim>;
using HttpInfoInterimTest = PeerTableTest<Interim>;

TEST_P(HttpInfoInterimTest, ASendThatReadOnlyAnInterimLineIsLostAndSentAgain)
{
    const Interim kind = GetParam().kind;
    usePeer([kind](const TlsPeer::Request& request, TlsPeer::Line& on) {
        const std::string answer = TlsPeer::answer(TlsPeer::envelope(request));
        if (request.number > 1) {
            on.write(answer);
            return;
        }
        // The line is read before anything ends the connection.
        if (!on.write(CONTINUE_LINE) || !on.wait(std::chrono::milliseconds(200)))
            return;
        if (kind == Interim::THEN_A_RESET)
            on.reset();
        else if (on.wait(std::chrono::milliseconds(4'200)))
            on.write(answer);
    });
    ASSERT_FALSE(HasFatalFailure());
    Completions done;
    handshake(done);
    const auto takenUp = std::chrono::steady_clock::now();
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    RecordProperty("completedAfterMs", std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::steady_clock::now() - takenUp)
                                                          .count()));
    EXPECT_EQ(errorDialog(), nullptr);
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].sendCount, 2);
    EXPECT_EQ(peer->requestCount("/handshake/handshake"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Peers, HttpInfoInterimTest,
    ::testing::Values(InterimCase{"AContinueLineThenAReset", Interim::THEN_A_RESET},
                      InterimCase{"AContinueLineThenTheAnswerAt4400Ms", Interim::THEN_THE_ANSWER_AT_4400_MS}),
    caseName<Interim>);

// A server that keeps its connections and closes one as the next request comes on it, before a byte of the
// reply (the race of every server with an idle limit on its connections): that send is lost and the client's
// own resend follows. The server sees each exchange's sends as many times as the client counts them.
TEST_F(HttpInfoPeerTest, ASendOnAKeptConnectionClosedBeforeItsReplyIsOneOfTheSendsCounted)
{
    std::mutex mutex;
    std::map<int64_t, int> sendsOf; // by "commSeq"
    std::atomic<bool> closedOne{false};
    TlsPeer kept([&](const TlsPeer::Request& request, TlsPeer::Line& on) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++sendsOf[request.commSeq];
        }
        if (request.onKeptConnection && !closedOne.exchange(true))
            return; // read, and the connection closed without a word
        on.write(request.path == "/login/getServerUrl" ? TlsPeer::bootstrapAnswer(request, false)
                                                       : TlsPeer::answer(TlsPeer::envelope(request), false));
        on.keep();
    });
    ASSERT_FALSE(kept.baseUrl().empty());
    HttpInfo::setBootstrapUrl(kept.baseUrl());
    HttpInfo::setCaBundlePath(kept.caBundlePath());
    // A worker of the lane keeps its connection for the next request; which worker takes one is not fixed, so
    // exchanges go until a request has met its connection closed under it.
    Completions done;
    for (size_t i = 0; i < 8 && !closedOne.load(); ++i) {
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return done.seen.size() == i + 1 || http()->isStopped(); }));
    }
    ASSERT_TRUE(closedOne.load()) << "no request came on a kept connection";
    EXPECT_EQ(errorDialog(), nullptr);
    ASSERT_FALSE(done.seen.empty());
    std::lock_guard<std::mutex> lock(mutex);
    for (const Completions::Seen& seen : done.seen)
        EXPECT_EQ(seen.sendCount, sendsOf[seen.commSeq]) << "commSeq " << seen.commSeq;
    EXPECT_EQ(done.seen.back().sendCount, 2) << "the lost send and the client's resend";
}

// A line that answers, however it is slow, or however busy the engine's other transfers are.
enum class Line {
    PICTURES_WAITING_ON_A_SILENT_HOST,
    HANDSHAKE_OF_4500_MS,
    TLS_REPLY_AT_2_KBPS,
    TLS_REPLY_AT_2_KBPS_ON_A_HIGH_SOCKET,
    BODY_GOING_UP_AT_3_KBPS,
    REPLY_AT_2_KBPS_RUNNING_PAST_THE_DEADLINE,
    REPLY_OF_100_KB_AT_1500_BPS_IN_WHOLE_RECORDS,
    REPLY_OF_100_KB_AT_1500_BPS_IN_SMALL_RECORDS,
    NEW_PLAYER_REPLY_FROM_27_S_AT_10_KBPS,
};
using LineCase = PeerCase<Line>;
using HttpInfoLineTest = PeerTableTest<Line>;

TEST_P(HttpInfoLineTest, TheExchangeCompletesOnItsFirstSendAndIsAppliedOnce)
{
    const Line kind = GetParam().kind;
    std::string path = "/handshake/handshake";
    std::function<void(HttpData::Callback)> request = [](HttpData::Callback callback) {
        http()->reqHandshake(callback, false, true);
    };
    int rows = 0;
    const auto masterData = [&](int count) {
        rows = count;
        server.on("/master/getAllMasterData", Reply(masterDataReply(rows)));
        path = "/master/getAllMasterData";
        request = [](HttpData::Callback callback) { http()->reqGetAllMasterData(callback); };
    };
    // Rows of a master data reply of about 100 KB.
    constexpr int ROWS_OF_100_KB = 3'200;
    switch (kind) {
    case Line::PICTURES_WAITING_ON_A_SILENT_HOST:
        makeSilentPeer();
        // Friends' pictures on a host that takes the connection and never answers: as many as the engine's
        // client has workers for them.
        for (int i = 0; i < 4; ++i)
            ResourcesManager::getInstance()->getExternalImage(
                "http://127.0.0.1:" + std::to_string(silent->port()) + "/friend/" + std::to_string(i) +
                    ".png",
                true);
        break;
    case Line::HANDSHAKE_OF_4500_MS:
        routeThrough({std::chrono::milliseconds(4'500)});
        // Without a token nothing is kept on the server: a second send would make a second player.
        manager()->setToken(GameManager::TOKEN_INVALID);
        server.on("/login/newPlayer", Reply(R"({"token":"TOKEN-NEW","playerId":"P200"})"));
        path = "/login/newPlayer";
        request = [](HttpData::Callback callback) { http()->reqNewPlayer(callback, "NONE", ""); };
        break;
    case Line::TLS_REPLY_AT_2_KBPS_ON_A_HIGH_SOCKET:
        high = std::make_unique<HighDescriptors>();
        if (!high->holds())
            GTEST_SKIP() << "this process may not open " << FD_SETSIZE << " descriptors";
        [[fallthrough]];
    case Line::TLS_REPLY_AT_2_KBPS:
        routeThrough({std::chrono::milliseconds(0), 2'000});
        masterData(600);
        break;
    case Line::BODY_GOING_UP_AT_3_KBPS:
        routeThrough({std::chrono::milliseconds(0), 0, std::chrono::milliseconds(100), 3'000});
        path = "/report/sendErrorReport";
        request = [](HttpData::Callback callback) {
            http()->reqSendErrorReport(std::string(16'000, 'x'), callback);
        };
        break;
    case Line::REPLY_AT_2_KBPS_RUNNING_PAST_THE_DEADLINE:
        // The rule past the deadline is the same whatever its length; a short one keeps the reply short.
        HttpInfo::setReplyDeadline(12'000);
        routeThrough({std::chrono::milliseconds(0), 2'000});
        masterData(1'000);
        break;
    case Line::REPLY_OF_100_KB_AT_1500_BPS_IN_WHOLE_RECORDS:
        // The server writes its body in one go: records of 16 KiB, each read whole after 11 s of the line.
        routeThrough({std::chrono::milliseconds(0), 1'500});
        masterData(ROWS_OF_100_KB);
        break;
    case Line::REPLY_OF_100_KB_AT_1500_BPS_IN_SMALL_RECORDS:
        masterData(ROWS_OF_100_KB);
        usePeer([](const TlsPeer::Request& request, TlsPeer::Line& on) {
            const std::string reply = masterDataReply(ROWS_OF_100_KB);
            const std::string body = TlsPeer::envelope(request, reply.substr(1, reply.size() - 2));
            bool going = on.write(TlsPeer::head(body.size()));
            for (size_t at = 0; going && at < body.size(); at += 150)
                going = on.write(body.substr(at, 150)) && (at + 150 >= body.size() ||
                                                           on.wait(std::chrono::milliseconds(100)));
        });
        break;
    case Line::NEW_PLAYER_REPLY_FROM_27_S_AT_10_KBPS:
        // The server thinks until 27 s after take-up, then its reply of 60 KB takes 6 s of the line: it runs
        // past the deadline at ten times the floor.
        routeThrough({std::chrono::milliseconds(0), 10'000});
        manager()->setToken(GameManager::TOKEN_INVALID);
        // Held by the script, which may still run when a failed test has ended.
        server.on("/login/newPlayer", [this, work = std::make_shared<SlowWork>()](const ReceivedRequest&) {
            work->pause(untilAfterTakeUp(std::chrono::seconds(27)));
            return Reply(R"({"token":"TOKEN-NEW","playerId":"P200","news":")" + std::string(60'000, 'n') +
                         R"("})");
        });
        path = "/login/newPlayer";
        request = [](HttpData::Callback callback) { http()->reqNewPlayer(callback, "NONE", ""); };
        break;
    }
    ASSERT_FALSE(HasFatalFailure());
    if (rows == ROWS_OF_100_KB) {
        ASSERT_GE(masterDataReply(rows).size(), 100'000u);
        ASSERT_LE(masterDataReply(rows).size(), 110'000u);
    }
    Completions done;
    request(done.callback());
    const auto takenUp = markTakeUp();
    ASSERT_TRUE(pomutest::stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }, "the reply",
                                    std::chrono::seconds(90)));
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - takenUp);
    RecordProperty("completedAfterMs", std::to_string(took.count()));
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].sendCount, 1);
    EXPECT_EQ(errorDialog(), nullptr);
    EXPECT_EQ(requestsTo(path), 1u) << "the request reached the server once";
    EXPECT_EQ(requestsTo("/login/getServerUrl"), 1u) << "and so did the bootstrap";
    switch (kind) {
    case Line::PICTURES_WAITING_ON_A_SILENT_HOST:
        EXPECT_LT(took.count(), HttpInfo::DEFAULT_STALL_TIMEOUT_MS) << "it waited for no worker";
        break;
    case Line::HANDSHAKE_OF_4500_MS:
        EXPECT_EQ(manager()->getToken(), "TOKEN-NEW");
        break;
    case Line::NEW_PLAYER_REPLY_FROM_27_S_AT_10_KBPS:
        EXPECT_EQ(manager()->getToken(), "TOKEN-NEW");
        EXPECT_EQ(server.handledCount(path), 1u) << "one account made";
        EXPECT_GT(took.count(), HttpInfo::getReplyDeadlineMs()) << "the reply ran past the deadline";
        break;
    case Line::TLS_REPLY_AT_2_KBPS_ON_A_HIGH_SOCKET:
    case Line::TLS_REPLY_AT_2_KBPS:
    case Line::REPLY_AT_2_KBPS_RUNNING_PAST_THE_DEADLINE:
    case Line::REPLY_OF_100_KB_AT_1500_BPS_IN_WHOLE_RECORDS:
    case Line::REPLY_OF_100_KB_AT_1500_BPS_IN_SMALL_RECORDS:
        EXPECT_EQ(manager()->getMasterVersion(), "7");
        EXPECT_NE(manager()->getPomuInfo()->GetPomuMast(rows), nullptr);
        if (kind != Line::TLS_REPLY_AT_2_KBPS && kind != Line::TLS_REPLY_AT_2_KBPS_ON_A_HIGH_SOCKET) {
            EXPECT_GT(took.count(), HttpInfo::getReplyDeadlineMs()) << "the reply ran past the deadline";
        }
        break;
    case Line::BODY_GOING_UP_AT_3_KBPS:
        ASSERT_FALSE(server.requests().empty());
        EXPECT_GT(server.requests().back().body.size(), 16'000u);
        EXPECT_EQ(server.requests().back().header("Expect"), "") << "the body went with the request";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Peers, HttpInfoLineTest,
    ::testing::Values(
        LineCase{"BehindFourPicturesOnASilentHost", Line::PICTURES_WAITING_ON_A_SILENT_HOST},
        LineCase{"AfterAHandshakeOf4500Ms", Line::HANDSHAKE_OF_4500_MS},
        LineCase{"ATlsReplyAt2KBps", Line::TLS_REPLY_AT_2_KBPS},
        LineCase{"ATlsReplyAt2KBpsOnASocketPastFdSetSize", Line::TLS_REPLY_AT_2_KBPS_ON_A_HIGH_SOCKET},
        LineCase{"A16KBodyGoingUpAt3KBps", Line::BODY_GOING_UP_AT_3_KBPS},
        LineCase{"AReplyAt2KBpsRunningPastTheDeadline", Line::REPLY_AT_2_KBPS_RUNNING_PAST_THE_DEADLINE},
        LineCase{"A100KReplyAt1500BpsInWhole16KiBRecords",
                 Line::REPLY_OF_100_KB_AT_1500_BPS_IN_WHOLE_RECORDS},
        LineCase{"A100KReplyAt1500BpsInSmallRecords", Line::REPLY_OF_100_KB_AT_1500_BPS_IN_SMALL_RECORDS},
        LineCase{"ANewPlayersReplyBeginning27sAfterTakeUpAt10KBps",
                 Line::NEW_PLAYER_REPLY_FROM_27_S_AT_10_KBPS}),
    caseName<Line>);

// Exchanges given up while their replies stall, the player going to the title each time: each transfer ends
// at once, and the workers the lane started meanwhile end once idle, so the process's threads come back.
TEST_F(HttpInfoPeerTest, ExchangesGivenUpEndTheirTransfersAndTheThreadsComeBack)
{
    engine::network::HttpClient::getInstance()->setLaneIdleTimeout(std::chrono::milliseconds(500));
    usePeer([](const TlsPeer::Request& request, TlsPeer::Line& on) {
        if (request.number == 1)
            on.write(TlsPeer::answer(TlsPeer::envelope(request)));
        else
            on.waitForClose();
    });
    ASSERT_FALSE(HasFatalFailure());
    bootstrap();
    ASSERT_TRUE(pomutest::stepUntil([&] { return peer->openConnections() == 0; }, "the bootstrap's end"));
    const size_t before = pomutest::threadCount();
    size_t most = before;
    Completions done;
    constexpr int GIVEN_UP = 30;
    for (int i = 0; i < GIVEN_UP; ++i) {
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return peer->requestCount("/handshake/handshake") == i + 2; }));
        most = std::max(most, pomutest::threadCount());
        manager()->goToTitle(false);
        // Well within the server's wait, which would end it anyway.
        ASSERT_TRUE(pomutest::stepUntil([&] { return peer->openConnections() == 0; },
                                        "the given-up transfer's end", std::chrono::seconds(2)))
            << "exchange " << i;
    }
    const bool back = pomutest::stepUntil([&] { return pomutest::threadCount() <= before; },
                                          "the idle workers' end", std::chrono::seconds(10));
    RecordProperty("threads", std::to_string(before) + " before, " + std::to_string(most) + " at most, " +
                                  std::to_string(pomutest::threadCount()) + " after");
    EXPECT_TRUE(back) << pomutest::threadCount() << " threads, " << before << " before";
    engine::testing::stepFrames(10);
    EXPECT_TRUE(done.seen.empty()) << "no completion of a given-up exchange runs";
    EXPECT_EQ(engine::network::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_EQ(errorDialog(), nullptr);
}

// A purchase the server is slow to apply: the client gives up on the first send and sends it again while
// the server is still working on the first. With the game's own limits.
TEST_F(HttpInfoTest, AResendThatMeetsItsFirstSendStillBeingAnsweredIsAppliedOnce)
{
    manager()->setMyPlayerData(std::make_unique<PlayerData>());
    bootstrap();
    SlowWork purchase;
    server.on("/commodity/buyCommodity", purchase.purchase());
    Completions done;
    http()->reqBuyCoin(done.callback(), 1);
    // The first run of the purchase outlasts the wait for its reply: the resend arrives while it runs.
    const bool resent = stepUntil([&] { return server.requestCount("/commodity/buyCommodity") == 2; });
    purchase.release();
    ASSERT_TRUE(resent);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    engine::testing::stepFrames(30);

    expectBoughtOnce(done, purchase, 2);
}

// A purchase whose first run outlasts the server's wait for it: the resend that meets it running is answered
// 503 with nothing applied, long before the client would give up on it, and the next resend gets the reply
// the first run left.
TEST_F(HttpInfoTest, AResendThatOutwaitsItsRunningFirstSendIsAnswered503ThenFromTheKeptReply)
{
    manager()->setMyPlayerData(std::make_unique<PlayerData>());
    bootstrap();
    server.setRepeatWait(std::chrono::seconds(1));
    SlowWork purchase;
    server.on("/commodity/buyCommodity", purchase.purchase());
    // The first send gives up after a second; the resends would wait far longer than the test does.
    HttpInfo::setRequestTimeouts(0, 1'000);
    Completions done;
    http()->reqBuyCoin(done.callback(), 1);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/commodity/buyCommodity") == 1; }));
    HttpInfo::setRequestTimeouts(0, 60'000);
    const bool thirdSend = pomutest::stepUntil(
        [&] { return server.requestCount("/commodity/buyCommodity") == 3; }, std::chrono::seconds(15));
    EXPECT_EQ(purchase.applied(), 0);
    purchase.release();
    ASSERT_TRUE(thirdSend) << "the second send was answered while the first run went on";
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    engine::testing::stepFrames(30);

    expectBoughtOnce(done, purchase, 3);
}

// Requests without a token: the server keeps no reply for them, so a resend would be applied again (a second
// account, a second bootstrap). At a server that answers each 4.5 s after it arrives, past the server's wait,
// each is still sent once and completes.
TEST_F(HttpInfoTest, RequestsWithoutATokenAtAServerSlowerThanItsWaitGoOnceAndComplete)
{
    manager()->setToken(GameManager::TOKEN_INVALID);
    SlowWork work(std::chrono::milliseconds(4'500));
    server.on("/login/getServerUrl", work.answer(Reply(R"({"apiUrl":")" + server.baseUrl() + R"("})")));
    server.on("/login/newPlayer",
              work.answer(Reply(R"({"token":"TOKEN-NEW","playerId":"P200","userKey":"K"})")));
    server.on("/login/login", work.answer(Reply(R"({"token":"TOKEN-LOGIN","playerId":"P200"})")));
    Completions done;
    const auto start = std::chrono::steady_clock::now();
    http()->reqNewPlayer(done.callback(), "NONE", "");
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    const auto newPlayerDone = std::chrono::steady_clock::now();
    manager()->setToken(GameManager::TOKEN_INVALID);
    http()->reqLogin(done.callback(), "K", "NONE", "");
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 2 || http()->isStopped(); }));
    const auto ms = [](auto duration) {
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
    };
    RecordProperty("completedAfterMs",
                   ms(newPlayerDone - start) + ", " + ms(std::chrono::steady_clock::now() - newPlayerDone));

    EXPECT_EQ(errorDialog(), nullptr);
    ASSERT_EQ(done.seen.size(), 2u);
    EXPECT_EQ(done.seen[0].sendCount, 1);
    EXPECT_EQ(done.seen[1].sendCount, 1);
    for (const char* path : {"/login/getServerUrl", "/login/newPlayer", "/login/login"}) {
        EXPECT_EQ(server.requestCount(path), 1u) << path;
        EXPECT_EQ(server.handledCount(path), 1u) << path;
    }
    EXPECT_EQ(manager()->getToken(), "TOKEN-LOGIN");
}

// The same server slow over a purchase with a token: the server's wait gives up on the first send, and the
// resend is answered from the reply the server kept.
TEST_F(HttpInfoTest, APurchaseWithATokenAtAServerSlowerThanItsWaitCompletesOnItsResendAppliedOnce)
{
    manager()->setMyPlayerData(std::make_unique<PlayerData>());
    bootstrap();
    SlowWork purchase(std::chrono::milliseconds(4'500));
    server.on("/commodity/buyCommodity", purchase.purchase());
    Completions done;
    const auto start = std::chrono::steady_clock::now();
    http()->reqBuyCoin(done.callback(), 1);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    RecordProperty("completedAfterMs", std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::steady_clock::now() - start)
                                                          .count()));
    engine::testing::stepFrames(30);

    expectBoughtOnce(done, purchase, 2);
}

// Over a line of 3 KB/s a TLS record of the reply takes seconds to come whole, longer than the stall limit,
// while bytes of it arrive all the time. With the game's own limits.
TEST_F(HttpInfoTest, AMasterDataReplyOverASlowSteadyLineCompletesOnItsFirstSend)
{
    pomutest::ThrottledLine line(server.port(), {std::chrono::milliseconds(0), 3'000, std::chrono::milliseconds(100)});
    ASSERT_FALSE(line.baseUrl().empty());
    HttpInfo::setBootstrapUrl(line.baseUrl());
    server.on("/login/getServerUrl", Reply(R"({"apiUrl":")" + line.baseUrl() + R"("})"));
    std::string rows;
    for (int id = 1; id <= 600; ++id)
        rows += std::string(id > 1 ? "," : "") + R"({"pomuId":)" + std::to_string(id) + R"(,"baseScore":100})";
    const std::string reply = R"({"masterVersion":"7","masterData":{"MastPomu":[)" + rows + "]}}";
    ASSERT_GT(reply.size(), 16'384u) << "more than one whole record";
    server.on("/master/getAllMasterData", Reply(reply));
    Completions done;
    http()->reqGetAllMasterData(done.callback());
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].sendCount, 1);
    EXPECT_EQ(server.requestCount("/master/getAllMasterData"), 1u);
    EXPECT_EQ(manager()->getMasterVersion(), "7");
    EXPECT_NE(manager()->getPomuInfo()->GetPomuMast(600), nullptr);
    EXPECT_GT(line.bytesPassed(), reply.size());
}

TEST_F(HttpInfoTest, AMasterDataReplyTrickledOutLongerThanEveryLimitArrivesAndIsRead)
{
    bootstrap();
    // Neither the game nor the engine limits the whole transfer: both limits are a second, the reply takes near three.
    HttpInfo::setRequestTimeouts(0, 1'000);
    engine::network::HttpClient::getInstance()->setTimeoutForRead(1);
    std::string rows;
    for (int id = 1; id <= 40; ++id)
        rows += std::string(id > 1 ? "," : "") + R"({"pomuId":)" + std::to_string(id) + R"(,"baseScore":100})";
    server.on("/master/getAllMasterData", Reply(R"({"masterVersion":"7","masterData":{"MastPomu":[)" + rows + "]}}"));
    server.setTrickle(12, std::chrono::milliseconds(250));
    Completions done;
    http()->reqGetAllMasterData(done.callback());
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].sendCount, 1);
    EXPECT_EQ(manager()->getMasterVersion(), "7");
    EXPECT_NE(manager()->getPomuInfo()->GetPomuMast(40), nullptr);
}

TEST_F(HttpInfoTest, EachFailureKindEndsInItsErrorPathOnce)
{
    struct Case {
        std::vector<Fault> faults;
        size_t sends;
        const char* message;
    };
    const std::vector<Case> cases = {
        {std::vector<Fault>(5, Fault::SERVER_ERROR), 5, "LS_MSG_NETWORK_ERROR\n(1)"},
        {std::vector<Fault>(5, Fault::TRUNCATED_TRANSFER), 5, "LS_MSG_NETWORK_ERROR\n(1)"},
        {{Fault::MALFORMED}, 1, "LS_MSG_SERVER_ERROR\n(3)"},
        {{Fault::TRUNCATED_JSON}, 1, "LS_MSG_SERVER_ERROR\n(3)"},
        {{Fault::WRONG_TAG}, 1, "LS_MSG_SERVER_ERROR\n(4)"},
        {{Fault::NO_ENVELOPE}, 1, "LS_MSG_SERVER_ERROR\n(4)"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        server.clearRecords();
        server.failNext("/handshake/handshake", cases[i].faults);
        Completions done;
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
        engine::testing::stepFrames(90);
        EXPECT_TRUE(done.seen.empty());
        EXPECT_EQ(server.requestCount("/handshake/handshake"), cases[i].sends);
        EXPECT_EQ(BaseDialog::getDialogLayer()->getChildren().size(), 1u) << "exactly one dialog";
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), cases[i].message);
        EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
        // The title the dialog leads to replaces the scene; the next case's dialog opens there.
        ASSERT_TRUE(closeErrorDialogAndWaitForTitle());
        manager()->setToken("TOKEN-1");
    }
}

TEST_F(HttpInfoTest, AReplyNestedFarTooDeepIsNoJsonAndTheGameGoesOn)
{
    // 200,000 levels in 400 KB: a recursive parse of them would overflow the main thread's stack.
    const size_t depth = 200000;
    Reply deep;
    deep.rawMembers = "\"deep\":" + std::string(depth, '[') + std::string(depth, ']');
    server.on("/handshake/handshake", deep);
    Completions done;
    handshake(done);
    http()->reqSetTutorialLog(done.callback(), 5, 1);
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    engine::testing::stepFrames(90);
    EXPECT_TRUE(done.seen.empty());
    EXPECT_EQ(server.requestCount("/tutorial/setTutorialLog"), 0u) << "the queue stopped";
    ASSERT_NE(errorDialog(), nullptr);
    EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(3)");
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);

    // The process lives on: the dialog leads to the title, where the next exchange succeeds.
    ASSERT_TRUE(closeErrorDialogAndWaitForTitle());
    manager()->setToken("TOKEN-1");
    server.on("/handshake/handshake", Reply("{}"));
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return !done.seen.empty() || http()->isStopped(); }));
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_TRUE(done.seen[0].success);
}

TEST_F(HttpInfoTest, EnvelopeWithAMissingKeyIsAnEnvelopeError)
{
    const std::vector<std::function<void(Reply&)>> omit = {
        [](Reply& r) { r.resultCode.reset(); },
        [](Reply& r) { r.systemStatus.reset(); },
        [](Reply& r) { r.commResult.reset(); },
        [](Reply& r) { r.commResult = 0; },
    };
    for (size_t i = 0; i < omit.size(); ++i) {
        SCOPED_TRACE(i);
        Reply reply;
        omit[i](reply);
        server.on("/handshake/handshake", reply);
        int calls = 0;
        http()->reqHandshake([&](HttpData*) { ++calls; }, false, false);
        ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
        EXPECT_EQ(calls, 0);
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(5)");
        ASSERT_TRUE(closeErrorDialog());
    }
}

TEST_F(HttpInfoTest, ResultCodesReachTheCompletionOnlyWhereTheOperationLetsThemThrough)
{
    engine::testing::CustomEventCapture events({EventName::EVENT_RELOAD_CRAFT_MAP});
    struct Case {
        const char* path;
        int code;
        bool completion;
        bool dialog;
        int reloadEvents;
    };
    const std::vector<Case> cases = {
        {"/event/getReward", 0, true, false, 0},
        {"/event/getReward", 10902, true, false, 0},
        {"/event/getReward", 12004, false, true, 0},
        {"/event/getReward", 12031, false, true, 0},
        {"/eventCraft/craftPhoto", 12031, false, false, 1},
        {"/eventCraft/craftPhoto", 10902, false, true, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        events.clear();
        server.on(cases[i].path, Reply("{}", cases[i].code));
        Completions done;
        if (std::string(cases[i].path) == "/event/getReward")
            http()->reqEventGetReward(done.callback(), "E1", {EventGetRewardData(1, 2, 3)});
        else
            http()->reqCraftPhoto(done.callback(), "E1");
        ASSERT_TRUE(stepUntilIdle());
        ASSERT_EQ(done.seen.size(), cases[i].completion ? 1u : 0u);
        if (cases[i].completion) {
            EXPECT_EQ(done.seen[0].resultCode, cases[i].code);
            EXPECT_TRUE(done.seen[0].success);
            EXPECT_TRUE(done.seen[0].runCallback);
        }
        EXPECT_EQ(errorDialog() != nullptr, cases[i].dialog);
        EXPECT_EQ(http()->isStopped(), cases[i].dialog);
        EXPECT_EQ(events.count(EventName::EVENT_RELOAD_CRAFT_MAP), cases[i].reloadEvents);
        EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
        if (cases[i].dialog) {
            EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(6-" + std::to_string(cases[i].code) + ")");
            ASSERT_TRUE(closeErrorDialog());
            manager()->setToken("TOKEN-1");
        }
    }
}

TEST_F(HttpInfoTest, TheCraftReloadLetsTheQueueGoOn)
{
    server.on("/eventCraft/craftPhoto", Reply("{}", 12031));
    Completions done;
    http()->reqCraftPhoto(done.callback(), "E1");
    http()->reqHandshake(done.callback(), false, false);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
    EXPECT_EQ(server.requestCount("/handshake/handshake"), 1u);
    EXPECT_EQ(errorDialog(), nullptr);
}

TEST_F(HttpInfoTest, SystemStatusesLeadToTheirDialogsAndTheTitle)
{
    struct Case {
        int status;
        const char* title;
        bool masterReset;
    };
    const std::vector<Case> cases = {
        {HttpInfo::SYSTEM_STATUS_MAINTENANCE, "LS_TEXT_MAINTENANCE", false},
        {HttpInfo::SYSTEM_STATUS_MASTER_CHANGED, "LS_TEXT_MASTER_UPDATED", true},
        {HttpInfo::SYSTEM_STATUS_TOKEN_INVALID, "LS_TEXT_LOGIN_EXPIRED", false},
        {7, "LS_TEXT_SERVER_ERROR", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        manager()->setToken("TOKEN-1");
        manager()->setMasterVersion("42");
        Reply reply;
        reply.systemStatus = cases[i].status;
        server.on("/handshake/handshake", reply);
        Completions done;
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
        EXPECT_TRUE(done.seen.empty());
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getTitle(), cases[i].title);
        ASSERT_TRUE(closeErrorDialog());
        EXPECT_FALSE(manager()->hasToken());
        EXPECT_EQ(manager()->getMasterVersion(), cases[i].masterReset ? GameManager::MASTER_VERSION_INVALID : "42");
    }
}

TEST_F(HttpInfoTest, OverlayOpensPerRequestAndIsBalancedWhateverTheEnd)
{
    Completions done;
    int openDuringCompletion = -1;
    http()->reqHandshake([&](HttpData*) { openDuringCompletion = LoadModalWnd::getOpenCount(); }, false, true);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore + 1);
    http()->reqHandshake(nullptr, false, false);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore + 1) << "a request without the overlay opens none";
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(openDuringCompletion, overlaysBefore) << "the overlay closes before the completion";
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);

    server.on("/eventCraft/craftPhoto", Reply("{}", 12031));
    http()->reqCraftPhoto(nullptr, "E1");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);

    // Given up with the queue: a waiting request's overlay closes too.
    http()->reqHandshake(nullptr, false, true);
    http()->reqHandshake(nullptr, false, true);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore + 2);
    manager()->goToTitle(false);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
}

TEST_F(HttpInfoTest, AReplyToARequestGivenUpIsIgnored)
{
    bootstrap();
    Completions done;
    server.holdReplies();
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/handshake/handshake") == 1; }));
    manager()->goToTitle(false);
    EXPECT_EQ(http()->getRequestInFlight(), nullptr);
    server.releaseReplies();
    ASSERT_TRUE(stepUntil([] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
    engine::testing::stepFrames(5);
    EXPECT_TRUE(done.seen.empty());
    EXPECT_EQ(errorDialog(), nullptr);
    EXPECT_FALSE(http()->isStopped());
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);

    // The client goes on with the next request.
    manager()->setToken("TOKEN-2");
    http()->reqHandshake(done.callback(), false, false);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
}

TEST_F(HttpInfoTest, ATimedOutTransferIsSentAgain)
{
    bootstrap();
    HttpInfo::setRequestTimeouts(0, 1000);
    server.setDelay(std::chrono::milliseconds(2500));
    Completions done;
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/handshake/handshake") == 1; }));
    server.setDelay(std::chrono::milliseconds(0));
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1 || http()->isStopped(); }));
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].sendCount, 2);
    EXPECT_EQ(errorDialog(), nullptr);
}

TEST_F(HttpInfoTest, BootstrapSetsTheBaseUrlsAndIsNotRepeated)
{
    server.setResourceUrl("https://127.0.0.1:1/res/");
    GameInfo::changeServerUrl("");
    Completions done;
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
    EXPECT_EQ(http()->getApiUrl(), server.baseUrl());
    EXPECT_EQ(GameInfo::getServerUrl(), "https://127.0.0.1:1/res/");
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 2; }));
    EXPECT_EQ(server.requestCount("/login/getServerUrl"), 1u);
    const rapidjson::Document body = parse(server.requests().front().body);
    EXPECT_TRUE(body.HasMember("commSeq"));
}

TEST_F(HttpInfoTest, BootstrapWithoutAnHttpsApiUrlEndsInTheErrorDialog)
{
    for (const char* reply : {R"({"resourceUrl":"x"})", R"({"apiUrl":"http://127.0.0.1:1"})"}) {
        SCOPED_TRACE(reply);
        server.on("/login/getServerUrl", Reply(reply));
        Completions done;
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
        EXPECT_EQ(server.requestCount("/handshake/handshake"), 0u);
        EXPECT_TRUE(http()->getApiUrl().empty());
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(11)");
        ASSERT_TRUE(closeErrorDialog());
    }
}

TEST_F(HttpInfoTest, WithoutAnHttpsBootstrapEndpointNothingIsSent)
{
    for (const std::string& endpoint : {std::string(), "http://127.0.0.1:" + std::to_string(server.port())}) {
        SCOPED_TRACE(endpoint);
        HttpInfo::setBootstrapUrl(endpoint);
        http()->reqHandshake(nullptr, false, false);
        engine::testing::stepFrames(120);
        EXPECT_TRUE(server.requests().empty());
        EXPECT_FALSE(http()->getRequestQueue().empty());
    }
}

TEST_F(HttpInfoTest, APeerWhoseCertificateIsNotTrustedIsRefused)
{
    pomuserver::SelfSignedCertificate other;
    const std::string otherCa = dir.file("other-ca.pem");
    std::ofstream(otherCa) << other.certificatePem();
    HttpInfo::setCaBundlePath(otherCa);
    Completions done;
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    EXPECT_TRUE(server.requests().empty()) << "no request may reach an untrusted peer";
    EXPECT_TRUE(done.seen.empty());
    ASSERT_NE(errorDialog(), nullptr);
    EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_NETWORK_ERROR\n(1)");
}

TEST_F(HttpInfoTest, ConfigListOfAnyAcceptedReplyReplacesTheConfiguration)
{
    ConfigInfo::getInstance()->clearAllConfig();
    ConfigInfo::getInstance()->addConfigData("OLD", "1");
    server.on("/handshake/handshake",
              Reply(R"({"configList":[{"configName":"SSBP_DATA_ASYNC","configString":"ON"}]})"));
    Completions done;
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
    EXPECT_EQ(ConfigInfo::getInstance()->getConfigData("SSBP_DATA_ASYNC"), "ON");
    EXPECT_EQ(ConfigInfo::getInstance()->getConfigData("OLD"), "");

    server.on("/handshake/handshake", Reply("{}"));
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 2; }));
    EXPECT_EQ(ConfigInfo::getInstance()->getConfigData("SSBP_DATA_ASYNC"), "ON");

    // A failed reply carries nothing to the holders.
    server.on("/handshake/handshake",
              Reply(R"({"configList":[{"configName":"SSBP_DATA_ASYNC","configString":"OFF"}]})", 99999));
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    EXPECT_EQ(ConfigInfo::getInstance()->getConfigData("SSBP_DATA_ASYNC"), "ON");
    ConfigInfo::getInstance()->clearAllConfig();
}

TEST_F(HttpInfoTest, StopInviteFlagOfTheLastReplyThatCarriesItCounts)
{
    struct Step {
        const char* reply;
        bool enabled;
    };
    const std::vector<Step> steps = {
        {R"({})", true},
        {R"({"stopInviteFlg":1})", false},
        {R"({})", false},
        {R"({"stopInviteFlg":0})", true},
    };
    Completions done;
    for (size_t i = 0; i < steps.size(); ++i) {
        server.on("/handshake/handshake", Reply(steps[i].reply));
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return done.seen.size() == i + 1; }));
        EXPECT_EQ(manager()->getInviteEnabled(), steps[i].enabled) << i;
    }
}

TEST_F(HttpInfoTest, ServerTimeOfAReplySetsTheClock)
{
    server.setServerTime(int64_t(1'800'000'000'000));
    int64_t monotonic = 5'000;
    GameManager::setMonotonicClock([&] { return monotonic; });
    Completions done;
    handshake(done);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
    EXPECT_EQ(manager()->getRealCurrentTimeInMillisec(), int64_t(1'800'000'000'000));
    monotonic += 1500;
    EXPECT_EQ(manager()->getRealCurrentTimeInMillisec(), int64_t(1'800'000'001'500));
    GameManager::setMonotonicClock(nullptr);
}

// A reply whose time lies past any real date leaves the clock running on the last one taken; the reply
// itself is accepted. Each reply comes after 1.5 s of monotonic time.
TEST_F(HttpInfoTest, AServerTimePastAnyRealDateIsNotTakenAndTheReplyGoesOn)
{
    struct Case {
        const char* serverTime; // as the reply's text carries it
        int64_t now;            // the clock after the reply and another 1.5 s
    };
    const Case cases[] = {
        {"1800000000000", 1'800'000'001'500},
        {"9000000000000000000", 1'800'000'003'000},
        {"9223372036854775807", 1'800'000'004'500},
        {"9e18", 1'800'000'006'000},
        {"18446744073709551615", 1'800'000'007'500},
        {"253402300800000", 1'800'000'009'000}, // the first ms of the year 10000
        {"253402300799999", 253'402'300'801'499},
        {"-9223372036854775808", 253'402'300'802'999},
        {"1800000100000", 1'800'000'101'500},
    };
    int64_t monotonic = 5'000;
    GameManager::setMonotonicClock([&] { return monotonic; });
    Completions done;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverTime);
        Reply reply;
        reply.rawMembers = std::string(R"("serverTime":)") + c.serverTime;
        server.on("/handshake/handshake", reply);
        const size_t before = done.seen.size();
        handshake(done);
        ASSERT_TRUE(stepUntil([&] { return done.seen.size() == before + 1; }));
        EXPECT_TRUE(done.seen.back().success);
        EXPECT_EQ(errorDialog(), nullptr);
        monotonic += 1'500;
        EXPECT_EQ(manager()->getRealCurrentTimeInMillisec(), c.now);
    }
    GameManager::setMonotonicClock(nullptr);
}

TEST_F(HttpInfoTest, ErrorReportSendsThePlayerIdAndNeverTheUserKey)
{
    manager()->setUserKey("SECRET-USER-KEY");
    Completions done;
    http()->reqSendErrorReport("boom", done.callback());
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
    ASSERT_TRUE(stepUntil([&] { return done.seen.size() == 1; }));
    const auto sent = apiRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/report/sendErrorReport");
    EXPECT_EQ(sent[0].body.find("SECRET-USER-KEY"), std::string::npos);
    EXPECT_EQ(sent[0].body.find("userKey"), std::string::npos);
    const rapidjson::Document body = parse(sent[0].body);
    char expected[64];
    std::snprintf(expected, sizeof(expected), "[%s.%d] boom", GameManager::APP_VERSION, GameManager::getRevisionNo());
    EXPECT_STREQ(body["errorInfo"].GetString(), expected);
    EXPECT_STREQ(body["playerId"].GetString(), "P100");
}

TEST_F(HttpInfoTest, NeitherTheTokenNorTheUserKeyIsEverLogged)
{
    manager()->setToken("SECRET-TOKEN-42");
    manager()->setUserKey("SECRET-USER-KEY-42");
    server.failNext("/login/deleteAccount", {Fault::DROP, Fault::MALFORMED});
    testing::internal::CaptureStderr();
    http()->reqDeleteAccount(nullptr);
    const bool stopped = stepUntil([&] { return http()->isStopped(); });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(stopped);
    EXPECT_NE(log.find("/login/deleteAccount"), std::string::npos) << "the failure is logged";
    EXPECT_EQ(log.find("SECRET-TOKEN-42"), std::string::npos);
    EXPECT_EQ(log.find("SECRET-USER-KEY-42"), std::string::npos);
}

TEST_F(HttpInfoTest, ACompletionMayEndTheGameManager)
{
    bool ran = false;
    http()->reqHandshake(
        [&](HttpData* data) {
            ran = true;
            EXPECT_TRUE(data->isSuccess());
            GameManager::deleteGameManager();
        },
        false, true);
    ASSERT_TRUE(stepUntil([&] { return ran; }));
    EXPECT_EQ(GameManager::getExistingInstance(), nullptr);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
}

TEST_F(HttpInfoTest, TheGameManagerGoingWithATransferInFlightIsSafe)
{
    bootstrap();
    server.holdReplies();
    http()->reqHandshake([](HttpData*) { FAIL() << "no completion after the client is gone"; }, false, true);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/handshake/handshake") == 1; }));
    GameManager::deleteGameManager();
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlaysBefore);
    server.releaseReplies();
    ASSERT_TRUE(stepUntil([] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
}

} // namespace
