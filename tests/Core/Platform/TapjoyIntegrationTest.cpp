/*
 * Drives the offerwall code against a recording backend instead of the real SDK. Calls towards the
 * SDK are collected as text lines, while answers are played back by invoking the placement's
 * listener from a separate thread. What a listener posts, such as closing the overlay or sending
 * an event, takes effect only when a frame is stepped, so the tests look both before and after
 * stepFrames. The placement, the listeners and the overlay are shared static state, which the
 * fixture resets before and after a test.
 */
#include "Core/Platform/TapjoyIntegration.h"

#include "Core/EventManager.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/Platform/TapjoyListeners.h"
#include "UI/LoadModalWnd.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/platform/RecordingTapjoyBackend.h"

#include "engine/Event.h"
#include "engine/Value.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace et = engine::testing;
using Lines = std::vector<std::string>;

class TapjoyIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        // The loading overlay shows on the running scene.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        TapjoyIntegration::resetForTest();
        while (LoadModalWnd::isOpen())
            LoadModalWnd::close();
        for (const char* name : {TapjoyIntegration::EVENT_ON_CONTENT_DISMISS, TapjoyIntegration::EVENT_ON_REQUEST_SUCCESS,
                                 TapjoyIntegration::EVENT_ON_CONTENT_READY}) {
            // Records an event as its name alone, or as "name:value" when it carries a value, so
            // one string comparison covers both. The name is captured by value because the loop
            // variable changes.
            events.addListener(name, [this, name](engine::EventCustom* event) {
                const auto* value = static_cast<engine::Value*>(event->getUserData());
                seen.push_back(std::string(name) + (value ? ":" + value->asString() : ""));
            });
        }
    }
    void TearDown() override
    {
        while (LoadModalWnd::isOpen())
            LoadModalWnd::close();
        PlatformSettings::getInstance().reset();
        // The language lives in a singleton and decides the placement name, so a test that changed
        // it must not pass the change on.
        LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
        TapjoyIntegration::resetForTest();
        et::resetEngine();
    }

    // Hands over the calls recorded so far and starts a new list, so that a comparison covers only
    // what happened since the last take(). The explicit clear() is needed because a moved-from
    // vector has no guaranteed content.
    Lines take()
    {
        Lines lines = std::move(sdk.calls);
        sdk.calls.clear();
        return lines;
    }
    /// Runs an SDK callback the way the SDK does: from a thread of its own.
    static void fromSdkThread(const std::function<void()>& callback)
    {
        std::thread thread(callback);
        // Joining at once means the callback has finished before the test reads what it recorded.
        // Work posted to the main thread stays pending until the next stepped frame.
        thread.join();
    }

    pomutest::RecordingTapjoyBackend sdk;
    EventManager events;
    std::vector<std::string> seen;
};

TEST_F(TapjoyIntegrationTest, InitConnectsWithTheKeySettingAndSdkCallsPassThrough)
{
    PlatformSettings::getInstance().tapjoySdkKey = "key-of-the-deployment";
    TapjoyIntegration::init("P7");
    EXPECT_EQ(TapjoyIntegration::getPlayerId(), "P7");
    EXPECT_EQ(sdk.connectListener, MyTJConnectListener::getInstance());
    EXPECT_EQ(sdk.videoListener, MyTJVideoListener::getInstance());
    // The list is compared in order: connecting comes first, then the video listener, then the
    // dismissal.
    EXPECT_EQ(take(), (Lines{"connect(key-of-the-deployment)", "setVideoListener", "dismissContent"}));

    TapjoyIntegration::startSession();
    TapjoyIntegration::setUserLevel(140);
    TapjoyIntegration::sendPurchaseEvent("abc", 480);
    TapjoyIntegration::setPushNotification(true);
    TapjoyIntegration::setPushNotification(false);
    TapjoyIntegration::dismissContent();
    TapjoyIntegration::endSession();
    // The product id gains the suffix "-Android" and the currency JPY on its way to the SDK, with
    // the price unchanged. The two push calls together leave a single line.
    EXPECT_EQ(take(), (Lines{"startSession", "setUserLevel(140)", "trackPurchase(abc-Android,JPY,480)",
                             "setPushNotificationDisabled(true)", "dismissContent", "endSession"}));

    // A failed connection changes nothing.
    fromSdkThread([&] { sdk.connectListener->onConnectFailure(); });
    et::stepFrames(1);
    EXPECT_TRUE(take().empty());
}

TEST_F(TapjoyIntegrationTest, OfferwallPlacementIsNamedByLanguage)
{
    // Korean has no placement name of its own and shares the Japanese one.
    const std::pair<LanguageType, const char*> cases[] = {{LanguageType::ENGLISH, "offerwall_en"},
                                                          {LanguageType::CHINESE_TRADITIONAL, "offerwall_zhtw"},
                                                          {LanguageType::JAPANESE, "offerwall_jp"},
                                                          {LanguageType::KOREAN, "offerwall_jp"}};
    for (const auto& [language, name] : cases) {
        LocalizedManager::getInstance()->setCurrentLanguage(language);
        EXPECT_EQ(TapjoyIntegration::getOfferWallName(), name);
    }
}

TEST_F(TapjoyIntegrationTest, OfferwallShowsReadyContentAndPostsOverlayAndDismissal)
{
    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
    TapjoyIntegration::showOffers();
    EXPECT_FALSE(LoadModalWnd::isOpen()) << "the overlay opens on the main thread's next frame";
    et::stepFrames(1);
    EXPECT_TRUE(LoadModalWnd::isOpen());
    ASSERT_EQ(sdk.requested.size(), 1u);
    // A copy of the smart pointer, so the raw pointers passed to the listener stay valid during
    // the callbacks.
    auto placement = sdk.requested[0];
    EXPECT_EQ(placement, TapjoyIntegration::getPlacement());
    EXPECT_EQ(placement->getListener(), MyTJOfferwallListener::getInstance());
    EXPECT_EQ(take(), Lines{"requestContent(offerwall_en)"});

    fromSdkThread([&] {
        // Available but not ready: the placement must not be shown yet, even though onContentReady
        // is called.
        placement->setContentState(true, false);
        placement->getListener()->onContentReady(placement.get());
    });
    EXPECT_TRUE(take().empty()) << "content that is not ready is not shown";
    fromSdkThread([&] {
        placement->setContentState(true, true);
        placement->getListener()->onContentReady(placement.get());
        placement->getListener()->onContentShow(placement.get());
    });
    EXPECT_EQ(take(), Lines{"showContent(offerwall_en)"}) << "shown straight from the SDK's callback";
    // Still open, because onContentShow arrived on the SDK's thread and the closing waits for the
    // next frame.
    EXPECT_TRUE(LoadModalWnd::isOpen());
    et::stepFrames(1);
    EXPECT_FALSE(LoadModalWnd::isOpen());

    fromSdkThread([&] { placement->getListener()->onContentDismiss(placement.get()); });
    EXPECT_TRUE(seen.empty());
    et::stepFrames(1);
    EXPECT_EQ(seen, Lines{"event_TapjoyOnContentDismiss"});
}

TEST_F(TapjoyIntegrationTest, AFailedOfferwallRequestClosesTheOverlay)
{
    TapjoyIntegration::showOffers();
    et::stepFrames(1);
    ASSERT_TRUE(LoadModalWnd::isOpen());
    auto placement = sdk.requested.at(0);
    fromSdkThread([&] { placement->getListener()->onRequestFailure(placement.get(), 204, "no content"); });
    et::stepFrames(1);
    EXPECT_FALSE(LoadModalWnd::isOpen());
    // A failure only removes the overlay; none of the events observed here is sent for it.
    EXPECT_TRUE(seen.empty());
}

TEST_F(TapjoyIntegrationTest, AvailabilityChecksAnswerWithOneOnlyForAvailableAndReadyContent)
{
    struct Case {
        bool available;
        bool ready;
        const char* value;
    };
    const Case cases[] = {{true, true, "1"}, {true, false, "0"}, {false, true, "0"}, {false, false, "0"}};
    for (const auto& c : cases) {
        TapjoyIntegration::isAvailableOffers();
        // The list keeps growing over the rounds, so the newest request is the last one.
        auto placement = sdk.requested.back();
        EXPECT_EQ(placement->getListener(), MyTJPlacementCheckListener::getInstance());
        fromSdkThread([&] {
            placement->setContentState(c.available, c.ready);
            placement->getListener()->onRequestSuccess(placement.get());
            placement->getListener()->onContentReady(placement.get());
            // The check listener leaves the other answers alone.
            placement->getListener()->onContentDismiss(placement.get());
            placement->getListener()->onRequestFailure(placement.get(), 1, "x");
        });
        EXPECT_TRUE(seen.empty());
        et::stepFrames(1);
        // Four callbacks were played but only two events may arrive. Both carry the same value,
        // "1" only if the content is available and ready.
        EXPECT_EQ(seen, (Lines{std::string("event_TapjoyOnRequestSuccess:") + c.value,
                               std::string("event_TapjoyOnContentReady:") + c.value}));
        seen.clear();
    }
    // Availability checks run without the loading overlay, unlike showOffers.
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(TapjoyIntegrationTest, EachRequestReplacesTheStoredPlacement)
{
    TapjoyIntegration::setTapjoyPlacement("event_placement");
    EXPECT_EQ(TapjoyIntegration::getTapjoyPlacement(), "event_placement");
    // Takes its name as an argument and leaves the stored name alone, which is why
    // requestPlacement below still asks for "event_placement".
    TapjoyIntegration::isAvailablePlacement("bonus");
    TapjoyIntegration::requestPlacement();
    EXPECT_EQ(take(), (Lines{"requestContent(bonus)", "requestContent(event_placement)"}));
    ASSERT_EQ(sdk.requested.size(), 2u);
    EXPECT_EQ(sdk.requested[0]->getListener(), MyTJPlacementCheckListener::getInstance());
    EXPECT_EQ(sdk.requested[1]->getListener(), MyTJOfferwallListener::getInstance());
    // Only the latest request is kept as the current placement, whichever kind of request it was.
    EXPECT_EQ(TapjoyIntegration::getPlacement(), sdk.requested[1]);
}

} // namespace
