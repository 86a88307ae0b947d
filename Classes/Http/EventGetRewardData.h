#pragma once
// One reward picked from an event's reward list, as the claim requests send it
// in their "targetList".

class EventGetRewardData
{
  public:
    EventGetRewardData() = default;
    EventGetRewardData(int eventSubId, int rewardBoxId, int index)
        : _eventSubId(eventSubId), _rewardBoxId(rewardBoxId), _index(index)
    {
    }
    virtual ~EventGetRewardData() = default;
    EventGetRewardData(const EventGetRewardData&) = default;
    EventGetRewardData& operator=(const EventGetRewardData&) = default;

    [[nodiscard]] virtual int getEventSubId() const { return _eventSubId; }
    virtual void setEventSubId(int value) { _eventSubId = value; }
    [[nodiscard]] virtual int getRewardBoxId() const { return _rewardBoxId; }
    virtual void setRewardBoxId(int value) { _rewardBoxId = value; }
    [[nodiscard]] virtual int getIndex() const { return _index; }
    virtual void setIndex(int value) { _index = value; }

  private:
    int _eventSubId = 0;
    int _rewardBoxId = 0;
    int _index = 0;
};
