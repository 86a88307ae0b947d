/*
 * Holds the count and flags of one area mission, while the target count sits in the mission's
 * master row, so whether it is achieved is found by comparing the two.
 */
#pragma once

/// My progress of a dinner area mission.
class DinnerAreaMissionData
{
  public:
    DinnerAreaMissionData() = default;
    virtual int getAreaMissionId() const { return _areaMissionId; }
    virtual void setAreaMissionId(int value) { _areaMissionId = value; }
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    /// Not 0 once the reward was claimed.
    virtual int getIsReceivedReward() const { return _isReceivedReward; }
    virtual void setIsReceivedReward(int value) { _isReceivedReward = value; }
    // DinnerInfo announces a mission for the exact value 1 only, whereas the claimed flag counts
    // as set for anything but 0.
    virtual int getIsJustAchieved() const { return _isJustAchieved; }
    virtual void setIsJustAchieved(int value) { _isJustAchieved = value; }
    virtual ~DinnerAreaMissionData();

    /// Every field, in order.
    void set(int areaMissionId, int currentCount, int isReceivedReward, int isJustAchieved);

  private:
    int _areaMissionId = 0;
    int _currentCount = 0;
    int _isReceivedReward = 0;
    int _isJustAchieved = 0;
};
