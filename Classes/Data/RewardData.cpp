/*
 * Sets a reward's three fields together, without range checks.
 */
#include "Data/RewardData.h"

RewardData::~RewardData() = default;

void RewardData::set(int commodityId, int paramId, int amount)
{
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
}
