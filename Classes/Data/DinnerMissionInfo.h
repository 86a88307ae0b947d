#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/UniqueMastMap.h"

#include <string>
#include <vector>

class DinnerAreaMissionMast;
class DinnerDailyMissionMast;

/// Dinner-map missions: the daily and area mission tables.
class DinnerMissionInfo
{
  public:
    /// The holder the game manager owns.
    static DinnerMissionInfo* getInstance();
    DinnerMissionInfo();
    virtual ~DinnerMissionInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastDinnerDailyMission"; the first row of a key stays.
    void AddDinnerDailyMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastDinnerAreaMission"; the first row of a key stays.
    void AddDinnerAreaMissionMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const DinnerDailyMissionMast* GetDinnerDailyMissionMast(int dailyMissionId) const;
    [[nodiscard]] const DinnerAreaMissionMast* GetDinnerAreaMissionMast(int areaMissionId) const;

    /// A daily mission text filled as the normal map's are (MissionInfo::getDailyMissionText).
    [[nodiscard]] static std::string getDailyMissionText(const std::string& text, const std::string& name,
                                                         int count);
    /// The dinner area missions of an area, ascending id.
    [[nodiscard]] std::vector<const DinnerAreaMissionMast*> getAreaMission(int areaMapId) const;
    /// The area missions the dialog lists: every claimed one, and of each kind still open the lowest
    /// threshold.
    [[nodiscard]] std::vector<const DinnerAreaMissionMast*> getAreaMissionForDialog(int areaMapId) const;

  private:
    UniqueMastMap<int, DinnerDailyMissionMast> _dinnerDailyMissionRows;
    UniqueMastMap<int, DinnerAreaMissionMast> _dinnerAreaMissionRows;
};
