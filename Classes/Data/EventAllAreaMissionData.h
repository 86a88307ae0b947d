#pragma once

/// My progress of an event area or all-area mission.
class EventAllAreaMissionData
{
  public:
    EventAllAreaMissionData() = default;
    virtual ~EventAllAreaMissionData();
    virtual int getEventAllAreaMissionId() const { return _eventAllAreaMissionId; }
    virtual void setEventAllAreaMissionId(int value) { _eventAllAreaMissionId = value; }
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    /// 1 once the reward was claimed.
    virtual int getIsReceivedReward() const { return _isReceivedReward; }
    virtual void setIsReceivedReward(int value) { _isReceivedReward = value; }
    /// 1 when the reply that brought it achieved it.
    virtual int getIsJustAchieved() const { return _isJustAchieved; }
    virtual void setIsJustAchieved(int value) { _isJustAchieved = value; }

    /// Every field, in order.
    void set(int eventAllAreaMissionId, int currentCount, int isReceivedReward, int isJustAchieved);
    /// Empty text and zeros.
    void clear();

  private:
    int _eventAllAreaMissionId = 0;
    int _currentCount = 0;
    int _isReceivedReward = 0;
    int _isJustAchieved = 0;
};
