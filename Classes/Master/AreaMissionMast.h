#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A mission of one area of the normal map.
class AreaMissionMast
{
  public:
    int areaMissionId = 0;
    std::string missionText;
    int missionType = 0;
    /// Map (area) the mission belongs to.
    int areaMapId = 0;
    /// Target of the mission.
    int targetId = 0;
    /// Score to reach, for kinds that count scores.
    int targetScore = 0;
    int count = 0;
    int rewardCommodityId = 0;
    int rewardAmount = 0;

    AreaMissionMast() = default;
    virtual ~AreaMissionMast();

    /// Assigns every field, in field order.
    void set(const int& areaMissionId, const std::string& missionText, const int& missionType,
             const int& areaMapId, const int& targetId, const int& targetScore, const int& count,
             const int& rewardCommodityId, const int& rewardAmount);
    /// Reads each row of the "MastAreaMission" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(AreaMissionMast*)>& callback);
    /// The values as "%d,%s,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastAreaMission" and the fields they fill, in reading order.
    static const MastTable<AreaMissionMast> TABLE;
};
