#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/BeginnerMissionProgressData.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <map>
#include <memory>

class BeginnerMissionMast;
class BeginnerMissionRewardMast;

/// Beginner missions, their rewards and my progress in them.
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

    /// Creates the mission's record when missing and sets all four values.
    void addBeginnerMissionProgressData(int beginnerMissionId, int currentCount, int isReceivedReward,
                                        int isJustAchieved);
    /// My record of a mission, or null (owned by the holder until it clears).
    [[nodiscard]] const BeginnerMissionProgressData*
    getBeginnerMissionProgressData(int beginnerMissionId) const;
    /// Whether the mission table has rows, and whether I have progress records.
    [[nodiscard]] bool hasBeginnerMissionMast() const { return !_beginnerMissionRows.empty(); }
    [[nodiscard]] bool hasBeginnerMissionProgress() const { return !_progress.empty(); }
    /// True when a mission with a master row has reached its count and its reward is not received.
    [[nodiscard]] bool isExistMissionReward() const;
    void clearBeginnerMissionProgressMap();
    /// My records by mission id (owned by the holder until the next reply replaces them).
    [[nodiscard]] const std::map<int, std::unique_ptr<BeginnerMissionProgressData>>& getBeginnerMissionProgressMap() const
    {
        return _progress;
    }
    /// Reader: replaces my progress by the entries of "beginnerMissionProgress"; nothing without the array.
    void setBeginnerMissionProgressFromJson(const rapidjson::Value& reply);

  private:
    UniqueMastMap<int, BeginnerMissionMast> _beginnerMissionRows;
    GroupedMastMap<int, BeginnerMissionRewardMast> _beginnerMissionRewardRows;
    std::map<int, std::unique_ptr<BeginnerMissionProgressData>> _progress;
};
