// The rolling object animation of a rolling prize.

#include "DataTestBase.h"

#include "Core/LocalizedManager.h"
#include "Data/RollingInfo.h"

#include "engine/FileUtils.h"
#include "engine/Random.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using datatest::DataTestBase;

// Checks which animation name RollingInfo returns for a given prize and, when no prize is passed,
// for a random draw. SetUp puts an English text file and a two-row master in place, which give the
// letter's localized name and the score-up item names that character prizes are tested with. The
// tests compare names through path, or replay the shared random engine to predict the draw.
class RollingInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        std::filesystem::create_directory(texts.file("localized"));
        // This text equals the scoreupItemName of pomuId 7 in the master below, while pomuId 8 has
        // another name, so one character matches the letter and one does not.
        std::ofstream(texts.file("localized/Localized_en"), std::ios::binary)
            << "LS_TEXT_POMU_GOD_LETTER = \"Oracle Letter\";\n";
        engine::FileUtils::getInstance()->setSearchPaths({texts.path()});
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
        parse(master, R"({"masterVersion":"1","masterData":{"MastPomu":[
            {"pomuId":7,"scoreupItemName":"Oracle Letter"},{"pomuId":8,"scoreupItemName":"Bell"}]}})");
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setSearchPaths({});
        DataTestBase::TearDown();
    }

    static std::string path(int commodityId, int countOrId = 0)
    {
        const char* name =
            RollingInfo::getInstance()->getRollingItemPath(RollingResult{1, commodityId, countOrId, 0});
        // A null result turns into "none", because building a std::string from a null pointer is
        // undefined behaviour.
        return name ? name : "none";
    }

    pomutest::TempDir texts;
};

TEST_F(RollingInfoTest, ThePrizesCommodityChoosesTheAnimation)
{
    EXPECT_EQ(path(511), "ui_rolling_object_coin");
    EXPECT_EQ(path(901), "ui_rolling_object_letter");
    EXPECT_EQ(path(911), "ui_rolling_object_event");
    EXPECT_EQ(path(1101), "ui_rolling_object_item");
    // A character prize shows the letter when the character's score-up item is the oracle letter.
    EXPECT_EQ(path(1001, 7), "ui_rolling_object_letter");
    EXPECT_EQ(path(1001, 8), "ui_rolling_object_item");
    // No master row has pomuId 99, so an unknown character falls back to the item animation.
    EXPECT_EQ(path(1001, 99), "ui_rolling_object_item");
    EXPECT_EQ(path(502), "none");
}

TEST_F(RollingInfoTest, TheRandomAnimationFollowsTheSharedEngine)
{
    engine::setRandomSeed(42);
    // One number is taken, then the engine is seeded again so that the call under test gets the
    // same one; a draw of 7, for example, would give 7 % 3 = 1, the letter.
    const int draw = engine::random();
    const char* const expected[] = {"ui_rolling_object_coin", "ui_rolling_object_letter",
                                    "ui_rolling_object_item"};
    engine::setRandomSeed(42);
    EXPECT_STREQ(RollingInfo::getInstance()->getRollingItemPath(), expected[draw % 3]);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(RollingInfo::getInstance()->getRollingItemPath());
    EXPECT_EQ(seen.size(), 3u);
    // The holder outlives the game manager.
    RollingInfo* before = RollingInfo::getInstance();
    // From here on the old pointer is only compared, not dereferenced.
    GameManager::deleteGameManager();
    EXPECT_EQ(RollingInfo::getInstance(), before);
}

} // namespace
