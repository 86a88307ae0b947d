/*
 * Overwrites all four reward fields together, so nothing of an earlier reward remains.
 */
#include "Data/SugorokuRewardData.h"

SugorokuRewardData::~SugorokuRewardData() = default;

void SugorokuRewardData::set(int rewardType, int commodityId, int paramId, int amount)
{
    _rewardType = rewardType;
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
}
