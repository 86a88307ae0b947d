/*
 * Stores one mission's values; the three-argument set goes through the shorter one first, then
 * writes the flag.
 */
#include "Data/EventPowerDailyMissionData.h"

EventPowerDailyMissionData::~EventPowerDailyMissionData() = default;

void EventPowerDailyMissionData::set(int missionId, int currentCount)
{
    _missionId = missionId;
    _currentCount = currentCount;
}

void EventPowerDailyMissionData::set(int missionId, int currentCount, int isJustAchieved)
{
    set(missionId, currentCount);
    _isJustAchieved = isJustAchieved;
}
