#pragma once
// One reward picked from an event's reward list, as the claim requests send it
// in their "targetList".

class EventGetRewardData {
public:
    EventGetRewardData() = default;
    EventGetRewardData(int eventSubId, int rewardBoxId, int index)
        : eventSubId(eventSubId), rewardBoxId(rewardBoxId), index(index)
    {
    }

    int eventSubId = 0;
    int rewardBoxId = 0;
    int index = 0;
};
