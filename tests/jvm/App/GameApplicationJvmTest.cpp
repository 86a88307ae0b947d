#include "App/GameApplication.h"

#include "../Core/Platform/JavaLayerFixture.h"
#include "App/ConfigData.h"
#include "App/GameManager.h"

#include "engine/FileUtils.h"
#include "engine/anim/ResourceManager.h"

#include <sstream>

namespace {

using pomutest::JavaLayerTest;

class GameApplicationJvmTest : public JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        ss::setLenientMode(true);
        ConfigData::resetInstance();
        _searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override
    {
        // The start-up sets the game's search paths; the tests after these find their files as before.
        engine::FileUtils::getInstance()->setSearchPaths(_searchPaths);
        ConfigData::resetInstance();
        ss::setLenientMode(false);
        JavaLayerTest::TearDown();
    }

    // The Java calls of a start-up, one a line, without their arguments' times.
    static std::vector<std::string> startUpCalls(GameApplication& app)
    {
        calls(); // forget what came before
        app.applicationDidFinishLaunching();
        std::vector<std::string> lines;
        std::istringstream in(calls());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind(prefix, 0) == 0)
                return i;
        }
        return lines.size();
    }

    std::vector<std::string> _searchPaths;
};

TEST_F(GameApplicationJvmTest, StartUpEffectsReachTheJavaLayerInOrderAndNeverTheUserKey)
{
    GameManager::saveUserKey("secret-user-key");
    setText("getOpenedSchemeUrl", "zentra.pomupomu://open?af_event_code=summer");
    GameApplication app;
    const std::vector<std::string> lines = startUpCalls(app);

    const size_t launching = indexOf(lines, "setCrashlyticsLogString(AppLaunching,");
    const size_t scene = indexOf(lines, "setCrashlyticsLogString(Scene,TitleScene)");
    const size_t url = indexOf(lines, "getOpenedSchemeUrl()");
    ASSERT_LT(launching, lines.size()) << ::testing::PrintToString(lines);
    ASSERT_LT(scene, lines.size()) << ::testing::PrintToString(lines);
    ASSERT_LT(url, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ(launching, 0u) << "the first thing the app does";
    EXPECT_LT(launching, scene);
    EXPECT_LT(scene, url) << "the opened link is handled last";
    EXPECT_EQ(url, lines.size() - 1);
    // The whole order: crash log, sign-in manager, analytics (the remote-push switch of config.dat), the
    // first scene (whose title window asks for the notification permission), the opened link.
    std::vector<std::string> order = lines;
    order[launching] = "setCrashlyticsLogString(AppLaunching,<time>)";
    EXPECT_EQ(order, (std::vector<std::string>{"setCrashlyticsLogString(AppLaunching,<time>)", "init_OAuth()",
                                               "setEnableRemotePush(true)",
                                               "setCrashlyticsLogString(Scene,TitleScene)",
                                               "requestNotificationPermission()", "getOpenedSchemeUrl()"}));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("secret-user-key"), std::string::npos) << line;
    EXPECT_EQ(indexOf(lines, "setCrashlyticsUserIdentifier("), lines.size())
        << "the player id comes with a login";
    EXPECT_EQ(GameManager::getInstance()->getSpecialEventCode(), "summer");
}

TEST_F(GameApplicationJvmTest, TripsToTheBackgroundAndBackAreLogged)
{
    GameApplication app;
    (void)startUpCalls(app);
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    std::vector<std::string> lines;
    std::istringstream in(calls());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const size_t background = indexOf(lines, "setCrashlyticsLogString(EnterBackground,");
    const size_t foreground = indexOf(lines, "setCrashlyticsLogString(EnterForeground,");
    ASSERT_LT(background, lines.size()) << ::testing::PrintToString(lines);
    ASSERT_LT(foreground, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_LT(background, foreground);
    EXPECT_GT(indexOf(lines, "getOpenedSchemeUrl()"), foreground) << "a link is read again on every return";
}

} // namespace
