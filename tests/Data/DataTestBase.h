#pragma once
// A fresh game manager per test, a settable clock, and the master fixture loaded through setMaster.

#include "App/GameManager.h"
#include "Core/RapidJsonConfig.h"
#include "Http/HttpInfo.h"
#include "support/TempDir.h"

#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace datatest {

class DataTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
        GameManager::setDeviceClock([this] { return nowMs; });
    }

    void TearDown() override
    {
        GameManager::deleteGameManager();
        GameManager::setDeviceClock(nullptr);
        engine::testing::resetEngine();
    }

    /// Parses `json` into `document`; the test fails on a syntax error.
    static void parse(rapidjson::Document& document, const std::string& json)
    {
        document.Parse(json.c_str());
        ASSERT_FALSE(document.HasParseError());
    }

    /// Loads tests/fixtures/Data/master.json through GameManager::setMaster.
    void loadMaster()
    {
        std::ifstream file(pomutest::sourcePath("tests/fixtures/Data/master.json"));
        ASSERT_TRUE(file.good());
        std::stringstream text;
        text << file.rdbuf();
        parse(master, text.str());
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    }

    /// Parses tests/fixtures/Data/<name> into `document`.
    static void loadFixture(rapidjson::Document& document, const std::string& name)
    {
        std::ifstream file(pomutest::sourcePath("tests/fixtures/Data/" + name));
        ASSERT_TRUE(file.good()) << name;
        std::stringstream text;
        text << file.rdbuf();
        parse(document, text.str());
    }

    /// How many requests of a path wait in the server client's queue.
    static size_t queuedCount(const std::string& path)
    {
        size_t count = 0;
        for (const auto& data : HttpInfo::getInstance()->getRequestQueue())
            count += data->path == path ? 1 : 0;
        return count;
    }

    /// The newest queued request of a path, or null.
    static HttpData* lastQueued(const std::string& path)
    {
        const auto& queue = HttpInfo::getInstance()->getRequestQueue();
        for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
            if ((*it)->path == path)
                return it->get();
        }
        return nullptr;
    }

    /// Answers the newest queued request of a path with a result code: runs its completion as the
    /// server client does once the reply's readers are done. False when no such request waits.
    static bool answer(const std::string& path, int resultCode = 0)
    {
        HttpData* data = lastQueued(path);
        if (!data)
            return false;
        data->systemResultCode = resultCode;
        if (data->callback)
            data->callback(data);
        return true;
    }

    /// The clock every period test reads, Unix ms.
    int64_t nowMs = 1'700'000'000'000;
    rapidjson::Document master;
};

} // namespace datatest
