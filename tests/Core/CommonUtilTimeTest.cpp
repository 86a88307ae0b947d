/*
 * Checks the calendar and duration helpers of CommonUtil against a server clock that the fixture
 * sets, with days that turn at midnight UTC+9. Each test starts at noon on 15 June 2026 with the
 * cached day end refreshed, and a test that moves the clock must call updateLastTimes again if the
 * cache is to follow. Durations are checked as packed decimals, with seconds and minutes in two
 * digits each and the hours above them.
 */
#include "Core/CommonUtil.h"

#include "ServerClock.h"

#include <gtest/gtest.h>

#include <climits>

using coretest::ServerClock;

namespace {

class CommonUtilTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setUtc9(2026, 6, 15, 12, 0, 0);
        // Must come after the clock is set, because it caches the end of the day the clock shows.
        // Otherwise a day end left by an earlier test would stay in force.
        CommonUtil::updateLastTimes();
    }
    ServerClock clock;
};

TEST_F(CommonUtilTimeTest, FifteenUtcStartsTheNextUtc9Day)
{
    const int64_t before = ServerClock::utcSeconds(2026, 3, 10, 14, 59, 59) * 1000;
    const int64_t after = ServerClock::utcSeconds(2026, 3, 10, 15, 0, 0) * 1000;
    clock.setMs(before);
    // The answer compares the day of the argument with the day of the clock, so a date one second
    // ahead across midnight counts as changed, and so does one behind.
    EXPECT_FALSE(CommonUtil::isDateChanged(before));
    EXPECT_TRUE(CommonUtil::isDateChanged(after));
    clock.setMs(after);
    EXPECT_TRUE(CommonUtil::isDateChanged(before));
    EXPECT_FALSE(CommonUtil::isDateChanged(after));
    // 00:00 UTC+9 of 11 March is 15:00 UTC of 10 March.
    EXPECT_EQ(after, ServerClock::utc9Ms(2026, 3, 11, 0, 0, 0));
}

TEST_F(CommonUtilTimeTest, DayEndHoldsUntilUpdated)
{
    clock.setUtc9(2026, 3, 10, 23, 59, 59);
    CommonUtil::updateLastTimes();
    // The cache holds seconds, not milliseconds, and names the last second of the day. One second
    // later the day is over.
    EXPECT_EQ(CommonUtil::getLastTimes(), ServerClock::utc9Ms(2026, 3, 10, 23, 59, 59) / 1000);
    EXPECT_FALSE(CommonUtil::isOverTheDay());
    clock.advanceSeconds(1);
    EXPECT_TRUE(CommonUtil::isOverTheDay());
    clock.advanceSeconds(3600);
    EXPECT_TRUE(CommonUtil::isOverTheDay()); // still the cached day
    CommonUtil::updateLastTimes();
    EXPECT_FALSE(CommonUtil::isOverTheDay());
    EXPECT_EQ(CommonUtil::getLastTimes(), ServerClock::utc9Ms(2026, 3, 11, 23, 59, 59) / 1000);
}

TEST_F(CommonUtilTimeTest, PackedDurations)
{
    clock.setUtc9(2026, 3, 10, 22, 58, 30);
    CommonUtil::updateLastTimes();
    EXPECT_EQ(CommonUtil::getTimeLeft(), 10129);                       // 1 h 1 min 29 s to 23:59:59
    // 90061.999 s is cut to 90061 s, which is 25 h 1 min 1 s and packs to 250101.
    EXPECT_EQ(CommonUtil::getTimeLeft(clock.nowMs() + 90061999), 250101); // truncated to seconds
    EXPECT_EQ(CommonUtil::getTimeFormat(90061), 250101);                // hours not folded into days
    // The sign covers the whole packing: -3661 s is minus 1 h 1 min 1 s, so -10101.
    EXPECT_EQ(CommonUtil::getTimeFormat(-3661), -10101);
    EXPECT_EQ(CommonUtil::getTimeLeft(clock.nowMs() - 61000), -101);

    const int64_t threeDaysTwoHours = (3 * 24 + 2) * 3600000LL + 5 * 60000 + 7 * 1000;
    // The number of callback parameters picks the form. With three, days are folded into the
    // hours: 3 * 24 + 2 = 74. With four, they are passed on their own.
    CommonUtil::TimeDecode(threeDaysTwoHours, [](int hours, int minutes, int seconds) {
        EXPECT_EQ(hours, 74);
        EXPECT_EQ(minutes, 5);
        EXPECT_EQ(seconds, 7);
    });
    CommonUtil::TimeDecode(threeDaysTwoHours, [](int days, int hours, int minutes, int seconds) {
        EXPECT_EQ(days, 3);
        EXPECT_EQ(hours, 2);
        EXPECT_EQ(minutes, 5);
        EXPECT_EQ(seconds, 7);
    });
    // The three-part form keeps only two digits of the hours, so 101 arrives as 1.
    CommonUtil::TimeDecode(101 * 3600000LL, [](int hours, int, int) { EXPECT_EQ(hours, 1); });
}

TEST_F(CommonUtilTimeTest, ATimeLeftBeyondThePackedRangeIsHeldAtTheLargestPackingAndDaysAtTheIntsEnd)
{
    // The largest int is itself a packing: 214748 h 36 min 47 s.
    constexpr int64_t LARGEST = 214748LL * 3600 + 36 * 60 + 47;
    constexpr int64_t RANGE_END_MS = 253402300799999; // the last millisecond of the year 9999
    const int64_t now = clock.nowMs();
    struct Case {
        const char* what;
        int64_t endMs;
        int packed;
    };
    // One second beyond the largest packing would give 2147483648, one more than an int holds, so
    // the result stays at INT_MAX. The last case mirrors the range's end around now to reach the
    // negative limit.
    const Case cases[] = {
        {"an hour", now + 3'600'000, 10000},
        {"the largest packing", now + LARGEST * 1000, INT_MAX},
        {"a second more", now + (LARGEST + 1) * 1000, INT_MAX},
        {"60 years", now + 60 * 365LL * 86'400'000, INT_MAX},
        {"the range's end", RANGE_END_MS, INT_MAX},
        {"as long ago", now - (RANGE_END_MS - now), INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CommonUtil::getTimeLeft(c.endMs), c.packed);
        EXPECT_EQ(CommonUtil::getTimeFormat(c.endMs / 1000 - now / 1000), c.packed);
    }
    EXPECT_EQ(CommonUtil::getTimeFormat(INT64_MAX), INT_MAX);
    EXPECT_EQ(CommonUtil::getTimeFormat(INT64_MIN), INT_MIN);
    // INT64_MAX milliseconds are over 106 billion days, too many for an int, so the day count is
    // held at its maximum.
    CommonUtil::TimeDecode(INT64_MAX, [](int days, int, int, int) { EXPECT_EQ(days, INT_MAX); });
    CommonUtil::TimeDecode(RANGE_END_MS, [](int days, int, int, int) { EXPECT_EQ(days, 2932896); });
}

TEST_F(CommonUtilTimeTest, DelayDatesFollowTheUtc9Calendar)
{
    const int64_t date = ServerClock::utc9Ms(2026, 1, 31, 23, 0, 0);
    // The hours carry too: 31 January 23:00 plus a day is 1 February 23:00, and two hours more is
    // 2 February 01:00.
    EXPECT_EQ(CommonUtil::getDelayDate(date, 1, 2), ServerClock::utc9Ms(2026, 2, 2, 1, 0, 0));
    EXPECT_EQ(CommonUtil::getDelayDate(ServerClock::utc9Ms(2028, 2, 28, 12, 0, 0), 1, 0),
              ServerClock::utc9Ms(2028, 2, 29, 12, 0, 0));
    // Offsets from master data of any size move the date without overflowing.
    const int64_t farDays = int64_t(INT_MAX) * 86400 * 1000;
    // The expected offsets are widened to 64 bits before multiplying. In int the product would
    // overflow.
    EXPECT_EQ(CommonUtil::getDelayDate(date, INT_MAX, 0), date + farDays);
    EXPECT_EQ(CommonUtil::getDelayDate(date, INT_MAX, INT_MAX), date + farDays + int64_t(INT_MAX) * 3600 * 1000);
    EXPECT_EQ(CommonUtil::getDelayDate(date, INT_MIN, -1), date + int64_t(INT_MIN) * 86400 * 1000 - 3600 * 1000);
    EXPECT_FALSE(CommonUtil::isOpenDelay(date, INT_MAX, INT_MAX, 0));
    // Dates at the ends of the range, moved on past them, stay at their end (whole seconds in ms).
    const int64_t last = INT64_MAX / 1000 * 1000;
    struct Case
    {
        int64_t date;
        int days;
        int hours;
        int64_t moved;
    };
    // A move back from an end starts at the held value: INT64_MAX minus one day gives last -
    // 86400000.
    const Case ends[] = {
        {INT64_MAX, 0, 0, last},
        {INT64_MAX, 0, 1, last},
        {INT64_MAX, INT_MAX, INT_MAX, last},
        {INT64_MAX, -1, 0, last - 86400 * 1000},
        {INT64_MIN, 0, 0, -last},
        {INT64_MIN, INT_MIN, INT_MIN, -last},
        {INT64_MIN, 1, 0, -last + 86400 * 1000},
    };
    for (const Case& c : ends) {
        SCOPED_TRACE(testing::Message() << c.date << " + " << c.days << " d " << c.hours << " h");
        EXPECT_EQ(CommonUtil::getDelayDate(c.date, c.days, c.hours), c.moved);
    }
    // A wrapped sum would turn the far future into the past and open this at once.
    EXPECT_FALSE(CommonUtil::isOpenDelay(INT64_MAX, 1, 0, 0));
    EXPECT_TRUE(CommonUtil::isOpenDelay(INT64_MIN, -1, 0, 0));

    clock.setMs(date);
    // With no delay at all the date is not looked at: this one lies more than eleven days ahead
    // and still counts as open. A nonzero last argument opens it in the same way, whatever the
    // delay.
    EXPECT_TRUE(CommonUtil::isOpenDelay(date + 999999999, 0, 0, 0));
    EXPECT_TRUE(CommonUtil::isOpenDelay(date, 5, 0, 1));
    clock.setMs(ServerClock::utc9Ms(2026, 2, 1, 23, 0, 0));
    EXPECT_FALSE(CommonUtil::isOpenDelay(date, 1, 0, 0)); // exactly one day: not before now yet
    clock.advanceSeconds(1);
    EXPECT_TRUE(CommonUtil::isOpenDelay(date, 1, 0, 0));
    EXPECT_FALSE(CommonUtil::isOpenDelay(date, 1, 1, 0));
}

TEST_F(CommonUtilTimeTest, ValidPeriodIncludesBothBounds)
{
    const int64_t now = clock.nowMs();
    EXPECT_TRUE(CommonUtil::isValidPeriod(now, now));
    EXPECT_TRUE(CommonUtil::isValidPeriod(now - 1, now + 1));
    EXPECT_FALSE(CommonUtil::isValidPeriod(now + 1, now + 10));
    EXPECT_FALSE(CommonUtil::isValidPeriod(now - 10, now - 1));
}

TEST_F(CommonUtilTimeTest, TimegmNormalisesOutOfRangeFields)
{
    // Zeroed first so that unset fields do not add to the result. tm_year counts from 1900 and
    // tm_mon from 0.
    struct tm time {};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 40; // 9 February
    time.tm_hour = 30; // 06:00 of the next day
    EXPECT_EQ(CommonUtil::my_timegm(&time), ServerClock::utcSeconds(2026, 2, 10, 6, 0, 0));
    time = {};
    time.tm_year = 2026 - 1900;
    time.tm_mon = -1; // December of the year before
    time.tm_mday = 1;
    EXPECT_EQ(CommonUtil::my_timegm(&time), ServerClock::utcSeconds(2025, 12, 1, 0, 0, 0));
    time = {};
    // 1960 is a leap year, so 29 February stands as given, and the result is negative.
    time.tm_year = 60; // before the epoch
    time.tm_mon = 1;
    time.tm_mday = 29;
    EXPECT_EQ(CommonUtil::my_timegm(&time), ServerClock::utcSeconds(1960, 2, 29, 0, 0, 0));
}

} // namespace
