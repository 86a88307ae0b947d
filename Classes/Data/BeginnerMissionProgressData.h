/*
 * Carries one mission's id, count and two flags as plain integers that start at 0.
 * BeginnerMissionInfo creates the records, fills them through the setters and reads back the count
 * and the received flag to find a waiting reward. The setters store values as given.
 */
#pragma once

/// My progress in one beginner mission.
class BeginnerMissionProgressData
{
  public:
    BeginnerMissionProgressData() = default;

    virtual int getBeginnerMissionId() const { return _beginnerMissionId; }
    virtual void setBeginnerMissionId(int value) { _beginnerMissionId = value; }
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    /// Not 0 once the reward has been received.
    virtual int getIsReceivedReward() const { return _isReceivedReward; }
    virtual void setIsReceivedReward(int value) { _isReceivedReward = value; }
    virtual int getIsJustAchieved() const { return _isJustAchieved; }
    virtual void setIsJustAchieved(int value) { _isJustAchieved = value; }
    virtual ~BeginnerMissionProgressData();

  private:
    int _beginnerMissionId = 0;
    int _currentCount = 0;
    int _isReceivedReward = 0;
    int _isJustAchieved = 0;
};
