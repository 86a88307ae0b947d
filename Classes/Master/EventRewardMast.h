#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A reward in a reward box of an event.
class EventRewardMast
{
  public:
    std::string eventId;
    /// Sub-event id the reward belongs to.
    int eventSubId = 0;
    int rewardBoxId = 0;
    /// Place of the reward in its box.
    int index = 0;
    /// Display text of the reward.
    std::string eventText;
    int needPoint = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;

    EventRewardMast() = default;
    virtual ~EventRewardMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& eventSubId, const int& rewardBoxId, const int& index,
             const std::string& eventText, const int& needPoint, const int& commodityId, const int& paramId,
             const int& amount);
    /// Reads each row of the "MastEventReward" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(EventRewardMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%s,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventReward" and the fields they fill, in reading order.
    static const MastTable<EventRewardMast> TABLE;
};
