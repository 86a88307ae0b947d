/*
 * Holds four integers that tie an invite count to what it earns: a commodity, its parameter and an
 * amount. Values are stored as given, without range checks.
 */
#pragma once

/// The reward of a number of invites.
class AchievementRewardData
{
  public:
    AchievementRewardData() = default;
    virtual int getInviteCount() const { return _inviteCount; }
    virtual void setInviteCount(int value) { _inviteCount = value; }
    virtual int getCommodityId() const { return _commodityId; }
    virtual void setCommodityId(int value) { _commodityId = value; }
    virtual int getParamId() const { return _paramId; }
    virtual void setParamId(int value) { _paramId = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    virtual ~AchievementRewardData();

    /// Every field, in order.
    void set(int inviteCount, int commodityId, int paramId, int amount);

  private:
    // The fields stay 0 until set() or their own setters run.
    int _inviteCount = 0;
    int _commodityId = 0;
    int _paramId = 0;
    int _amount = 0;
};
