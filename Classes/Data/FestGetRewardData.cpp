/*
 * Fills a festival reward in one call, leaving all but the type to RewardData.
 */
#include "Data/FestGetRewardData.h"

FestGetRewardData::~FestGetRewardData() = default;

void FestGetRewardData::set(int rewardType, int commodityId, int paramId, int amount)
{
    _rewardType = rewardType;
    RewardData::set(commodityId, paramId, amount);
}
