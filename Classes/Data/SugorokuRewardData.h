/*
 * Carries one reward as four plain integers, stored as given without a range check.
 */
#pragma once

/// A reward of the board game: its kind and the reward.
class SugorokuRewardData
{
  public:
    // A new reward is all zeros until set() or the setters fill it, so a 0 read back can mean
    // either an unset field or a stored 0.
    SugorokuRewardData() = default;
    virtual int getRewardType() const { return _rewardType; }
    virtual void setRewardType(int value) { _rewardType = value; }
    virtual int getCommodityId() const { return _commodityId; }
    virtual void setCommodityId(int value) { _commodityId = value; }
    virtual int getParamId() const { return _paramId; }
    virtual void setParamId(int value) { _paramId = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    virtual ~SugorokuRewardData();

    /// Every field, in order.
    void set(int rewardType, int commodityId, int paramId, int amount);

  private:
    int _rewardType = 0;
    int _commodityId = 0;
    int _paramId = 0;
    int _amount = 0;
};
