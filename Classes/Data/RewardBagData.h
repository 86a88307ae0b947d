#pragma once

/// One reward of a reward bag: a commodity, its parameter and an amount.
class RewardBagData
{
  public:
    RewardBagData() = default;
    virtual int getRewardCommodityId() const { return _rewardCommodityId; }
    virtual void setRewardCommodityId(int value) { _rewardCommodityId = value; }
    virtual int getRewardParamId() const { return _rewardParamId; }
    virtual void setRewardParamId(int value) { _rewardParamId = value; }
    virtual int getRewardAmount() const { return _rewardAmount; }
    virtual void setRewardAmount(int value) { _rewardAmount = value; }
    virtual ~RewardBagData();

    /// Every field, in order.
    void set(int commodityId, int paramId, int amount);

  private:
    int _rewardCommodityId = 0;
    int _rewardParamId = 0;
    int _rewardAmount = 0;
};
