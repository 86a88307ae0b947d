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
        app->setDeviceLocale(c.language, c.country);
        EXPECT_EQ(app->getCurrentLanguage(), c.expected) << c.language << "/" << c.country;
    }
    app->setDeviceLocale("en", "");
}

TEST(ApplicationTest, TheGamesObjectBecomesTheInstanceAndKeepsOpenedLinks)
{
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return true; }
    };
    {
        Game game;
        EXPECT_EQ(Application::getInstance(), &game);
        EXPECT_TRUE(game.openURL("https://example.invalid/help"));
        EXPECT_FALSE(game.openURL(""));
        EXPECT_EQ(game.getOpenedURLs().size(), 1u);
    }
    EXPECT_NE(Application::getInstance(), nullptr);
}

} // namespace
