#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A beginner mission.
class BeginnerMissionMast
{
  public:
    int beginnerMissionId = 0;
    std::string missionText;
    /// Name of the picture shown with the mission.
    std::string tutorialImageName;
    int missionType = 0;
    int count = 0;

    BeginnerMissionMast() = default;
    virtual ~BeginnerMissionMast();

    /// Assigns every field, in field order.
    void set(const int& beginnerMissionId, const std::string& missionText,
             const std::string& tutorialImageName, const int& missionType, const int& count);
    /// Reads each row of the "MastBeginnerMission" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(BeginnerMissionMast*)>& callback);
    /// The values as "%d,%s,%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastBeginnerMission" and the fields they fill, in reading order.
    static const MastTable<BeginnerMissionMast> TABLE;
};
