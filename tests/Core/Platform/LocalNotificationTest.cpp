/*
 * Checks how a notification delay is lengthened when its moment falls in the night, using a fixed
 * device clock and a fixed time zone so that the results do not depend on the machine.
 */
#include "Core/Platform/LocalNotification.h"

#include "App/GameManager.h"
#include "support/LocalTimeZone.h"

#include <gtest/gtest.h>

namespace {

// 2024-03-06 00:00:00 UTC; the zone below is five hours behind it.
constexpr int64_t MARCH_6_UTC = 1709683200;

int64_t estClock(int dayOffset, int hour, int minute)
{
    // Local hour to UTC: 23:30 becomes 28:30, which as plain seconds simply runs into the next
    // day.
    return MARCH_6_UTC + int64_t(dayOffset) * 86400 + (hour + 5) * 3600 + minute * 60;
}

TEST(LocalNotificationTest, NightShiftMovesNightMomentsToSevenOfTheSameDeviceDay)
{
    pomutest::LocalTimeZone zone("EST5");
    struct Case {
        int hour;
        int minute;
        int64_t delay;
        int64_t expected;
        const char* what;
    };
    // Delays are in seconds. From 23:30, 108000 is 30 hours and lands on 05:30; the missing 90
    // minutes add 5400, giving 113400.
    const Case cases[] = {
        {3, 0, 1200, 4 * 3600, "03:20 becomes 07:00"},
        {6, 25, 2100, 2100, "07:00 exactly stays"},
        {23, 24, 2100, 2100, "23:59 stays"},
        {23, 30, 2100, 27000, "00:05 after midnight becomes 07:00 of the new day"},
        {23, 30, 108000, 113400, "05:30 two days on becomes 07:00 that day"},
        {12, 0, 0, 0, "noon now stays"},
    };
    for (const Case& c : cases) {
        const int64_t now = estClock(0, c.hour, c.minute);
        GameManager::setDeviceClock([now] { return now * 1000; });
        EXPECT_EQ(LocalNotification::getNightShiftTime(c.delay), c.expected) << c.what;
    }
    GameManager::setDeviceClock(nullptr);
}

} // namespace
