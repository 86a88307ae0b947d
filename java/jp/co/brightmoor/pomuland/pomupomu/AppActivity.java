package jp.co.brightmoor.pomuland.pomupomu;

/**
 * Stand-in of the app's activity: the static methods the library calls record
 * their arguments and answer with what a test set (StandIn); the fire methods
 * call the library's native entries back, as the real layer does later.
 */
public final class AppActivity {
    private AppActivity() {}

    // --- Native entries of the library ---
    private static native void nativeLoginCallback(String token);
    private static native void nativeLogoutCallback();
    private static native void nativeRefreshCallback();
    private static native void nativeRemoveDirectoryCallback(boolean success);
    private static native void nativeCopyFileCallback(int result);
    private static native void nativeTwitterShareCallback(boolean success);
    private static native void nativeTwitterLogInCallback(boolean success);
    private static native void nativeTwitterLogInForShareCallback(boolean success);
    private static native void nativeShareCancelCallback();
    private static native void nativeFriendInviteUrlCallback(String url);
    private static native String getLocalizedString(String key);
    private static native void setActivity(Object activity);
    private static native void nativeTapjoyUserId(String error);
    private static native void nativeIronSourceVideoAvailableChangedCallback(boolean available);
    private static native void nativeIronSourceOnRewardedVideoAdShowFailedCallback(String error);
    private static native void nativeOnIronSourceVideoCompletedCallback();
    private static native void nativeOnIronSourceVideoReceiveRewardCallback();
    private static native void nativeOnIronSourceVideoOpenCallback();

    // --- General calls ---
    public static void copyClipBoard(String text) { StandIn.record("copyClipBoard", text); }
    public static void copyFileWithCheckPermission(String path, String name) {
        StandIn.record("copyFileWithCheckPermission", path, name);
    }
    public static void removeDirectory(String path) { StandIn.record("removeDirectory", path); }
    public static void showShare(String text, String url) { StandIn.record("showShare", text, url); }
    public static void showShareImage(String path) { StandIn.record("showShareImage", path); }
    public static void showToast(String text) { StandIn.record("showToast", text); }
    public static void openPMWebView(String url) { StandIn.record("openPMWebView", url); }
    public static boolean openScheme(String url) {
        StandIn.record("openScheme", url);
        return StandIn.flag("openScheme");
    }
    public static String getOpenedSchemeUrl() {
        StandIn.record("getOpenedSchemeUrl");
        return StandIn.text("getOpenedSchemeUrl");
    }
    public static boolean isAppInstalled(String packageName) {
        StandIn.record("isAppInstalled", packageName);
        return StandIn.flag("isAppInstalled:" + packageName);
    }
    public static void setCrashlyticsUserIdentifier(String id) { StandIn.record("setCrashlyticsUserIdentifier", id); }
    public static void setCrashlyticsLogInt(String key, int value) { StandIn.record("setCrashlyticsLogInt", key, value); }
    public static void setCrashlyticsLogString(String key, String value) {
        StandIn.record("setCrashlyticsLogString", key, value);
    }
    public static boolean isTwitterLogined() {
        StandIn.record("isTwitterLogined");
        return StandIn.flag("isTwitterLogined");
    }
    public static void twitterShare(String text, String url) { StandIn.record("twitterShare", text, url); }
    public static void twitterLogIn() { StandIn.record("twitterLogIn"); }
    public static void twitterShareWithResult(String text, String url) {
        StandIn.record("twitterShareWithResult", text, url);
    }
    public static void twitterLogInForShare() { StandIn.record("twitterLogInForShare"); }
    public static String getAdvertisingId() {
        StandIn.record("getAdvertisingId");
        return StandIn.text("getAdvertisingId");
    }
    public static boolean isMusicActive() {
        StandIn.record("isMusicActive");
        return StandIn.flag("isMusicActive");
    }
    public static void stopOtherMusic() { StandIn.record("stopOtherMusic"); }
    public static void getFriendInviteUrl(String eventId, String text, String friendCode) {
        StandIn.record("getFriendInviteUrl", eventId, text, friendCode);
    }
    public static void permissionSetting() { StandIn.record("permissionSetting"); }
    public static String getDeviceName() {
        StandIn.record("getDeviceName");
        return StandIn.text("getDeviceName");
    }
    public static String getOSVersionName() {
        StandIn.record("getOSVersionName");
        return StandIn.text("getOSVersionName");
    }

    // --- Sign-in ---
    public static void init_OAuth() { StandIn.record("init_OAuth"); }
    public static void login_OAuth() { StandIn.record("login_OAuth"); }
    public static void logout_OAuth() { StandIn.record("logout_OAuth"); }
    public static void refresh_OAuth() { StandIn.record("refresh_OAuth"); }
    public static boolean isLoggedIn_OAuth() {
        StandIn.record("isLoggedIn_OAuth");
        return StandIn.flag("isLoggedIn_OAuth");
    }
    public static String getAccessToken_OAuth() {
        StandIn.record("getAccessToken_OAuth");
        return StandIn.text("getAccessToken_OAuth");
    }

    // --- Local notifications ---
    public static void showLocalNotification(String text, int delaySeconds, int id) {
        StandIn.record("showLocalNotification", text, delaySeconds, id);
    }
    public static void cancelLocalNotification(int id) { StandIn.record("cancelLocalNotification", id); }
    public static void requestNotificationPermission() { StandIn.record("requestNotificationPermission"); }

    // --- Billing ---
    public static String getPurchasePriceInfo(String productId) {
        StandIn.record("getPurchasePriceInfo", productId);
        return StandIn.text("getPurchasePriceInfo:" + productId);
    }
    public static long getPurchaseOriginalPrice(String productId) {
        StandIn.record("getPurchaseOriginalPrice", productId);
        return StandIn.number("getPurchaseOriginalPrice:" + productId);
    }
    public static void setUpPurchasePriceInfo(String[] productIds) { StandIn.record("setUpPurchasePriceInfo", (Object) productIds); }
    public static void purchase(String productId) {
        StandIn.record("purchase", productId);
        BillingManager.answerPurchase(productId);
    }
    public static void getUnConsumedItem() {
        StandIn.record("getUnConsumedItem");
        BillingManager.answerUnConsumed();
    }
    public static void consumeItem(String[] tokens) { StandIn.record("consumeItem", (Object) tokens); }

    // --- Offerwall and ads ---
    public static void setTapjoyUserId(String playerId) { StandIn.record("setTapjoyUserId", playerId); }
    public static void initIronSource(int billingStatus, String playerId) {
        StandIn.record("initIronSource", billingStatus, playerId);
    }
    public static void playIronSourceRewardVideo(String placement) {
        StandIn.record("playIronSourceRewardVideo", placement);
    }
    public static boolean isIronSourceRewardVideo(String placement) {
        StandIn.record("isIronSourceRewardVideo", placement);
        return StandIn.flag("isIronSourceRewardVideo:" + placement);
    }
    public static void showIronSourceInterstitial(String placement) {
        StandIn.record("showIronSourceInterstitial", placement);
    }
    public static void loadIronSourceInterstitial() { StandIn.record("loadIronSourceInterstitial"); }

    // --- Calling the library back ---
    public static void fireLoginCallback(String token) { StandIn.deliver(() -> nativeLoginCallback(token)); }
    public static void fireLogoutCallback() { StandIn.deliver(AppActivity::nativeLogoutCallback); }
    public static void fireRefreshCallback() { StandIn.deliver(AppActivity::nativeRefreshCallback); }
    public static void fireRemoveDirectoryCallback(boolean success) {
        StandIn.deliver(() -> nativeRemoveDirectoryCallback(success));
    }
    public static void fireCopyFileCallback(int result) { StandIn.deliver(() -> nativeCopyFileCallback(result)); }
    public static void fireTwitterShareCallback(boolean success) {
        StandIn.deliver(() -> nativeTwitterShareCallback(success));
    }
    public static void fireTwitterLogInCallback(boolean success) {
        StandIn.deliver(() -> nativeTwitterLogInCallback(success));
    }
    public static void fireTwitterLogInForShareCallback(boolean success) {
        StandIn.deliver(() -> nativeTwitterLogInForShareCallback(success));
    }
    public static void fireShareCancelCallback() { StandIn.deliver(AppActivity::nativeShareCancelCallback); }
    public static void fireFriendInviteUrlCallback(String url) {
        StandIn.deliver(() -> nativeFriendInviteUrlCallback(url));
    }
    /** The library's text of a key, asked from the delivery thread. */
    public static String localizedString(String key) {
        final String[] text = new String[1];
        StandIn.deliver(() -> text[0] = getLocalizedString(key));
        return text[0];
    }
    /** Hands the library a new activity object. */
    public static void fireSetActivity() {
        final Object activity = new Object();
        StandIn.deliver(() -> setActivity(activity));
    }
    public static void fireTapjoyUserId(String error) { StandIn.deliver(() -> nativeTapjoyUserId(error)); }
    public static void fireVideoAvailableChanged(boolean available) {
        StandIn.deliver(() -> nativeIronSourceVideoAvailableChangedCallback(available));
    }
    public static void fireVideoShowFailed(String error) {
        StandIn.deliver(() -> nativeIronSourceOnRewardedVideoAdShowFailedCallback(error));
    }
    public static void fireVideoCompleted() { StandIn.deliver(AppActivity::nativeOnIronSourceVideoCompletedCallback); }
    public static void fireVideoReceiveReward() {
        StandIn.deliver(AppActivity::nativeOnIronSourceVideoReceiveRewardCallback);
    }
    public static void fireVideoOpen() { StandIn.deliver(AppActivity::nativeOnIronSourceVideoOpenCallback); }
}
