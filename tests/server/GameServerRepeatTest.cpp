// The local game server's answers to repeats of a request whose first send is
// still running: how long they wait, what they get, that they leave the server
// free for everyone else, and what a script replaced mid-send leaves behind.
// The server's waits are real (on its threads), kept short where a test meets
// them; the test itself only steps.

#include "ConnectionBurst.h"
#include "server/GameServer.h"
#include "support/MainLoopWait.h"
#include "support/ServerPost.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using pomuserver::GameServer;
using pomuserver::ReceivedRequest;
using pomuserver::Reply;
using pomutest::ServerPost;
using pomutest::stepUntil;

constexpr const char* BUY = "/commodity/buyCommodity";

// Builds the body by plain joining: purchase("TOKEN-1", 7) gives
// {"token":"TOKEN-1","commSeq":7,"commodityId":1}. Equal arguments give equal bytes, which is what
// makes a second post a repeat. The token is not escaped, so it must hold no quotes or
// backslashes.
std::string purchase(const std::string& token, int64_t commSeq, int commodityId = 1)
{
    return R"({"token":")" + token + R"(","commSeq":)" + std::to_string(commSeq) + R"(,"commodityId":)" +
           std::to_string(commodityId) + "}";
}

// Holds every run of a script that passes it until it is opened; counts the runs that reached it.
class Gate
{
  public:
    void pass()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        // Counted before the wait, so reached() == 1 tells a test that a run is inside the script
        // and held there.
        ++_reached;
        // Waiting gives up the mutex, so further runs can enter and be counted. The predicate
        // sends a spuriously woken run back to sleep and lets a run through at once when the gate
        // is already open.
        _wake.wait(lock, [this] { return _open; });
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _open = true;
        }
        // All are woken, since several runs may be held together. The gate then stays open for
        // later runs until close().
        _wake.notify_all();
    }
    // Shuts the gate for the next case and starts its count at zero. Called between cases, once
    // the previous case's Settled has let its runs go.
    void close()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _open = false;
        _reached = 0;
    }
    [[nodiscard]] int reached() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _reached;
    }

  private:
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _open = false;
    int _reached = 0;
};

class GameServerRepeatTest : public ::testing::Test
{
  protected:
    // Lets every held script go and waits for every answer, so no script runs on past what it uses.
    struct Settled
    {
        GameServerRepeatTest& test;
        // The gate opens first: clearing the posts waits for their answers, and a held script
        // would never give one. Being a destructor, it also runs when a failed ASSERT leaves the
        // test early. Declare a Settled after the locals a script captures by reference, so that
        // it is destroyed before them.
        ~Settled()
        {
            test.gate.open();
            test.posts.clear();
        }
    };

    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override { engine::testing::resetEngine(); }

    ServerPost& post(const std::string& path, const std::string& body)
    {
        // Each post has its own allocation, so references handed out earlier stay valid when the
        // vector grows.
        posts.push_back(std::make_unique<ServerPost>(server, path, body));
        return *posts.back();
    }
    // Waits for exactly this many requests on the path, repeats included. A count that has already
    // gone past it does not match.
    [[nodiscard]] bool received(const std::string& path, size_t count) const
    {
        return stepUntil([&] { return server.requestCount(path) == count; });
    }

    // Members are destroyed in reverse order: posts, then the server, then the gate, so the gate
    // outlives the server whose scripts wait on it.
    Gate gate;
    GameServer server;
    std::vector<std::unique_ptr<ServerPost>> posts;
};

// However the first send ends, the request is applied once and every repeat that gets a reply gets its bytes.
TEST_F(GameServerRepeatTest, ARepeatWaitsForItsRunningFirstSendAtMostTheRepeatWait)
{
    enum class End { WITHIN_THE_WAIT, PAST_THE_WAIT, SCRIPT_FAILS };
    struct Case
    {
        const char* what;
        End end;
    };
    const Case cases[] = {
        {"the first send ends while the repeat waits: the repeat gets its reply", End::WITHIN_THE_WAIT},
        {"the first send outlasts the wait: 503, nothing applied; the next repeat gets the kept reply",
         End::PAST_THE_WAIT},
        {"the first send's script fails: the waiting repeat runs it itself", End::SCRIPT_FAILS},
    };
    // Raised for each case (101, 102, 103), so no case is answered with a reply kept from the one
    // before, although the token stays the same.
    int64_t commSeq = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gate.close();
        server.clearRecords();
        // Only the case that must see the wait run out shortens it; the others keep the default so
        // that their repeat is still waiting when the gate opens.
        server.setRepeatWait(c.end == End::PAST_THE_WAIT ? std::chrono::milliseconds(200)
                                                         : GameServer::DEFAULT_REPEAT_WAIT);
        // Atomic because scripts run on the server's threads while the test reads the counts.
        std::atomic<int> runs{0};
        std::atomic<int> applied{0};
        Settled settled{*this};
        server.on(BUY, [&, c](const ReceivedRequest&) {
            gate.pass();
            // Only the failing case counts runs, and only its first run throws. It does so before
            // applied is raised, so the repeat's run still answers with coin 100.
            if (c.end == End::SCRIPT_FAILS && ++runs == 1)
                throw std::runtime_error("the purchase could not be made");
            // The coin shows how often the purchase was applied: 100 after one time, 200 had it
            // happened twice.
            return Reply(R"({"coin":)" + std::to_string(100 * ++applied) + "}");
        });
        const std::string body = purchase("TOKEN-1", ++commSeq);
        ServerPost& first = post(BUY, body);
        // The repeat is sent only once the first send is inside the script, so there is no doubt
        // which of the two came first.
        ASSERT_TRUE(stepUntil([&] { return gate.reached() == 1; }));
        ServerPost& repeat = post(BUY, body);
        ASSERT_TRUE(received(BUY, 2));

        if (c.end == End::PAST_THE_WAIT) {
            // The gate is still shut, so this answer can only come from the 200 ms wait running
            // out.
            ASSERT_TRUE(stepUntil([&] { return repeat.done(); }));
            EXPECT_EQ(repeat.status(), 503);
            EXPECT_FALSE(first.done());
            EXPECT_EQ(gate.reached(), 1) << "the repeat ran nothing";
            // Same token and commSeq but commodityId 2. It is answered while the first send is
            // still held, so the refusal does not wait for it.
            ServerPost& other = post(BUY, purchase("TOKEN-1", commSeq, 2));
            ASSERT_TRUE(stepUntil([&] { return other.done(); }));
            EXPECT_EQ(other.status(), 409) << "another body under the same commSeq is refused at once";
        }
        gate.open();
        ASSERT_TRUE(stepUntil([&] { return first.done() && repeat.done(); }));
        // Sent after both others have ended, so it depends on what the server kept and not on a
        // running send.
        ServerPost& later = post(BUY, body);
        ASSERT_TRUE(stepUntil([&] { return later.done(); }));

        EXPECT_EQ(applied.load(), 1) << "applied once";
        // Up to five requests were sent, yet one counts as handled: the 503, the 409, the failed
        // run and the resends do not.
        EXPECT_EQ(server.handledCount(BUY), 1u);
        EXPECT_EQ(later.status(), 200);
        EXPECT_NE(later.body().find(R"("coin":100)"), std::string::npos) << later.body();
        // Where the script failed, the first send got a 500 and the repeat holds the real reply;
        // otherwise the first send does.
        const ServerPost& answered = c.end == End::SCRIPT_FAILS ? repeat : first;
        EXPECT_EQ(answered.status(), 200);
        EXPECT_EQ(later.body(), answered.body()) << "every repeat gets the same bytes";
        if (c.end == End::WITHIN_THE_WAIT) {
            EXPECT_EQ(repeat.status(), 200);
            EXPECT_EQ(repeat.body(), first.body());
        }
        if (c.end == End::SCRIPT_FAILS) {
            EXPECT_EQ(first.status(), 500);
            EXPECT_EQ(gate.reached(), 2) << "the repeat ran the script once more";
        }
    }
}

// Three players resend slow purchases (13 repeats wait for their first sends); a fourth is answered
// meanwhile.
TEST_F(GameServerRepeatTest, RepeatsWaitingForSlowPurchasesLeaveTheServerFreeForOtherRequests)
{
    std::mutex mutex;
    std::map<std::string, int> applied;
    Settled settled{*this};
    server.on(BUY, [&](const ReceivedRequest& request) {
        // Passed before the mutex is taken. Held the other way round, one waiting run would block
        // the other players' runs from reaching the gate.
        gate.pass();
        std::lock_guard<std::mutex> lock(mutex);
        return Reply(R"({"coin":)" + std::to_string(100 * ++applied[request.token]) + "}");
    });
    const std::vector<std::pair<std::string, int>> players = {{"TOKEN-1", 5}, {"TOKEN-2", 4}, {"TOKEN-3", 4}};
    std::vector<ServerPost*> firsts;
    // All three use commSeq 7. That three runs reach the gate shows that the token keeps the
    // players' purchases apart.
    for (const auto& [token, repeats] : players)
        firsts.push_back(&post(BUY, purchase(token, 7)));
    ASSERT_TRUE(stepUntil([&] { return gate.reached() == 3; }));
    // Each repeat is stored with its player's index, to compare it later with that player's first
    // send.
    std::vector<std::pair<size_t, ServerPost*>> repeats;
    for (size_t player = 0; player < players.size(); ++player)
        for (int i = 0; i < players[player].second; ++i)
            repeats.emplace_back(player, &post(BUY, purchase(players[player].first, 7)));
    ASSERT_EQ(repeats.size(), 13u);
    // 3 first sends and 5 + 4 + 4 = 13 repeats make 16.
    ASSERT_TRUE(received(BUY, 16)) << "every repeat reached the server";

    ServerPost& other = post("/handshake/handshake", R"({"token":"TOKEN-4","commSeq":1})");
    ASSERT_TRUE(stepUntil([&] { return other.done(); }));
    EXPECT_EQ(other.status(), 200);
    // Checked after the handshake was answered: with all repeats still open, it was served
    // alongside them and not after them.
    for (const auto& [player, repeat] : repeats)
        EXPECT_FALSE(repeat->done()) << "answered while the repeats all still wait";

    gate.open();
    ASSERT_TRUE(stepUntil([&] {
        for (const auto& [player, repeat] : repeats)
            if (!repeat->done() || !firsts[player]->done())
                return false;
        return true;
    }));
    for (const auto& [player, repeat] : repeats) {
        EXPECT_EQ(firsts[player]->status(), 200);
        EXPECT_EQ(repeat->status(), 200);
        EXPECT_EQ(repeat->body(), firsts[player]->body());
    }
    // 16 requests came in, but only the three first sends ran the script.
    EXPECT_EQ(server.handledCount(BUY), 3u);
    // The map is shared with the script's threads, so it is read under the same mutex.
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [token, times] : applied)
        EXPECT_EQ(times, 1) << token;
}

// A crowd of repeats arriving together each gets its 503 at the end of its own wait, not a SYN retry later.
TEST_F(GameServerRepeatTest, ABurstOfRepeatsIsAnsweredAtTheEndOfTheRepeatWait)
{
    constexpr int REPEATS = 200;
    if (!pomutest::backlogHolds(REPEATS))
        GTEST_SKIP() << "net.core.somaxconn caps the listen backlog below a burst of " << REPEATS;
    // With this wait the burst's answers must take at least 0.5 s and, with the 3 s of slack
    // expectAnsweredAfter grants, less than 3.5 s.
    constexpr std::chrono::milliseconds WAIT{500};
    server.setRepeatWait(WAIT);
    Settled settled{*this};
    server.on(BUY, [&](const ReceivedRequest&) {
        gate.pass();
        return Reply(R"({"coin":100})");
    });
    const std::string body = purchase("TOKEN-1", 11);
    ServerPost& first = post(BUY, body);
    ASSERT_TRUE(stepUntil([&] { return gate.reached() == 1; }));
    // The kernel's count runs on for the socket's whole life, so only the difference across the
    // burst tells anything.
    const int64_t dropsBefore = pomutest::listenDrops(server);
    ASSERT_GE(dropsBefore, 0) << "the listening socket's drops are readable";
    {
        // The inner block ends the burst here, which joins its sending threads before the drops
        // are read and the gate opens.
        pomutest::ConnectionBurst repeats(server, BUY, body, REPEATS);
        ASSERT_TRUE(stepUntil([&] { return repeats.done(); }, std::chrono::seconds(60)));
        pomutest::expectTakenAtOnce(repeats, 503);
        pomutest::expectAnsweredAfter(repeats, WAIT);
    }
    EXPECT_EQ(pomutest::listenDrops(server) - dropsBefore, 0)
        << "connections turned away by a full accept queue";
    EXPECT_EQ(gate.reached(), 1) << "no repeat ran the script";
    gate.open();
    ASSERT_TRUE(stepUntil([&] { return first.done(); }));
    EXPECT_EQ(first.status(), 200);
}

// The old script (coin 100) is held with one send inside and a repeat waiting when the new one
// (coin 200) takes its place. The held send still returns 100, but that reply is not kept: the
// waiting repeat runs the new script, and a later resend gets the repeat's reply.
TEST_F(GameServerRepeatTest, AScriptReplacedWhileASendOfItRunsLeavesNoReplyForResends)
{
    server.on(BUY, [&](const ReceivedRequest&) {
        gate.pass();
        return Reply(R"({"coin":100})");
    });
    const std::string body = purchase("TOKEN-1", 9);
    ServerPost& first = post(BUY, body);
    ASSERT_TRUE(stepUntil([&] { return gate.reached() == 1; }));
    ServerPost& waiting = post(BUY, body);
    ASSERT_TRUE(received(BUY, 2));
    std::atomic<int> newRuns{0};
    Settled settled{*this};
    // Set while the gate is shut, so the old run is certain to be still going. The new script does
    // not pass the gate.
    server.on(BUY, [&](const ReceivedRequest&) {
        ++newRuns;
        return Reply(R"({"coin":200})");
    });
    gate.open();
    ASSERT_TRUE(stepUntil([&] { return first.done() && waiting.done(); }));
    ServerPost& later = post(BUY, body);
    ASSERT_TRUE(stepUntil([&] { return later.done(); }));

    EXPECT_EQ(first.status(), 200);
    EXPECT_NE(first.body().find(R"("coin":100)"), std::string::npos) << "the running send ends as it began";
    EXPECT_EQ(waiting.status(), 200);
    EXPECT_NE(waiting.body().find(R"("coin":200)"), std::string::npos)
        << "the repeat that waited meets the new script: " << waiting.body();
    EXPECT_EQ(later.status(), 200);
    // The same bytes together with a single new run show that this reply was kept and not made
    // again.
    EXPECT_EQ(later.body(), waiting.body());
    EXPECT_EQ(newRuns.load(), 1) << "the new script applies it once";
}

} // namespace
