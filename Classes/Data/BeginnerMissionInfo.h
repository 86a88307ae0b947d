#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

class BeginnerMissionMast;
class BeginnerMissionRewardMast;

/// Beginner missions and their rewards.
class BeginnerMissionInfo
{
  public:
    using BeginnerMissionRewardList = GroupedMastMap<int, BeginnerMissionRewardMast>::List;

    /// The holder the game manager owns.
    static BeginnerMissionInfo* getInstance();
    BeginnerMissionInfo();
    virtual ~BeginnerMissionInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastBeginnerMission"; the first row of a key stays.
    void AddBeginnerMissionMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastBeginnerMissionReward" to their key's list, in arrival order.
    void AddBeginnerMissionRewardMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const BeginnerMissionMast* GetBeginnerMissionMast(int beginnerMissionId) const;
    [[nodiscard]] const BeginnerMissionRewardList* GetBeginnerMissionRewardMast(int beginnerMissionId) const;

  private:
    UniqueMastMap<int, BeginnerMissionMast> _beginnerMissionRows;
    GroupedMastMap<int, BeginnerMissionRewardMast> _beginnerMissionRewardRows;
};
