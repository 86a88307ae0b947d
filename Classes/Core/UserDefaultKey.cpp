/*
 * Keeps each fact under its own key in the engine's settings store: flags as booleans, dates and
 * sums as decimal text. Facts about a single character, background or gacha use a key built from a
 * format and the id. Days begin at midnight UTC+9 by the game manager's clock, whatever time zone
 * the device is set to.
 */
#include "Core/UserDefaultKey.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Data/GachaInfo.h"
#include "Master/GachaMast.h"

#include "engine/UserDefault.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int64_t UTC9_OFFSET_SEC = 32400;
constexpr int64_t SEC_PER_DAY = 86400;

// The longest format of this class gives 22 characters plus at most 11 for the id, well within the
// buffer.
std::string keyWithId(const char* format, int id)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, id);
    return buffer;
}

// Shifts the time by nine hours, cuts it to the day and shifts it back. For now = 100000 the
// shifted time is 132400, its day starts at 86400, and the result is 54000.
int64_t todayMidnightUtc9()
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec() / 1000;
    const time_t shifted = static_cast<time_t>(now + UTC9_OFFSET_SEC);
    // The offset is already added, so the split must be the UTC one; a local-time split would add
    // the device's zone on top.
    struct tm time {};
    gmtime_r(&shifted, &time);
    time.tm_hour = 0;
    time.tm_min = 0;
    time.tm_sec = 0;
    return CommonUtil::my_timegm(&time) - UTC9_OFFSET_SEC;
}

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

} // namespace

std::string UserDefaultKey::getTomorrowStringInSec()
{
    return std::to_string(todayMidnightUtc9() + SEC_PER_DAY);
}

// 0 gives the midnight that has already passed, 1 the same as getTomorrowStringInSec. The product
// is 64-bit, so many days cannot overflow an int.
std::string UserDefaultKey::getDaysLeftStringInSec(int days)
{
    return std::to_string(todayMidnightUtc9() + int64_t(days) * SEC_PER_DAY);
}

// Deleted keys read as their defaults afterwards: isTutorialSkipAll() gives false and
// getStartGachaBeginDate() gives 0.
void UserDefaultKey::deleteSmartValue()
{
    for (const char* key : {UPDATE_ASK_KEY, FIRST_TIME_KEY, TITLE_MOVIE_ENABLE_SKIP, REVIEW_GUIDE_DISPLAY,
                            KOTOBUKI_EVENT_DISPLAY, TUTORIAL_SKIP_ALL, UNLOCK_MAP_VIDEO, DINNER_UNLOCK_MAP_VIDEO,
                            GACHA_START_BEGIN_DATE, BEGINNER_RUBY_SALE_INFO_DATE, WEB_STORE_DATE,
                            BADGE_NEW_RAINBOW_FLAG}) {
        store()->deleteValueForKey(key);
    }
}

void UserDefaultKey::displayNewlyPomu(int pomuId)
{
    store()->setBoolForKey(keyWithId(NEWLY_POMU_DISPLAY_FMT, pomuId).c_str(), true);
}

bool UserDefaultKey::isAlreadyDisplayedPomu(int pomuId)
{
    return store()->getBoolForKey(keyWithId(NEWLY_POMU_DISPLAY_FMT, pomuId).c_str(), false);
}

void UserDefaultKey::displayNewlyBg(int bgId)
{
    if (bgId <= 0)
        return;
    store()->setBoolForKey(keyWithId(NEWLY_BG_DISPLAY_FMT, bgId).c_str(), true);
}

bool UserDefaultKey::isAlreadyDisplayedBg(int bgId)
{
    if (bgId <= 0)
        return true;
    return store()->getBoolForKey(keyWithId(NEWLY_BG_DISPLAY_FMT, bgId).c_str(), false);
}

// Uses a key of its own, so a character shown through displayNewlyPomu does not count as shown
// here.
bool UserDefaultKey::isAlreadyDisplayedGachaPomu(int pomuId)
{
    return store()->getBoolForKey(keyWithId(NEWLY_GACHA_POMU_DISPLAY_FMT, pomuId).c_str(), false);
}

void UserDefaultKey::displayNewlyDisplayBoxGacha(int gachaId)
{
    const GachaMast* row = GachaInfo::getInstance()->GetGachaMast(gachaId);
    setNumberForKey(keyWithId(NEWLY_BOX_GACHA_DISPLAY_FMT, gachaId), row ? row->endDate : 0);
}

// A gacha never stored, or stored without a master row, reads as 0 and so gives false.
bool UserDefaultKey::isNewlyDisplayBoxGacha(int gachaId)
{
    // The stored end date is the master row's, in Unix ms: compared in ms too.
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    return getNumberForKey(keyWithId(NEWLY_BOX_GACHA_DISPLAY_FMT, gachaId)) > now;
}

void UserDefaultKey::setStartGachaBeginDate(int64_t date)
{
    setNumberForKey(GACHA_START_BEGIN_DATE, date);
}

int64_t UserDefaultKey::getStartGachaBeginDate()
{
    return getNumberForKey(GACHA_START_BEGIN_DATE);
}

void UserDefaultKey::setBadgeNewRainbowFlag(int64_t seq, int stageId)
{
    setNumberForKey(BADGE_NEW_RAINBOW_FLAG, seq + stageId);
}

// After storing 1000 + 5, the pair (1000, 5) gives false and (1001, 5) gives true. With nothing
// stored the sum is compared with 0.
bool UserDefaultKey::isBadgeNewRainbowFlag(int64_t seq, int stageId)
{
    return getNumberForKey(BADGE_NEW_RAINBOW_FLAG) != seq + stageId;
}

void UserDefaultKey::setTutorialSkipAll()
{
    store()->setBoolForKey(TUTORIAL_SKIP_ALL, true);
}

bool UserDefaultKey::isTutorialSkipAll()
{
    return store()->getBoolForKey(TUTORIAL_SKIP_ALL, false);
}

// Numbers are kept as text to hold all 64 bits. Parsing stops at the first character that is no
// digit, so "12ab" reads as 12.
int64_t UserDefaultKey::getNumberForKey(const std::string& key)
{
    const std::string text = store()->getStringForKey(key.c_str(), "0");
    return std::strtoll(text.c_str(), nullptr, 10);
}

void UserDefaultKey::setNumberForKey(const std::string& key, int64_t value)
{
    store()->setStringForKey(key.c_str(), std::to_string(value));
}
