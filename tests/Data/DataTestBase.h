#pragma once
// A fresh game manager per test, a settable clock, and the master fixture loaded through setMaster.

#include "App/GameManager.h"
#include "Core/RapidJsonConfig.h"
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

    /// The clock every period test reads, Unix ms.
    int64_t nowMs = 1'700'000'000'000;
    rapidjson::Document master;
};

} // namespace datatest
