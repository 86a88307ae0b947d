#pragma once
// The offerwall SDK's native interface as the game uses it: connection,
// session, placements and listener bases in namespace tapjoy. The SDK itself
// is not part of this build: every call goes to a Backend, which does nothing
// until the deployment or a test installs one. Listeners are called on the
// SDK's own thread.

#include <jni.h>

#include <memory>
#include <string>

namespace tapjoy {

class TJPlacement;

class TJConnectListener {
public:
    virtual ~TJConnectListener() = default;
    virtual void onConnectSuccess() {}
    virtual void onConnectFailure() {}
};

class TJVideoListener {
public:
    virtual ~TJVideoListener() = default;
    virtual void onVideoStart() {}
    virtual void onVideoClose() {}
    virtual void onVideoError(int /*statusCode*/) {}
    virtual void onVideoComplete() {}
};

class TJPlacementListener {
public:
    virtual ~TJPlacementListener() = default;
    virtual void onRequestSuccess(TJPlacement* /*placement*/) {}
    virtual void onRequestFailure(TJPlacement* /*placement*/, int /*code*/, const std::string& /*message*/) {}
    virtual void onContentReady(TJPlacement* /*placement*/) {}
    virtual void onContentShow(TJPlacement* /*placement*/) {}
    virtual void onContentDismiss(TJPlacement* /*placement*/) {}
    virtual void onClick(TJPlacement* /*placement*/) {}
    virtual void onPurchaseRequest(TJPlacement* /*placement*/, const std::string& /*productId*/) {}
    virtual void onRewardRequest(TJPlacement* /*placement*/, const std::string& /*itemId*/, int /*quantity*/) {}
    virtual void onCurrencyRequest(TJPlacement* /*placement*/, const std::string& /*currencyId*/) {}
    virtual void onNavigationRequest(TJPlacement* /*placement*/, const std::string& /*location*/) {}
};

/// A content placement. Shared: the SDK keeps it alive while it answers.
class TJPlacement : public std::enable_shared_from_this<TJPlacement> {
public:
    /// A placement of a name whose answers go to the listener (not owned; static instances).
    static std::shared_ptr<TJPlacement> create(const std::string& name, TJPlacementListener* listener);

    TJPlacement(std::string name, TJPlacementListener* listener) : _name(std::move(name)), _listener(listener) {}

    [[nodiscard]] const std::string& getName() const { return _name; }
    [[nodiscard]] TJPlacementListener* getListener() const { return _listener; }
    /// Asks the SDK for the placement's content; the answer arrives at the listener.
    void requestContent();
    /// Shows content that is ready.
    void showContent();
    [[nodiscard]] bool isContentAvailable() const { return _contentAvailable; }
    [[nodiscard]] bool isContentReady() const { return _contentReady; }
    /// Set by the SDK as content arrives.
    void setContentState(bool available, bool ready)
    {
        _contentAvailable = available;
        _contentReady = ready;
    }

private:
    std::string _name;
    TJPlacementListener* _listener;
    bool _contentAvailable = false;
    bool _contentReady = false;
};

/// Connection, session and tracking calls of the SDK.
class Tapjoy {
public:
    /// Connects with the SDK key; the outcome arrives at the listener (not owned).
    static void connect(const std::string& sdkKey, TJConnectListener* listener);
    static void setVideoListener(TJVideoListener* listener);
    /// The Android context the SDK runs in (a global reference, kept by the caller).
    static void setContext(jobject context);
    static void startSession();
    static void endSession();
    static void setUserLevel(int level);
    /// A store purchase for purchase tracking: product name, currency code, price.
    static void trackPurchase(const std::string& productName, const std::string& currencyCode, double price);
    static void setPushNotificationDisabled(bool disabled);
    /// Dismisses any placement content on screen.
    static void dismissContent();
};

/// What the SDK does with the calls above; the default does nothing.
class Backend {
public:
    /// The installed backend; a do-nothing one until set().
    static Backend* get();
    /// Installs a backend (not owned; null restores the do-nothing one).
    static void set(Backend* backend);

    virtual ~Backend() = default;
    virtual void connect(const std::string& /*sdkKey*/, TJConnectListener* /*listener*/) {}
    virtual void setVideoListener(TJVideoListener* /*listener*/) {}
    virtual void setContext(jobject /*context*/) {}
    virtual void startSession() {}
    virtual void endSession() {}
    virtual void setUserLevel(int /*level*/) {}
    virtual void trackPurchase(const std::string& /*productName*/, const std::string& /*currencyCode*/,
                               double /*price*/)
    {
    }
    virtual void setPushNotificationDisabled(bool /*disabled*/) {}
    virtual void dismissContent() {}
    virtual void requestContent(const std::shared_ptr<TJPlacement>& /*placement*/) {}
    virtual void showContent(const std::shared_ptr<TJPlacement>& /*placement*/) {}
};

} // namespace tapjoy
