/*
 * Checks that a dinner daily mission fills starMin and starMax from the challengeStar keys, while
 * the daily mission it derives from reads the plain ones.
 */
#include "Master/DinnerDailyMissionMast.h"
#include "MastTestRows.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

static_assert(std::is_base_of_v<DailyMissionMast, DinnerDailyMissionMast>);

TEST(DinnerDailyMissionMastTest, StarRangeComesFromTheChallengeStarKeys)
{
    const auto dinner = readRows<DinnerDailyMissionMast>(R"({"MastDinnerDailyMission":[
        {"dailyMissionId":1,"starMin":4,"starMax":5},
        {"dailyMissionId":2,"challengeStarMin":1,"challengeStarMax":3}
    ]})",
                                                         &DinnerDailyMissionMast::make);
    ASSERT_EQ(dinner.size(), 2u);
    // This row has only the plain keys, so 4 and 5 are ignored and both fields stay 0.
    EXPECT_EQ(dinner[0]->starMin, 0);
    EXPECT_EQ(dinner[0]->starMax, 0);
    EXPECT_EQ(dinner[1]->starMin, 1);
    EXPECT_EQ(dinner[1]->starMax, 3);

    const auto daily = readRows<DailyMissionMast>(
        R"({"MastDailyMission":[{"dailyMissionId":1,"starMin":4,"starMax":5,"challengeStarMin":1}]})",
        &DailyMissionMast::make);
    ASSERT_EQ(daily.size(), 1u);
    // The reverse case: challengeStarMin is 1 in this row but must not replace the 4.
    EXPECT_EQ(daily[0]->starMin, 4);
    EXPECT_EQ(daily[0]->starMax, 5);
}

} // namespace
