/*
 * Defines the out-of-line destructor and the setter that overwrites all four fields together.
 */
#include "Data/AchievementRewardData.h"

AchievementRewardData::~AchievementRewardData() = default;

void AchievementRewardData::set(int inviteCount, int commodityId, int paramId, int amount)
{
    _inviteCount = inviteCount;
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
}
