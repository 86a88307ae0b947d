#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A weekday mission offered in a limited period.
class PowerDailyMissionMast
{
  public:
    int missionId = 0;
    std::string missionText;
    /// Weekday the mission belongs to.
    int dayOfWeek = 0;
    int missionType = 0;
    /// Target of the mission (its meaning depends on the kind).
    int targetId = 0;
    int targetCount = 0;
    /// Start of the period the mission is offered in.
    long long startDate = 0;
    /// End of that period.
    long long endDate = 0;

    PowerDailyMissionMast() = default;
    virtual ~PowerDailyMissionMast();

    /// Assigns every field, in field order.
    void set(const int& missionId, const std::string& missionText, const int& dayOfWeek,
             const int& missionType, const int& targetId, const int& targetCount, const long long& startDate,
             const long long& endDate);
    /// Reads each row of the "MastPowerDailyMission" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PowerDailyMissionMast*)>& callback);
    /// The values as "%d,%s,%d,%d,%d,%d,%lld,%lld", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPowerDailyMission" and the fields they fill, in reading order.
    static const MastTable<PowerDailyMissionMast> TABLE;
};
