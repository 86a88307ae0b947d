/*
 * Drives the application object's start-up and background hooks and checks which Java calls come
 * out of them, in what order and with which arguments. A case first primes the Java answers and
 * the shared singletons, then triggers a hook, then reads calls(), which returns the recorded text
 * one call a line and starts a fresh record. Because reading empties the record, earlier calls
 * must be drained before the hook runs and a result needed twice must be kept in a variable. The
 * singletons outlive a case, so the fixture resets them on both sides.
 */
#include "App/GameApplication.h"

#include "../Core/Platform/JavaLayerFixture.h"
#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "support/LocalTimeZone.h"

#include "engine/FileUtils.h"
#include "engine/anim/ResourceManager.h"

#include <rapidjson/document.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>

namespace {

using pomutest::JavaLayerTest;

class GameApplicationJvmTest : public JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        ss::setLenientMode(true);
        // Settings live in a singleton. It is reset here and again in TearDown, so that switches
        // such as setLocalPush and setLocalManner changed by one case do not reach the next.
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
    // Finds the first call that starts with the prefix. A prefix is enough because some calls end
    // in a time that differs from run to run. When nothing matches it returns lines.size(), so a
    // caller must compare the result with the size before using it as an index.
    static size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            // rfind with position 0 can match only at the very start of the line, so a prefix that
            // occurs later, inside an argument, does not count.
            if (lines[i].rfind(prefix, 0) == 0)
                return i;
        }
        return lines.size();
    }

    std::vector<std::string> _searchPaths;
};

TEST_F(GameApplicationJvmTest, StartUpEffectsReachTheJavaLayerInOrderAndNeverTheUserKey)
{
    // A recognisable key is stored before the start-up, so that the loop over the lines below can
    // notice it in any argument of any call.
    GameManager::saveUserKey("secret-user-key");
    setText("getOpenedSchemeUrl", "zentra.pomupomu://open?af_event_code=summer");
    GameApplication app;
    const std::vector<std::string> lines = startUpCalls(app);

    const size_t launching = indexOf(lines, "setCrashlyticsLogString(AppLaunching,");
    const size_t scene = indexOf(lines, "setCrashlyticsLogString(Scene,TitleScene)");
    const size_t url = indexOf(lines, "getOpenedSchemeUrl()");
    // These three are fatal checks: a call that was not found has the index lines.size(), and
    // order[launching] below would then write past the end of the vector.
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
    // The launch entry carries the current time, so it is replaced by a fixed text before the
    // whole list is compared for equality.
    order[launching] = "setCrashlyticsLogString(AppLaunching,<time>)";
    EXPECT_EQ(order, (std::vector<std::string>{"setCrashlyticsLogString(AppLaunching,<time>)", "init_OAuth()",
                                               "setEnableRemotePush(true)",
                                               "setCrashlyticsLogString(Scene,TitleScene)",
                                               "requestNotificationPermission()", "getOpenedSchemeUrl()"}));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("secret-user-key"), std::string::npos) << line;
    // An index equal to the size means that no line matched: the start-up sets no user identifier.
    EXPECT_EQ(indexOf(lines, "setCrashlyticsUserIdentifier("), lines.size())
        << "the player id comes with a login";
    // The code comes from the af_event_code parameter of the link primed above, so the link was
    // not just read but also parsed.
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

// The largest delay is INT_MAX = 2147483647 seconds, which is 24855 days and 3:14:07. Counted from
// 23:30 it ends at 02:44:07. Moving that out of the quiet hours would need a larger number than an
// int holds, so the same delay is expected with quiet hours on and off.
TEST_F(GameApplicationJvmTest, AStaminaReminderAtTheEndOfTheDateRangeIsDueAsLateAsItCanBeNeverInThePast)
{
    // 2024-03-05 23:30 device time: the largest delay ends at 02:44 device time, inside the quiet hours.
    pomutest::LocalTimeZone zone("EST5");
    // The device clock counts milliseconds, hence the factor 1000; the int64_t keeps the product
    // from overflowing an int.
    GameManager::setDeviceClock([] { return int64_t(1709699400) * 1000; });
    GameApplication app;
    for (const bool quiet : {false, true}) {
        // A count far below zero, as a reply may carry it, waits as long too.
        for (const int clovers : {3, 0, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << clovers << " clovers, quiet hours " << quiet);
            // The player record as a reply carries it: the next clover far past the date range's end.
            rapidjson::Document reply;
            const std::string json = R"({"playerId":"P1","myPomuCount":0,"clover":)" + std::to_string(clovers) +
                                     R"(,"nextCloverRecoveryTime":9223372036854775807})";
            reply.Parse(json.c_str());
            auto me = std::make_unique<PlayerData>();
            me->set(reply);
            // The manager takes over the record, so each round has to parse and build a new one.
            GameManager::getInstance()->setMyPlayerData(std::move(me));
            ConfigData::getInstance()->setLocalPush(true);
            ConfigData::getInstance()->setLocalManner(quiet);
            // Drops whatever the previous round or the setters recorded, so that the text searched
            // below belongs to this trip to the background alone.
            calls();
            app.applicationDidEnterBackground();
            const std::string made = calls();
            EXPECT_NE(made.find("showLocalNotification(LS_MSG_NOTIFICATION_CLOVER_MAX,2147483647,1)"),
                      std::string::npos)
                << made;
        }
    }
}

} // namespace
