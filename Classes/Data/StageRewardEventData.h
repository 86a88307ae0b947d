/*
 * Carries one event as plain numbers that start at 0 and are filled through the setters. Nothing
 * here compares the two dates with each other or with the clock, so whoever reads the record must
 * decide whether the event is running.
 */
#pragma once

#include <cstdint>

/// A time-limited stage reward event the server announces.
class StageRewardEventData
{
  public:
    StageRewardEventData() = default;
    virtual int64_t getStageRewardEventSeq() const { return _stageRewardEventSeq; }
    virtual void setStageRewardEventSeq(int64_t value) { _stageRewardEventSeq = value; }
    /// The map kind the event applies to (`MapInfo::EMapType`).
    virtual int getTargetMapType() const { return _targetMapType; }
    virtual void setTargetMapType(int value) { _targetMapType = value; }
    /// Unix ms.
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    /// Unix ms.
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    virtual int getRewardType() const { return _rewardType; }
    virtual void setRewardType(int value) { _rewardType = value; }
    virtual int getCommodityId() const { return _commodityId; }
    virtual void setCommodityId(int value) { _commodityId = value; }
    virtual int getTimesCount() const { return _timesCount; }
    virtual void setTimesCount(int value) { _timesCount = value; }
    virtual ~StageRewardEventData();

  private:
    int64_t _stageRewardEventSeq = 0;
    int _targetMapType = 0;
    // Both dates need 64 bits: a 32-bit int holds under 25 days of milliseconds.
    int64_t _startDate = 0;
    int64_t _endDate = 0;
    int _rewardType = 0;
    int _commodityId = 0;
    int _timesCount = 0;
};
