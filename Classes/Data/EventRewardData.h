/*
 * Holds one reward row as plain values behind virtual getters and setters. The fields are
 * independent: a setter stores what it is given and touches no other field, so whoever fills a row
 * must keep its counts and flag in step.
 */
#pragma once

#include <string>

/// One row of an event's reward list: the reward, what it takes and how far I am.
class EventRewardData
{
  public:
    EventRewardData() = default;
    virtual int getEventSubId() const { return _eventSubId; }
    virtual void setEventSubId(int value) { _eventSubId = value; }
    virtual int getRewardBoxId() const { return _rewardBoxId; }
    virtual void setRewardBoxId(int value) { _rewardBoxId = value; }
    virtual int getIndex() const { return _index; }
    virtual void setIndex(int value) { _index = value; }
    // Returns a reference to the member, so the text changes with the next setMissionText and must
    // not be used after the row is gone.
    virtual const std::string& getMissionText() const { return _missionText; }
    virtual void setMissionText(const std::string& value) { _missionText = value; }
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int value) { _count = value; }
    virtual int getRewardCommodityId() const { return _rewardCommodityId; }
    virtual void setRewardCommodityId(int value) { _rewardCommodityId = value; }
    virtual int getRewardAmount() const { return _rewardAmount; }
    virtual void setRewardAmount(int value) { _rewardAmount = value; }
    virtual int getRewardParamId() const { return _rewardParamId; }
    virtual void setRewardParamId(int value) { _rewardParamId = value; }
    virtual bool getReceivedReward() const { return _receivedReward; }
    virtual void setReceivedReward(bool value) { _receivedReward = value; }
    virtual ~EventRewardData();

  private:
    int _eventSubId = 0;
    int _rewardBoxId = 0;
    int _index = 0;
    std::string _missionText;
    // Not clamped to _count: a row may hold 7 of 5.
    int _currentCount = 0;
    int _count = 0;
    int _rewardCommodityId = 0;
    int _rewardAmount = 0;
    int _rewardParamId = 0;
    // Set only through setReceivedReward; reaching _count does not turn it on.
    bool _receivedReward = false;
};
