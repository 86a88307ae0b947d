// The client's cookies against what libcurl's own jar did with them: which cookies are two, what counts as a
// use of one, and when the cookie file is written. Every request goes to the local server on 127.0.0.1, by
// names under localhost (libcurl takes them to the loopback address) where a domain is needed.

#include "engine/network/HttpClient.h"

#include "engine/testing/EngineTesting.h"
#include "support/MainLoopWait.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using pomutest::ScriptedReply;
using pomutest::TestHttpServer;

namespace {

constexpr const char* FILE_HEADER = "# Netscape HTTP Cookie File\n";

std::string line(const std::string& domain, bool domainCookie, const std::string& name,
                 const std::string& value, long long expires = 0)
{
    return domain + (domainCookie ? "\tTRUE" : "\tFALSE") + "\t/\tFALSE\t" + std::to_string(expires) + "\t" +
           name + "\t" + value;
}

ScriptedReply setting(const std::vector<std::string>& cookies)
{
    ScriptedReply reply(200, "ok");
    for (const std::string& cookie : cookies)
        reply.headers.emplace_back("Set-Cookie", cookie);
    return reply;
}

// The name=value pairs of a Cookie header, in any order.
std::multiset<std::string> pairsOf(const std::string& header)
{
    std::multiset<std::string> pairs;
    std::istringstream in(header);
    for (std::string pair; std::getline(in, pair, ';');)
        if (pair.find_first_not_of(' ') != std::string::npos)
            pairs.insert(pair.substr(pair.find_first_not_of(' ')));
    return pairs;
}

// A file as it stands: a save puts a new file in its place.
struct Written {
    ino_t inode = 0;
    std::string text;
    bool operator==(const Written& other) const { return inode == other.inode && text == other.text; }
};

class HttpClientCookieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        client->setTimeoutForConnect(10);
        client->setTimeoutForRead(20);
        client->setSSLVerification("");
        client->setCookieFilename(file);
        server.on("/plain", ScriptedReply(200, "ok"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(pomutest::stepUntil([] { return HttpClient::getInstance()->getPendingCount() == 0; }));
    }

    [[nodiscard]] std::string url(const std::string& host, const std::string& path) const
    {
        return "http://" + host + ":" + std::to_string(server.port()) + path;
    }
    void send(const std::string& to, bool& answered)
    {
        auto* request = new HttpRequest();
        request->setUrl(to);
        request->setResponseCallback([&answered, to](HttpClient*, HttpResponse* response) {
            EXPECT_TRUE(response->isSucceed()) << to << ": " << response->getErrorBuffer();
            answered = true;
        });
        client->send(request);
        request->release();
    }
    // One request, answered: the Cookie header it carried.
    std::string get(const std::string& host, const std::string& path)
    {
        bool answered = false;
        send(url(host, path), answered);
        EXPECT_TRUE(pomutest::stepUntil([&] { return answered; }));
        return server.requests().back().header("Cookie");
    }
    // The file is read again before the next request, as in a new process.
    void readAgain()
    {
        client->setCookieFilename(tmp.file("another.txt"));
        get("127.0.0.1", "/plain");
        client->setCookieFilename(file);
    }
    void store(const std::vector<std::string>& lines, const std::string& header = FILE_HEADER) const
    {
        std::ofstream out(file, std::ios::trunc);
        out << header;
        for (const std::string& l : lines)
            out << l << "\n";
    }
    [[nodiscard]] Written written() const
    {
        struct stat st {};
        Written w;
        if (::stat(file.c_str(), &st) == 0)
            w.inode = st.st_ino;
        std::ifstream in(file, std::ios::binary);
        w.text.assign(std::istreambuf_iterator<char>(in), {});
        return w;
    }
    // The file's cookie lines in its order.
    [[nodiscard]] std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        std::istringstream in(written().text);
        for (std::string l; std::getline(in, l);)
            if (!l.empty() && l[0] != '#')
                out.push_back(l);
        return out;
    }
    [[nodiscard]] std::set<std::string> names() const
    {
        std::set<std::string> out;
        for (const std::string& l : lines()) {
            std::vector<std::string> fields;
            std::istringstream split(l);
            for (std::string field; std::getline(split, field, '\t');)
                fields.push_back(field);
            if (fields.size() >= 6)
                out.insert(fields[5]);
        }
        return out;
    }

    HttpClient* client = HttpClient::getInstance();
    pomutest::TempDir tmp;
    const std::string file = tmp.file("cookies.txt");
    TestHttpServer server;
};

const std::string HOST_N = line("p.localhost", false, "n", "host");
const std::string DOMAIN_N = line(".p.localhost", true, "n", "dom");

TEST_F(HttpClientCookieTest, AHostOnlyAndADomainCookieOfOneNameAndPathAreTwo)
{
    server.on("/both", setting({"n=host; Path=/", "n=dom; Domain=p.localhost; Path=/"}));
    get("p.localhost", "/both");
    EXPECT_EQ(get("p.localhost", "/plain"), "n=host; n=dom") << "both, as libcurl's jar sent them";
    EXPECT_EQ(get("q.p.localhost", "/plain"), "n=dom") << "the host-only one goes to its host alone";
    const std::vector<std::string> saved = lines();
    EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()), (std::set<std::string>{HOST_N, DOMAIN_N}));

    // Set again as they are: nothing to save.
    const Written before = written();
    get("p.localhost", "/both");
    EXPECT_EQ(written(), before);
    EXPECT_EQ(get("p.localhost", "/plain"), "n=host; n=dom");

    // Each of them changes alone.
    server.on("/host", setting({"n=host2; Path=/"}));
    get("p.localhost", "/host");
    EXPECT_EQ(get("p.localhost", "/plain"), "n=host2; n=dom");
    EXPECT_EQ(get("q.p.localhost", "/plain"), "n=dom");
    readAgain();
    EXPECT_EQ(get("p.localhost", "/plain"), "n=host2; n=dom");
    EXPECT_EQ(get("q.p.localhost", "/plain"), "n=dom");
}

TEST_F(HttpClientCookieTest, APairInAFileLibcurlsJarWroteIsKeptFromItsFirstUse)
{
    // As libcurl's jar wrote it after a reply that set n=host, then n=dom.
    store({DOMAIN_N, HOST_N}, std::string(FILE_HEADER) +
                                  "# https://curl.se/docs/http-cookies.html\n"
                                  "# This file was generated by libcurl! Edit at your own risk.\n\n");
    const Written before = written();
    EXPECT_EQ(get("p.localhost", "/plain"), "n=host; n=dom") << "as libcurl's jar sent them from this file";
    EXPECT_EQ(written(), before) << "nothing changed";

    server.on("/other", setting({"other=1; Path=/"}));
    get("p.localhost", "/other");
    const std::vector<std::string> saved = lines();
    EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()),
              (std::set<std::string>{HOST_N, DOMAIN_N, line("p.localhost", false, "other", "1")}));
    readAgain();
    EXPECT_EQ(get("p.localhost", "/plain"), "other=1; n=host; n=dom");
    EXPECT_EQ(get("q.p.localhost", "/plain"), "n=dom");
}

// A domain full of cookies takes one more: which goes says which were used.
TEST_F(HttpClientCookieTest, WhatARequestSendsAndWhatItsReplySetsAreUsedTheRestIsNot)
{
    // 127.0.0.1's fifty session cookies, c0 the least recently used; the reply sets c0 again as it is.
    {
        SCOPED_TRACE("set again as it is");
        std::vector<std::string> stored;
        for (int i = 0; i < 50; ++i)
            stored.push_back(line("127.0.0.1", false, "c" + std::to_string(i), "v" + std::to_string(i)));
        store(stored);
        readAgain();
        server.on("/again", setting({"c0=v0; Path=/", "fresh=1; Path=/"}));
        get("127.0.0.1", "/again");
        const std::set<std::string> kept = names();
        EXPECT_EQ(kept.size(), 50u);
        EXPECT_EQ(kept.count("c0"), 1u) << "the server has just set it";
        EXPECT_EQ(kept.count("fresh"), 1u);
        EXPECT_EQ(kept.count("c1"), 0u) << "the least recently used of the rest";
    }
    // p.localhost's fifty: d0, the least recently used, and d1 to d48 are domain cookies, h, the next, is
    // host-only. A reply adds d49 for the domain.
    struct Case {
        const char* host;
        const char* gone;
    };
    for (const Case& c : {Case{"q.p.localhost", "h"}, Case{"p.localhost", "d0"}}) {
        SCOPED_TRACE(c.host);
        std::vector<std::string> stored = {line(".p.localhost", true, "d0", "v"),
                                           line("p.localhost", false, "h", "v")};
        for (int i = 1; i < 49; ++i)
            stored.push_back(line(".p.localhost", true, "d" + std::to_string(i), "v"));
        store(stored);
        readAgain();
        server.on("/add", setting({"d49=v; Domain=p.localhost; Path=/"}));
        get(c.host, "/add");
        const std::set<std::string> kept = names();
        EXPECT_EQ(kept.size(), 50u);
        EXPECT_EQ(kept.count("d49"), 1u);
        EXPECT_EQ(kept.count(c.gone), 0u) << "the least recently used";
        EXPECT_EQ(kept.count(std::string(c.gone) == "h" ? "d0" : "h"), 1u);
    }
}

TEST_F(HttpClientCookieTest, ACookieAReplyDeletesMakesRoomForOneItAdds)
{
    std::vector<std::string> stored;
    for (int i = 0; i < 50; ++i)
        stored.push_back(line("127.0.0.1", false, "c" + std::to_string(i), "v"));
    store(stored);
    readAgain();
    server.on("/swap", setting({"c49=; Path=/; Max-Age=0", "fresh=1; Path=/"}));
    get("127.0.0.1", "/swap");
    const std::set<std::string> kept = names();
    EXPECT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.count("c0"), 1u) << "nothing else goes";
    EXPECT_EQ(kept.count("c49"), 0u);
    EXPECT_EQ(kept.count("fresh"), 1u);
}

TEST_F(HttpClientCookieTest, AReplyThatLeavesTheCookiesAsTheyWereWritesNothing)
{
    const std::vector<std::string> stored = {HOST_N, DOMAIN_N, line("p.localhost", false, "s", "1"),
                                             line("p.localhost", false, "e", "1", 4102444800)};
    server.on("/none", ScriptedReply(200, "ok"));
    server.on("/session", setting({"s=1; Path=/"}));
    server.on("/dated", setting({"e=1; Path=/; Expires=Fri, 01 Jan 2100 00:00:00 GMT"}));
    server.on("/pair", setting({"n=host; Path=/", "n=dom; Domain=p.localhost; Path=/"}));
    server.on("/all", setting({"e=1; Path=/; Expires=Fri, 01 Jan 2100 00:00:00 GMT", "s=1; Path=/",
                               "n=dom; Domain=p.localhost; Path=/", "n=host; Path=/"}));
    for (const char* path : {"/none", "/session", "/dated", "/pair", "/all"}) {
        SCOPED_TRACE(path);
        store(stored);
        readAgain();
        const Written before = written();
        get("p.localhost", path);
        EXPECT_EQ(written(), before);
        EXPECT_EQ(pairsOf(get("p.localhost", "/plain")),
                  (std::multiset<std::string>{"n=host", "n=dom", "s=1", "e=1"}));
    }

    // A cookie another transfer set the same while this one was on its way.
    store(stored);
    readAgain();
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    struct Opener {
        std::promise<void>& gate;
        ~Opener() { gate.set_value(); }
    };
    server.on("/late", TestHttpServer::Script([open](const pomutest::RecordedRequest&) {
                  open.wait();
                  return setting({"x=1; Path=/"});
              }));
    server.on("/x", setting({"x=1; Path=/"}));
    bool lateAnswered = false;
    {
        Opener opener{gate};
        send(url("p.localhost", "/late"), lateAnswered);
        ASSERT_TRUE(pomutest::stepUntil([&] { return server.requestCount("/late") == 1; }));
        get("p.localhost", "/x");
    }
    const Written set = written();
    EXPECT_EQ(names().count("x"), 1u);
    ASSERT_TRUE(pomutest::stepUntil([&] { return lateAnswered; }));
    EXPECT_EQ(written(), set);

    // A change is saved.
    server.on("/change", setting({"s=2; Path=/"}));
    get("p.localhost", "/change");
    EXPECT_NE(written().inode, set.inode);
    EXPECT_EQ(pairsOf(get("p.localhost", "/plain")).count("s=2"), 1u);
}

TEST_F(HttpClientCookieTest, ADomainFieldWithLeadingDotsIsSavedInOneFormEveryTime)
{
    store({line("..a.localhost", true, "dom", "v"), line("..a.localhost", false, "host", "v"),
           line("...a.localhost", true, "three", "v")});
    server.on("/round", TestHttpServer::Script([](const pomutest::RecordedRequest& request) {
                  return setting({"round=" + request.header("X-Round") + "; Path=/"});
              }));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        readAgain();
        bool answered = false;
        auto* request = new HttpRequest();
        request->setUrl(url("a.localhost", "/round"));
        request->setHeaders({"X-Round: " + std::to_string(round)});
        request->setResponseCallback([&answered](HttpClient*, HttpResponse*) { answered = true; });
        client->send(request);
        request->release();
        ASSERT_TRUE(pomutest::stepUntil([&] { return answered; }));
        std::multiset<std::string> sent = pairsOf(server.requests().back().header("Cookie"));
        sent.erase("round=" + std::to_string(round - 1));
        EXPECT_EQ(sent, (std::multiset<std::string>{"dom=v", "host=v", "three=v"}));

        std::vector<std::string> saved = lines();
        saved.erase(
            std::remove_if(saved.begin(), saved.end(),
                           [](const std::string& l) { return l.find("\tround\t") != std::string::npos; }),
            saved.end());
        EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()),
                  (std::set<std::string>{line(".a.localhost", true, "dom", "v"),
                                         line("a.localhost", false, "host", "v"),
                                         line(".a.localhost", true, "three", "v")}));
    }
    EXPECT_EQ(pairsOf(get("q.a.localhost", "/plain")), (std::multiset<std::string>{"dom=v", "three=v"}));
}

} // namespace
