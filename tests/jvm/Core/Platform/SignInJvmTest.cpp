#include "Core/Platform/OAuthManager.h"

#include "Core/EventManager.h"

#include "JavaLayerFixture.h"

#include "engine/Event.h"

#include <string>
#include <vector>

namespace {

using pomutest::ACTIVITY;

class SignInJvmTest : public pomutest::JavaLayerTest {};

TEST_F(SignInJvmTest, CallsAndAnswersOfTheJavaSignIn)
{
    setFlag("isLoggedIn_OAuth", true);
    setText("getAccessToken_OAuth", "token-1");
    OAuthManager::init();
    OAuthManager::login();
    OAuthManager::logout();
    OAuthManager::refresh();
    EXPECT_TRUE(OAuthManager::isLoggedIn());
    EXPECT_EQ(OAuthManager::getAccessToken(), "token-1");
    // Taking the calls empties the record, so this single read has to come after every call above
    // and shows their order too.
    EXPECT_EQ(calls(), "init_OAuth()\nlogin_OAuth()\nlogout_OAuth()\nrefresh_OAuth()\nisLoggedIn_OAuth()\n"
                       "getAccessToken_OAuth()");
}

TEST_F(SignInJvmTest, SignInEventsReachTheirListenersOnTheMainThread)
{
    EventManager events;
    std::vector<std::string> seen;
    events.addOAuthLoginCompletedEventListener([&](const std::string& token) {
        seen.push_back("login:" + token + (onMainThread() ? "" : " off main"));
    });
    events.addListener("event_OAuthLogoutCompleted", [&](engine::EventCustom*) { seen.push_back("logout"); });
    events.addListener("event_OAuthRefreshCompleted", [&](engine::EventCustom*) { seen.push_back("refresh"); });

    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireLoginCallback", std::string("tok"));
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireLoginCallback", std::string(""));
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireLogoutCallback");
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireRefreshCallback");
    // Nothing may arrive before the frame, since the callbacks came from a Java thread and are
    // queued.
    EXPECT_TRUE(seen.empty());
    nextFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"login:tok", "login:", "logout", "refresh"}));
}

} // namespace
