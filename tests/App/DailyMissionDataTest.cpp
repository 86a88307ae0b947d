/*
 * Moves the test clock nowMs across midnight in UTC+9: a mission drawn an hour before still holds
 * at 23:59:59 and is over one second later, as is an undrawn one.
 */
#include "App/DailyMissionData.h"

#include "AppTestBase.h"

namespace {

class DailyMissionDataTest : public apptest::AppTestBase
{
};

TEST_F(DailyMissionDataTest, AMissionIsOverOnceTheDayItWasDrawnOnHasEndedInUtc9)
{
    // 2024-05-01 23:59:59 UTC+9 and one second later.
    const int64_t lastSecond = (1714575599LL) * 1000;
    DailyMissionData mission;
    EXPECT_TRUE(mission.isOverTheDay()) << "none drawn yet";
    mission.regDt = lastSecond - 3600'000;
    nowMs = lastSecond;
    EXPECT_FALSE(mission.isOverTheDay());
    nowMs = lastSecond + 1000;
    EXPECT_TRUE(mission.isOverTheDay());
}

} // namespace
