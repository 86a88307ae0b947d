/*
 * Checks the marks, dates and flags that UserDefaultKey keeps in the engine's user store, both
 * through its own readers and by looking at the raw keys. The fixture gives each test an empty
 * store in a temporary directory and a clock pinned to noon on 1 May 2026, UTC+9. The date tests
 * then move that clock to either side of a midnight or an end date, where an error of one unit
 * would show.
 */
#include "Core/UserDefaultKey.h"

#include "Core/RapidJsonConfig.h"
#include "Data/GachaInfo.h"
#include "ServerClock.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

using coretest::ServerClock;

namespace {

class UserDefaultKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        // The store must be reopened after the path is set, or values from an earlier test's
        // directory could be read.
        engine::UserDefault::destroyInstance();
        clock.setUtc9(2026, 5, 1, 12, 0, 0);
    }
    void TearDown() override { engine::UserDefault::destroyInstance(); }

    pomutest::TempDir dir;
    // Pins the time for as long as the fixture lives and unhooks itself from the game manager when
    // destroyed.
    ServerClock clock;
};

TEST_F(UserDefaultKeyTest, NothingStoredReadsAsDefaults)
{
    EXPECT_FALSE(UserDefaultKey::isTutorialSkipAll());
    EXPECT_FALSE(UserDefaultKey::isAlreadyDisplayedPomu(12));
    EXPECT_FALSE(UserDefaultKey::isAlreadyDisplayedGachaPomu(12));
    // With nothing stored, any value other than zero is new, while 0 with 0 equals the default and
    // is not.
    EXPECT_TRUE(UserDefaultKey::isBadgeNewRainbowFlag(5, 0));
    EXPECT_FALSE(UserDefaultKey::isBadgeNewRainbowFlag(0, 0));
    EXPECT_FALSE(UserDefaultKey::isNewlyDisplayBoxGacha(3));
    EXPECT_EQ(UserDefaultKey::getStartGachaBeginDate(), 0);
}

TEST_F(UserDefaultKeyTest, MarksAndNumbersAreStoredUnderTheirKeys)
{
    UserDefaultKey::setTutorialSkipAll();
    UserDefaultKey::displayNewlyPomu(12);
    UserDefaultKey::displayNewlyBg(7);
    // Id 0 leaves no key behind; ids of 0 or less simply read as already displayed, as the checks
    // on 0 and -3 show.
    UserDefaultKey::displayNewlyBg(0);
    UserDefaultKey::setStartGachaBeginDate(4102444800123LL);
    UserDefaultKey::setBadgeNewRainbowFlag(3000000000LL, 25);

    auto* store = engine::UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("TutorialSkipAll"));
    EXPECT_TRUE(store->getBoolForKey("NewlyPomuDisplay_12"));
    EXPECT_TRUE(store->getBoolForKey("NewBg_7"));
    EXPECT_FALSE(store->getBoolForKey("NewBg_0"));
    EXPECT_EQ(store->getStringForKey("GachaStartBeginDate"), "4102444800123");
    // The two arguments are kept as one sum: 3000000000 + 25 = 3000000025, which is beyond 32
    // bits. The same pair is then not new, but 26 gives another sum and is.
    EXPECT_EQ(store->getStringForKey("BadgeNewRainbowFlag"), "3000000025");

    EXPECT_TRUE(UserDefaultKey::isTutorialSkipAll());
    EXPECT_TRUE(UserDefaultKey::isAlreadyDisplayedPomu(12));
    EXPECT_TRUE(UserDefaultKey::isAlreadyDisplayedBg(7));
    EXPECT_TRUE(UserDefaultKey::isAlreadyDisplayedBg(0));
    EXPECT_TRUE(UserDefaultKey::isAlreadyDisplayedBg(-3));
    EXPECT_FALSE(UserDefaultKey::isAlreadyDisplayedBg(8));
    EXPECT_EQ(UserDefaultKey::getStartGachaBeginDate(), 4102444800123LL);
    EXPECT_FALSE(UserDefaultKey::isBadgeNewRainbowFlag(3000000000LL, 25));
    EXPECT_TRUE(UserDefaultKey::isBadgeNewRainbowFlag(3000000000LL, 26));

    // Clears the skip mark and the gacha date but leaves the marks of what was already displayed.
    UserDefaultKey::deleteSmartValue();
    EXPECT_FALSE(UserDefaultKey::isTutorialSkipAll());
    EXPECT_EQ(UserDefaultKey::getStartGachaBeginDate(), 0);
    EXPECT_TRUE(UserDefaultKey::isAlreadyDisplayedBg(7));
    EXPECT_TRUE(UserDefaultKey::isAlreadyDisplayedPomu(12));
}

TEST_F(UserDefaultKeyTest, MidnightsAreUtc9)
{
    clock.setUtc9(2026, 5, 1, 23, 59, 59);
    // One second before midnight the next one is 1 second off; at midnight exactly it is a full
    // day off, 86400 seconds, and not now.
    EXPECT_EQ(UserDefaultKey::getTomorrowStringInSec(), std::to_string(clock.nowMs() / 1000 + 1));
    clock.setUtc9(2026, 5, 2, 0, 0, 0);
    EXPECT_EQ(UserDefaultKey::getTomorrowStringInSec(), std::to_string(clock.nowMs() / 1000 + 86400));
    EXPECT_EQ(UserDefaultKey::getDaysLeftStringInSec(0), std::to_string(clock.nowMs() / 1000));
    clock.setUtc9(2026, 5, 2, 18, 30, 0);
    // Days are counted from today's midnight and not from the time of day: 3 days from 2 May 18:30
    // is 5 May 00:00.
    EXPECT_EQ(UserDefaultKey::getDaysLeftStringInSec(3),
              std::to_string(ServerClock::utc9Ms(2026, 5, 5, 0, 0, 0) / 1000));
}

TEST_F(UserDefaultKeyTest, BoxGachaIntroductionLastsUntilTheRowsEndDate)
{
    GameManager::deleteGameManager();
    rapidjson::Document master;
    master.Parse(R"({"MastGacha":[{"gachaId":11,"endDate":1778000000000}]})");
    GachaInfo::getInstance()->AddGachaMastFromJson(master);

    UserDefaultKey::displayNewlyDisplayBoxGacha(11);
    // The row's end date is stored and not a plain mark, so the reader can tell by the clock alone
    // when it has run out.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("NewlyBoxGachaDisplay_11"), "1778000000000");
    EXPECT_TRUE(UserDefaultKey::isNewlyDisplayBoxGacha(11));
    // The end date is in ms, as the clock is: once past it the introduction is due again.
    clock.setMs(1778000000000 - 1);
    EXPECT_TRUE(UserDefaultKey::isNewlyDisplayBoxGacha(11));
    clock.setMs(1778000000000);
    // The end date itself is already outside: the last millisecond that counts is the one before
    // it.
    EXPECT_FALSE(UserDefaultKey::isNewlyDisplayBoxGacha(11));
    UserDefaultKey::displayNewlyDisplayBoxGacha(12); // no row
    // A gacha without a row gets 0 as its end date, which is long past, so it never reads as
    // displayed.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("NewlyBoxGachaDisplay_12"), "0");
    EXPECT_FALSE(UserDefaultKey::isNewlyDisplayBoxGacha(12));
}

} // namespace
