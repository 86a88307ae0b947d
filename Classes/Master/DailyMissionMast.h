#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A candidate of the daily mission draw, with its range of target counts and its weight.
class DailyMissionMast
{
  public:
    int dailyMissionId = 0;
    /// Display text of the mission.
    std::string missionText;
    /// Kind of mission (what is counted).
    int missionType = 0;
    int countMin = 0;
    int countMax = 0;
    /// Step between target counts.
    int countStep = 0;
    int rewardCommodityId = 0;
    int rewardAmount = 0;
    /// Weight of the mission in the daily draw.
    int weight = 0;
    int starMin = 0;
    int starMax = 0;

    DailyMissionMast() = default;
    virtual ~DailyMissionMast();

    /// Assigns every field, in field order.
    void set(const int& dailyMissionId, const std::string& missionText, const int& missionType,
             const int& countMin, const int& countMax, const int& countStep, const int& rewardCommodityId,
             const int& rewardAmount, const int& weight, const int& starMin, const int& starMax);
    /// Reads each row of the "MastDailyMission" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(DailyMissionMast*)>& callback);
    /// The values as "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastDailyMission" and the fields they fill, in reading order.
    static const MastTable<DailyMissionMast> TABLE;
};
