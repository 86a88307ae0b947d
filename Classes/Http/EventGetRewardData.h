#pragma once
// One reward picked from an event's reward list, as the claim requests send it
// in their "targetList". The fields are open to the lists that fill them.

class EventGetRewardData
{
  public:
    EventGetRewardData() = default;
    EventGetRewardData(int eventSubId, int rewardBoxId, int index)
        : eventSubId(eventSubId), rewardBoxId(rewardBoxId), index(index)
    {
    }
    virtual ~EventGetRewardData() = default;
    EventGetRewardData(const EventGetRewardData&) = default;
    EventGetRewardData& operator=(const EventGetRewardData&) = default;

    [[nodiscard]] virtual int getEventSubId() const { return eventSubId; }
    virtual void setEventSubId(int value) { eventSubId = value; }
    [[nodiscard]] virtual int getRewardBoxId() const { return rewardBoxId; }
    virtual void setRewardBoxId(int value) { rewardBoxId = value; }
    [[nodiscard]] virtual int getIndex() const { return index; }
    virtual void setIndex(int value) { index = value; }

    int eventSubId = 0;
    int rewardBoxId = 0;
    int index = 0;
};
