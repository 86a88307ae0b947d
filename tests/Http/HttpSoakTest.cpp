// A long run against the local game server with random transport failures:
// every queued request completes once, in order, and the server applies each
// exactly once however often it was sent.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "UI/LoadModalWnd.h"
#include "support/GameServerTest.h"
#include "support/MainLoopWait.h"

#include "engine/network/HttpClient.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace {

using pomuserver::Fault;
using pomuserver::Reply;

class HttpSoakTest : public pomutest::GameServerTest {};

TEST_F(HttpSoakTest, TwoThousandRequestsWithRandomFailuresCompleteOnceInOrder)
{
    // Named once because the loop, the wait and the checks all have to agree on it.
    constexpr int REQUESTS = 2000;
    GameManager::getInstance()->setToken("SOAK");
    bootstrap();
    // Guards applied, which the server's handler writes and the test body reads at the end.
    std::mutex mutex;
    std::map<int, int> applied;
    server.on("/tutorial/setTutorialLog", [&](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        std::lock_guard<std::mutex> lock(mutex);
        // A new id starts at 0 in the map, so the value is the number of times that id was
        // applied.
        ++applied[body["tutorialId"].GetInt()];
        return Reply("{}");
    });
    server.setRandomFaults(20240601, 0.2, {Fault::DROP, Fault::SERVER_ERROR, Fault::TRUNCATED_TRANSFER},
                           HttpInfo::MAX_SEND_COUNT - 1);

    const int overlays = LoadModalWnd::getOpenCount();
    // Written without the lock, so the callbacks have to run on the thread that steps the loop.
    std::vector<int> completed;
    int resent = 0;
    for (int i = 1; i <= REQUESTS; ++i) {
        // i is captured by value since the callback runs after the loop has moved on.
        http()->reqSetTutorialLog(
            [&, i](HttpData* data) {
                // Leaves only the callback; completed then stays short and the checks below fail.
                ASSERT_NE(data, nullptr);
                completed.push_back(i);
                // Counts requests, not sends: one sent three times adds 1.
                resent += data->getSendCount() > 1 ? 1 : 0;
            },
            i, 1);
    }
    // A stopped client also ends the wait, so a failure need not take four minutes.
    ASSERT_TRUE(pomutest::stepUntil(
        [&] { return completed.size() == static_cast<size_t>(REQUESTS) || http()->isStopped(); },
        std::chrono::minutes(4)));
    ASSERT_FALSE(http()->isStopped());

    ASSERT_EQ(completed.size(), static_cast<size_t>(REQUESTS));
    for (int i = 0; i < REQUESTS; ++i)
        ASSERT_EQ(completed[i], i + 1) << "completions out of order";
    // More than 200 of the 2000 must have been sent again.
    EXPECT_GT(resent, REQUESTS / 10) << "the run met the failures it was meant to";
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(applied.size(), static_cast<size_t>(REQUESTS));
    for (const auto& [id, times] : applied)
        ASSERT_EQ(times, 1) << "request " << id << " applied " << times << " times";
    EXPECT_TRUE(http()->getRequestQueue().empty());
    EXPECT_EQ(http()->getRequestInFlight(), nullptr);
    EXPECT_EQ(engine::network::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), overlays);
    EXPECT_EQ(errorDialog(), nullptr);
}

} // namespace
