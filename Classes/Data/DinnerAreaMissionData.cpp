/*
 * Fills a mission record in one call, so that no field keeps a value from an earlier reply.
 */
#include "Data/DinnerAreaMissionData.h"

DinnerAreaMissionData::~DinnerAreaMissionData() = default;

void DinnerAreaMissionData::set(int areaMissionId, int currentCount, int isReceivedReward, int isJustAchieved)
{
    _areaMissionId = areaMissionId;
    _currentCount = currentCount;
    _isReceivedReward = isReceivedReward;
    _isJustAchieved = isJustAchieved;
}
