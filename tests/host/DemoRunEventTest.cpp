/*
 * Checks that loading the event sample merges its tables into the master JSON string passed in,
 * and that a failed load reports the file by name and leaves that string alone. The first test
 * uses the real resources, the second a temporary directory.
 */
#include "host/DemoRunEvent.h"

#include "Core/RapidJsonConfig.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(DemoRunEventTest, TheSampleEventAddsItsTablesToTheSampleMasterAndKeepsItsEventList)
{
    // The load changes this string in place, so it is parsed only after the event sample has been
    // loaded.
    std::string master = pomuhost::SampleData::load(pomutest::sourcePath("Resources")).master;
    const pomuhost::EventSample sample = pomuhost::EventSample::load(pomutest::sourcePath("Resources"), master);
    rapidjson::Document merged;
    merged.Parse(master.c_str());
    ASSERT_TRUE(merged.IsObject());
    const rapidjson::Value& tables = merged["masterData"];
    ASSERT_TRUE(tables.HasMember("MastEventStage"));
    EXPECT_EQ(tables["MastEventStage"].Size(), 3u);
    bool eventMap = false;
    bool normalMap = false;
    for (const auto& row : tables["MastMap"].GetArray()) {
        // The flags accumulate over the rows, so neither the order nor the number of rows matters:
        // one match for each pair is enough.
        eventMap |= row["mapId"].GetInt() == 101 && row["mapType"].GetInt() == 1;
        normalMap |= row["mapId"].GetInt() == 1 && row["mapType"].GetInt() == 0;
    }
    EXPECT_TRUE(eventMap) << "the event map's row is appended";
    EXPECT_TRUE(normalMap) << "the sample's own rows stay";
    rapidjson::Document events;
    events.Parse(sample.eventList.c_str());
    ASSERT_TRUE(events.IsArray());
    ASSERT_GE(events.Size(), 1u);
    EXPECT_EQ(events[0]["type"].GetInt(), 1);
}

TEST(DemoRunEventTest, AMissingOrBrokenEventFileIsASampleErrorNamingIt)
{
    pomutest::TempDir dir;
    fs::create_directories(fs::path(dir.path()) / "sample");
    std::string master = R"({"masterVersion":"1","masterData":{}})";
    try {
        (void)pomuhost::EventSample::load(dir.path(), master);
        FAIL() << "no event file";
    } catch (const pomuhost::SampleError& error) {
        EXPECT_NE(std::string(error.what()).find("event.json"), std::string::npos) << error.what();
    }
    // MastMap is an object where an array is expected. The temporary stream closes at the end of
    // the statement, so the load below reads a complete file.
    std::ofstream(fs::path(dir.path()) / "sample" / "event.json") << R"({"masterData":{"MastMap":{}},"eventList":[]})";
    EXPECT_THROW((void)pomuhost::EventSample::load(dir.path(), master), pomuhost::SampleError)
        << "a table that is no array";
    EXPECT_EQ(master, R"({"masterVersion":"1","masterData":{}})") << "the master is left as it was";
}

} // namespace
