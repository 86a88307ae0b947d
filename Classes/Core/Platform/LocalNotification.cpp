/*
 * Works out the game's two background reminders and hands them to the Java layer. registPush,
 * gated by the local-push setting, has each reminder computed as a delay in seconds from now,
 * moved out of the night when quiet hours are on, and shown under its fixed id. The two reminder
 * methods cancel their id before they check their conditions, so a reminder whose reason has gone
 * does not stay scheduled.
 */
#include "Core/Platform/LocalNotification.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"

#include "engine/jni/JniHelper.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

// The Java layer takes an int of seconds: a reminder past its range waits as long as it can, and one already
// due fires at once, never wrapped into the past.
int heldDelay(int64_t seconds)
{
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

} // namespace

void LocalNotification::registPush()
{
    auto* config = ConfigData::getInstance();
    if (!config->getLocalPush())
        return;
    registCloverMax(config->getLocalManner());
    registPomukoro30H(config->getLocalManner());
}

void LocalNotification::cancelPush()
{
    cancel(ID_CLOVER_MAX);
    cancel(ID_POMUKORO_30H);
}

void LocalNotification::registCloverMax(bool manner)
{
    cancel(ID_CLOVER_MAX);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me || me->getPlayerId().empty() || me->getClover() >= PlayerData::CLOVER_MAX)
        return;
    // The time left until the next clover, plus one full recovery period for each clover after it:
    // with three missing, two periods are added.
    int64_t delay = me->getRemainingTimeBeforeRecoveryClover();
    // In 64 bits: the clover count comes from a reply and may lie far below zero.
    delay += (int64_t{PlayerData::CLOVER_MAX} - me->getClover() - 1) * PlayerData::CLOVER_RECOVERY_SECONDS;
    // Held to the int range first, so the due time stays computable, and held again below because
    // the shift can add up to seven hours.
    if (manner)
        delay = getNightShiftTime(heldDelay(delay));
    show(getLocalizedString("LS_MSG_NOTIFICATION_CLOVER_MAX"), heldDelay(delay), ID_CLOVER_MAX);
}

void LocalNotification::registPomukoro30H(bool manner)
{
    cancel(ID_POMUKORO_30H);
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me || me->getMyPomuCount() == 0)
        return;
    int64_t delay = POMUKORO_DELAY_SECONDS;
    if (manner)
        delay = getNightShiftTime(delay);
    show(getLocalizedString("LS_MSG_NOTIFICATION_POMUKORO30H"), heldDelay(delay), ID_POMUKORO_30H);
}

void LocalNotification::registCancel(int id)
{
    cancel(id);
}

int64_t LocalNotification::getNightShiftTime(int64_t delaySeconds)
{
    const auto now = static_cast<std::time_t>(GameManager::getDeviceTimeInMillisec() / 1000);
    const std::time_t due = now + static_cast<std::time_t>(delaySeconds);
    std::tm local{};
    localtime_r(&due, &local);
    // Due at 02:30, the delay grows by about four and a half hours; due at 07:00 or 23:00, it is
    // returned unchanged.
    if (local.tm_hour >= NIGHT_SHIFT_HOUR)
        return delaySeconds;
    local.tm_hour = NIGHT_SHIFT_HOUR;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Makes mktime decide whether daylight saving applies at 07:00, which can differ from the
    // original due time on a night the clocks change.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) - static_cast<int64_t>(now);
}

void LocalNotification::regist(const std::string& text, int delaySeconds, int id)
{
    show(text, delaySeconds, id);
}

void LocalNotification::show(const std::string& text, int delaySeconds, int id)
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "showLocalNotification", text, delaySeconds, id);
}

void LocalNotification::cancel(int id)
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "cancelLocalNotification", id);
}

void LocalNotification::requestNotificationPermission()
{
    JniHelper::callStaticVoidMethod(CommonPlatform::getClassName(), "requestNotificationPermission");
}
