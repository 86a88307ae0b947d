#pragma once
// General calls into the app's Java layer, and the state the bridge keeps
// between a request and its answer. Calls are made on the main thread; the
// Java layer's answers arrive through the native entry points, which post
// them to the main thread, where the on...() handlers below run them.
// Without a Java VM every call returns its empty value.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AndroidUnConsumedItemInfo;

class CommonPlatform {
public:
    using IntCallback = std::function<void(int)>;
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;
    using PurchaseCallback = std::function<void(int, const std::string&, const std::string&)>;

    /// Android package names asked before a social-network post.
    static constexpr const char* TWITTER_PACKAGE = "com.twitter.android";
    static constexpr const char* INSTAGRAM_PACKAGE = "com.instagram.android";
    /// Tracking authorisation status reported on this platform: authorised.
    static constexpr int TRACKING_AUTHORIZED = 3;

    /// The activity class (slash form); every Java call goes to it unless noted.
    [[nodiscard]] static const std::string& getClassName();
    /// The analytics class (slash form).
    [[nodiscard]] static const std::string& getFirebaseClassName();

    /// Writes the text to the engine log.
    static void deviceLog(const std::string& text);
    /// Copies the text to the clipboard.
    static void copyClipBoard(const std::string& text);
    /// Copies a file into the gallery under the name (or getSaveFileName() when null); the callback
    /// gets the Java layer's result. Dropped, callback never called, while an earlier copy is pending or
    /// without a Java layer; true when the copy was asked for.
    static bool saveImage(const std::string& path, const IntCallback& callback, const char* name = nullptr);
    /// "pomu_%d-%02d-%02d-%02d-%02d-%02d.png" of the device-local time now.
    [[nodiscard]] static std::string getSaveFileName();
    /// Deletes a directory tree; the callback gets success. Dropped while an earlier removal is pending.
    static void removeDirectory(const std::string& path, const BoolCallback& callback);
    /// Opens the system share sheet with a text and URL.
    static void showShare(const std::string& text, const std::string& url);
    /// Opens the system share sheet for an image file.
    static void showShareImage(const std::string& path);
    /// Shows a short toast.
    static void showToast(const std::string& text);
    /// Opens the URL in the in-app web view.
    static void openUrl(const std::string& url);
    /// Opens a URL or app scheme outside the app; true when it could.
    [[nodiscard]] static bool openScheme(const std::string& url);
    /// The link the app was opened with; empty when none.
    [[nodiscard]] static std::string getOpenedSchemeUrl();
    /// Crash reports carry this id: the player id, never a credential.
    static void setCrashlyticsUserIdentifier(const std::string& userId);
    /// One crash-log key with an integer.
    static void setCrashlyticsLog(const std::string& key, int value);
    /// One crash-log key with a text.
    static void setCrashlyticsLog(const std::string& key, const std::string& value);
    /// The device advertising id; empty without one.
    [[nodiscard]] static std::string getAdvertisingIdentifier();
    /// Opens the system settings page of the app.
    static void permissionSetting();
    /// Device model text.
    [[nodiscard]] static std::string getDeviceName();
    /// OS version text.
    [[nodiscard]] static std::string getOSVersionName();

    /// Writable path + "pscache/".
    [[nodiscard]] static std::string getCacheDirectoryPath();
    /// Writable path + "pstmp/": temporary downloads.
    [[nodiscard]] static std::string getTmpDirectoryPath();
    /// Writable path + "Library/".
    [[nodiscard]] static std::string getLibraryDirectoryPath();
    /// Nothing to do on this platform; false.
    [[nodiscard]] static bool addExcludedFromBackupToItemAtPath(const std::string& path);
    /// False on this platform (the social-network calls ask Java themselves).
    [[nodiscard]] static bool isAppInstalled(const std::string& packageName);
    /// TRACKING_AUTHORIZED on this platform.
    [[nodiscard]] static int getTrackingAuthorizationStatus();

    /// Offers the store review request unless "ReviewGuideDisplay" is set; the callback runs when
    /// the request closes, or at once when it is not shown.
    static void openReviewGuide(const std::function<void()>& callback);

    /// Posts to the social network, signing in first when needed.
    static void openTwitter(const std::string& text, const std::string& url);
    /// Opens the social network's composer, signing in first; failures dispatch "event_ShareCancel".
    static void openTwitterForShare(const std::string& text, const std::string& url);
    /// Opens the photo network's home page; "event_SNS_Result" tells whether it is installed.
    static void openInstagram(const std::string& text, const std::string& url);
    /// Opens the photo network's home page; "event_ShareToSNS" tells whether it is installed.
    static void openInstagramForShare(const std::string& text, const std::string& url);

    /// Asks whether another app plays music and keeps the answer.
    static void checkOtherMusicActive();
    /// Whether another app played music at the last check; false before any.
    [[nodiscard]] static bool isOtherMusicActive();
    /// Asks the other app's music to stop.
    static void stopOtherMusic();

    /// Asks for a friend-invite link (invite event id, text, my friend code); the callback gets the URL.
    /// Dropped while an earlier request is pending.
    static void getFriendInviteUrl(const std::string& text, const TextCallback& callback);
    /// Calls the callback at once with an empty token: no Apple sign-in on this platform.
    static void appleSignIn(const TextCallback& callback);
    /// False on this platform.
    [[nodiscard]] static bool isNeedAppleSignIn();
    /// Nothing on this platform.
    static void requestUpdateTransaction();
    /// Nothing on this platform.
    static void setAlternateIconName(const std::string& name);

    // --- Store billing ---

    /// Lets the Java layer fetch the prices of the products; the callback is not kept.
    static void setUpPurchasePriceInfo(const std::vector<std::string>& productIds, const IntCallback& callback);
    /// The store's formatted price.
    [[nodiscard]] static std::string getPurchasePriceInfo(const std::string& productId);
    /// The store's price as a number.
    [[nodiscard]] static int64_t getPurchaseOriginalPrice(const std::string& productId);
    /// Starts a store purchase; the callback (replacing any earlier) gets result code and two texts.
    static void purchase(const std::string& productId, const PurchaseCallback& callback);
    /// Asks for the unconsumed purchases; the answer only refills IAPManager's map.
    static void getUnConsumedItem();
    /// Asks for the unconsumed purchases; the callback (replacing any earlier) runs after the refill.
    static void getUnConsumedItem(const std::function<void()>& callback);
    /// Consumes the purchases at the store and erases them from IAPManager's map (deleting them).
    static void consumeItem(const std::vector<AndroidUnConsumedItemInfo*>& items);

    // --- Answers of the Java layer, run on the main thread ---

    /// Copy result: calls and empties the pending copy slot; nothing when none is pending.
    static void onCopyFileResult(int result);
    /// Removal result: calls and empties the pending removal slot.
    static void onRemoveDirectoryResult(bool success);
    /// Invite link: calls and empties the pending invite slot.
    static void onFriendInviteUrl(const std::string& url);
    /// Post result: closes the loading overlay and dispatches "event_SNS_Result".
    static void onTwitterShareResult(bool success);
    /// Sign-in result of openTwitter: retries with the pending share, or shows the login message.
    static void onTwitterLogInResult(bool success);
    /// Sign-in result of openTwitterForShare: retries with the pending share, or "event_ShareCancel".
    static void onTwitterLogInForShareResult(bool success);
    /// Composer result: dispatches "event_TwitterShareWithResultForAndroid".
    static void onTwitterShareWithResult(bool success);
    /// Dispatches "event_ShareCancel".
    static void onShareCancel();
    /// Purchase result: calls the purchase callback, which stays stored.
    static void onPurchaseResult(int result, const std::string& first, const std::string& second);
    /// Unconsumed purchases ("record###signature" each): refills IAPManager's map, then runs the
    /// stored callback, which stays stored.
    static void onUnConsumedItems(bool success, const std::vector<std::string>& records);

    /// Empties every slot and flag (tests).
    static void resetForTest();
};
