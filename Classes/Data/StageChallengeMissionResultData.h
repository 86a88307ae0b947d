/*
 * Plain value holder for one challenge's outcome and its reward, filled either by one call of set
 * or setter by setter.
 */
#pragma once

/// The result of one star challenge of the dinner stage just played.
class StageChallengeMissionResultData
{
  public:
    StageChallengeMissionResultData() = default;
    virtual int getChallengeId() const { return _challengeId; }
    virtual void setChallengeId(int value) { _challengeId = value; }
    virtual bool getIsClear() const { return _isClear; }
    virtual void setIsClear(bool value) { _isClear = value; }
    virtual bool getIsJustAchieved() const { return _isJustAchieved; }
    virtual void setIsJustAchieved(bool value) { _isJustAchieved = value; }
    virtual int getRewardCommodityId() const { return _rewardCommodityId; }
    virtual void setRewardCommodityId(int value) { _rewardCommodityId = value; }
    virtual int getRewardAmount() const { return _rewardAmount; }
    virtual void setRewardAmount(int value) { _rewardAmount = value; }
    // Virtual, so an object of a derived class can be deleted through a pointer to this one.
    virtual ~StageChallengeMissionResultData();

    /// Every field, in order.
    void set(int challengeId, bool isClear, bool isJustAchieved, int rewardCommodityId, int rewardAmount);

  private:
    // The initial values make a fresh object read as not cleared and without a reward amount.
    int _challengeId = 0;
    bool _isClear = false;
    // Independent of _isClear: setting one leaves the other unchanged.
    bool _isJustAchieved = false;
    int _rewardCommodityId = 0;
    int _rewardAmount = 0;
};
