/*
 * Overwrites or zeroes the four progress values together; clear also resets the mission id, so a
 * cleared object no longer tells which mission it belonged to.
 */
#include "Data/EventAllAreaMissionData.h"

EventAllAreaMissionData::~EventAllAreaMissionData() = default;

void EventAllAreaMissionData::set(int eventAllAreaMissionId, int currentCount, int isReceivedReward,
                                  int isJustAchieved)
{
    _eventAllAreaMissionId = eventAllAreaMissionId;
    _currentCount = currentCount;
    _isReceivedReward = isReceivedReward;
    _isJustAchieved = isJustAchieved;
}

void EventAllAreaMissionData::clear()
{
    _eventAllAreaMissionId = 0;
    _currentCount = 0;
    _isReceivedReward = 0;
    _isJustAchieved = 0;
}
