// The native methods of the Java layer's AppActivity, BillingManager and
// TwitterComposerResultReceiver. Java calls them on threads of its own, while
// all game logic runs on the main thread without locks: so every entry whose
// work reaches game state or game code copies its arguments and posts the
// work to the main-thread queue; only entries that set a flag or keep a
// reference work at once.

#include "App/GameManager.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/Platform/OAuthManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Core/SaveXorStringError.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/jni/JniHelper.h"

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Hands a task to the main-thread queue. The task can run after the JNI call has returned, so it
// must own everything it uses: local references and the JNIEnv of the calling thread must not be
// captured.
void post(std::function<void()> task)
{
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

// Makes a native copy of a Java string. Call it on the Java thread, inside the native method,
// while the local reference is still valid.
std::string text(jstring value)
{
    return JniHelper::jstring2string(value);
}

} // namespace

extern "C" {

// --- AppActivity: sign-in ---

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeLoginCallback(JNIEnv*, jobject,
                                                                                               jstring token)
{
    // The capture initialiser runs here, before the post, so the task carries a std::string and
    // not the jstring. An empty token is passed on too, as it is how a failed sign-in is reported.
    post([accessToken = text(token)] { OAuthManager::onLoginCompleted(accessToken); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeLogoutCallback(JNIEnv*, jobject)
{
    // The answer has no arguments, so there is nothing to copy and the handler's address is
    // enough.
    post(&OAuthManager::onLogoutCompleted);
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeRefreshCallback(JNIEnv*, jobject)
{
    post(&OAuthManager::onRefreshCompleted);
}

// --- AppActivity: files, sharing, invites ---

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeRemoveDirectoryCallback(
    JNIEnv*, jobject, jboolean success)
{
    // The jboolean is reduced to a bool before the post; anything other than JNI_TRUE counts as
    // failure.
    post([ok = success == JNI_TRUE] { CommonPlatform::onRemoveDirectoryResult(ok); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeCopyFileCallback(JNIEnv*, jobject,
                                                                                                  jint result)
{
    // The number is passed on as it came, without being reduced to success or failure as the
    // boolean callbacks are.
    post([value = static_cast<int>(result)] { CommonPlatform::onCopyFileResult(value); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeTwitterShareCallback(
    JNIEnv*, jobject, jboolean success)
{
    post([ok = success == JNI_TRUE] { CommonPlatform::onTwitterShareResult(ok); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeTwitterLogInCallback(
    JNIEnv*, jobject, jboolean success)
{
    post([ok = success == JNI_TRUE] { CommonPlatform::onTwitterLogInResult(ok); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeTwitterLogInForShareCallback(
    JNIEnv*, jobject, jboolean success)
{
    // Kept apart from nativeTwitterLogInCallback by its own handler, so a login made for a share
    // can be continued differently from a plain one.
    post([ok = success == JNI_TRUE] { CommonPlatform::onTwitterLogInForShareResult(ok); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeShareCancelCallback(JNIEnv*,
                                                                                                     jobject)
{
    // A cancelled share has a handler of its own and carries no success flag, so it is not
    // reported as a failed share.
    post(&CommonPlatform::onShareCancel);
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeFriendInviteUrlCallback(
    JNIEnv*, jobject, jstring url)
{
    post([value = text(url)] { CommonPlatform::onFriendInviteUrl(value); });
}

JNIEXPORT jstring JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_getLocalizedString(JNIEnv* env,
                                                                                                jobject,
                                                                                                jstring key)
{
    // Synchronous: the text table guards itself against the main thread's reloads.
    const std::string name = text(key);
    // Java waits for this return value, so the lookup cannot be posted. The string is created with
    // the env of the calling thread, because the returned local reference belongs to that thread.
    return JniHelper::string2jstring(env, LocalizedManager::getInstance()->getText(name));
}

// --- AppActivity: offerwall and ads ---

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_setActivity(JNIEnv* env, jobject,
                                                                                       jobject activity)
{
    // Must not be posted: the activity is a local reference that ends with this call, so the
    // global reference has to be taken now. Once one activity is kept, later calls change nothing.
    TapjoyIntegration::setActivity(env, activity);
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeTapjoyUserId(JNIEnv*, jobject,
                                                                                              jstring error)
{
    // Completes the round trip begun by TapjoyIntegration::setUserId. An empty text means success;
    // any other text reaches the waiting callback as the error.
    post([value = text(error)] { TapjoyIntegration::onUserIdResult(value); });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeIronSourceVideoAvailableChangedCallback(
    JNIEnv*, jobject, jboolean available)
{
    // Only stores an atomic flag, so the main thread can see the change without waiting for a
    // queued task.
    IronSourceManager::getInstance()->setVideoAvailable(available == JNI_TRUE);
}

JNIEXPORT void JNICALL
Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeIronSourceOnRewardedVideoAdShowFailedCallback(JNIEnv*,
                                                                                                       jobject,
                                                                                                       jstring error)
{
    // Called directly because the manager accepts the video callbacks on any thread and posts the
    // resulting events itself. The error text is copied before this method returns.
    IronSourceManager::getInstance()->onVideoError(text(error));
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeOnIronSourceVideoCompletedCallback(
    JNIEnv*, jobject)
{
    // Leads to the same dismiss event as a failed video, with 1 in place of 0, so listeners must
    // read the payload to tell the two apart.
    IronSourceManager::getInstance()->onVideoCompleted();
}

JNIEXPORT void JNICALL
Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeOnIronSourceVideoReceiveRewardCallback(JNIEnv*, jobject)
{
    // The reward is signalled separately from completion, and nothing here fixes which of the two
    // Java sends first. Code that grants something should therefore not read completion as proof
    // of the reward.
    IronSourceManager::getInstance()->onVideoReceiveReward();
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeOnIronSourceVideoOpenCallback(
    JNIEnv*, jobject)
{
    IronSourceManager::getInstance()->onOpenVideo();
}

// --- TwitterComposerResultReceiver ---

JNIEXPORT void JNICALL
Java_jp_co_brightmoor_pomuland_pomupomu_TwitterComposerResultReceiver_nativeTwitterShareWithResultCallback(
    JNIEnv*, jobject, jboolean success)
{
    // This result comes from the receiver class, not from AppActivity, and goes to a different
    // handler than nativeTwitterShareCallback, so the two share outcomes are not mixed.
    post([ok = success == JNI_TRUE] { CommonPlatform::onTwitterShareWithResult(ok); });
}

// --- BillingManager ---

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_BillingManager_nativePurchaseCallback(
    JNIEnv*, jobject, jint result, jstring first, jstring second)
{
    // Both strings are copied on the Java thread, whatever the result code is; interpreting the
    // code and the strings is left to the handler.
    post([code = static_cast<int>(result), a = text(first), b = text(second)] {
        CommonPlatform::onPurchaseResult(code, a, b);
    });
}

// The whole array is converted before the post, because the array and its elements are Java
// references tied to this call. The flag and the texts travel in one task, so the handler gets
// them as a pair.
JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_BillingManager_nativeSetUnConsumedItemCallback(
    JNIEnv*, jobject, jboolean success, jobjectArray records)
{
    // The map is refilled on the main thread too, right before the callback, so it still sees the whole new map.
    post([ok = success == JNI_TRUE, texts = JniHelper::jobjectArray2stringVector(records)] {
        CommonPlatform::onUnConsumedItems(ok, texts);
    });
}

JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_BillingManager_saveReceipt(JNIEnv*, jobject,
                                                                                          jstring productId,
                                                                                          jstring receipt,
                                                                                          jstring signature)
{
    // Posted ahead of the purchase result that Java sends after it, so the flow finds the receipt stored.
    post([id = text(productId), record = text(receipt), sign = text(signature)] {
        // The task runs inside the scheduler's queue, far from the Java caller, so a failed save
        // is caught here and does not unwind into the engine. Only SaveXorStringError is handled;
        // other exceptions pass through.
        try {
            GameManager::saveReceipt(id, record, sign);
        } catch (const SaveXorStringError& error) {
            // Logs the error's own text and not the receipt or signature. Java is not told of the
            // failure, as this method returned when the task was posted.
            engine::log("saveReceipt: %s", error.what());
        }
    });
}

} // extern "C"
