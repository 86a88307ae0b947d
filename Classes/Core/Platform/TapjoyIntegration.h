#pragma once
// The offerwall: connects the offerwall SDK, tells it the player id and level,
// opens the offerwall and reports store purchases. State is touched on the
// main thread only; the SDK's listeners post their effects there.

#include "Core/Platform/TapjoySdk.h"

#include <functional>
#include <memory>
#include <string>

class TapjoyIntegration {
public:
    using UserIdCallback = std::function<void(const std::string&)>;

    /// Payload none: the offerwall was closed.
    static constexpr const char* EVENT_ON_CONTENT_DISMISS = "event_TapjoyOnContentDismiss";
    /// Payload engine int: 1 when content is available and ready, else 0.
    static constexpr const char* EVENT_ON_REQUEST_SUCCESS = "event_TapjoyOnRequestSuccess";
    /// Payload engine int: 1 when content is available and ready, else 0.
    static constexpr const char* EVENT_ON_CONTENT_READY = "event_TapjoyOnContentReady";
    static constexpr const char* CURRENCY = "JPY";

    /// Keeps the player id, connects the SDK with the deployment's key, sets the video listener and
    /// dismisses any content. Once per player-data load.
    static void init(const std::string& playerId);
    /// Starts an SDK session (after init).
    static void startSession();
    /// Ends the SDK session (entering the background).
    static void endSession();
    /// Sets the offerwall user id through the Java layer; the callback (replacing any) gets the error text.
    static void setUserId(const std::string& playerId, const UserIdCallback& callback);
    /// "offerwall_en", "offerwall_zhtw" or "offerwall_jp" by the current language.
    [[nodiscard]] static std::string getOfferWallName();
    /// Opens the loading overlay and requests the offerwall placement.
    static void showOffers();
    /// Asks whether the offerwall has content; answered by EVENT_ON_REQUEST_SUCCESS / EVENT_ON_CONTENT_READY.
    static void isAvailableOffers();
    /// The same for a placement name.
    static void isAvailablePlacement(const std::string& name);
    /// Requests the stored placement name with the offerwall listener.
    static void requestPlacement();
    /// Reports a verified store purchase as "<product id>-Android" in yen.
    static void sendPurchaseEvent(const std::string& productId, int price);
    /// Stores the placement name ("tapjoyPlacement" of the server).
    static void setTapjoyPlacement(const std::string& name);
    [[nodiscard]] static const std::string& getTapjoyPlacement();
    /// The user level: the newest cleared normal stage id.
    static void setUserLevel(int level);
    /// Push notifications of the SDK off when on is false.
    static void setPushNotification(bool on);
    /// Dismisses any placement content.
    static void dismissContent();

    /// Keeps a global reference to the first activity given and hands it to the SDK. Any thread.
    static void setActivity(JNIEnv* env, jobject activity);
    /// The kept activity (global reference), or null.
    [[nodiscard]] static jobject getActivity();
    /// The player id kept by init.
    [[nodiscard]] static const std::string& getPlayerId();
    /// The placement object last created, or null.
    [[nodiscard]] static std::shared_ptr<tapjoy::TJPlacement> getPlacement();

    /// Answer of the Java layer to setUserId, on the main thread: calls and empties the slot.
    static void onUserIdResult(const std::string& error);
    /// Connected: sets the user id, reporting and retrying a failure once. Main thread.
    static void onConnected();

    /// Empties the state (tests); the activity reference stays.
    static void resetForTest();

private:
    static void request(const std::string& name, tapjoy::TJPlacementListener* listener);
};
