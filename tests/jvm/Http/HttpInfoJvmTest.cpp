// What the server client tells the Java layer: the crash-log lines of every
// operation sent and received, and the store's product ids from the bootstrap.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "server/GameServer.h"
#include "support/MainLoopWait.h"
#include "../Core/Platform/JavaLayerFixture.h"

#include "engine/Director.h"
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

namespace {

class HttpInfoJvmTest : public pomutest::JavaLayerTest {
protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here before any HTTP setup runs.
        if (IsSkipped())
            return;
        auto* client = engine::network::HttpClient::getInstance();
        client->setCookieFilename(dir.file("cookies.txt"));
        HttpInfo::setBootstrapUrl(server.baseUrl());
        HttpInfo::setCaBundlePath(server.caBundlePath());
    }
    void TearDown() override
    {
        // The game manager goes first, then the main loop runs until the HTTP client has nothing
        // pending. The URL and certificate path are cleared only after that, while the server
        // member is still alive to answer.
        GameManager::deleteGameManager();
        EXPECT_TRUE(pomutest::stepUntil(
            [] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
        HttpInfo::setBootstrapUrl("");
        HttpInfo::setCaBundlePath("");
        engine::network::HttpClient::getInstance()->setCookieFilename("");
        JavaLayerTest::TearDown();
    }

    pomuserver::GameServer server;
    pomutest::TempDir dir;
};

TEST_F(HttpInfoJvmTest, EachOperationWritesItsSentAndReceivedLinesAndTheBootstrapItsProductsAndTheUnconsumedPurchases)
{
    server.setProductIdList({"ruby_100", "pack_7"});
    // The token is set so that the exact comparison below would fail if it turned up in a Java
    // call.
    GameManager::getInstance()->setToken("SECRET-TOKEN");
    (void)calls();
    bool done = false;
    HttpInfo::getInstance()->reqHandshake([&](HttpData*) { done = true; }, false, false);
    ASSERT_TRUE(pomutest::stepUntil([&] { return done; }));
    // One reqHandshake makes two operations, the server URL lookup and then the handshake. The
    // product ids and the unconsumed-item query come between them, once the lookup has been
    // answered. Comparing the whole string checks the order and that nothing else was called.
    EXPECT_EQ(calls(), "setCrashlyticsLogString(Protocol,/login/getServerUrl)\n"
                       "setCrashlyticsLogString(ProtocolReceive,/login/getServerUrl)\n"
                       "setUpPurchasePriceInfo([ruby_100|pack_7])\n"
                       "getUnConsumedItem()\n"
                       "setCrashlyticsLogString(Protocol,/handshake/handshake)\n"
                       "setCrashlyticsLogString(ProtocolReceive,/handshake/handshake)");
}

} // namespace
