/*
 * Overwrites a reward's type, commodity, parameter and amount together, storing them as given.
 */
#include "Data/CraftRewardData.h"

CraftRewardData::~CraftRewardData() = default;

void CraftRewardData::set(int rewardType, int commodityId, int paramId, int amount)
{
    _rewardType = rewardType;
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
}
