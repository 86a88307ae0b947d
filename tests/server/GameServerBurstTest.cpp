// The local game server under bursts of connections, as the tests' crowds of
// resends make them: every connection taken at once (none left to a SYN retry)
// and answered in the time its reply takes, and the workers a burst started
// ended once they have been idle for the idle time. The server's waits are
// real (on its threads); the test itself only steps.

#include "ConnectionBurst.h"
#include "server/GameServer.h"
#include "support/MainLoopWait.h"
#include "support/ServerPost.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using pomuserver::GameServer;
using pomutest::ConnectionBurst;
using pomutest::listenDrops;
using pomutest::stepUntil;

constexpr const char* PLAYER = "/player/getPlayer";
constexpr const char* PLAYER_BODY = R"({"token":"TOKEN-1"})";

size_t threadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

class GameServerBurstTest : public ::testing::Test
{
  protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override { engine::testing::resetEngine(); }

    GameServer server;
};

TEST_F(GameServerBurstTest, EveryConnectionOfABurstIsTakenAtOnce)
{
    struct Case
    {
        const char* what;
        int connections;
        std::chrono::milliseconds delay;
    };
    const Case cases[] = {
        {"a wave of 500 connections answered at once", 500, std::chrono::milliseconds(0)},
        {"400 requests whose replies take a second", 400, std::chrono::milliseconds(1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!pomutest::backlogHolds(c.connections))
            GTEST_SKIP() << "net.core.somaxconn caps the listen backlog below a burst of " << c.connections;
        server.clearRecords();
        server.setDelay(c.delay);
        const int64_t dropsBefore = listenDrops(server);
        ASSERT_GE(dropsBefore, 0) << "the listening socket's drops are readable";
        ConnectionBurst burst(server, PLAYER, PLAYER_BODY, c.connections);
        ASSERT_TRUE(stepUntil([&] { return burst.done(); }, std::chrono::seconds(60)));
        EXPECT_EQ(listenDrops(server) - dropsBefore, 0) << "connections turned away by a full accept queue";
        EXPECT_EQ(server.requestCount(PLAYER), static_cast<size_t>(c.connections));
        pomutest::expectTakenAtOnce(burst, 200);
        if (c.delay.count() > 0)
            pomutest::expectAnsweredAfter(burst, c.delay);
    }
}

// Held replies make every connection of a wave hold a worker at once; released, the workers go idle together.
TEST_F(GameServerBurstTest, WorkersABurstStartedEndOnceIdleForTheIdleTime)
{
    constexpr int CONNECTIONS = 500;
    if (!pomutest::backlogHolds(CONNECTIONS))
        GTEST_SKIP() << "net.core.somaxconn caps the listen backlog below a burst of " << CONNECTIONS;
    // At most this many workers outlive their idle time.
    constexpr size_t FEW = 4;
    const size_t before = threadCount();
    // The threads of the server and of a burst while each of its connections holds a worker.
    const auto heldWave = [&] {
        server.clearRecords();
        server.holdReplies();
        ConnectionBurst burst(server, PLAYER, PLAYER_BODY, CONNECTIONS);
        EXPECT_TRUE(
            stepUntil([&] { return server.requestCount(PLAYER) == CONNECTIONS; }, std::chrono::seconds(60)));
        const size_t held = threadCount();
        server.releaseReplies();
        EXPECT_TRUE(stepUntil([&] { return burst.done(); }, std::chrono::seconds(60)));
        pomutest::expectTakenAtOnce(burst, 200);
        return held;
    };

    const size_t firstWave = heldWave();
    EXPECT_GE(firstWave, before + CONNECTIONS) << "each held connection has a worker of its own";
    EXPECT_GE(threadCount(), before + CONNECTIONS) << "no worker ends before it has been idle a minute";

    // A worker takes up a new idle time when next it goes idle: a second wave sets every one to work again.
    server.setWorkerIdleTime(std::chrono::milliseconds(300));
    heldWave();
    EXPECT_TRUE(stepUntil([&] { return threadCount() <= before + FEW; }, std::chrono::seconds(30)))
        << threadCount() - before << " threads more than before the waves";

    pomutest::ServerPost after(server, PLAYER, PLAYER_BODY);
    ASSERT_TRUE(stepUntil([&] { return after.done(); }));
    EXPECT_EQ(after.status(), 200) << "the pool serves on after it shrank";
}

} // namespace
