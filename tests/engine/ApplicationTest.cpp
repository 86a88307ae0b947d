/*
 * Checks how the shared Application object turns a device locale into a LanguageType, and which
 * object answers as the instance before, during and after a game's own object exists. Both tests
 * work on process-wide state, so each sets the locale back to English at its end and leaves no
 * language behind for a later test.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

using engine::Application;
using engine::LanguageType;

namespace {

TEST(ApplicationTest, DeviceLocaleMapsToTheEngineLanguage)
{
    const struct {
        const char* language;
        const char* country;
        LanguageType expected;
    } cases[] = {
        {"zh-Hant", "", LanguageType::CHINESE_TRADITIONAL}, {"zh-HK", "", LanguageType::CHINESE_TRADITIONAL},
        {"zh-TW", "", LanguageType::CHINESE_TRADITIONAL},   {"zh", "HK", LanguageType::CHINESE_TRADITIONAL},
        {"zh", "TW", LanguageType::CHINESE_TRADITIONAL},    {"zh", "CN", LanguageType::CHINESE},
        {"ja", "JP", LanguageType::JAPANESE},               {"en", "US", LanguageType::ENGLISH},
        {"ko", "KR", LanguageType::KOREAN},                 {"xx", "", LanguageType::ENGLISH},
    };
    Application* app = Application::getInstance();
    for (const auto& c : cases) {
        // Either argument can decide the Chinese variant: "zh-HK" with no country and "zh" with
        // "HK" both give CHINESE_TRADITIONAL, while "zh" with "CN" gives CHINESE. An unknown code
        // such as "xx" falls back to ENGLISH.
        app->setDeviceLocale(c.language, c.country);
        EXPECT_EQ(app->getCurrentLanguage(), c.expected) << c.language << "/" << c.country;
    }
    app->setDeviceLocale("en", "");
}

TEST(ApplicationTest, TheGamesObjectBecomesTheInstanceAndKeepsOpenedLinks)
{
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return launched = true; }
        void applicationDidEnterBackground() override { ++backgrounds; }
        bool launched = false;
        int backgrounds = 0;
    };
    // Asked for before the game made its object (the locale lookup does so at start): the stand-in
    // answers, and must not keep the game's object from registering.
    Application* standIn = Application::getInstance();
    ASSERT_NE(standIn, nullptr);
    // Set before the game object exists and read back through it below, so a locale must survive
    // the change of instance.
    standIn->setDeviceLocale("ja", "JP");
    {
        Game game;
        ASSERT_EQ(Application::getInstance(), &game);
        EXPECT_TRUE(Application::getInstance()->applicationDidFinishLaunching());
        Application::getInstance()->applicationDidEnterBackground();
        EXPECT_TRUE(game.launched);
        EXPECT_EQ(game.backgrounds, 1);
        EXPECT_EQ(game.getCurrentLanguage(), LanguageType::JAPANESE);
        {
            Game second; // the first object made stays the instance
            EXPECT_EQ(Application::getInstance(), &game);
        }
        EXPECT_EQ(Application::getInstance(), &game);
        EXPECT_TRUE(game.openURL("https://example.invalid/help"));
        EXPECT_FALSE(game.openURL(""));
        EXPECT_EQ(game.getOpenedURLs().size(), 1u);
    }
    EXPECT_EQ(Application::getInstance(), standIn);
    standIn->setDeviceLocale("en", "");
}

} // namespace
