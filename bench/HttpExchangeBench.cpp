// A quick exchange with the game server through HttpInfo (queue, engine worker, main-thread delivery,
// envelope checks) against a bare libcurl loop of the same request to the same local game server, so that
// what the client adds to a quick reply can be read off.

#include "App/GameManager.h"
#include "Http/HttpInfo.h"
#include "server/GameServer.h"
#include "support/RatioReporter.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/testing/EngineTesting.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

struct Setup
{
    pomuserver::GameServer server;
    std::string dir;
};

Setup& setup()
{
    static Setup s;
    return s;
}

// Frames until the flag is set, as the engine's main loop runs them.
void stepUntil(const bool& flag)
{
    while (!flag) {
        engine::Director::getInstance()->mainLoop();
        std::this_thread::yield();
    }
}

// No token, so the server keeps nothing and runs its script for every request, for both alike.
const std::string BODY =
    R"({"commSeq":1,"clientDate":1700000000123,"playerId":"","token":"","dailyMissionIsValid":0,"ignoreMaintenance":0})";

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

void BareCurl(benchmark::State& state)
{
    const std::string url = setup().server.baseUrl() + "/handshake/handshake";
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    for (auto _ : state) {
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CAINFO, setup().server.caBundlePath().c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(BODY.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, BODY.data());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
        long status = 0;
        if (curl_easy_perform(curl) == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        if (status != 200) {
            state.SkipWithError("the bare request failed");
            break;
        }
    }
    curl_slist_free_all(headers);
}

void HttpInfoExchange(benchmark::State& state)
{
    HttpInfo* http = HttpInfo::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        // The pacing between exchanges is the game's, not the client's cost: one long frame passes it.
        engine::Director::getInstance()->mainLoop(HttpInfo::SEND_INTERVAL);
        state.ResumeTiming();
        bool done = false;
        bool ok = false;
        http->reqHandshake(
            [&](HttpData* data) {
                ok = data && data->isSuccess();
                done = true;
            },
            false, false);
        stepUntil(done);
        if (!ok) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
}

// Long runs: other work on the machine moves short ones a lot.
BENCHMARK(BareCurl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(HttpInfoExchange)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    engine::testing::resetEngine();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pomu-bench-http";
    std::filesystem::create_directories(dir);
    engine::FileUtils::getInstance()->setWritablePath(dir.string() + "/");
    HttpInfo::setBootstrapUrl(setup().server.baseUrl());
    HttpInfo::setCaBundlePath(setup().server.caBundlePath());
    GameManager::getInstance()->setToken(GameManager::TOKEN_INVALID);
    {
        // The bootstrap goes before the first exchange only; no figure should pay for it.
        bool done = false;
        HttpInfo::getInstance()->reqHandshake([&](HttpData*) { done = true; }, false, false);
        stepUntil(done);
    }
    pomubench::RatioReporter reporter({
        {"HttpInfoExchange/min_time:2.000/real_time", "BareCurl/min_time:2.000/real_time",
         "a quick exchange through HttpInfo"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    GameManager::deleteGameManager();
    HttpInfo::setBootstrapUrl("");
    std::filesystem::remove_all(dir);
    return 0;
}
