/*
 * Forwards gameplay and purchase events, the remote-push switch and in-app message triggers to the
 * analytics class as static Java calls. Every public method except the accessor ends in the send()
 * helper, which adds the class name, so a method supplies just the Java method name and its
 * arguments. No event is stored or queued here, and no result comes back to the caller.
 */
#include "Core/Platform/FirebaseManager.h"

#include "App/ConfigData.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/CommodityInfo.h"
#include "Master/CommodityMast.h"

#include "engine/jni/JniHelper.h"

namespace {

// The method name is looked up as text at run time, so a rename on the Java side must be repeated
// in the string here; the C++ compiler cannot notice a mismatch.
template <typename... Args>
void send(const char* method, Args&&... args)
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getFirebaseClassName(), method, std::forward<Args>(args)...);
}

} // namespace

FirebaseManager* FirebaseManager::getInstance()
{
    static FirebaseManager* instance = new FirebaseManager();
    return instance;
}

void FirebaseManager::init()
{
    // Reads the saved setting and passes it on. setEnableRemotePush() does not write back to
    // ConfigData, so a changed switch must be saved separately or the next init() applies the old
    // value.
    setEnableRemotePush(ConfigData::getInstance()->getRemotePush());
}

void FirebaseManager::setEnableRemotePush(bool enabled)
{
    send("setEnableRemotePush", enabled);
}

void FirebaseManager::commodityEvent(int commodityId)
{
    const std::string name = AppsFlyerUtil::getCommodityEventName(commodityId);
    // An empty name marks a commodity that is not reported, so the row lookup is skipped as well.
    if (name.empty())
        return;
    // Without a commodity row there is no price to send.
    const CommodityMast* commodity = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
    if (!commodity)
        return;
    send("commodityEvent", name, commodity->price);
}

void FirebaseManager::buyCoinEvent(int rubies)
{
    send("buyCoinEvent", rubies);
}

void FirebaseManager::serialGachaEvent()
{
    send("serialGachaEvent");
}

void FirebaseManager::startGachaEvent()
{
    send("startGachaEvent");
}

void FirebaseManager::boxEvent()
{
    send("boxEvent");
}

void FirebaseManager::shareByRecordEvent()
{
    send("shareByRecordEvent");
}

void FirebaseManager::shareByStageEvent()
{
    send("shareByStageEvent");
}

void FirebaseManager::shareByScoreEvent()
{
    send("shareByScoreEvent");
}

void FirebaseManager::shareByEnergyEvent()
{
    send("shareByEnergyEvent");
}

void FirebaseManager::watchVideoEvent()
{
    send("watchVideoEvent");
}

void FirebaseManager::pomuLevelUpEvent()
{
    send("pomuLevelUpEvent");
}

void FirebaseManager::levelVictoryEvent(int stageId)
{
    send("levelVictoryEvent", stageId);
}

void FirebaseManager::dinnerLevelVictoryEvent(int stageId)
{
    send("dinnerLevelVictoryEvent", stageId);
}

void FirebaseManager::inAppMessagingStartUpEvent()
{
    send("inAppMessagingStartUpEvent");
}

void FirebaseManager::inAppMessagingStageClearEvent()
{
    send("inAppMessagingStageClearEvent");
}

void FirebaseManager::inAppMessagingStageFailedEvent()
{
    send("inAppMessagingStageFailedEvent");
}
