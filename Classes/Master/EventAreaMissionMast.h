#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A mission of one area of an event map.
class EventAreaMissionMast
{
  public:
    /// Event area mission id.
    int eventAreaMissionId = 0;
    std::string missionText;
    int missionType = 0;
    /// Group of the mission.
    int missionGroupId = 0;
    /// Notice value of the mission.
    int notice = 0;
    /// Event map (area) of the mission.
    int areaMapId = 0;
    /// Target of the mission.
    int targetId = 0;
    int targetScore = 0;
    int count = 0;
    int rewardCommodityId = 0;
    int rewardParamId = 0;
    int rewardAmount = 0;
    std::string addInfo;

    EventAreaMissionMast() = default;
    virtual ~EventAreaMissionMast();

    /// Assigns every field, in field order.
    void set(const int& eventAreaMissionId, const std::string& missionText, const int& missionType,
             const int& missionGroupId, const int& notice, const int& areaMapId, const int& targetId,
             const int& targetScore, const int& count, const int& rewardCommodityId, const int& rewardParamId,
             const int& rewardAmount, const std::string& addInfo);
    /// Reads each row of the "MastEventAreaMission" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventAreaMissionMast*)>& callback);
    /// The values as "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventAreaMission" and the fields they fill, in reading order.
    static const MastTable<EventAreaMissionMast> TABLE;
};
