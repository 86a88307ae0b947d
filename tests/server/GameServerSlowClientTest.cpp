// The local game server and a client held up between its bytes, as a loaded
// machine or a stalling line holds one up: the server waits for the rest of
// its handshake and its request as long as the client waits for a reply. The
// line's hold is real (on its thread); the test itself only steps.

#include "server/GameServer.h"
#include "support/MainLoopWait.h"
#include "support/ServerPost.h"
#include "support/ThrottledLine.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using pomuserver::GameServer;
using pomuserver::Reply;

class GameServerSlowClientTest : public ::testing::Test
{
  protected:
    void SetUp() override { engine::testing::resetEngine(); }
    void TearDown() override { engine::testing::resetEngine(); }

    GameServer server;
};

TEST_F(GameServerSlowClientTest, AClientHeldUp6sBetweenItsHelloAndTheRestIsAnswered)
{
    constexpr const char* PATH = "/player/getPlayer";
    server.on(PATH, Reply(R"({"name":"slow"})"));
    // What the client sends goes in pieces 6 s apart: its hello at once, the end of its handshake and its
    // request 6 s later. That is longer than cpp-httplib's own read timeout, well within the client's wait.
    constexpr auto HOLD = std::chrono::milliseconds(6'000);
    static_assert(HOLD > std::chrono::seconds(5) && HOLD < GameServer::READ_TIMEOUT);
    pomutest::ThrottledLine line(server.port(), {std::chrono::milliseconds(0), 0, HOLD, 1'000});
    ASSERT_GT(line.port(), 0);
    const auto start = std::chrono::steady_clock::now();
    pomutest::ServerPost post(server, PATH, R"({"token":"TOKEN-1"})", line.port());
    ASSERT_TRUE(pomutest::stepUntil([&] { return post.done(); }, "the answer", std::chrono::seconds(40)));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(post.status(), 200);
    EXPECT_NE(post.body().find("slow"), std::string::npos) << post.body();
    EXPECT_EQ(server.requestCount(PATH), 1u);
    EXPECT_GE(took, HOLD) << "the line held the client's bytes";
}

} // namespace
