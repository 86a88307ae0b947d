/*
 * Stores the outcome and reward as passed; nothing here ties the just-achieved flag to the clear
 * flag, so callers must pass matching values.
 */
#include "Data/StageChallengeMissionResultData.h"

StageChallengeMissionResultData::~StageChallengeMissionResultData() = default;

void StageChallengeMissionResultData::set(int challengeId, bool isClear, bool isJustAchieved,
                                          int rewardCommodityId, int rewardAmount)
{
    _challengeId = challengeId;
    _isClear = isClear;
    _isJustAchieved = isJustAchieved;
    _rewardCommodityId = rewardCommodityId;
    _rewardAmount = rewardAmount;
}
