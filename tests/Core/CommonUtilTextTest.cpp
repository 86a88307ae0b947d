#include "Core/CommonUtil.h"

#include "Core/LocalizedManager.h"
#include "ServerClock.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

using coretest::ServerClock;

namespace {

class CommonUtilTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        previousTz = tz ? tz : "";
        hadTz = tz != nullptr;
        setenv("TZ", "UTC0", 1);
        tzset();

        std::filesystem::create_directory(dir.file("localized"));
        write("jp", "LS_TEXT_FORMAT_END_DATE = \"%d/%d/%d(%s) %02d:%02d\";\n"
                    "LS_TEXT_SUNDAY = \"Sun-jp\";\nLS_TEXT_MONDAY = \"Mon-jp\";\n"
                    "LS_TEXT_FORMAT_END_DATE_DOJO = \"%d/%d %02d:%02d\";\n"
                    "LS_TEXT_FORMAT_END_DATE_CRAFT = \"%2$d.%1$d\";\n"
                    "LS_TEXT_FORMAT_DATE_AND_TIME = \"%d-%d %d:%02d\";\n");
        write("en", "LS_TEXT_FORMAT_END_DATE = \"Ends %s %d, %d at %02d:%02d\";\n"
                    "LS_TEXT_FORMAT_END_DATE_DOJO = \"%s %d %d:%02d\";\n"
                    "LS_TEXT_FORMAT_END_DATE_CRAFT = \"%s%s%s%s%n%x %% %5s|\";\n"
                    "LS_TEXT_FORMAT_DATE_AND_TIME = \"%s %d%s %02d:%02d\";\n");
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    void TearDown() override
    {
        if (hadTz)
            setenv("TZ", previousTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    void write(const std::string& code, const std::string& content)
    {
        std::ofstream(dir.file("localized/Localized_" + code), std::ios::binary) << content;
    }

    pomutest::TempDir dir;
    ServerClock clock;
    std::string previousTz;
    bool hadTz = false;
};

TEST_F(CommonUtilTextTest, EndDatesInUtc9InBothArgumentOrders)
{
    // 2026-03-01 is a Sunday; 16:05 UTC on 28 Feb is 01:05 on 1 March in UTC+9.
    const int64_t time = ServerClock::utcSeconds(2026, 2, 28, 16, 5, 0) * 1000;
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    EXPECT_EQ(CommonUtil::getEndDateText(time), "2026/3/1(Sun-jp) 01:05");
    EXPECT_EQ(CommonUtil::getDojoEndDateText(time), "3/1 01:05");
    EXPECT_EQ(CommonUtil::getCraftEndDateText(time), "1.3"); // positions pick the order

    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    EXPECT_EQ(CommonUtil::getEndDateText(time), "Ends Mar. 1, 2026 at 01:05");
    EXPECT_EQ(CommonUtil::getDojoEndDateText(ServerClock::utc9Ms(2026, 5, 9, 7, 3, 0)), "May  9 7:03");
}

TEST_F(CommonUtilTextTest, PatternsThatDoNotMatchTheirArgumentsStaySafe)
{
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    // Numbers under %s print as numbers, unknown conversions stay as written, missing arguments print nothing.
    EXPECT_EQ(CommonUtil::getCraftEndDateText(ServerClock::utc9Ms(2026, 12, 31, 23, 59, 0)), "Dec.312359%n%x % |");
}

TEST_F(CommonUtilTextTest, LocalTimeTexts)
{
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    struct Case {
        int day;
        const char* text;
    };
    const Case cases[] = {{1, "Jan. 1st 09:30"}, {2, "Jan. 2nd 09:30"}, {3, "Jan. 3rd 09:30"},
                          {4, "Jan. 4th 09:30"}, {11, "Jan. 11th 09:30"}, {21, "Jan. 21st 09:30"},
                          {22, "Jan. 22nd 09:30"}, {23, "Jan. 23rd 09:30"}, {31, "Jan. 31st 09:30"}};
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtil::timeToSmartString(ServerClock::utcSeconds(2026, 1, c.day, 9, 30, 0) * 1000), c.text);
    ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE));
    EXPECT_EQ(CommonUtil::timeToSmartString(ServerClock::utcSeconds(2026, 1, 2, 9, 30, 0) * 1000), "1-2 9:30");

    clock.setMs(ServerClock::utcSeconds(2026, 7, 4, 8, 9, 10) * 1000 + 999);
    EXPECT_EQ(CommonUtil::getLogTimeString(), "2026/7/4 08:09:10");
    EXPECT_EQ(CommonUtil::getLogTimeString(3600), "2026/7/4 09:09:10");
    EXPECT_EQ(CommonUtil::getDaysElapsed(ServerClock::utcSeconds(2026, 7, 1, 23, 59, 0) * 1000), 3);
    EXPECT_EQ(CommonUtil::getDaysElapsed(ServerClock::utcSeconds(2026, 7, 4, 0, 0, 0) * 1000), 0);
}

} // namespace
