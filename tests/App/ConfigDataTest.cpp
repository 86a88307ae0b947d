/*
 * Checks how the settings are loaded from and saved to their file. load() reports whether it
 * created the file, read it, or replaced a damaged one with the defaults, and most tests call it a
 * second time to see what really reached the disk. The helpers read and overwrite the raw file, so
 * a test can damage a good one in a chosen way. An interrupt hook in LocalFile simulates a rewrite
 * that stops before its rename.
 */
#include "App/ConfigData.h"

#include "App/LocalFile.h"
#include "AppTestBase.h"

#include "engine/FileUtils.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <iterator>

namespace {

class ConfigDataTest : public apptest::AppTestBase
{
  protected:
    // The hook is static; removing it here keeps a test that ended early from breaking the saves
    // of the next one.
    void TearDown() override
    {
        LocalFile::setInterruptHook(nullptr);
        AppTestBase::TearDown();
    }

    // Reads the raw bytes; a file that cannot be opened gives an empty string.
    [[nodiscard]] std::string fileText() const
    {
        std::ifstream in(dir.file(ConfigData::FILE_NAME), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFileText(const std::string& text) const
    {
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before a following load() reads it.
        std::ofstream(dir.file(ConfigData::FILE_NAME), std::ios::binary | std::ios::trunc) << text;
    }
    // Sets values that can be told from the defaults after a reload. 0.25 and 0 are exact in
    // binary, so the tests may compare the floats for equality.
    static void changeEverything(ConfigData* config)
    {
        config->setAppVersion("6.33.0");
        config->setBgmVolume(0.25f);
        config->setSeVolume(0.0f);
        config->setRemotePush(false);
        config->setLocalPush(false);
        config->setLocalManner(false);
        config->setLangId(2);
    }
};

TEST_F(ConfigDataTest, AFirstStartWritesTheDefaults)
{
    ConfigData* config = ConfigData::getInstance();
    EXPECT_EQ(config->load(), ConfigData::LoadResult::CREATED);
    EXPECT_FALSE(fileText().empty());
    EXPECT_EQ(config->getBgmVolume(), 1.0f);
    EXPECT_TRUE(config->getRemotePush());
    EXPECT_TRUE(config->getLocalManner());
    EXPECT_EQ(config->getLangId(), 0);
    EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED) << "the defaults file reads back";
}

TEST_F(ConfigDataTest, SettersChangeMemoryOnlyUntilSave)
{
    ConfigData* config = ConfigData::getInstance();
    ASSERT_EQ(config->load(), ConfigData::LoadResult::CREATED);
    changeEverything(config);
    EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED);
    EXPECT_EQ(config->getBgmVolume(), 1.0f) << "nothing reached the file";

    // The load above put the defaults back, so the changes have to be made again before they can
    // be saved.
    changeEverything(config);
    ASSERT_TRUE(config->save());
    ConfigData::resetInstance();
    EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED);
    EXPECT_EQ(config->getAppVersion(), "6.33.0");
    EXPECT_EQ(config->getBgmVolume(), 0.25f);
    EXPECT_EQ(config->getSeVolume(), 0.0f);
    EXPECT_FALSE(config->getRemotePush());
    EXPECT_FALSE(config->getLocalPush());
    EXPECT_FALSE(config->getLocalManner());
    EXPECT_EQ(config->getLangId(), 2);
    EXPECT_FALSE(config->isSoundMute());

    config->setLangId(0);
    ASSERT_TRUE(config->save());
    EXPECT_EQ(fileText().find("langId"), std::string::npos) << "language 0 (the device's) is not written";
    // 7.0 is above the range and is brought down to its upper end, 1.0.
    config->setBgmVolume(7.0f);
    EXPECT_EQ(config->getBgmVolume(), 1.0f) << "volumes stay within 0 to 1";
}

TEST_F(ConfigDataTest, ABrokenFileFallsBackToDefaultsAndIsRewritten)
{
    ConfigData* config = ConfigData::getInstance();
    ASSERT_EQ(config->load(), ConfigData::LoadResult::CREATED);
    changeEverything(config);
    ASSERT_TRUE(config->save());
    const std::string good = fileText();

    const std::string broken[] = {
        good.substr(0, good.size() / 2),                 // truncated
        "\x7f\x01garbage",                               // not a value file
        "",                                              // empty
        "#pomu-values 1\n[ i 1 ]\n",                     // a list, no map
        "#pomu-values 1\n{\n  \"fileVersion\" i 9\n}\n", // a later layout
    };
    for (const std::string& text : broken) {
        writeFileText(text);
        // In the first round memory still holds the volume 0.25, so reading 1.0 afterwards shows
        // that the defaults replaced it.
        EXPECT_EQ(config->load(), ConfigData::LoadResult::REPLACED) << text;
        EXPECT_EQ(config->getBgmVolume(), 1.0f) << text;
        EXPECT_EQ(config->getAppVersion(), "") << text;
        // The second load finds a valid file, which shows that the repair reached the disk and not
        // just memory.
        EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED) << "rewritten with the defaults: " << text;
    }
}

TEST_F(ConfigDataTest, AVolumeThatIsNoFiniteNumberMakesTheFileDamaged)
{
    ConfigData* config = ConfigData::getInstance();
    ASSERT_EQ(config->load(), ConfigData::LoadResult::CREATED);
    changeEverything(config);
    ASSERT_TRUE(config->save());
    const std::string good = fileText();
    const std::string bgm = "\"bgmVolume\" f 0.25";
    const std::string se = "\"seVolume\" f 0";
    // Both lines must be found exactly as spelled: the replacement below works on the position
    // find() returns, and npos would make it throw.
    ASSERT_NE(good.find(bgm), std::string::npos) << good;
    ASSERT_NE(good.find(se), std::string::npos) << good;

    struct Case
    {
        const std::string& line;
        const char* value;
    };
    for (const Case c : {Case{bgm, "nan"}, Case{bgm, "inf"}, Case{bgm, "-inf"}, Case{se, "nan"}, Case{se, "-nan"}}) {
        SCOPED_TRACE(c.line + " -> " + c.value);
        std::string text = good;
        // Keeps the line up to and including its last space and swaps the value: "bgmVolume" f
        // 0.25 becomes "bgmVolume" f nan.
        text.replace(text.find(c.line), c.line.size(), c.line.substr(0, c.line.rfind(' ') + 1) + c.value);
        writeFileText(text);
        EXPECT_EQ(config->load(), ConfigData::LoadResult::REPLACED);
        EXPECT_EQ(config->getBgmVolume(), 1.0f);
        // The good file holds 0 for this volume and 2 for the language, so 1.0 here and 0 below
        // show that one bad value discards the whole file.
        EXPECT_EQ(config->getSeVolume(), 1.0f);
        EXPECT_EQ(config->getLangId(), 0) << "the defaults, not half the file";
        EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED) << "rewritten with the defaults";
    }
    // A volume set from outside that is no number leaves the volume as it was.
    config->setBgmVolume(0.5f);
    config->setBgmVolume(std::nanf(""));
    config->setSeVolume(std::numeric_limits<float>::infinity());
    EXPECT_EQ(config->getBgmVolume(), 0.5f);
    // The last reload left this volume at its default of 1.0, and the infinite value does not
    // change it.
    EXPECT_EQ(config->getSeVolume(), 1.0f);
}

TEST_F(ConfigDataTest, ARewriteStoppedBeforeItsRenameLeavesTheOldSettings)
{
    ConfigData* config = ConfigData::getInstance();
    ASSERT_EQ(config->load(), ConfigData::LoadResult::CREATED);
    changeEverything(config);
    ASSERT_TRUE(config->save());

    // Returning false from the hook stops the rewrite, which save() reports as a failure.
    LocalFile::setInterruptHook([](const std::string&) { return false; });
    config->setBgmVolume(0.75f);
    EXPECT_FALSE(config->save());
    LocalFile::setInterruptHook(nullptr);

    ConfigData::resetInstance(); // the restart
    EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED);
    // 0.25 comes from the last completed save; the 0.75 of the stopped one never reached the
    // settings file.
    EXPECT_EQ(config->getBgmVolume(), 0.25f);
    // The leftover temporary file is simply replaced by the next rewrite.
    config->setBgmVolume(0.5f);
    ASSERT_TRUE(config->save());
    ConfigData::resetInstance();
    EXPECT_EQ(config->load(), ConfigData::LoadResult::LOADED);
    EXPECT_EQ(config->getBgmVolume(), 0.5f);
}

} // namespace
