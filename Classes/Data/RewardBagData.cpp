/*
 * Replaces the three reward fields in one call, storing them as given.
 */
#include "Data/RewardBagData.h"

RewardBagData::~RewardBagData() = default;

void RewardBagData::set(int commodityId, int paramId, int amount)
{
    _rewardCommodityId = commodityId;
    _rewardParamId = paramId;
    _rewardAmount = amount;
}
