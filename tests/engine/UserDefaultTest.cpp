#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::FileUtils;
using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override
    {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    static UserDefault* reload()
    {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    pomutest::TempDir dir;
};

TEST_F(UserDefaultTest, MissingKeysGiveDefaults)
{
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->getBoolForKey("b"));
    EXPECT_TRUE(ud->getBoolForKey("b", true));
    EXPECT_EQ(ud->getStringForKey("s"), "");
    EXPECT_EQ(ud->getStringForKey("s", "0"), "0");
    EXPECT_EQ(ud->getIntegerForKey("i", 9), 9);
    EXPECT_EQ(ud->getInt64ForKey("l", -1), -1);
    EXPECT_EQ(ud->getDoubleForKey("d", 0.5), 0.5);
    EXPECT_EQ(ud->getLoadError(), "");
}

TEST_F(UserDefaultTest, ValuesSurviveReloadWithoutFlush)
{
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getFilePath(), dir.file("UserDefault.dat"));
    ud->setBoolForKey("b", true);
    ud->setIntegerForKey("i", -42);
    ud->setInt64ForKey("l", int64_t(1) << 40);
    ud->setFloatForKey("f", 0.1f);
    ud->setDoubleForKey("d", 0.1 + 0.2);
    ud->setStringForKey("s", "line\n\"quoted\" \xe3\x81\x82");
    ud->setStringForKey("gone", "x");
    ud->deleteValueForKey("gone");

    ud = reload(); // no flush: every set writes through
    EXPECT_TRUE(ud->getBoolForKey("b"));
    EXPECT_EQ(ud->getIntegerForKey("i"), -42);
    EXPECT_EQ(ud->getInt64ForKey("l"), int64_t(1) << 40);
    EXPECT_EQ(ud->getFloatForKey("f"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("d"), 0.1 + 0.2);
    EXPECT_EQ(ud->getStringForKey("s"), "line\n\"quoted\" \xe3\x81\x82");
    EXPECT_EQ(ud->getStringForKey("gone", "default"), "default");
    // A value read under another type converts.
    EXPECT_EQ(ud->getStringForKey("i"), "-42");
    ud->setStringForKey("n", "12");
    EXPECT_EQ(ud->getIntegerForKey("n"), 12);
    EXPECT_TRUE(ud->flush());
}

TEST_F(UserDefaultTest, CorruptFileIsReportedOnceAndTreatedAsEmpty)
{
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("#pomu-values 1\n{ \"k\" i 1", dir.file("UserDefault.dat")));
    testing::internal::CaptureStderr();
    UserDefault* ud = reload();
    EXPECT_EQ(ud->getIntegerForKey("k", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("k", 7), 7);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(ud->getLoadError().find("unexpected end of file"), std::string::npos) << ud->getLoadError();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    // The store works on, and the next set replaces the broken file with a good one.
    ud->setIntegerForKey("k", 2);
    ud = reload();
    EXPECT_EQ(ud->getLoadError(), "");
    EXPECT_EQ(ud->getIntegerForKey("k"), 2);
}

TEST_F(UserDefaultTest, UnwritableFileKeepsValuesInMemory)
{
    // A directory where the file should be: saving fails, the process goes on.
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(dir.file("UserDefault.dat")));
    testing::internal::CaptureStderr();
    UserDefault* ud = reload();
    ud->setStringForKey("s", "kept");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ud->getStringForKey("s"), "kept");
    EXPECT_FALSE(ud->flush());
    EXPECT_NE(log.find("cannot save"), std::string::npos) << log;
}

} // namespace
