#pragma once

#include "Data/RewardData.h"

/// A festival reward received in a term, with its reward type.
class FestGetRewardData : public RewardData
{
  public:
    FestGetRewardData() = default;
    virtual int getRewardType() const { return _rewardType; }
    virtual void setRewardType(int value) { _rewardType = value; }
    ~FestGetRewardData() override;

    /// Every field: the reward type, then the reward.
    void set(int rewardType, int commodityId, int paramId, int amount);

  private:
    int _rewardType = 0;
};
