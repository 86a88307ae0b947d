#pragma once
// One box of an event stage's treasure trail: the reward row it opens (a day's box), or the trail's start
// (index 0) or goal (index 999).

#include <string>

class EventTreasureBoxData
{
  public:
    /// The indexes of the trail's start and goal cells.
    static constexpr int START_INDEX = 0;
    static constexpr int GOAL_INDEX = 999;

    EventTreasureBoxData() = default;

    [[nodiscard]] virtual int getEventSubId() const { return _eventSubId; }
    virtual void setEventSubId(int value) { _eventSubId = value; }
    /// For this event the event stage id.
    [[nodiscard]] virtual int getRewardBoxId() const { return _rewardBoxId; }
    virtual void setRewardBoxId(int value) { _rewardBoxId = value; }
    /// The box's day number.
    [[nodiscard]] virtual int getIndex() const { return _index; }
    virtual void setIndex(int value) { _index = value; }
    [[nodiscard]] virtual const std::string& getEventText() const { return _eventText; }
    virtual void setEventText(const std::string& value) { _eventText = value; }
    [[nodiscard]] virtual int getNeedPoint() const { return _needPoint; }
    virtual void setNeedPoint(int value) { _needPoint = value; }
    [[nodiscard]] virtual int getRewardCommodityId() const { return _rewardCommodityId; }
    virtual void setRewardCommodityId(int value) { _rewardCommodityId = value; }
    /// The character id for a character reward.
    [[nodiscard]] virtual int getParamId() const { return _paramId; }
    virtual void setParamId(int value) { _paramId = value; }
    [[nodiscard]] virtual int getRewardAmount() const { return _rewardAmount; }
    virtual void setRewardAmount(int value) { _rewardAmount = value; }
    /// Non-zero once opened.
    [[nodiscard]] virtual int getReceivedReward() const { return _receivedReward; }
    virtual void setReceivedReward(int value) { _receivedReward = value; }
    virtual ~EventTreasureBoxData() = default;

  private:
    int _eventSubId = 0;
    int _rewardBoxId = 0;
    int _index = 0;
    std::string _eventText;
    int _needPoint = 0;
    int _rewardCommodityId = 0;
    int _paramId = 0;
    int _rewardAmount = 0;
    int _receivedReward = 0;
};
