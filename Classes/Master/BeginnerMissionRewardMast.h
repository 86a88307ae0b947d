#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A reward of a beginner mission.
class BeginnerMissionRewardMast
{
  public:
    int beginnerMissionId = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;

    BeginnerMissionRewardMast() = default;
    virtual ~BeginnerMissionRewardMast();

    /// Assigns every field, in field order.
    void set(const int& beginnerMissionId, const int& commodityId, const int& paramId, const int& amount);
    /// Reads each row of the "MastBeginnerMissionReward" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(BeginnerMissionRewardMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastBeginnerMissionReward" and the fields they fill, in reading order.
    static const MastTable<BeginnerMissionRewardMast> TABLE;
};
