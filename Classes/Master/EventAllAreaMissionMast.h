#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A mission over all areas of an event, in groups.
class EventAllAreaMissionMast
{
  public:
    int eventAllAreaMissionId = 0;
    /// Group the mission belongs to (opened by `EventAllAreaMissionGroupOpenMast`).
    int eventAllAreaMissionGroup = 0;
    std::string missionText;
    int missionType = 0;
    int missionGroupId = 0;
    /// Notice value of the mission.
    int notice = 0;
    /// Target of the mission.
    int targetId = 0;
    int targetScore = 0;
    int count = 0;
    int rewardCommodityId = 0;
    int rewardParamId = 0;
    int rewardAmount = 0;
    std::string addInfo;

    EventAllAreaMissionMast() = default;
    virtual ~EventAllAreaMissionMast();

    /// Assigns every field, in field order.
    void set(const int& eventAllAreaMissionId, const int& eventAllAreaMissionGroup,
             const std::string& missionText, const int& missionType, const int& missionGroupId,
             const int& notice, const int& targetId, const int& targetScore, const int& count,
             const int& rewardCommodityId, const int& rewardParamId, const int& rewardAmount,
             const std::string& addInfo);
    /// Reads each row of the "MastEventAllAreaMission" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventAllAreaMissionMast*)>& callback);
    /// The values as "%d,%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventAllAreaMission" and the fields they fill, in reading order.
    static const MastTable<EventAllAreaMissionMast> TABLE;
};
