#include "WindowPlay.h"

#include <gtest/gtest.h>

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

TEST(WindowPlayTest, AnUnknownStageIsRefusedWithItsReason)
{
    const pomuhost::WindowPlayResult r = pomuhost::playStageInWindow(9999, 1, POMU_RESOURCES_DIR, nullptr);
    EXPECT_FALSE(r.finished);
    EXPECT_NE(r.error.find("9999"), std::string::npos);
}

} // namespace
