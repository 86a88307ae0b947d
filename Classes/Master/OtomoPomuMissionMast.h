#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A mission of the companion characters over a range of maps.
class OtomoPomuMissionMast
{
  public:
    int otomoPomuMissionId = 0;
    /// Lowest map id the mission applies to.
    int targetMapIdMin = 0;
    /// Highest map id the mission applies to.
    int targetMapIdMax = 0;
    std::string missionText;
    int missionType = 0;
    int targetCount = 0;
    int rewardCommodityId = 0;
    int rewardAmount = 0;

    OtomoPomuMissionMast() = default;
    virtual ~OtomoPomuMissionMast();

    /// Assigns every field, in field order.
    void set(const int& otomoPomuMissionId, const int& targetMapIdMin, const int& targetMapIdMax,
             const std::string& missionText, const int& missionType, const int& targetCount,
             const int& rewardCommodityId, const int& rewardAmount);
    /// Reads each row of the "MastOtomoPomuMission" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(OtomoPomuMissionMast*)>& callback);
    /// The values as "%d,%d,%d,%s,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastOtomoPomuMission" and the fields they fill, in reading order.
    static const MastTable<OtomoPomuMissionMast> TABLE;
};
