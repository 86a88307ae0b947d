/*
 * Drives rewarded and interstitial ads through static Java calls on the activity class. Each
 * reward feature has a pair of methods: one plays the video of its placement, the other tells
 * whether that video can be offered now. Results come back through the on...() handlers, which
 * post open, dismiss and error events to the main thread, while an earned reward is recorded as a
 * flag that rewardVideo() clears before the next video. Playing does not check availability, so
 * callers ask the matching isRewardVideo...() first.
 */
#include "Core/Platform/IronSourceManager.h"

#include "Core/EventManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Http/HttpInfo.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Value.h"
#include "engine/jni/JniHelper.h"

namespace {

// Handlers may run outside the main thread, so the dispatch is deferred to it. Only the pointer of
// eventName is captured, so the text must outlive the call, as a constant does. The payload lives
// on the lambda's stack: listeners must copy the value rather than keep the pointer.
void postDispatch(const char* eventName, int value)
{
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([eventName, value] {
        engine::Value payload(value);
        EventManager::dispatch(eventName, &payload);
    });
}

} // namespace

IronSourceManager* IronSourceManager::getInstance()
{
    static IronSourceManager* instance = new IronSourceManager();
    return instance;
}

void IronSourceManager::init(int billingStatus, const std::string& playerId)
{
    // Only the first call reaches Java; a later one with another player id or billing status is
    // ignored while the flag is set.
    if (getInit())
        return;
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "initIronSource", billingStatus, playerId);
    setInit(true);
}

void IronSourceManager::rewardVideo(const std::string& placement)
{
    // Each video earns its own reward; the flag of an earlier one must not count.
    setIsVideoReceiveReward(false);
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "playIronSourceRewardVideo", placement);
}

bool IronSourceManager::isRewardVideo(const std::string& placement)
{
    return JniHelper::callStaticBooleanMethod(CommonPlatform::getClassName(), "isIronSourceRewardVideo", placement);
}

void IronSourceManager::rewardVideoClover()
{
    rewardVideo(PLACEMENT_CLOVER);
}

bool IronSourceManager::isRewardVideoClover()
{
    // Two conditions must hold: the Java layer reports the placement as available, and the
    // feature's own reward flag is set. The other isRewardVideo...() checks follow the same
    // pattern.
    return isRewardVideo(PLACEMENT_CLOVER) && getIsCloverReward();
}

// The commodity id does not affect which video plays; only the map kind selects the placement.
void IronSourceManager::rewardVideoMap(bool dinnerMap, int /*commodityId*/)
{
    rewardVideo(dinnerMap ? PLACEMENT_DINNER_MAP : PLACEMENT_MAP_RUBY);
}

bool IronSourceManager::isRewardVideoMap(bool dinnerMap)
{
    if (!isRewardVideo(dinnerMap ? PLACEMENT_DINNER_MAP : PLACEMENT_MAP_RUBY))
        return false;
    // Each map kind has its own flag, so a dinner map can be offered while the normal map is not,
    // and the reverse.
    return dinnerMap ? getIsDinnerMapReward() : getIsMapReward();
}

void IronSourceManager::rewardVideoGameStart()
{
    rewardVideo(PLACEMENT_LEVEL_START);
}

bool IronSourceManager::isRewardVideoGameStart()
{
    return isRewardVideo(PLACEMENT_LEVEL_START) && getIsItemReward();
}

void IronSourceManager::rewardVideoCloverAll()
{
    rewardVideo(PLACEMENT_CLOVER_ALL);
}

bool IronSourceManager::isRewardVideoCloverAll()
{
    return isRewardVideo(PLACEMENT_CLOVER_ALL) && getIsCloverAllPresent();
}

void IronSourceManager::rewardVideoMMapUnlock(bool dinnerMap)
{
    rewardVideo(dinnerMap ? PLACEMENT_DINNER_MAP_UNLOCK : PLACEMENT_MAP_UNLOCK);
}

bool IronSourceManager::isRewardVideoMapUnlock(bool dinnerMap)
{
    if (!isRewardVideo(dinnerMap ? PLACEMENT_DINNER_MAP_UNLOCK : PLACEMENT_MAP_UNLOCK))
        return false;
    return dinnerMap ? getIsDinnerMapUnlockKeyReward() : getIsMapUnlockKeyReward();
}

void IronSourceManager::rewardVideoCraftCheer()
{
    rewardVideo(PLACEMENT_CRAFT_CHEER);
}

bool IronSourceManager::isRewardVideoCraftCheer()
{
    return isRewardVideo(PLACEMENT_CRAFT_CHEER) && getIsCraftHelpAllSend();
}

void IronSourceManager::rewardVideoSugoroku()
{
    rewardVideo(PLACEMENT_SUGOROKU);
}

bool IronSourceManager::isRewardVideoSugoroku()
{
    return isRewardVideo(PLACEMENT_SUGOROKU) && getIsSugorokuReward();
}

void IronSourceManager::interstitial(const std::string& placement)
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "showIronSourceInterstitial", placement);
}

void IronSourceManager::interstitialAfterNotice()
{
    interstitial(PLACEMENT_AFTER_NOTICE);
}

bool IronSourceManager::isInterstitial(const std::string& /*placement*/) const
{
    // Gives no information about whether an ad is loaded: the answer is true for every placement.
    return true;
}

void IronSourceManager::loadInterstitial()
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "loadIronSourceInterstitial");
}

void IronSourceManager::onOpenVideo()
{
    postDispatch(EVENT_ON_VIDEO_OPEN, 1);
}

void IronSourceManager::onVideoCompleted()
{
    postDispatch(EVENT_ON_CONTENT_DISMISS, 1);
}

void IronSourceManager::onVideoError(const std::string& error)
{
    // Completion and failure share the dismiss event, so listeners must read the payload: 1 from
    // onVideoCompleted(), 0 from here.
    postDispatch(EVENT_ON_CONTENT_DISMISS, 0);
    // The server client's queue belongs to the main thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([error] {
        HttpInfo::getInstance()->reqSendErrorReport("[IronSourceManager::onVideoError] " + error, nullptr);
    });
}

void IronSourceManager::onVideoReceiveReward()
{
    // Sets the flag without dispatching an event, so interested code has to read it, for instance
    // when the dismiss event arrives.
    setIsVideoReceiveReward(true);
}
