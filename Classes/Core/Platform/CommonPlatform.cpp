/*
 * Connects the game to the Java activity class through JNI. A request that Java answers later
 * leaves its callback in a static slot, and the matching on... method runs it when the answer
 * arrives. The copy, directory and invite slots turn away a second request while one is pending,
 * whereas the purchase and unconsumed-item slots are overwritten. A post that needs a sign-in
 * waits in the pending strings and is repeated after it. Reported purchases go into IAPManager's
 * map until consumeItem() erases them and passes their tokens to Java.
 */
#include "Core/Platform/CommonPlatform.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/RapidJsonConfig.h"
#include "Core/UserDefaultKey.h"
#include "Dialog/Stage/ReviewGuideDialog.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/jni/JniHelper.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <ctime>

namespace {

// Pending requests answered later by the Java layer: one of each kind. Only
// the main thread touches them; the native entries post their answers.
CommonPlatform::IntCallback s_copyFileCallback;
// A filled slot here, as in the copy and invite slots, means that a request is under way.
CommonPlatform::BoolCallback s_removeDirectoryCallback;
CommonPlatform::TextCallback s_friendInviteCallback;
// This slot and the purchase slot do not guard anything: a new request replaces the callback, and
// an answer leaves it in place.
std::function<void()> s_unConsumedItemCallback;
CommonPlatform::PurchaseCallback s_purchaseCallback;
// The post waiting for a social-network sign-in.
std::string s_pendingShareText;
std::string s_pendingShareUrl;
// The result of the last checkOtherMusicActive(), not a live value.
bool s_otherMusicActive = false;

// Stands between receipt and signature in a purchase record; the Java side has to join them with
// the same text.
constexpr const char* RECORD_SEPARATOR = "###";
// JNI signature of a static method that takes a String[] and returns nothing. The lookup fails if
// the Java declaration differs.
constexpr const char* STRING_ARRAY_VOID = "([Ljava/lang/String;)V";

const std::string& activity()
{
    return CommonPlatform::getClassName();
}

/// Calls a static (String[])V method of the activity class; a null entry leaves its slot null.
void callStringArrayMethod(const char* methodName, const std::vector<const std::string*>& texts)
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, activity().c_str(), methodName, STRING_ARRAY_VOID))
        return;
    JNIEnv* env = info.env;
    jclass stringClass = env->FindClass("java/lang/String");
    // The slots start as null, so an entry skipped in the loop reaches Java as null and the others
    // keep their index.
    jobjectArray array =
        stringClass ? env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr) : nullptr;
    // A failed class lookup or allocation leaves a Java exception pending, which has to be dealt
    // with before further JNI work.
    if (!array) {
        JniHelper::checkException(env);
        if (stringClass)
            env->DeleteLocalRef(stringClass);
        env->DeleteLocalRef(info.classID);
        return;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i])
            continue;
        jstring element = JniHelper::string2jstring(env, *texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // Released on each pass, because local references would otherwise pile up with the length
        // of the list, and their number is limited.
        env->DeleteLocalRef(element);
    }
    env->CallStaticVoidMethod(info.classID, info.methodID, array);
    JniHelper::checkException(env);
    // Released by hand: JNI frees local references by itself only when native code returns to
    // Java, which may be much later.
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(info.classID);
}

/// The member of a purchase record's JSON text; empty for text that is no object or lacks it.
bool readRecordMember(const std::string& record, const char* name, std::string& out)
{
    rapidjson::Document document;
    // The object check must come before FindMember(), which may only be used on an object. On each
    // failure out stays untouched.
    if (!JsonUtil::TryParse(record.c_str(), record.size(), &document) || !document.IsObject())
        return false;
    auto member = document.FindMember(name);
    if (member == document.MemberEnd() || !member->value.IsString())
        return false;
    // Copied by length, so a zero character inside the text does not cut it short.
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

/// Whether the activity class answers a method: a request that cannot reach Java keeps no slot,
/// so it never blocks the next one.
bool canCall(const char* methodName, const char* signature)
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, activity().c_str(), methodName, signature))
        return false;
    // The lookup hands over a local class reference even though nothing is called, so it is
    // released here.
    info.env->DeleteLocalRef(info.classID);
    return true;
}

void showPostingError(const char* messageKey)
{
    CommonDialog::showMessageDialog(getLocalizedString(messageKey), getLocalizedString("LS_TEXT_POSTING_ERROR"),
                                    CommonDialog::TYPE_CLOSE, nullptr);
}

// Shared by three ways a share can end: the app is not installed, the sign-in failed, or
// onShareCancel() was called.
void dispatchShareCancel()
{
    EventManager::dispatch("event_ShareCancel");
}

} // namespace

const std::string& CommonPlatform::getClassName()
{
    // JNI wants slashes instead of dots. The name must match the Java class, or the lookups made
    // with it fail.
    static const std::string name = "jp/co/brightmoor/pomuland/pomupomu/AppActivity";
    return name;
}

const std::string& CommonPlatform::getFirebaseClassName()
{
    static const std::string name = "jp/co/brightmoor/pomuland/pomupomu/FirebaseManager";
    return name;
}

void CommonPlatform::deviceLog(const std::string& text)
{
    // The text goes in as an argument and not as the format, so a percent sign in it is printed as
    // it stands.
    engine::log("%s", text.c_str());
}

void CommonPlatform::copyClipBoard(const std::string& text)
{
    JniHelper::callStaticVoidMethod(activity(), "copyClipBoard", text);
}

bool CommonPlatform::saveImage(const std::string& path, const IntCallback& callback, const char* name)
{
    // False means that the callback was not stored and will not run, either because a copy is
    // still pending or because Java lacks the method.
    if (s_copyFileCallback || !canCall("copyFileWithCheckPermission", "(Ljava/lang/String;Ljava/lang/String;)V"))
        return false;
    // A missing callback is replaced by one that does nothing, since an empty slot would read as
    // "no copy pending" and let a second request in.
    s_copyFileCallback = callback ? callback : [](int) {};
    const std::string fileName = name ? std::string(name) : getSaveFileName();
    JniHelper::callStaticVoidMethod(activity(), "copyFileWithCheckPermission", path, fileName);
    return true;
}

std::string CommonPlatform::getSaveFileName()
{
    const std::time_t now = static_cast<std::time_t>(GameManager::getDeviceTimeInMillisec() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    // tm_year counts from 1900 and tm_mon from 0: 124 and 2 give 2024 and 03. Nine hours, seven
    // minutes and two seconds on the 5th then make "pomu_2024-03-05-09-07-02.png".
    std::snprintf(name, sizeof(name), "pomu_%d-%02d-%02d-%02d-%02d-%02d.png", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

void CommonPlatform::removeDirectory(const std::string& path, const BoolCallback& callback)
{
    // A refused request returns without running the callback, so a caller must not rely on getting
    // an answer while another removal is pending.
    if (s_removeDirectoryCallback || !canCall("removeDirectory", "(Ljava/lang/String;)V"))
        return;
    s_removeDirectoryCallback = callback ? callback : [](bool) {};
    JniHelper::callStaticVoidMethod(activity(), "removeDirectory", path);
}

void CommonPlatform::showShare(const std::string& text, const std::string& url)
{
    JniHelper::callStaticVoidMethod(activity(), "showShare", text, url);
}

void CommonPlatform::showShareImage(const std::string& path)
{
    JniHelper::callStaticVoidMethod(activity(), "showShareImage", path);
}

void CommonPlatform::showToast(const std::string& text)
{
    JniHelper::callStaticVoidMethod(activity(), "showToast", text);
}

void CommonPlatform::openUrl(const std::string& url)
{
    JniHelper::callStaticVoidMethod(activity(), "openPMWebView", url);
}

bool CommonPlatform::openScheme(const std::string& url)
{
    return JniHelper::callStaticBooleanMethod(activity(), "openScheme", url);
}

std::string CommonPlatform::getOpenedSchemeUrl()
{
    return JniHelper::callStaticStringMethod(activity(), "getOpenedSchemeUrl");
}

void CommonPlatform::setCrashlyticsUserIdentifier(const std::string& userId)
{
    JniHelper::callStaticVoidMethod(activity(), "setCrashlyticsUserIdentifier", userId);
}

void CommonPlatform::setCrashlyticsLog(const std::string& key, int value)
{
    JniHelper::callStaticVoidMethod(activity(), "setCrashlyticsLogInt", key, value);
}

void CommonPlatform::setCrashlyticsLog(const std::string& key, const std::string& value)
{
    JniHelper::callStaticVoidMethod(activity(), "setCrashlyticsLogString", key, value);
}

std::string CommonPlatform::getAdvertisingIdentifier()
{
    return JniHelper::callStaticStringMethod(activity(), "getAdvertisingId");
}

void CommonPlatform::permissionSetting()
{
    JniHelper::callStaticVoidMethod(activity(), "permissionSetting");
}

std::string CommonPlatform::getDeviceName()
{
    return JniHelper::callStaticStringMethod(activity(), "getDeviceName");
}

std::string CommonPlatform::getOSVersionName()
{
    return JniHelper::callStaticStringMethod(activity(), "getOSVersionName");
}

std::string CommonPlatform::getCacheDirectoryPath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + "pscache/";
}

std::string CommonPlatform::getTmpDirectoryPath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + "pstmp/";
}

std::string CommonPlatform::getLibraryDirectoryPath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + "Library/";
}

bool CommonPlatform::addExcludedFromBackupToItemAtPath(const std::string& /*path*/)
{
    return false;
}

bool CommonPlatform::isAppInstalled(const std::string& /*packageName*/)
{
    return false;
}

int CommonPlatform::getTrackingAuthorizationStatus()
{
    // A fixed answer; Java is not asked.
    return TRACKING_AUTHORIZED;
}

void CommonPlatform::openReviewGuide(const std::function<void()>& callback)
{
    // The flag is only read here. When it is set, the callback runs at once, so the caller's flow
    // continues as it would after the dialog.
    if (engine::UserDefault::getInstance()->getBoolForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY, false)) {
        if (callback)
            callback();
        return;
    }
    auto* dialog = ReviewGuideDialog::createWithUrl(PlatformSettings::getInstance().storeAppPageUrl);
    if (!dialog) {
        if (callback)
            callback();
        return;
    }
    BaseDialog::openDialog(
        dialog,
        [callback](EResultCode) {
            // The callback is captured by value, because the dialog closes after this method has
            // returned.
            if (callback)
                callback();
        },
        0);
}

void CommonPlatform::openTwitter(const std::string& text, const std::string& url)
{
    if (JniHelper::callStaticBooleanMethod(activity(), "isTwitterLogined")) {
        JniHelper::callStaticVoidMethod(activity(), "twitterShare", text, url);
        return;
    }
    // The post is parked for onTwitterLogInResult(), which calls this method again after a
    // successful sign-in. A newer post replaces one still waiting.
    s_pendingShareText = text;
    s_pendingShareUrl = url;
    JniHelper::callStaticVoidMethod(activity(), "twitterLogIn");
}

void CommonPlatform::openTwitterForShare(const std::string& text, const std::string& url)
{
    // The app is checked before the sign-in. Without it the player sees the error, and the cancel
    // event tells listeners that the share has ended.
    if (!JniHelper::callStaticBooleanMethod(activity(), "isAppInstalled", std::string(TWITTER_PACKAGE))) {
        showPostingError("LS_MSG_PLEASE_LOGIN_TWITTER");
        dispatchShareCancel();
        return;
    }
    if (JniHelper::callStaticBooleanMethod(activity(), "isTwitterLogined")) {
        JniHelper::callStaticVoidMethod(activity(), "twitterShareWithResult", text, url);
        return;
    }
    s_pendingShareText = text;
    s_pendingShareUrl = url;
    // A different Java method from the one in openTwitter(), as the sign-in answer here has its
    // own handler, which dispatches a cancel on failure.
    JniHelper::callStaticVoidMethod(activity(), "twitterLogInForShare");
}

void CommonPlatform::openInstagram(const std::string& /*text*/, const std::string& /*url*/)
{
    if (JniHelper::callStaticBooleanMethod(activity(), "isAppInstalled", std::string(INSTAGRAM_PACKAGE))) {
        (void)openScheme(PlatformSettings::getInstance().instagramHomeUrl);
        // Success means that the app is installed and its home page was requested; it does not
        // show that anything was posted.
        EventManager::dispatch_SNS_ResultEvent(true);
        return;
    }
    showPostingError("LS_MSG_NEED_INSTAGRAM");
    EventManager::dispatch_SNS_ResultEvent(false);
}

void CommonPlatform::openInstagramForShare(const std::string& /*text*/, const std::string& /*url*/)
{
    if (JniHelper::callStaticBooleanMethod(activity(), "isAppInstalled", std::string(INSTAGRAM_PACKAGE))) {
        (void)openScheme(PlatformSettings::getInstance().instagramHomeUrl);
        EventManager::dispatchShareSNSEvent(true);
        return;
    }
    // Unlike openInstagram(), this reports the failure by event alone and shows no message.
    EventManager::dispatchShareSNSEvent(false);
}

void CommonPlatform::checkOtherMusicActive()
{
    engine::AudioEngine::lazyInit();
    s_otherMusicActive = JniHelper::callStaticBooleanMethod(activity(), "isMusicActive");
}

bool CommonPlatform::isOtherMusicActive()
{
    return s_otherMusicActive;
}

void CommonPlatform::stopOtherMusic()
{
    JniHelper::callStaticVoidMethod(activity(), "stopOtherMusic");
    // Set directly, so isOtherMusicActive() answers false from now on without another check.
    s_otherMusicActive = false;
}

void CommonPlatform::getFriendInviteUrl(const std::string& text, const TextCallback& callback)
{
    // One invite request at a time: while an answer is outstanding, a further call returns and its
    // callback is dropped.
    if (s_friendInviteCallback ||
        !canCall("getFriendInviteUrl", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"))
        return;
    s_friendInviteCallback = callback ? callback : [](const std::string&) {};
    auto* manager = GameManager::getInstance();
    const PlayerData* me = manager->getMyPlayerData();
    // Without player data the link is still requested, with an empty friend code.
    const std::string friendCode = me ? me->getFriendCode() : std::string();
    JniHelper::callStaticVoidMethod(activity(), "getFriendInviteUrl", manager->getInviteEventId(), text, friendCode);
}

void CommonPlatform::appleSignIn(const TextCallback& callback)
{
    // Answers before returning, with empty text, so the caller's callback must cope with running
    // inside this call.
    if (callback)
        callback("");
}

bool CommonPlatform::isNeedAppleSignIn()
{
    return false;
}

void CommonPlatform::requestUpdateTransaction() {}

void CommonPlatform::setAlternateIconName(const std::string& /*name*/) {}

void CommonPlatform::setUpPurchasePriceInfo(const std::vector<std::string>& productIds, const IntCallback& /*callback*/)
{
    std::vector<const std::string*> texts;
    texts.reserve(productIds.size());
    // The pointers refer to the caller's strings, which is enough because the Java array is filled
    // before this method returns.
    for (const auto& id : productIds)
        texts.push_back(&id);
    callStringArrayMethod("setUpPurchasePriceInfo", texts);
}

std::string CommonPlatform::getPurchasePriceInfo(const std::string& productId)
{
    return JniHelper::callStaticStringMethod(activity(), "getPurchasePriceInfo", productId);
}

int64_t CommonPlatform::getPurchaseOriginalPrice(const std::string& productId)
{
    return JniHelper::callStaticLongMethod(activity(), "getPurchaseOriginalPrice", productId);
}

void CommonPlatform::purchase(const std::string& productId, const PurchaseCallback& callback)
{
    // Stored before the call, so the slot is ready whenever the answer comes. A null callback
    // makes onPurchaseResult() drop the result.
    s_purchaseCallback = callback;
    JniHelper::callStaticVoidMethod(activity(), "purchase", productId);
}

void CommonPlatform::getUnConsumedItem()
{
    // Empties the slot so that this answer refreshes the map without running the callback of an
    // earlier request.
    s_unConsumedItemCallback = nullptr;
    JniHelper::callStaticVoidMethod(activity(), "getUnConsumedItem");
}

void CommonPlatform::getUnConsumedItem(const std::function<void()>& callback)
{
    s_unConsumedItemCallback = callback;
    JniHelper::callStaticVoidMethod(activity(), "getUnConsumedItem");
}

void CommonPlatform::consumeItem(const std::vector<AndroidUnConsumedItemInfo*>& items)
{
    // Tokens are read before the map deletes the items.
    std::vector<std::string> tokens(items.size());
    // These pointers refer to elements of tokens, which is sized up front and must not grow, or
    // they would dangle.
    std::vector<const std::string*> slots(items.size(), nullptr);
    std::vector<std::string> productIds;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        // A record without a readable token leaves its slot null, and Java receives null at that
        // index.
        if (readRecordMember(items[i]->getReceipt(), "purchaseToken", tokens[i]))
            slots[i] = &tokens[i];
        // Copied for the same reason as the tokens: a reference into the item would not survive
        // the erase loop.
        productIds.push_back(items[i]->getProductId());
    }
    // Checked before anything is erased. If Java cannot be reached, the map keeps its items and
    // they can be consumed later.
    if (!canCall("consumeItem", STRING_ARRAY_VOID))
        return;
    auto* iap = IAPManager::getInstance();
    for (const auto& id : productIds)
        iap->eraseAndroidUnConsumedItemMap(id);
    callStringArrayMethod("consumeItem", slots);
}

void CommonPlatform::onCopyFileResult(int result)
{
    // The slot is emptied before the callback runs, so the callback may start the next
    // saveImage(). The explicit null is needed because a moved-from std::function has no
    // guaranteed state.
    IntCallback callback = std::move(s_copyFileCallback);
    s_copyFileCallback = nullptr;
    if (callback)
        callback(result);
}

void CommonPlatform::onRemoveDirectoryResult(bool success)
{
    // Same order as for the copy: empty the slot, then call, so a new removal can start from
    // inside the callback.
    BoolCallback callback = std::move(s_removeDirectoryCallback);
    s_removeDirectoryCallback = nullptr;
    if (callback)
        callback(success);
}

void CommonPlatform::onFriendInviteUrl(const std::string& url)
{
    // A repeated answer finds the slot empty and is dropped.
    TextCallback callback = std::move(s_friendInviteCallback);
    s_friendInviteCallback = nullptr;
    if (callback)
        callback(url);
}

void CommonPlatform::onTwitterShareResult(bool success)
{
    // The loading window is closed before listeners hear the result.
    LoadModalWnd::close();
    EventManager::dispatch_SNS_ResultEvent(success);
}

void CommonPlatform::onTwitterLogInResult(bool success)
{
    if (success) {
        // Repeats the parked post, which now takes the signed-in branch. The arguments are the
        // pending strings themselves; should they be parked again, assigning a string to itself
        // leaves it unchanged.
        openTwitter(s_pendingShareText, s_pendingShareUrl);
        return;
    }
    showPostingError("LS_MSG_PLEASE_LOGIN_TWITTER");
}

void CommonPlatform::onTwitterLogInForShareResult(bool success)
{
    if (success) {
        openTwitterForShare(s_pendingShareText, s_pendingShareUrl);
        return;
    }
    // A failed sign-in ends the share with the cancel event only; no message is shown, unlike in
    // onTwitterLogInResult().
    dispatchShareCancel();
}

void CommonPlatform::onTwitterShareWithResult(bool success)
{
    EventManager::dispatchTwitterShareWithResultForAndroidEvent(success);
}

void CommonPlatform::onShareCancel()
{
    dispatchShareCancel();
}

void CommonPlatform::onPurchaseResult(int result, const std::string& first, const std::string& second)
{
    // The slot is not emptied afterwards, so a further result reaches the same callback until
    // purchase() replaces it.
    if (!s_purchaseCallback)
        return;
    // A copy: the callback may start the next purchase and replace the slot.
    PurchaseCallback callback = s_purchaseCallback;
    callback(result, first, second);
}

void CommonPlatform::onUnConsumedItems(bool success, const std::vector<std::string>& records)
{
    auto* iap = IAPManager::getInstance();
    // Cleared even when the query failed, so the map does not offer purchases from an earlier
    // answer; after a failure it is empty.
    iap->clearAndroidUnConsumedItemMap();
    if (success) {
        const std::string separator = RECORD_SEPARATOR;
        for (const auto& text : records) {
            // Without a separator, first is npos and the substr() below takes the whole text as
            // the receipt.
            const size_t first = text.find(separator);
            // A record without a separator has no signature; it is kept, so no purchase is lost.
            const std::string receipt = text.substr(0, first);
            std::string signature;
            if (first != std::string::npos) {
                const size_t start = first + separator.size();
                const size_t second = text.find(separator, start);
                // The signature ends at a second separator or at the end of the text. For
                // "R###S###x", first is 1, start is 4 and second is 5, which gives "S".
                signature = text.substr(start, second == std::string::npos ? std::string::npos : second - start);
            }
            std::string productId;
            // The result is not checked: a receipt without a readable product id is still added,
            // under an empty id.
            readRecordMember(receipt, "productId", productId);
            iap->addAndroidUnConsumedItemMap(productId, receipt, signature);
        }
    }
    // The slot keeps its callback until the next request replaces or empties it; a copy, as the callback may
    // ask again.
    std::function<void()> callback = s_unConsumedItemCallback;
    // Runs after a failed query too, so a waiting caller can go on; it then finds the map empty.
    if (callback)
        callback();
}

// Drops the stored callbacks without running them. A request left pending by one test would
// otherwise block the same kind of request in the next.
void CommonPlatform::resetForTest()
{
    s_copyFileCallback = nullptr;
    s_removeDirectoryCallback = nullptr;
    s_friendInviteCallback = nullptr;
    s_unConsumedItemCallback = nullptr;
    s_purchaseCallback = nullptr;
    s_pendingShareText.clear();
    s_pendingShareUrl.clear();
    s_otherMusicActive = false;
}
