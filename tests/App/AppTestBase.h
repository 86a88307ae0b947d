#pragma once
// A fresh engine, game manager and writable directory per test, a settable clock, and small master
// tables given as JSON.

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "Core/RapidJsonConfig.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace apptest {

class AppTestBase : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        GameManager::setDeviceClock([this] { return nowMs; });
        ConfigData::resetInstance();
    }

    void TearDown() override
    {
        GameManager::deleteGameManager();
        GameManager::setDeviceClock(nullptr);
        engine::UserDefault::destroyInstance();
        ConfigData::resetInstance();
        engine::testing::resetEngine();
    }

    /// Parses `json`; the test fails on a syntax error.
    static std::unique_ptr<rapidjson::Document> parse(const std::string& json)
    {
        auto document = std::make_unique<rapidjson::Document>();
        document->Parse(json.c_str());
        EXPECT_FALSE(document->HasParseError()) << json;
        return document;
    }

    /// Loads master tables given as the "masterData" object's text.
    void loadMaster(const std::string& masterData)
    {
        _master = parse("{\"masterVersion\":\"1\",\"masterData\":" + masterData + "}");
        ASSERT_TRUE(GameManager::getInstance()->setMaster(*_master));
    }

    /// My player data rebuilt from a player-data object's text.
    PlayerData* loadPlayer(const std::string& json)
    {
        _player = parse(json);
        return GameManager::getInstance()->setMyPlayerData(*_player);
    }

    pomutest::TempDir dir;
    int64_t nowMs = 1'700'000'000'000;

  private:
    std::unique_ptr<rapidjson::Document> _master;
    std::unique_ptr<rapidjson::Document> _player;
};

} // namespace apptest
