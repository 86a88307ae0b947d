#pragma once

/// My progress in one power daily mission of an event.
class EventPowerDailyMissionData
{
  public:
    EventPowerDailyMissionData() = default;
    virtual ~EventPowerDailyMissionData();

    virtual int getMissionId() const { return _missionId; }
    virtual void setMissionId(int value) { _missionId = value; }
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    /// 1 while the mission's just-achieved mark stands.
    virtual int getIsJustAchieved() const { return _isJustAchieved; }
    virtual void setIsJustAchieved(int value) { _isJustAchieved = value; }

    /// Sets the id and count; the just-achieved flag stays.
    void set(int missionId, int currentCount);
    /// Sets all three fields.
    void set(int missionId, int currentCount, int isJustAchieved);

  private:
    int _missionId = 0;
    int _currentCount = 0;
    int _isJustAchieved = 0;
};
