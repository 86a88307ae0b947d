#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A reward of a dojo level.
class EventDojoLevelRewardMast
{
  public:
    int dojoLevel = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;

    EventDojoLevelRewardMast() = default;
    virtual ~EventDojoLevelRewardMast();

    /// Assigns every field, in field order.
    void set(const int& dojoLevel, const int& commodityId, const int& paramId, const int& amount);
    /// Reads each row of the "MastEventDojoLevelReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventDojoLevelRewardMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventDojoLevelReward" and the fields they fill, in reading order.
    static const MastTable<EventDojoLevelRewardMast> TABLE;
};
