/*
 * Holds three plain numbers for one mission, all 0 until set; nothing here checks a value or
 * compares the count with a goal.
 */
#pragma once

/// My progress on one power daily mission.
class EventPowerDailyMissionData
{
  public:
    EventPowerDailyMissionData() = default;
    virtual ~EventPowerDailyMissionData() = default;

    virtual int getMissionId() const { return _missionId; }
    virtual void setMissionId(int value) { _missionId = value; }
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    virtual int getIsJustAchieved() const { return _isJustAchieved; }
    virtual void setIsJustAchieved(int value) { _isJustAchieved = value; }

    /// Progress only: the just-achieved flag is kept.
    void set(int missionId, int currentCount)
    {
        // A record reused for another mission keeps the old flag here; the three-argument form or
        // setIsJustAchieved replaces it.
        _missionId = missionId;
        _currentCount = currentCount;
    }
    void set(int missionId, int currentCount, int isJustAchieved)
    {
        set(missionId, currentCount);
        _isJustAchieved = isJustAchieved;
    }

  private:
    int _missionId = 0;
    int _currentCount = 0;
    int _isJustAchieved = 0;
};
