/*
 * Drives the offerwall SDK through static methods over state shared in this file. init keeps the
 * player id and connects; onConnected then sends that id through the Java layer, and the answer
 * returns through onUserIdResult to the stored callback. Offerwall and availability requests share
 * one path and differ only in placement name and listener.
 */
#include "Core/Platform/TapjoyIntegration.h"

#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/Platform/TapjoyListeners.h"
#include "Http/HttpInfo.h"
#include "UI/LoadModalWnd.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/jni/JniHelper.h"

#include <atomic>

namespace {

std::string s_playerId;
std::string s_placementName;
// Keeps the latest placement alive after request returns, while its content is being fetched; the
// next request replaces it.
std::shared_ptr<tapjoy::TJPlacement> s_placement;
TapjoyIntegration::UserIdCallback s_userIdCallback;
// Taken once, from whichever Java thread calls first.
std::atomic<jobject> s_activity{nullptr};

} // namespace

void TapjoyIntegration::init(const std::string& playerId)
{
    // Stored before connecting, because onConnected reads it to set the user id.
    s_playerId = playerId;
    tapjoy::Tapjoy::connect(PlatformSettings::getInstance().tapjoySdkKey, MyTJConnectListener::getInstance());
    tapjoy::Tapjoy::setVideoListener(MyTJVideoListener::getInstance());
    tapjoy::Tapjoy::dismissContent();
}

void TapjoyIntegration::startSession()
{
    tapjoy::Tapjoy::startSession();
}

void TapjoyIntegration::endSession()
{
    tapjoy::Tapjoy::endSession();
}

void TapjoyIntegration::setUserId(const std::string& playerId, const UserIdCallback& callback)
{
    s_userIdCallback = callback;
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "setTapjoyUserId", playerId);
}

std::string TapjoyIntegration::getOfferWallName()
{
    switch (LocalizedManager::getInstance()->getCurrentLanguage()) {
    case LanguageType::ENGLISH: return "offerwall_en";
    case LanguageType::CHINESE_TRADITIONAL: return "offerwall_zhtw";
    // Every language without a case of its own gets the Japanese offerwall.
    default: return "offerwall_jp";
    }
}

void TapjoyIntegration::showOffers()
{
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(&LoadModalWnd::open);
    request(getOfferWallName(), MyTJOfferwallListener::getInstance());
}

void TapjoyIntegration::isAvailableOffers()
{
    request(getOfferWallName(), MyTJPlacementCheckListener::getInstance());
}

void TapjoyIntegration::isAvailablePlacement(const std::string& name)
{
    request(name, MyTJPlacementCheckListener::getInstance());
}

void TapjoyIntegration::requestPlacement()
{
    request(s_placementName, MyTJOfferwallListener::getInstance());
}

void TapjoyIntegration::request(const std::string& name, tapjoy::TJPlacementListener* listener)
{
    s_placement = tapjoy::TJPlacement::create(name, listener);
    s_placement->requestContent();
}

void TapjoyIntegration::sendPurchaseEvent(const std::string& productId, int price)
{
    tapjoy::Tapjoy::trackPurchase(productId + "-Android", CURRENCY, static_cast<double>(price));
}

void TapjoyIntegration::setTapjoyPlacement(const std::string& name)
{
    s_placementName = name;
}

const std::string& TapjoyIntegration::getTapjoyPlacement()
{
    return s_placementName;
}

void TapjoyIntegration::setUserLevel(int level)
{
    tapjoy::Tapjoy::setUserLevel(level);
}

void TapjoyIntegration::setPushNotification(bool on)
{
    // Passing true makes no SDK call and leaves its setting as it is.
    if (!on)
        tapjoy::Tapjoy::setPushNotificationDisabled(true);
}

void TapjoyIntegration::dismissContent()
{
    tapjoy::Tapjoy::dismissContent();
}

void TapjoyIntegration::setActivity(JNIEnv* env, jobject activity)
{
    if (!env || !activity || s_activity.load())
        return;
    // The local reference given by Java ends with the native call, so a global one is needed to
    // keep the activity.
    jobject global = env->NewGlobalRef(activity);
    jobject expected = nullptr;
    // Two threads can both pass the null check above. The exchange lets one store its reference;
    // the other deletes its own, so no reference leaks and the SDK gets its context once.
    if (!s_activity.compare_exchange_strong(expected, global)) {
        env->DeleteGlobalRef(global);
        return;
    }
    tapjoy::Tapjoy::setContext(global);
}

jobject TapjoyIntegration::getActivity()
{
    return s_activity.load();
}

const std::string& TapjoyIntegration::getPlayerId()
{
    return s_playerId;
}

std::shared_ptr<tapjoy::TJPlacement> TapjoyIntegration::getPlacement()
{
    return s_placement;
}

void TapjoyIntegration::onUserIdResult(const std::string& error)
{
    // The slot is emptied before the call because the callback may call setUserId again, as the
    // retry in onConnected does; clearing it afterwards would erase the new callback. The explicit
    // null matters since a moved-from std::function has an unspecified value.
    UserIdCallback callback = std::move(s_userIdCallback);
    s_userIdCallback = nullptr;
    if (callback)
        callback(error);
}

void TapjoyIntegration::onConnected()
{
    setUserId(s_playerId, [](const std::string& error) {
        if (error.empty())
            return;
        HttpInfo::getInstance()->reqSendErrorReport("[TapjoyIntegration::setUserId] " + error, nullptr);
        // One retry; its answer is not looked at.
        setUserId(s_playerId, [](const std::string&) {});
    });
}

void TapjoyIntegration::resetForTest()
{
    s_playerId.clear();
    s_placementName.clear();
    s_placement.reset();
    s_userIdCallback = nullptr;
}
