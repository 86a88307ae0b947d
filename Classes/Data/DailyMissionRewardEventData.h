/*
 * Holds one reward period as a sequence number and two time bounds, all 0 until set; the setters
 * store what they are given, so nothing here checks that the start lies before the end.
 */
#pragma once

#include <cstdint>

/// A time-limited reward event of the daily missions.
class DailyMissionRewardEventData
{
  public:
    DailyMissionRewardEventData() = default;

    virtual int64_t getDailyMissionRewardEventSeq() const { return _seq; }
    virtual void setDailyMissionRewardEventSeq(int64_t value) { _seq = value; }
    /// Unix ms.
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    /// Unix ms.
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    virtual ~DailyMissionRewardEventData();

  private:
    int64_t _seq = 0;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
};
