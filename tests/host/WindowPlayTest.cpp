/*
 * Plays sample stages through playStageInWindow and checks what follows the board's end: the close
 * code, the result type sent, and the scene opened next with its create code. One stage is
 * cleared, one is made to fail by rewriting the sample master in a temporary directory, and one
 * does not exist. Progress that is not in the result, such as the continue offers, is looked up in
 * the text written to the output stream.
 */
#include "WindowPlay.h"

#include "support/TempDir.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(WindowPlayTest, ASampleStagePlayedInTheWindowSendsItsResultAndLeadsToTheMap)
{
    std::ostringstream out;
    const pomuhost::WindowPlayResult r = pomuhost::playStageInWindow(101, 1, POMU_RESOURCES_DIR, &out);
    ASSERT_TRUE(r.finished) << r.error;
    EXPECT_GT(r.moves, 0);
    EXPECT_TRUE(r.endCode == 110 || r.endCode == 111) << r.endCode;
    EXPECT_EQ(r.closeCode, r.endCode) << "a clear closes with the board's code";
    EXPECT_EQ(r.resultType, 1) << "a clear sends result type 1";
    EXPECT_EQ(r.nextScene, "MapScene");
    EXPECT_EQ(r.nextCreateCode, r.stageResultCode) << "the map opens with the stage result code";
    EXPECT_NE(out.str().find("window closed with"), std::string::npos);
}

TEST(WindowPlayTest, AStageThatRunsOutOfTapsDeclinesTheContinueOfferAndFailsToTheMap)
{
    // The sample master with stage 101 cut to two taps and a mission out of reach.
    std::ifstream in(std::string(POMU_RESOURCES_DIR) + "/play/master.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    ASSERT_TRUE(doc.IsObject());
    // Only stage 101's rows change; the mission row below gets a count that two taps cannot reach,
    // so the play has to end by running out of taps.
    for (auto& row : doc["masterData"]["MastStage"].GetArray())
        if (row["stageId"].GetInt() == 101)
            row["moveCount"].SetInt(2);
    for (auto& row : doc["masterData"]["MastStageMission"].GetArray())
        if (row["stageId"].GetInt() == 101)
            row["count"].SetInt(9999);
    pomutest::TempDir dir;
    std::filesystem::create_directories(dir.file("play"));
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // play reads it.
    std::ofstream(dir.file("play/master.json")) << buffer.GetString();

    std::ostringstream out;
    const pomuhost::WindowPlayResult r = pomuhost::playStageInWindow(101, 1, dir.path(), &out);
    ASSERT_TRUE(r.finished) << r.error << "\n" << out.str();
    EXPECT_EQ(r.moves, 2);
    EXPECT_EQ(r.endCode, 112);
    EXPECT_NE(out.str().find("continue offer 201: declined"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("continue offer 202"), std::string::npos) << "one offer, declined, ends the play";
    EXPECT_EQ(r.resultType, 0) << "a failure sends result type 0";
    EXPECT_EQ(r.closeCode, 112);
    EXPECT_EQ(r.nextScene, "MapScene");
    EXPECT_EQ(r.nextCreateCode, 103);
}

TEST(WindowPlayTest, AnUnknownStageIsRefusedWithItsReason)
{
    // No output stream is passed, so the reason has to come back in the result's error text.
    const pomuhost::WindowPlayResult r = pomuhost::playStageInWindow(9999, 1, POMU_RESOURCES_DIR, nullptr);
    EXPECT_FALSE(r.finished);
    EXPECT_NE(r.error.find("9999"), std::string::npos);
}

} // namespace
