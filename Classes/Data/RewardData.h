#pragma once

/// A reward: a commodity, its parameter and an amount.
class RewardData
{
  public:
    RewardData() = default;
    virtual int getCommodityId() const { return _commodityId; }
    virtual void setCommodityId(int value) { _commodityId = value; }
    virtual int getParamId() const { return _paramId; }
    virtual void setParamId(int value) { _paramId = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    virtual ~RewardData();

    /// Every field, in order.
    void set(int commodityId, int paramId, int amount);

  private:
    int _commodityId = 0;
    int _paramId = 0;
    int _amount = 0;
};
