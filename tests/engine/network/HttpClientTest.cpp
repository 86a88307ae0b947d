/*
 * Runs the HTTP client singleton against peers on the loopback interface and checks what reaches
 * them, what comes back and what the cookie file holds afterwards. A test scripts its server,
 * sends through the fixture's send, whose callback copies the response into a Seen, and then steps
 * the main loop in await until that callback has run. The client outlives a single test, so SetUp
 * puts its settings back and TearDown waits until no request is pending. Cookie tests write the
 * file by hand, let a request load it, then compare the Cookie header the server recorded with the
 * saved file read back. To get a fixed order out of concurrent workers, tests hold the replies,
 * wait until the server has counted the requests, act, and then release.
 */
#include "engine/network/HttpClient.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/testing/EngineTesting.h"
#include "support/ChildProcess.h"
#include "support/MainLoopWait.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"
#include "support/ThrottledLine.h"
#include "support/ThreadCount.h"
#include "support/TlsPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

using engine::RefPtr;
using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using pomutest::ScriptedReply;
using pomutest::TestHttpServer;

namespace {

// What one request's callback saw.
struct Seen {
    // A count and not a flag, so that a second callback for the same request shows up in await.
    int calls = 0;
    bool succeed = false;
    // Stays 0 before the callback and also when the transfer ended without a status, as with a
    // refused connection or a failed certificate check. Tests therefore look at calls first.
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::string contentType;
    bool onMainThread = false;
};

// Both members are set up before SetUp and last until after TearDown, so the directory with the
// cookie file is still there while the last transfers end.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is reset first, and the settings below then overwrite whatever an earlier
        // test left in the shared client. A test that changes one of these five need not restore
        // it.
        engine::testing::resetEngine();
        client->setTimeoutForConnect(10);
        client->setTimeoutForRead(20);
        client->setSSLVerification("");
        client->setMaxBodySize(HttpClient::DEFAULT_MAX_BODY_SIZE);
        // A path in this test's own directory, so cookies stored by an earlier test are not sent
        // here.
        client->setCookieFilename(tmp.file("cookies.txt"));
    }
    void TearDown() override
    {
        // Callbacks refer to this test's locals: none may outlive it.
        EXPECT_TRUE(pomutest::stepUntil([] { return HttpClient::getInstance()->getPendingCount() == 0; }));
        // The idle timeout is put back here because SetUp does not touch it. It comes after the
        // wait, so the requests still running keep the value their test chose.
        client->setLaneIdleTimeout(HttpClient::DEFAULT_LANE_IDLE_TIMEOUT);
    }

    // Sends one request and copies its outcome into seen. The callback holds a reference to seen,
    // so the caller must keep that object in place until the callback has run or the request is
    // cancelled. Tests with many requests size their vector beforehand for this reason.
    void send(const std::string& url, Seen& seen, HttpRequest::EType type = HttpRequest::EType::GET,
              const std::vector<std::string>& headers = {}, const std::string& body = {},
              const std::string& tag = {}, const std::function<void(HttpRequest&)>& shape = nullptr)
    {
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setRequestType(type);
        request->setHeaders(headers);
        request->setRequestData(body.data(), body.size());
        request->setTag(tag);
        // Runs after the plain settings and before the callback is set, so shape can override the
        // type, headers or body, but a callback it set would be replaced.
        if (shape)
            shape(*request);
        // Taken at the moment of sending, on the thread that also steps the frames in await. The
        // callback compares its own thread with this one.
        const auto mainThread = std::this_thread::get_id();
        request->setResponseCallback([&seen, mainThread](HttpClient*, HttpResponse* response) {
            ++seen.calls;
            seen.succeed = response->isSucceed();
            seen.code = response->getResponseCode();
            seen.body = response->getResponseDataString();
            seen.error = response->getErrorBuffer();
            seen.tag = response->getTag();
            seen.contentType = response->getResponseHeader("content-type");
            seen.onMainThread = std::this_thread::get_id() == mainThread;
        });
        client->send(request);
        // Gives up the reference that came with new. From here on the request lives by the
        // references the client holds, which matters to a test that keeps the raw pointer for a
        // later cancel.
        request->release();
    }

    // Waits for the callback, then runs more frames to show it came only once.
    void await(const Seen& seen)
    {
        // A fatal assertion in a helper leaves just the helper. If the wait fails, the test goes
        // on after await and its later checks report on an unfilled Seen.
        ASSERT_TRUE(pomutest::stepUntil([&] { return seen.calls > 0; }));
        // A second callback would come in a later frame, so the count is checked after 20 more of
        // them.
        engine::testing::stepFrames(20);
        EXPECT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.onMainThread);
    }

    HttpClient* client = HttpClient::getInstance();
    pomutest::TempDir tmp;
};

// The three requests are under way together and may finish in any order, which is why each has a
// Seen of its own. The path without a script stands for the 404 case.
TEST_F(HttpClientTest, ScriptedStatusesReachTheCallbackOnce)
{
    TestHttpServer server;
    server.on("/ok", ScriptedReply(200, "hello", "text/plain"));
    server.on("/broken", ScriptedReply(500, "oops", "text/plain"));

    Seen ok, broken, missing;
    send(server.url("/ok"), ok, HttpRequest::EType::GET, {}, {}, "greeting");
    send(server.url("/broken"), broken);
    send(server.url("/nowhere"), missing);
    await(ok);
    await(broken);
    await(missing);

    EXPECT_TRUE(ok.succeed);
    EXPECT_EQ(ok.code, 200);
    EXPECT_EQ(ok.body, "hello");
    EXPECT_EQ(ok.tag, "greeting");
    EXPECT_EQ(ok.contentType, "text/plain");
    EXPECT_TRUE(ok.error.empty());

    EXPECT_FALSE(broken.succeed);
    EXPECT_EQ(broken.code, 500);
    // A status of 500 counts as a failure, yet the body is still handed over and the error text
    // names the code. Transfers that break off or pass the size limit give no body.
    EXPECT_EQ(broken.body, "oops");
    EXPECT_NE(broken.error.find("500"), std::string::npos);
    EXPECT_EQ(missing.code, 404);
}

TEST_F(HttpClientTest, ABodyPastTheMaximumFailsWithAClearError)
{
    TestHttpServer server;
    // 100 * 1024 is 102,400 bytes, above the 65,536 set below and within the default, since the
    // same body arrives whole at the end of the test.
    const std::string body(100 * 1024, 'x');
    server.on("/announced", ScriptedReply(200, body));
    ScriptedReply streamed(200, body);
    // A chunked reply gives no total length in advance, so the limit has to be noticed while the
    // data comes in and not from a header.
    streamed.chunked = true;
    server.on("/streamed", streamed);
    server.on("/small", ScriptedReply(200, "fits"));

    EXPECT_EQ(client->getMaxBodySize(), HttpClient::DEFAULT_MAX_BODY_SIZE);
    client->setMaxBodySize(64 * 1024);
    Seen announced, chunked, small;
    send(server.url("/announced"), announced);
    send(server.url("/streamed"), chunked);
    send(server.url("/small"), small);
    await(announced);
    await(chunked);
    await(small);
    // Raised again only after the three callbacks have come, so none of those transfers can meet
    // the default limit.
    client->setMaxBodySize(HttpClient::DEFAULT_MAX_BODY_SIZE);

    for (const Seen* seen : {&announced, &chunked}) {
        EXPECT_FALSE(seen->succeed);
        EXPECT_TRUE(seen->body.empty());
        // The number in the message is the limit in bytes, 64 * 1024 = 65,536, not the size of the
        // body.
        EXPECT_NE(seen->error.find("larger than the limit of 65536 bytes"), std::string::npos) << seen->error;
    }
    EXPECT_TRUE(small.succeed);
    EXPECT_EQ(small.body, "fits");

    // Under the default the same bodies arrive whole.
    Seen whole;
    send(server.url("/streamed"), whole);
    await(whole);
    EXPECT_TRUE(whole.succeed);
    EXPECT_EQ(whole.body, body);
}

// Each request is awaited before the next is sent. The client has several workers, so without this
// the recorded order, which the indexes 0 to 3 below depend on, would not be fixed.
TEST_F(HttpClientTest, MethodsHeadersAndBodiesReachTheServer)
{
    TestHttpServer server;
    server.on("/api", ScriptedReply{200, "{}", "application/json"});
    Seen post, put, del, head;
    send(server.url("/api"), post, HttpRequest::EType::POST, {"Content-Type: application/json", "X-Seq: 7"},
         R"({"commSeq":7})");
    await(post);
    send(server.url("/api"), put, HttpRequest::EType::PUT, {}, "data");
    await(put);
    send(server.url("/api"), del, HttpRequest::EType::DELETE);
    await(del);
    send(server.url("/api"), head, HttpRequest::EType::HEAD);
    await(head);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"commSeq":7})");
    // Asked for in lower case though sent as "Content-Type", so the recorded headers must be found
    // without regard to case.
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    EXPECT_EQ(requests[0].header("X-Seq"), "7");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].body, "data");
    EXPECT_EQ(requests[2].method, "DELETE");
    EXPECT_EQ(requests[3].method, "HEAD");
    EXPECT_TRUE(post.succeed && put.succeed && del.succeed && head.succeed);
    EXPECT_EQ(post.body, "{}");
    // The script has "{}" as its body for this path, but a reply to HEAD carries none, so the
    // client must finish without waiting for those bytes.
    EXPECT_EQ(head.body, "");
}

TEST_F(HttpClientTest, TimeoutDroppedConnectionAndRefusedConnectionAreErrors)
{
    // One second against a reply delayed by twenty, so the slow request has to end by the client's
    // timeout and not by the server's answer.
    client->setTimeoutForRead(1);
    TestHttpServer server;
    ScriptedReply slowReply(200, "late");
    slowReply.delay = std::chrono::seconds(20);
    server.on("/slow", slowReply);
    ScriptedReply cutReply(200, std::string(5000, 'x'));
    cutReply.dropAfterBytes = 0;
    server.on("/cut", cutReply);
    // The cut comes at 2500 with a body of 5000 bytes, so the client has already received
    // something when the connection ends. That part must be dropped, which the check for an empty
    // body in the loop below covers.
    cutReply.dropAfterBytes = 2500;
    server.on("/half", cutReply);
    // Finds a port with no listener: a server takes a free port, the number is noted, and the end
    // of the block destroys the server. A connect to that port is then refused at once and does
    // not run into a timeout.
    int closedPort = 0;
    {
        TestHttpServer gone;
        closedPort = gone.port();
    }

    Seen slow, cut, half, refused;
    send(server.url("/slow"), slow);
    send(server.url("/cut"), cut);
    send(server.url("/half"), half);
    send("http://127.0.0.1:" + std::to_string(closedPort) + "/x", refused);
    for (const Seen* seen : {&slow, &cut, &half, &refused}) {
        await(*seen);
        EXPECT_FALSE(seen->succeed);
        EXPECT_FALSE(seen->error.empty());
        EXPECT_TRUE(seen->body.empty()) << "a cut-off body is not handed on";
    }
    EXPECT_NE(slow.error.find("Timeout"), std::string::npos) << slow.error;
    EXPECT_EQ(refused.code, 0);
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;
}

TEST_F(HttpClientTest, HttpsIsRefusedUnlessTheCertificateIsTrustedAndNamesTheHost)
{
    TestHttpServer server(TestHttpServer::Scheme::HTTPS);
    server.on("/secure", ScriptedReply(200, "secret", "text/plain"));

    Seen untrusted;
    send(server.url("/secure"), untrusted);
    await(untrusted);
    EXPECT_FALSE(untrusted.succeed);
    EXPECT_EQ(untrusted.code, 0);
    EXPECT_NE(untrusted.error.find("SSL"), std::string::npos) << untrusted.error;
    // No request was counted, so the transfer ended in the handshake, before a path or header was
    // sent.
    EXPECT_EQ(server.requestCount("/secure"), 0u);

    // The same server and path as before, now with the authority that issued its certificate. The
    // change applies to requests sent after the first one has ended.
    client->setSSLVerification(server.caBundlePath());
    Seen trusted, wrongName;
    send(server.url("/secure"), trusted);
    await(trusted);
    EXPECT_TRUE(trusted.succeed) << trusted.error;
    EXPECT_EQ(trusted.body, "secret");

    // Trusted, but issued for 127.0.0.1 only: another name for the same host fails.
    send("https://localhost:" + std::to_string(server.port()) + "/secure", wrongName);
    await(wrongName);
    EXPECT_FALSE(wrongName.succeed);
    // Still the single request from the trusted send: the one to the other name was stopped before
    // it was sent.
    EXPECT_EQ(server.requestCount("/secure"), 1u);
}

TEST_F(HttpClientTest, CookiesFromOneReplyGoWithTheNextRequestAndPersist)
{
    TestHttpServer server;
    ScriptedReply login(200, "in");
    login.headers = {{"Set-Cookie", "session=abc123; Path=/"}};
    server.on("/login", login);
    server.on("/next", ScriptedReply(200, "ok", "text/plain"));

    Seen loggedIn, next;
    send(server.url("/login"), loggedIn);
    await(loggedIn);
    send(server.url("/next"), next);
    await(next);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // A header that was not sent reads as an empty string, so this says that the first request
    // carried no cookie.
    EXPECT_EQ(requests[0].header("Cookie"), "");
    EXPECT_EQ(requests[1].header("Cookie"), "session=abc123");

    // Read straight after await, without another wait. The store must therefore have been written
    // before the callback ran, a rule the test with the killed process relies on too.
    std::ifstream jar(tmp.file("cookies.txt"));
    const std::string saved((std::istreambuf_iterator<char>(jar)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("abc123"), std::string::npos);

    // Another cookie file is another store: its cookies replace the old ones.
    std::ofstream(tmp.file("other.txt")) << "127.0.0.1\tFALSE\t/\tFALSE\t0\tremembered\tyes\n";
    client->setCookieFilename(tmp.file("other.txt"));
    Seen again;
    send(server.url("/next"), again);
    await(again);
    // Compared as a whole, so a leftover session=abc123 from the earlier store would fail the
    // check, as would a merge of both files.
    EXPECT_EQ(server.requests().back().header("Cookie"), "remembered=yes");
}

TEST_F(HttpClientTest, CookiesLiveUnderTheWritablePathByDefault)
{
    pomutest::TempDir writable;
    // Has to come before the request, as the cookie path is worked out from the writable path in
    // force when the client uses it.
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    client->setCookieFilename("");
    TestHttpServer server;
    ScriptedReply login(200, "in");
    login.headers = {{"Set-Cookie", "token=t1; Path=/"}};
    server.on("/login", login);
    Seen loggedIn;
    send(server.url("/login"), loggedIn);
    await(loggedIn);
    // Drops the singleton together with the path set above. The directory it names is removed at
    // the end of this test, and later tests would otherwise inherit it.
    engine::FileUtils::destroyInstance();

    std::ifstream jar(writable.file("cookies.txt"));
    const std::string saved((std::istreambuf_iterator<char>(jar)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("t1"), std::string::npos);
}

// Returns the file's bytes unchanged. A file that is missing or cannot be opened gives an empty
// string, so a caller for whom that matters has to check for it apart from the content.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(HttpClientTest, ClearedCookiesLeaveMemoryAndFileAndATransferInFlightBringsNoneBack)
{
    TestHttpServer server;
    ScriptedReply login(200, "in");
    login.headers = {{"Set-Cookie", "session=old; Path=/"}};
    server.on("/login", login);
    ScriptedReply picture(200, "picture");
    picture.headers = {{"Set-Cookie", "seen=old; Path=/"}};
    server.on("/picture", picture);
    server.on("/next", ScriptedReply(200, "ok"));
    Seen loggedIn;
    send(server.url("/login"), loggedIn);
    await(loggedIn);
    ASSERT_NE(fileText(tmp.file("cookies.txt")).find("session"), std::string::npos);

    // Sent with the old cookie; its reply sets another and arrives after the clear.
    server.holdReplies();
    Seen inFlight;
    send(server.url("/picture"), inFlight);
    // The clear must fall between the request's arrival and its reply. Clearing earlier could let
    // the request go out without the old cookie, and releasing earlier could let the reply's
    // cookie be stored before the clear.
    ASSERT_TRUE(pomutest::stepUntil([&] { return server.requestCount("/picture") == 1; }));
    client->clearCookies();
    EXPECT_FALSE(std::filesystem::exists(tmp.file("cookies.txt")));
    server.releaseReplies();
    await(inFlight);
    EXPECT_TRUE(inFlight.succeed);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("cookies.txt"))) << "its end saved no cookie";

    Seen next;
    send(server.url("/next"), next);
    await(next);
    // Shows that the store in memory is empty as well: neither the login's cookie nor the one set
    // by the picture's late reply is sent.
    EXPECT_EQ(server.requests().back().header("Cookie"), "");
    const std::string saved = fileText(tmp.file("cookies.txt"));
    EXPECT_EQ(saved.find("session"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("seen"), std::string::npos) << saved;

    // Cookies set after the clear are kept as before.
    Seen again, after;
    send(server.url("/login"), again);
    await(again);
    send(server.url("/next"), after);
    await(after);
    // The clear bars only what was in flight at the time. A reply to a request sent afterwards may
    // set the very same cookie again.
    EXPECT_EQ(server.requests().back().header("Cookie"), "session=old");
}

TEST_F(HttpClientTest, ACookieSaveCutShortIsRemovedAtTheFilesFirstUseAndByAClear)
{
    // What a save leaves when the process is killed before its rename, beside files of other writers.
    const std::string leftover = tmp.file(std::string(40, 'a') + ".tmp");
    // Also 40 hexadecimal digits, in mixed case. The name alone decides, as this file is created
    // empty and must still go.
    const std::string upperCase = tmp.file("0123456789ABCDEF0123456789abcdef01234567.tmp");
    // Near misses, each off by one condition: a name that is not hexadecimal, 39 digits instead of
    // 40, 40 letters outside a to f, and a further ending after ".tmp". A looser pattern would
    // delete files of other writers.
    const std::vector<std::string> others = {
        tmp.file("playerWipe.tmp"), tmp.file(std::string(39, 'a') + ".tmp"),
        tmp.file(std::string(40, 'g') + ".tmp"), tmp.file(std::string(40, 'a') + ".tmp.part")};
    const std::string cookieLine = "127.0.0.1\tFALSE\t/\tFALSE\t0\tremembered\tyes\n";
    std::ofstream(leftover) << cookieLine;
    std::ofstream(upperCase) << "";
    for (const std::string& other : others)
        std::ofstream(other) << "kept";
    std::ofstream(tmp.file("cookies.txt")) << cookieLine;

    TestHttpServer server;
    server.on("/next", ScriptedReply(200, "ok"));
    Seen first;
    send(server.url("/next"), first);
    await(first);
    EXPECT_EQ(server.requests().back().header("Cookie"), "remembered=yes") << "the file itself is read";
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(upperCase));
    for (const std::string& other : others)
        EXPECT_TRUE(std::filesystem::exists(other)) << other;

    // Put back after the first use has done its sweep, with no request in between, so its removal
    // now can come only from clearCookies.
    std::ofstream(leftover) << cookieLine;
    client->clearCookies();
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("cookies.txt")));
    for (const std::string& other : others)
        EXPECT_TRUE(std::filesystem::exists(other)) << other;
}

// One cookie as the cookie file holds it.
std::string cookieLine(const std::string& domain, const std::string& name, const std::string& value,
                       long long expires = 0)
{
    // Seven fields parted by tabs: domain, whether subdomains match, path, whether the connection
    // must be secure, expiry in seconds, name and value. An expiry of 0 marks a cookie without an
    // end date, which the client still loads and sends.
    return domain + "\tFALSE\t/\tFALSE\t" + std::to_string(expires) + "\t" + name + "\t" + value + "\n";
}

// Begins with '#', so SavedCookies passes over it as a comment and it does not count as a cookie.
constexpr const char* COOKIE_FILE_HEADER = "# Netscape HTTP Cookie File\n";
// Past the range of a signed 32-bit number, hence long long. Cookies with this expiry cannot lapse
// during a run.
constexpr long long YEAR_2100 = 4102444800;

// The name=value pairs of a Cookie header.
std::map<std::string, std::string> cookiesOf(const std::string& header)
{
    // For "a=1; b=x=y" the split gives "a=1" and " b=x=y". The leading blank is skipped and the
    // first '=' ends the name, so b maps to "x=y". A piece without a name or without '=' is
    // dropped, and of two equal names the later one stays.
    std::map<std::string, std::string> cookies;
    std::istringstream in(header);
    for (std::string pair; std::getline(in, pair, ';');) {
        const size_t start = pair.find_first_not_of(' ');
        const size_t equals = pair.find('=');
        if (start != std::string::npos && equals != std::string::npos && equals > start)
            cookies[pair.substr(start, equals - start)] = pair.substr(equals + 1);
    }
    return cookies;
}

// What a saved cookie file holds: its cookies in order, and whether every line is a whole one.
struct SavedCookies {
    // Holds fields 0, 5 and 6 of a line. The path, flags and expiry are checked for their presence
    // but not kept.
    struct Line {
        std::string domain, name, value;
    };
    std::vector<Line> lines;
    bool whole = true;

    explicit SavedCookies(const std::string& text)
    {
        // A file cut in the middle of a line lacks its final newline. An empty text is not whole
        // either, so a file truncated to nothing does not pass.
        whole = !text.empty() && text.back() == '\n';
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || (line[0] == '#' && line.rfind("#HttpOnly_", 0) != 0))
                continue;
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');)
                fields.push_back(field);
            // getline gives no last field when the line ends in the separator. A cookie with an
            // empty value would then yield six fields and be taken for a damaged line, so the
            // empty seventh is added.
            if (line.back() == '\t')
                fields.emplace_back();
            if (fields.size() != 7) {
                whole = false;
                continue;
            }
            lines.push_back({fields[0], fields[5], fields[6]});
        }
    }
    // Of several lines with the same name the last one wins, so the size of the map is the number
    // of different names and not of lines.
    [[nodiscard]] std::map<std::string, std::string> of(const std::string& domain) const
    {
        std::map<std::string, std::string> values;
        for (const Line& line : lines)
            if (line.domain == domain)
                values[line.name] = line.value;
        return values;
    }
    // Counts lines, not names. A cookie saved twice would raise the figure here but not the size
    // of what of() returns.
    [[nodiscard]] std::map<std::string, size_t> perDomain() const
    {
        std::map<std::string, size_t> counts;
        for (const Line& line : lines)
            ++counts[line.domain];
        return counts;
    }
};

TEST_F(HttpClientTest, EveryRequestOfACookieFilesFirstUseAtOnceCarriesItsCookiesAndNoneIsLost)
{
    // As many as one domain may keep. The replies below change cookies that exist and add none, so
    // no cookie has to make way and a missing one was really lost.
    constexpr int STORED = 50;
    constexpr int AT_ONCE = 4;
    TestHttpServer server;
    // The request with index i makes the server set stored<i> to "changed". The four replies touch
    // four different cookies, so a worker that saved from a stale copy would undo another's
    // change.
    server.on("/first", TestHttpServer::Script([](const pomutest::RecordedRequest& r) {
                  ScriptedReply reply(200, "ok");
                  reply.headers = {{"Set-Cookie", "stored" + r.header("X-Index") + "=changed; Path=/"}};
                  return reply;
              }));
    std::string stored = COOKIE_FILE_HEADER;
    for (int i = 0; i < STORED; ++i)
        stored += cookieLine("127.0.0.1", "stored" + std::to_string(i), "v" + std::to_string(i), YEAR_2100);

    // Each fresh file is a first use; its requests go out together on the client's workers.
    for (int start = 0; start < 20; ++start) {
        SCOPED_TRACE(start);
        const std::string file = tmp.file("cookies" + std::to_string(start) + ".txt");
        std::ofstream(file) << stored;
        client->setCookieFilename(file);
        // The server's count runs on through the 20 rounds, so a round waits for its own four on
        // top of what came before.
        const size_t before = server.requestCount("/first");
        // Keeps the first reply back until the four requests have arrived. They have then read
        // their cookies before a reply could alter the store.
        server.holdReplies();
        std::vector<Seen> seen(AT_ONCE);
        for (int i = 0; i < AT_ONCE; ++i)
            send(server.url("/first"), seen[i], HttpRequest::EType::GET, {"X-Index: " + std::to_string(i)});
        ASSERT_TRUE(pomutest::stepUntil([&] { return server.requestCount("/first") == before + AT_ONCE; }));
        server.releaseReplies();
        for (const Seen& s : seen)
            await(s);

        const auto requests = server.requests();
        // The last four records belong to this round. Their order does not matter, since each must
        // carry the full set of 50.
        for (size_t r = requests.size() - AT_ONCE; r < requests.size(); ++r) {
            const auto sent = cookiesOf(requests[r].header("Cookie"));
            for (int i = 0; i < STORED; ++i)
                EXPECT_EQ(sent.count("stored" + std::to_string(i)), 1u) << "request " << r << ", cookie " << i;
        }
        const SavedCookies saved(fileText(file));
        EXPECT_TRUE(saved.whole);
        const auto kept = saved.of("127.0.0.1");
        EXPECT_EQ(kept.size(), size_t(STORED));
        for (int i = 0; i < STORED; ++i) {
            const auto at = kept.find("stored" + std::to_string(i));
            ASSERT_NE(at, kept.end()) << i;
            EXPECT_EQ(at->second, i < AT_ONCE ? "changed" : "v" + std::to_string(i)) << "every reply's change kept";
        }
    }
}

TEST_F(HttpClientTest, ACookieTheServerDeletesLeavesTheStoreAndTheFile)
{
    TestHttpServer server;
    ScriptedReply login(200, "in");
    login.headers = {{"Set-Cookie", "session=s1; Path=/"}, {"Set-Cookie", "theme=dark; Path=/"}};
    server.on("/login", login);
    ScriptedReply logout(200, "out");
    logout.headers = {{"Set-Cookie", "session=; Path=/; Max-Age=0"}};
    server.on("/logout", logout);
    server.on("/next", ScriptedReply(200, "ok"));
    // One after the other, since each step builds on the cookies the reply before it left behind.
    for (const char* path : {"/login", "/logout", "/next"}) {
        Seen seen;
        send(server.url(path), seen);
        await(seen);
    }
    EXPECT_EQ(server.requests().back().header("Cookie"), "theme=dark");
    const auto kept = SavedCookies(fileText(tmp.file("cookies.txt"))).of("127.0.0.1");
    // The whole map is compared: a deleted cookie must not stay in the file, not even with an
    // empty value, and the other cookie of the same login must survive.
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"theme", "dark"}}));
}

// The per-domain limit and the limit in all, at reading and as replies add cookies. The file's lines are in
// the order of their last use, the oldest first.
TEST_F(HttpClientTest, CookiesAreBoundedPerDomainAndInAllTheExpiredAndTheLeastRecentlyUsedGoingFirst)
{
    // 62 domains of 50 make 3,100 lines, and the server's host adds the 50 it may keep, 3,150 in
    // all. Going down to 3,000 takes 150, which is exactly the three domains at the head of the
    // file, d0 to d2.
    constexpr int OTHER_DOMAINS = 62;
    std::string text = COOKIE_FILE_HEADER;
    for (int d = 0; d < OTHER_DOMAINS; ++d)
        for (int i = 0; i < 50; ++i)
            text += cookieLine("d" + std::to_string(d) + ".test", "c" + std::to_string(i), "v", YEAR_2100);
    for (int i = 0; i < 60; ++i)
        text += cookieLine("127.0.0.1", "c" + std::to_string(i), "v" + std::to_string(i));
    // The newest lines of all, but expired: they count for nothing.
    for (int i = 0; i < 5; ++i)
        text += cookieLine("127.0.0.1", "expired" + std::to_string(i), "v", 1);
    std::ofstream(tmp.file("cookies.txt")) << text;

    TestHttpServer server;
    ScriptedReply fresh(200, "ok");
    fresh.headers = {{"Set-Cookie", "fresh=1; Path=/"}};
    server.on("/fresh", fresh);
    Seen first;
    send(server.url("/fresh"), first);
    await(first);

    // 127.0.0.1 keeps its newest 50 (of 60); then the oldest of all go down to 3,000: the first 150 lines.
    std::map<std::string, std::string> newest;
    for (int i = 10; i < 60; ++i)
        newest["c" + std::to_string(i)] = "v" + std::to_string(i);
    // The header was built before the reply came, so it shows the store as loaded: c10 to c59
    // without the expired five, and not yet the cookie called fresh.
    EXPECT_EQ(cookiesOf(server.requests().back().header("Cookie")), newest);

    // The reply's cookie takes the place of the domain's least recently used one.
    SavedCookies saved(fileText(tmp.file("cookies.txt")));
    EXPECT_TRUE(saved.whole);
    EXPECT_EQ(saved.lines.size(), 3000u);
    // The host stands at its 50, so fresh pushes out c10, the oldest of that host. The total stays
    // at 3,000 and no other domain loses a cookie.
    newest.erase("c10");
    newest["fresh"] = "1";
    EXPECT_EQ(saved.of("127.0.0.1"), newest);
    auto counts = saved.perDomain();
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(counts.count("d" + std::to_string(d) + ".test"), 0u) << d;
    for (int d = 3; d < OTHER_DOMAINS; ++d)
        EXPECT_EQ(counts["d" + std::to_string(d) + ".test"], 50u) << d;

    // A cookie of a new domain takes the place of the least recently used of all.
    ScriptedReply elsewhere(200, "ok");
    elsewhere.headers = {{"Set-Cookie", "here=1; Path=/"}};
    server.on("/elsewhere", elsewhere);
    Seen other;
    // The same server under another name. Cookies go by host name, so "localhost" is a domain of
    // its own with none stored, and the limit in all decides what has to go.
    send("http://localhost:" + std::to_string(server.port()) + "/elsewhere", other);
    await(other);
    ASSERT_TRUE(other.succeed) << other.error;
    saved = SavedCookies(fileText(tmp.file("cookies.txt")));
    EXPECT_EQ(saved.lines.size(), 3000u);
    EXPECT_EQ(saved.of("localhost").count("here"), 1u);
    // The 3,000 lines are full and the new one needs a place. With d0 to d2 gone, the first line
    // left is c0 of d3.test, which goes down from 50 to 49.
    EXPECT_EQ(saved.of("d3.test").size(), 49u);
    EXPECT_EQ(saved.of("d3.test").count("c0"), 0u) << "the oldest line of those left";
}

TEST_F(HttpClientTest, AHugeCookieFileIsReadBoundedAndTheFirstRequestGoesOutPromptly)
{
    // 150,000 valid cookies: 100,000 of one domain, then 998 domains of 50, then 100 of the server's host, the
    // newest.
    constexpr int DOMAINS = 998;
    std::string text = COOKIE_FILE_HEADER;
    text.reserve(150'000 * 48);
    for (int i = 0; i < 100'000; ++i)
        text += cookieLine("one.test", "name" + std::to_string(i), "value", YEAR_2100);
    for (int d = 0; d < DOMAINS; ++d)
        for (int i = 0; i < 50; ++i)
            text += cookieLine("host" + std::to_string(d) + ".test", "name" + std::to_string(i), "value", YEAR_2100);
    for (int i = 0; i < 100; ++i)
        text += cookieLine("127.0.0.1", "c" + std::to_string(i), "v" + std::to_string(i), YEAR_2100);
    std::ofstream(tmp.file("cookies.txt")) << text;

    TestHttpServer server;
    ScriptedReply reply(200, "ok");
    reply.headers = {{"Set-Cookie", "fresh=1; Path=/"}};
    server.on("/first", reply);
    Seen first;
    send(server.url("/first"), first);
    // Very loose: the store's old list took over a minute here.
    ASSERT_TRUE(pomutest::stepUntil([&] { return first.calls > 0; }, std::chrono::seconds(20)));
    EXPECT_TRUE(first.succeed) << first.error;

    std::map<std::string, std::string> newest;
    // The file's last hundred lines are c0 to c99 of the server's host. The limit of 50 leaves c50
    // to c99, and the request goes out with these before its reply adds another.
    for (int i = 50; i < 100; ++i)
        newest["c" + std::to_string(i)] = "v" + std::to_string(i);
    EXPECT_EQ(cookiesOf(server.requests().back().header("Cookie")), newest);
    const SavedCookies saved(fileText(tmp.file("cookies.txt")));
    EXPECT_TRUE(saved.whole);
    EXPECT_EQ(saved.lines.size(), 3000u);
    const auto counts = saved.perDomain();
    // 3,000 lines less the host's 50 leave 2,950, room for 59 domains of 50. The last 59 of 998
    // are host939 to host997, so host938 is the first to be gone. The large domain at the head of
    // the file is older than those and drops out too.
    EXPECT_EQ(counts.size(), 60u) << "the newest 59 other domains and the server's host";
    for (const auto& [domain, count] : counts)
        EXPECT_LE(count, 50u) << domain;
    EXPECT_EQ(counts.count("host" + std::to_string(DOMAINS - 60) + ".test"), 0u);
    EXPECT_EQ(counts.count("host" + std::to_string(DOMAINS - 59) + ".test"), 1u);
}

// A character device like /dev/null; a symlink to /dev/null where the process may not make one.
bool makeDeviceNode(const std::string& path)
{
    // Creating a device node takes a privilege that a test run may lack, and the link covers that
    // case. stat follows links, so the caller sees a character device either way.
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 || ::symlink("/dev/null", path.c_str()) == 0;
}

TEST_F(HttpClientTest, ACookiePathThatIsNoRegularFileIsNeitherReadWrittenNorRemoved)
{
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;
    };
    // Opening a fifo blocks as long as there is no process at its other end. The client therefore
    // has to look at the kind of file before opening it, or the first request of that case would
    // hang.
    const Case cases[] = {
        {"a directory", [](const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }},
        {"a fifo", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
        {"a device node", makeDeviceNode},
    };
    TestHttpServer server;
    ScriptedReply login(200, "in");
    login.headers = {{"Set-Cookie", "session=s1; Path=/"}};
    server.on("/login", login);
    server.on("/next", ScriptedReply(200, "ok"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp.file(std::string("cookies-") + c.name);
        ASSERT_TRUE(c.make(path));
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        client->setCookieFilename(path);

        ::testing::internal::CaptureStderr();
        Seen loggedIn, next;
        send(server.url("/login"), loggedIn);
        await(loggedIn);
        send(server.url("/next"), next);
        await(next);
        // Called while the path is still the odd file. It leads to the second of the two log
        // messages expected below, the loads and saves to the first.
        client->clearCookies();
        const std::string log = ::testing::internal::GetCapturedStderr();

        EXPECT_TRUE(loggedIn.succeed && next.succeed);
        EXPECT_EQ(server.requests().back().header("Cookie"), "session=s1") << "kept in memory";
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0) << "not removed";
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        // The same inode shows that the file was not swapped for a new one by a rename, which the
        // file type alone would not tell for a node of the same kind.
        EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
        if (S_ISDIR(after.st_mode)) {
            EXPECT_TRUE(std::filesystem::is_empty(path));
        }
        EXPECT_NE(log.find(path + " is no regular file: it is neither read nor written"), std::string::npos) << log;
        EXPECT_NE(log.find(path + " is no regular file: it is not removed"), std::string::npos) << log;
        // Looks for temporary files beside the path: the client must give up before it starts a
        // save, not when it comes to the rename.
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// A process whose cookies change again and again: each reply sets new values of two of them, and once a
// reply has reached its callback (its cookies saved), its round goes to stdout.
const std::string BIG_VALUE(2000, 'b');
// Takes the cookie file and the URL as arguments. It sends a round only when the reply to the one
// before has come and its number is printed, so at most one round is saved without having been
// reported.
const pomutest::ChildEntry COOKIE_CHANGER("cookie-changer", [](const std::vector<std::string>& args) {
    HttpClient* client = HttpClient::getInstance();
    client->setCookieFilename(args.at(0));
    for (int round = 1; round <= 100'000; ++round) {
        bool answered = false;
        auto* request = new HttpRequest();
        request->setUrl(args.at(1));
        request->setHeaders({"X-Round: " + std::to_string(round)});
        request->setResponseCallback([&answered](HttpClient*, HttpResponse*) { answered = true; });
        client->send(request);
        request->release();
        if (!pomutest::stepUntil([&] { return answered; }))
            throw std::runtime_error("no reply");
        std::printf("%d\n", round);
        // Output to a pipe is buffered in blocks. Without the flush a round would stay in the
        // process and be lost with the kill, and the parent would not see it in time.
        std::fflush(stdout);
    }
});

TEST_F(HttpClientTest, ACookieFileUnderKillsDuringSavesIsAlwaysTheOldOrTheNewWhole)
{
    TestHttpServer server;
    // Both cookies of a reply carry the same round number. A file that mixed two saves would show
    // it as a difference between round and big.
    server.on("/change", TestHttpServer::Script([](const pomutest::RecordedRequest& r) {
                  const std::string round = r.header("X-Round");
                  ScriptedReply reply(200, "ok");
                  reply.headers = {{"Set-Cookie", "round=" + round + "; Path=/"},
                                   {"Set-Cookie", "big=" + round + BIG_VALUE + "; Path=/"}};
                  return reply;
              }));
    const std::string file = tmp.file("cookies.txt");
    // With the two that change, as many as a domain keeps.
    constexpr int KEPT = 48;
    std::string stored = COOKIE_FILE_HEADER;
    for (int i = 0; i < KEPT; ++i)
        stored += cookieLine("127.0.0.1", "keep" + std::to_string(i), "v" + std::to_string(i), YEAR_2100);
    stored += cookieLine("127.0.0.1", "round", "0") + cookieLine("127.0.0.1", "big", "0" + BIG_VALUE);

    // Drawn anew for each run and added to the failure message, so that the same series of random
    // kills can be set up again.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A kill after each of the first saves' file steps, then kills at random instants of a round.
    constexpr int STEP_KILLS = 9;
    constexpr int RANDOM_KILLS = 30;
    for (int kill = 0; kill < STEP_KILLS + RANDOM_KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Each kill starts from the same complete file with round 0, whatever the process before
        // it left at this path.
        std::ofstream(file, std::ios::trunc) << stored;
        const bool atAStep = kill < STEP_KILLS;
        // The last argument is the file step after which the child ends: kill + 1, so 1 to 9. The
        // random kills pass 0, and the parent ends the child itself.
        pomutest::ChildProcess child("cookie-changer", {file, server.url("/change")}, atAStep ? kill + 1 : 0);
        int reported = 0;
        std::string line;
        if (atAStep) {
            // Reads until the child's output ends. If it stops during its first save, no line
            // comes and reported stays 0.
            while (child.readLine(line))
                reported = std::stoi(line);
        } else {
            const int rounds = std::uniform_int_distribution<int>(2, 6)(random);
            ASSERT_TRUE(child.readLine(line));
            const auto first = std::chrono::steady_clock::now();
            for (reported = std::stoi(line); reported < rounds && child.readLine(line);)
                reported = std::stoi(line);
            ASSERT_EQ(reported, rounds);
            // The clock starts at the first line read, so rounds - 1 rounds have passed, at least
            // one. With rounds = 4 and 90 ms gone by, a round takes 30 ms and the kill falls
            // between 0 and 60 ms later.
            const auto roundMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - first).count() / (rounds - 1);
            // The kill's instant: anywhere in the next round or two, unless the next round ends first.
            const std::chrono::milliseconds instant(
                std::uniform_int_distribution<long long>(0, 2 * static_cast<long long>(roundMs))(random));
            if (child.readLine(line, instant))
                reported = std::stoi(line);
            child.kill();
            // Lines written before the kill may still be in the pipe. They are read out, as
            // reported must be the last round the child announced for the bounds below to hold.
            while (child.readLine(line, std::chrono::seconds(1)))
                reported = std::stoi(line);
        }
        EXPECT_EQ(child.wait(), "killed");

        const std::string text = fileText(file);
        ASSERT_FALSE(text.empty()) << "never empty";
        const SavedCookies saved(text);
        EXPECT_TRUE(saved.whole) << text;
        const auto kept = saved.of("127.0.0.1");
        for (int i = 0; i < KEPT; ++i) {
            const auto at = kept.find("keep" + std::to_string(i));
            ASSERT_NE(at, kept.end()) << i;
            EXPECT_EQ(at->second, "v" + std::to_string(i));
        }
        ASSERT_EQ(kept.count("round"), 1u);
        const int round = std::stoi(kept.at("round"));
        // The number is printed after the save, so the file is at least that far. The next round
        // starts only after the print, so it is at most one ahead: with 5 reported, the file holds
        // 5 or 6.
        EXPECT_GE(round, reported) << "a round reported is saved";
        EXPECT_LE(round, reported + 1);
        EXPECT_EQ(kept.count("big") ? kept.at("big") : "", std::to_string(round) + BIG_VALUE) << "of one save";
    }
}

TEST_F(HttpClientTest, FiftyQueuedRequestsCompleteWhileTheLoopKeepsRunning)
{
    TestHttpServer server;
    server.on("/n", TestHttpServer::Script([](const pomutest::RecordedRequest& r) {
                  return ScriptedReply(200, "reply " + r.header("X-Index"), "text/plain");
              }));
    server.holdReplies();

    constexpr int COUNT = 50;
    std::vector<Seen> seen(COUNT);
    for (int i = 0; i < COUNT; ++i)
        send(server.url("/n"), seen[i], HttpRequest::EType::GET, {"X-Index: " + std::to_string(i)}, {},
             std::to_string(i));
    // Checked right after sending: requests that wait for a worker count as pending just like
    // those already at the server.
    EXPECT_EQ(client->getPendingCount(), size_t(COUNT));

    // With every reply held back by the server, frames still run and nothing arrives:
    // no send and no frame waits for the network.
    const auto frames = engine::Director::getInstance()->getTotalFrames();
    engine::testing::stepFrames(100);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames + 100);
    for (const Seen& s : seen)
        EXPECT_EQ(s.calls, 0);

    server.releaseReplies();
    // One wait for the whole batch instead of an await for each, so the extra frames that would
    // show a second callback run once and not fifty times.
    ASSERT_TRUE(pomutest::stepUntil([&] { return client->getPendingCount() == 0; }));
    engine::testing::stepFrames(20);
    for (int i = 0; i < COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].calls, 1);
        EXPECT_TRUE(seen[i].onMainThread);
        EXPECT_TRUE(seen[i].succeed);
        EXPECT_EQ(seen[i].tag, std::to_string(i));
        // The text repeats the index from the request's own header, so a reply handed to another
        // request's callback would be noticed.
        EXPECT_EQ(seen[i].body, "reply " + std::to_string(i));
    }
    EXPECT_EQ(server.requestCount("/n"), size_t(COUNT));
}

// A game request's limits on the lane of its own.
void laneRequest(HttpRequest& request)
{
    request.setOwnLane(true);
    // The second figure bounds the wait for the reply. The test with the interim line lowers it to
    // 500 and gets the error for a late reply.
    request.setTimeouts(5'000, 4'000);
}

TEST_F(HttpClientTest, LaneRequestsOneAfterAnotherReuseTheWorkersConnection)
{
    TestHttpServer server;
    server.on("/n", ScriptedReply(200, "ok"));
    // Stands between client and server and counts the connections made to it, which the server's
    // request count cannot show. Three requests must come to 3 there and to 1 here.
    pomutest::ThrottledLine line(server.port(), {});
    ASSERT_GT(line.port(), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(line.port()) + "/n";
    for (int i = 0; i < 3; ++i) {
        Seen seen;
        send(url, seen, HttpRequest::EType::POST, {}, "{}", {}, laneRequest);
        // Waits for the end before the next request is sent. Requests sent together would each get
        // a worker, and so a connection, of their own.
        await(seen);
        EXPECT_TRUE(seen.succeed) << seen.error;
    }
    EXPECT_EQ(server.requestCount("/n"), 3u);
    EXPECT_EQ(line.connectionCount(), 1u) << "one connection, kept by the lane's worker";
}

// The second request finds the first one's connection kept: it stands at once, and only the check between
// the connection and the request keeps a request past its deadline from going out on it.
TEST_F(HttpClientTest, ARequestWhoseConnectionStandsOnlyPastItsDeadlineSendsNothing)
{
    TestHttpServer server;
    server.on("/buy", ScriptedReply(200, "bought"));
    Seen onTime, late;
    send(server.url("/buy"), onTime, HttpRequest::EType::POST, {}, "{}", "on time", [](HttpRequest& request) {
        laneRequest(request);
        request.setReplyDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    });
    await(onTime);
    EXPECT_TRUE(onTime.succeed) << onTime.error;
    EXPECT_EQ(server.requestCount("/buy"), 1u);

    send(server.url("/buy"), late, HttpRequest::EType::POST, {}, "{}", "late", [](HttpRequest& request) {
        laneRequest(request);
        // The deadline is the present moment, so it has passed by the time a worker takes the
        // request. The first request had 30 seconds and left a connection behind.
        request.setReplyDeadline(std::chrono::steady_clock::now());
    });
    await(late);
    EXPECT_FALSE(late.succeed);
    EXPECT_EQ(late.code, 0);
    EXPECT_NE(late.error.find("nothing was sent"), std::string::npos) << late.error;
    EXPECT_EQ(server.requestCount("/buy"), 1u) << "the late request never reached the server";
}

// A plain HTTP peer on 127.0.0.1 that takes one connection, answers its request with an interim
// "100 Continue" line and then says nothing until the client goes.
class InterimOnlyPeer {
public:
    // A step that fails returns early and leaves the port at 0, which the test checks before it
    // sends. The destructor then closes whatever was opened and has no thread to wait for.
    InterimOnlyPeer()
    {
        _fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // The port in the address is 0, so bind picks a free one, and getsockname writes the
        // number chosen back into the same structure.
        if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_fd, 4) != 0 ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] {
            const int client = accept4(_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            std::string request;
            char buffer[4096];
            ssize_t n = 0;
            // Reads up to the blank line that ends the headers. It may come split over several
            // reads, so the search covers what has been gathered so far. Body bytes not yet read
            // are taken up by the loop further down.
            while (request.find("\r\n\r\n") == std::string::npos &&
                   (n = recv(client, buffer, sizeof(buffer), 0)) > 0)
                request.append(buffer, static_cast<size_t>(n));
            const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
            // MSG_NOSIGNAL makes a send to a client that has gone return an error instead of
            // ending the test process with SIGPIPE. The loop then discards input until the client
            // closes.
            if (send(client, interim.data(), interim.size(), MSG_NOSIGNAL) > 0)
                while (recv(client, buffer, sizeof(buffer), 0) > 0) {
                }
            close(client);
        });
    }
    // The shutdown wakes the thread if it still waits in accept. The descriptor is closed after
    // the join, as its number could otherwise be given to another file while the thread still uses
    // it. With a client connected, the join lasts until that client closes.
    ~InterimOnlyPeer()
    {
        if (_fd >= 0)
            shutdown(_fd, SHUT_RDWR);
        if (_thread.joinable())
            _thread.join();
        if (_fd >= 0)
            close(_fd);
    }
    // The thread holds this object's address and the object owns the descriptor, so a copy would
    // close it twice.
    InterimOnlyPeer(const InterimOnlyPeer&) = delete;
    InterimOnlyPeer& operator=(const InterimOnlyPeer&) = delete;
    [[nodiscard]] int port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
    std::thread _thread;
};

TEST_F(HttpClientTest, AnInterimContinueLineIsNoReplyTheServersWaitGoesOn)
{
    InterimOnlyPeer peer;
    ASSERT_GT(peer.port(), 0);
    Seen seen;
    send("http://127.0.0.1:" + std::to_string(peer.port()) + "/buy", seen, HttpRequest::EType::POST, {}, "{}",
         {}, [](HttpRequest& request) {
             request.setOwnLane(true);
             // 500 for the reply while the peer stays silent for good. If the interim line counted
             // as the reply, this limit would be met and the error would be another.
             request.setTimeouts(5'000, 500);
         });
    await(seen);
    EXPECT_FALSE(seen.succeed);
    EXPECT_EQ(seen.code, 0) << "an interim line is no status of the answer";
    EXPECT_NE(seen.error.find("no reply in time"), std::string::npos) << seen.error;
}

// Requests given up: those running have their connections closed at once, one still queued behind them never
// goes out, and no callback runs.
TEST_F(HttpClientTest, CancelledRequestsEndTheirTransfersAndNeverCallBack)
{
    using pomutest::TlsPeer;
    // Reads the request and then gives no answer, so a connection can end here only from the
    // client's side.
    TlsPeer peer([](const TlsPeer::Request&, TlsPeer::Line& on) { on.waitForClose(); });
    ASSERT_FALSE(peer.baseUrl().empty());
    client->setSSLVerification(peer.caBundlePath());
    // As many as the client has workers besides the lane, one on the lane, and one waiting for a worker.
    constexpr int RUNNING = 5;
    std::vector<Seen> seen(RUNNING + 1);
    std::vector<HttpRequest*> requests;
    for (int i = 0; i <= RUNNING; ++i) {
        const bool lane = i == 0;
        send(peer.baseUrl() + (i == RUNNING ? "/queued" : "/held"), seen[i], HttpRequest::EType::POST, {}, "{}",
             {}, [&requests, lane](HttpRequest& request) {
                 if (lane)
                     laneRequest(request);
                 // send gives up its own reference once the request is handed over, so these
                 // pointers rest on the client still holding the requests. It does up to the
                 // cancel, as none of them is answered.
                 requests.push_back(&request);
             });
    }
    ASSERT_TRUE(
        pomutest::stepUntil([&] { return peer.requestCount("/held") == RUNNING; }, "the held requests"));
    ASSERT_EQ(peer.openConnections(), RUNNING);
    for (HttpRequest* request : requests)
        client->cancel(request);
    // Falls to 0 within the cancel calls, before another frame is run. The connections are closed
    // by the workers, so their end is waited for below.
    EXPECT_EQ(client->getPendingCount(), 0u);
    // Two seconds are well under the 20 that SetUp allows for reading, so a transfer that merely
    // ran into its timeout would be too late.
    ASSERT_TRUE(pomutest::stepUntil([&] { return peer.openConnections() == 0; }, "the connections' end",
                                    std::chrono::seconds(2)));
    engine::testing::stepFrames(20);
    for (const Seen& s : seen)
        EXPECT_EQ(s.calls, 0);
    EXPECT_EQ(peer.requestCount("/queued"), 0) << "the queued request never went out";
}


// Lane requests sent at once each get a worker; once they are answered the workers wait, and those idle for
// their time end, one kept.
TEST_F(HttpClientTest, LaneWorkersIdleForTheirTimeEnd)
{
    client->setLaneIdleTimeout(std::chrono::milliseconds(300));
    // A thread for each connection, that ends with it.
    using pomutest::TlsPeer;
    TlsPeer peer([](const TlsPeer::Request&, TlsPeer::Line& on) {
        if (on.waitForRelease())
            on.write(TlsPeer::answer("ok"));
    });
    ASSERT_FALSE(peer.baseUrl().empty());
    client->setSSLVerification(peer.caBundlePath());
    const std::string url = peer.baseUrl() + "/n";
    // The lane's worker that stays stands once it has served a request. Counted while the peer's thread for
    // that request still stands, the threads come down by that one once it has ended: its closing the
    // connection is not its end, so the count before the burst is taken only once it has left the kernel's
    // list.
    peer.hold();
    Seen first;
    send(url, first, HttpRequest::EType::POST, {}, "{}", {}, laneRequest);
    ASSERT_TRUE(pomutest::stepUntil([&] { return peer.requestCount("/n") == 1; }));
    const size_t withFirstConnection = pomutest::threadCount();
    peer.release();
    await(first);
    ASSERT_TRUE(pomutest::stepUntil([&] { return pomutest::threadCount() < withFirstConnection; },
                                    "the end of the first connection's thread"));
    const size_t before = pomutest::threadCount();
    peer.hold();
    constexpr int COUNT = 10;
    std::vector<Seen> seen(COUNT);
    for (Seen& s : seen)
        send(url, s, HttpRequest::EType::POST, {}, "{}", {}, laneRequest);
    // The first request of the test is in the count as well, hence COUNT + 1. The result is kept
    // and asserted after the release, so a failure does not leave the peer's threads held.
    const bool allHeld = pomutest::stepUntil([&] { return peer.requestCount("/n") == COUNT + 1; });
    const size_t most = pomutest::threadCount();
    peer.release();
    ASSERT_TRUE(allHeld);
    // One lane worker is already in the count before, so ten requests need nine more, and the peer
    // adds a thread for each connection: 9 + 10 = 19 = 2 * 10 - 1.
    EXPECT_GE(most, before + 2 * COUNT - 1) << "a worker for each, and the peer's threads";
    ASSERT_TRUE(pomutest::stepUntil([&] { return client->getPendingCount() == 0; }));
    const bool back = pomutest::stepUntil([&] { return pomutest::threadCount() <= before; },
                                          "the idle workers' end", std::chrono::seconds(10));
    EXPECT_TRUE(back) << pomutest::threadCount() << " threads, " << before << " before";
    for (const Seen& s : seen)
        EXPECT_TRUE(s.succeed) << s.error;
}

// A server that closes a kept connection as the next request comes on it, before a byte of the reply (the
// race of every server with an idle limit on its connections). libcurl writes such a request again on a new
// connection of its own accord; a body the server may have applied goes once for each send the caller made,
// and that send fails as one that got nothing.
TEST_F(HttpClientTest, APostOnAKeptConnectionClosedBeforeItsReplyReachesTheServerOncePerSend)
{
    using pomutest::TlsPeer;
    // Declared before the peer, so it outlives the peer's threads, which use it by reference.
    // Atomic because they set it while the test's loop reads it.
    std::atomic<bool> closedOne{false};
    TlsPeer peer([&closedOne](const TlsPeer::Request& request, TlsPeer::Line& on) {
        // exchange returns the old value, so exactly one request on a kept connection is dropped.
        // The ones after it are answered, which the last send of the test needs.
        if (request.onKeptConnection && !closedOne.exchange(true))
            return; // read, and the connection closed without a word
        on.write(TlsPeer::answer("ok", false));
        on.keep();
    });
    ASSERT_FALSE(peer.baseUrl().empty());
    client->setSSLVerification(peer.caBundlePath());
    // The lane's worker keeps its connection for the next request; which worker takes one is not fixed, so
    // requests go until one has met the connection closed under it.
    int sends = 0;
    Seen last;
    while (sends < 6 && !closedOne.load()) {
        // Sets the count of calls back to 0. With the old value await would see a callback at
        // once, before the new request has been answered.
        last = Seen();
        send(peer.baseUrl() + "/buy", last, HttpRequest::EType::POST, {}, "{}", {}, laneRequest);
        ++sends;
        await(last);
    }
    ASSERT_TRUE(closedOne.load()) << "no request came on a kept connection";
    // If the first send opens the connection and the second meets its end, sends is 2 and so must
    // the count be. A repeat behind the caller's back would make it 3.
    EXPECT_EQ(peer.requestCount("/buy"), sends) << "each send reached the server once";
    // The loop ends with the send that met the closed connection, so last holds the outcome of
    // that one.
    EXPECT_FALSE(last.succeed);
    EXPECT_EQ(last.code, 0);
    EXPECT_FALSE(last.error.empty());

    Seen next;
    send(peer.baseUrl() + "/buy", next, HttpRequest::EType::POST, {}, "{}", {}, laneRequest);
    await(next);
    EXPECT_TRUE(next.succeed) << next.error;
    // One more request for one more send: the failed one before it was not kept back and delivered
    // along with this.
    EXPECT_EQ(peer.requestCount("/buy"), sends + 1);
}

} // namespace
