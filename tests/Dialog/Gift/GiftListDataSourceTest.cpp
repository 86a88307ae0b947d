// The gift list's rows: the time left to a gift's limit.
#include "Dialog/GiftDialogFixture.h"

#include "Dialog/Gift/GiftListDataSource.h"

#include <cstdint>
#include <limits>

namespace dialogtest {
namespace {

constexpr int64_t SECOND = 1000;
constexpr int64_t DAY = 24 * 3600 * SECOND;
// The two ends of the range make a plain limit minus now overflow, which is undefined for signed
// integers.
constexpr int64_t EARLIEST = std::numeric_limits<int64_t>::min();
constexpr int64_t LATEST = std::numeric_limits<int64_t>::max();

using GiftListDataSourceTest = GiftDialogTest;

TEST_F(GiftListDataSourceTest, TimeLeftAtTheEndsOfTheDateRangeNeverWrapsRound)
{
    useTexts({{"LS_TEXT_FORMAT_REMAINING_DAY", "%d days"},
              {"LS_TEXT_FORMAT_REMAINING_HOUR", "%d h"},
              {"LS_TEXT_FORMAT_REMAINING_MIN", "%d min"},
              {"LS_TEXT_FORMAT_REMAINING_SEC", "%d s"},
              {"LS_TEXT_LIMITLESS", "no limit"}});
    struct Case
    {
        int64_t limit;
        int64_t now;
        const char* text;
    };
    // Only the largest whole unit is shown, and a limit already reached gives "0 s". From -1 at
    // EARLIEST the difference is exactly the largest int64_t and still fits; from NOW it no longer
    // does. Both are far more days than an int holds, so the text stops at 2147483647. LATEST
    // counts as no limit, like LIMITLESS_DATE.
    const Case cases[] = {
        {NOW + 2 * DAY, NOW, "2 days"},
        {NOW + 59 * SECOND, NOW, "59 s"},
        {NOW, NOW, "0 s"},
        {NOW - DAY, NOW, "0 s"},
        {EARLIEST, NOW, "0 s"},
        {EARLIEST, LATEST, "0 s"},
        {EARLIEST, EARLIEST, "0 s"},
        {NOW, EARLIEST, "2147483647 days"},
        {-1, EARLIEST, "2147483647 days"},
        {0, EARLIEST + 1, "2147483647 days"},
        {LATEST, NOW, "no limit"},
        {GiftListDataSource::LIMITLESS_DATE, EARLIEST, "no limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " at " << c.now);
        EXPECT_EQ(GiftListDataSource::timeLeftText(c.limit, c.now), c.text);
    }
}

} // namespace
} // namespace dialogtest
