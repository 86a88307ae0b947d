#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

class AreaMissionMast;
class DailyMissionMast;
class OtomoPomuMissionMast;
class PowerDailyMissionMast;
class PowerDailyMissionRewardMast;

/// Area, daily, power-daily and companion missions: their master tables.
class MissionInfo
{
  public:
    using PowerDailyMissionRewardList = GroupedMastMap<int, PowerDailyMissionRewardMast>::List;

    /// The holder the game manager owns.
    static MissionInfo* getInstance();
    MissionInfo();
    virtual ~MissionInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastAreaMission"; the first row of a key stays.
    void AddAreaMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastDailyMission"; the first row of a key stays.
    void AddDailyMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPowerDailyMission"; the first row of a key stays.
    void AddPowerDailyMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastPowerDailyMissionReward" to their key's list, in arrival order.
    void AddPowerDailyMissionRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastOtomoPomuMission"; the first row of a key stays.
    void AddOtomoPomuMissionMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const AreaMissionMast* GetAreaMissionMast(int areaMissionId) const;
    [[nodiscard]] const DailyMissionMast* GetDailyMissionMast(int dailyMissionId) const;
    [[nodiscard]] const PowerDailyMissionMast* GetPowerDailyMissionMast(int missionId) const;
    [[nodiscard]] const PowerDailyMissionRewardList* GetPowerDailyMissionRewardMast(int missionId) const;
    [[nodiscard]] const OtomoPomuMissionMast* GetOtomoPomuMissionMast(int otomoPomuMissionId) const;

  private:
    UniqueMastMap<int, AreaMissionMast> _areaMissionRows;
    UniqueMastMap<int, DailyMissionMast> _dailyMissionRows;
    UniqueMastMap<int, PowerDailyMissionMast> _powerDailyMissionRows;
    GroupedMastMap<int, PowerDailyMissionRewardMast> _powerDailyMissionRewardRows;
    UniqueMastMap<int, OtomoPomuMissionMast> _otomoPomuMissionRows;
};
