#include "Core/Platform/CommonPlatform.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/LocalizedManager.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"

#include "JavaLayerFixture.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Value.h"

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

using pomutest::ACTIVITY;
using pomutest::COMPOSER;

class CommonPlatformJvmTest : public pomutest::JavaLayerTest {
protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        // Without this check the rest of SetUp would go on after the base class has skipped the
        // case, since a skip ends only the function it is raised in.
        if (IsSkipped())
            return;
        // Several cases open a dialog or the loading window, so the director gets a running scene
        // to begin with.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }

    /// Records each named event with its "isSucceed" and whether it ran on the main thread.
    void listen(const std::vector<std::string>& names)
    {
        for (const auto& name : names) {
            // The name is captured by copy because the listeners live on in _events, while the
            // list given to listen() may be a temporary that is gone after the call.
            auto record = [this, name](const std::string& suffix) {
                _seen.push_back(name + suffix + (onMainThread() ? "" : " (off main thread)"));
            };
            auto withResult = [record](bool ok) { record(ok ? ":true" : ":false"); };
            // Events with a result have listener functions of their own that hand over a bool. All
            // others go through addListener and are recorded by name alone, so event_ShareCancel
            // appears without a suffix.
            if (name == EventManager::EVENT_SNS_RESULT)
                _events.add_SNS_ResultEventListener(withResult);
            else if (name == EventManager::EVENT_SHARE_TO_SNS)
                _events.addShareSNSEventListener(withResult);
            else if (name == EventManager::EVENT_TWITTER_SHARE_WITH_RESULT_FOR_ANDROID)
                _events.addTwitterShareWithResultForAndroidEventListener(withResult);
            else
                _events.addListener(name, [record](engine::EventCustom*) { record(""); });
        }
    }
    // Finds the open dialog by its node name. A dynamic_cast of a null pointer gives null again,
    // so the result is null when no such dialog is shown, and the cases use that to check for its
    // absence.
    static CommonDialog* shownDialog()
    {
        return dynamic_cast<CommonDialog*>(BaseDialog::getDialogLayer()->getChildByName(CommonDialog::NODE_NAME));
    }

    EventManager _events;
    std::vector<std::string> _seen;
};

TEST_F(CommonPlatformJvmTest, GeneralCallsReachTheActivityWithTheirArguments)
{
    // Each row pairs a call with the exact Java calls it may cause, and an empty text means none
    // at all. The type of the logged value selects the Java method: the number 12 goes to
    // setCrashlyticsLogInt, the scene name to setCrashlyticsLogString. An empty player id is not
    // passed on to the crash reporter.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { CommonPlatform::copyClipBoard("code 42"); }, "copyClipBoard(code 42)"},
        {[] { CommonPlatform::showShare("text", "https://a.example/x"); }, "showShare(text,https://a.example/x)"},
        {[] { CommonPlatform::showShareImage("/tmp/p.png"); }, "showShareImage(/tmp/p.png)"},
        {[] { CommonPlatform::showToast("press again"); }, "showToast(press again)"},
        {[] { CommonPlatform::openUrl("https://a.example/help"); }, "openPMWebView(https://a.example/help)"},
        {[] { CommonPlatform::setCrashlyticsUserIdentifier("P123"); }, "setCrashlyticsUserIdentifier(P123)"},
        {[] { CommonPlatform::setCrashlyticsLog("stageId", 12); }, "setCrashlyticsLogInt(stageId,12)"},
        {[] { CommonPlatform::setCrashlyticsLog("Scene", std::string("MapScene")); },
         "setCrashlyticsLogString(Scene,MapScene)"},
        {[] { CommonPlatform::permissionSetting(); }, "permissionSetting()"},
        {[] { CommonPlatform::stopOtherMusic(); }, "stopOtherMusic()"},
        // Each login stores my player id: the crash reporter's user id, never the user key.
        {[] { GameManager::getInstance()->setUserKey("secret-user-key"); }, ""},
        {[] { GameManager::getInstance()->setMyPlayerId("P77"); }, "setCrashlyticsUserIdentifier(P77)"},
        {[] { GameManager::getInstance()->setMyPlayerId(""); }, ""},
    };
    for (const auto& [call, expected] : cases) {
        call();
        // Reading empties the record after every row, so a stray call is blamed on the row that
        // made it.
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(CommonPlatformJvmTest, AnswersOfTheActivityAreReturnedAsTheyCome)
{
    setText("getOpenedSchemeUrl", "pomupomu://open?af_event_code=X1");
    setText("getAdvertisingId", "ad-id");
    setText("getDeviceName", "Pixel");
    setText("getOSVersionName", "14");
    setFlag("openScheme", true);
    setFlag("isMusicActive", true);

    EXPECT_EQ(CommonPlatform::getOpenedSchemeUrl(), "pomupomu://open?af_event_code=X1");
    EXPECT_EQ(CommonPlatform::getAdvertisingIdentifier(), "ad-id");
    EXPECT_EQ(CommonPlatform::getDeviceName(), "Pixel");
    EXPECT_EQ(CommonPlatform::getOSVersionName(), "14");
    EXPECT_TRUE(CommonPlatform::openScheme("line://x"));
    // The answer is a remembered state and not a fresh question: it stays false, although the
    // activity would say true, until checkOtherMusicActive() asks. stopOtherMusic() then sets it
    // back without another check.
    EXPECT_FALSE(CommonPlatform::isOtherMusicActive());
    CommonPlatform::checkOtherMusicActive();
    EXPECT_TRUE(CommonPlatform::isOtherMusicActive());
    CommonPlatform::stopOtherMusic();
    EXPECT_FALSE(CommonPlatform::isOtherMusicActive());
}

TEST_F(CommonPlatformJvmTest, RemoveDirectoryKeepsOneRequestAndAnswersOnTheMainThread)
{
    std::vector<std::string> answers;
    CommonPlatform::removeDirectory("/data/a", [&](bool ok) {
        answers.push_back(std::string("first:") + (ok ? "true" : "false") + (onMainThread() ? "" : " off main"));
    });
    // While /data/a is waiting for its answer this request is dropped: Java is not called for it
    // and its callback never runs.
    CommonPlatform::removeDirectory("/data/b", [&](bool) { answers.push_back("second"); });
    EXPECT_EQ(calls(), "removeDirectory(/data/a)");

    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireRemoveDirectoryCallback", true);
    EXPECT_TRUE(answers.empty()) << "posted, not run on the Java thread";
    nextFrame();
    EXPECT_EQ(answers, std::vector<std::string>{"first:true"});

    // The slot is free again; an answer nobody asked for is ignored.
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireRemoveDirectoryCallback", false);
    nextFrame();
    CommonPlatform::removeDirectory("/data/c", [&](bool ok) { answers.push_back(ok ? "third:true" : "third:false"); });
    // The answer reaches the third callback, so the unasked answer before it neither blocked the
    // slot nor was saved up for the next request.
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireRemoveDirectoryCallback", false);
    nextFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"first:true", "third:false"}));
}

TEST_F(CommonPlatformJvmTest, SaveImageNamesTheFileByDeviceLocalTimeAndPostsTheResult)
{
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. Afterwards the pointer is used only to tell whether the variable was set at all.
    const char* oldTz = std::getenv("TZ");
    const std::string keep = oldTz ? oldTz : "";
    setenv("TZ", "UTC0", 1);
    // The C library reads TZ again here; the name of the saved file is built from local time,
    // which now equals UTC.
    tzset();
    GameManager::setDeviceClock([] { return int64_t(1709622489) * 1000; }); // 2024-03-05 07:08:09 UTC

    std::vector<int> results;
    // A result off the main thread would be recorded as -1000. The second request adds 100 to its
    // result, so its answer could not be mistaken for the first one's; it is dropped while the
    // first is pending.
    CommonPlatform::saveImage("/cache/shot.png", [&](int r) { results.push_back(onMainThread() ? r : -1000); });
    CommonPlatform::saveImage("/cache/other.png", [&](int r) { results.push_back(100 + r); });
    EXPECT_EQ(calls(), "copyFileWithCheckPermission(/cache/shot.png,pomu_2024-03-05-07-08-09.png)");

    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireCopyFileCallback", 2);
    EXPECT_TRUE(results.empty());
    nextFrame();
    EXPECT_EQ(results, std::vector<int>{2});
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireCopyFileCallback", 5);
    nextFrame();
    EXPECT_EQ(results, std::vector<int>{2}) << "a copy result with no copy pending does nothing";

    // A file name given by the caller is used as it is, without the date.
    CommonPlatform::saveImage("/cache/named.png", [](int) {}, "given.png");
    EXPECT_EQ(calls(), "copyFileWithCheckPermission(/cache/named.png,given.png)");

    // An unset variable has to be removed again, as an empty TZ does not mean the same as none.
    if (oldTz)
        setenv("TZ", keep.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(CommonPlatformJvmTest, FriendInviteUrlPassesEventIdTextAndFriendCode)
{
    auto* manager = GameManager::getInstance();
    manager->setInviteEventId("inv7");
    auto me = std::make_unique<PlayerData>();
    // The friend code is the one part the caller does not pass in, nor the event id: both are
    // taken from GameManager when the request is made.
    me->setFriendCode("FC99");
    manager->setMyPlayerData(std::move(me));

    std::vector<std::string> urls;
    CommonPlatform::getFriendInviteUrl("come play", [&](const std::string& url) { urls.push_back(url); });
    // Only one invitation can be pending, so neither the text "dropped" nor this callback is ever
    // used.
    CommonPlatform::getFriendInviteUrl("dropped", [&](const std::string&) { urls.push_back("second"); });
    EXPECT_EQ(calls(), "getFriendInviteUrl(inv7,come play,FC99)");

    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireFriendInviteUrlCallback", std::string("https://inv.example/1"));
    nextFrame();
    EXPECT_EQ(urls, std::vector<std::string>{"https://inv.example/1"});
}

TEST_F(CommonPlatformJvmTest, TwitterPostSignsInFirstAndRetriesWithThePendingShare)
{
    CommonPlatform::openTwitter("my score", "https://s.example/1");
    // Without a sign-in the text and link are held back, and only the sign-in is started.
    EXPECT_EQ(calls(), "isTwitterLogined()\ntwitterLogIn()");

    fromOtherJavaThread();
    // Set before the answer is fired, because the retry asks isTwitterLogined() again instead of
    // relying on the answer.
    setFlag("isTwitterLogined", true);
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTwitterLogInCallback", true);
    EXPECT_EQ(calls(), "");
    nextFrame();
    // The retry sends the text and link from the first call; the caller does not have to pass them
    // a second time.
    EXPECT_EQ(calls(), "isTwitterLogined()\ntwitterShare(my score,https://s.example/1)");

    listen({EventManager::EVENT_SNS_RESULT});
    // Opened by hand so that the count of 0 below shows the share result closing it.
    LoadModalWnd::open();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTwitterShareCallback", true);
    nextFrame();
    EXPECT_EQ(_seen, std::vector<std::string>{"event_SNS_Result:true"});
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 0);
}

// A failed sign-in ends the attempt: a dialog with only a close button appears, and the empty
// record at the end shows that neither the share nor a second sign-in was tried.
TEST_F(CommonPlatformJvmTest, FailedTwitterSignInShowsTheLoginMessage)
{
    CommonPlatform::openTwitter("t", "u");
    (void)calls();
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTwitterLogInCallback", false);
    nextFrame();
    CommonDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMessage(), getLocalizedString("LS_MSG_PLEASE_LOGIN_TWITTER"));
    EXPECT_EQ(dialog->getTitle(), getLocalizedString("LS_TEXT_POSTING_ERROR"));
    EXPECT_EQ(dialog->getType(), CommonDialog::TYPE_CLOSE);
    EXPECT_EQ(calls(), "");
}

TEST_F(CommonPlatformJvmTest, TwitterComposerShareAsksForTheAppAndCancelsWithoutIt)
{
    listen({"event_ShareCancel", EventManager::EVENT_TWITTER_SHARE_WITH_RESULT_FOR_ANDROID});
    CommonPlatform::openTwitterForShare("t", "u");
    EXPECT_EQ(calls(), "isAppInstalled(com.twitter.android)");
    // With the app missing, the cancel event is sent within the call itself, without waiting for a
    // frame, and a dialog is shown as well.
    EXPECT_EQ(_seen, std::vector<std::string>{"event_ShareCancel"});
    EXPECT_NE(shownDialog(), nullptr);

    _seen.clear();
    setFlag("isAppInstalled:com.twitter.android", true);
    CommonPlatform::openTwitterForShare("hello", "https://s.example/2");
    EXPECT_EQ(calls(), "isAppInstalled(com.twitter.android)\nisTwitterLogined()\ntwitterLogInForShare()");
    fromOtherJavaThread();
    // The refusal comes from Java, so its cancel event is posted and is seen only after the frame.
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTwitterLogInForShareCallback", false);
    EXPECT_TRUE(_seen.empty());
    nextFrame();
    EXPECT_EQ(_seen, std::vector<std::string>{"event_ShareCancel"});

    setFlag("isTwitterLogined", true);
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireTwitterLogInForShareCallback", true);
    nextFrame();
    // The share still carries "hello" and its link, so a failed sign-in does not discard what is
    // pending. The retry runs through the whole sequence again, starting with the question whether
    // the app is installed.
    EXPECT_EQ(calls(), "isAppInstalled(com.twitter.android)\nisTwitterLogined()\ntwitterShareWithResult(hello,https://s.example/2)");

    // The result of the share comes in through the composer's class and the cancellation through
    // the activity. Both are posted before a single frame, and the events keep the order in which
    // they were fired.
    JniHelper::callStaticVoidMethod(COMPOSER, "fireShareWithResult", true);
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireShareCancelCallback");
    nextFrame();
    EXPECT_EQ(_seen, (std::vector<std::string>{"event_ShareCancel", "event_TwitterShareWithResultForAndroid:true",
                                               "event_ShareCancel"}));
}

TEST_F(CommonPlatformJvmTest, InstagramOpensTheHomePageOrReportsItMissing)
{
    listen({EventManager::EVENT_SHARE_TO_SNS, EventManager::EVENT_SNS_RESULT});
    // The share variant reports a missing app only by its event, at once and without a dialog.
    CommonPlatform::openInstagramForShare("t", "u");
    EXPECT_EQ(_seen, std::vector<std::string>{"event_ShareToSNS:false"});
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(calls(), "isAppInstalled(com.instagram.android)");

    setFlag("isAppInstalled:com.instagram.android", true);
    CommonPlatform::openInstagram("t", "u");
    // The text and link are not passed to Java: only the home page is opened, and success is
    // reported directly afterwards.
    EXPECT_EQ(calls(), "isAppInstalled(com.instagram.android)\nopenScheme(https://www.instagram.com/)");
    EXPECT_EQ(_seen.back(), "event_SNS_Result:true");
}

// The Java side needs the text as a return value, so this call is not posted and no frame is run.
// A key without a translation comes back unchanged, and so does a character of three UTF-8 bytes,
// which shows that the conversion in both directions keeps it whole.
TEST_F(CommonPlatformJvmTest, LocalizedTextIsAnsweredSynchronouslyOnTheJavaThread)
{
    fromOtherJavaThread();
    EXPECT_EQ(JniHelper::callStaticStringMethod(ACTIVITY, "localizedString", std::string("LS_NO_SUCH_KEY")),
              "LS_NO_SUCH_KEY");
    EXPECT_EQ(JniHelper::callStaticStringMethod(ACTIVITY, "localizedString", std::string("\xe3\x81\xbd")),
              "\xe3\x81\xbd");
}

} // namespace
