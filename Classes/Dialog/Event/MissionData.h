/*
 * Holds the values of one mission row behind virtual getters and setters, with no logic of its
 * own. The setters store what they are given without checks, and no field changes another.
 */
#pragma once
// One row's mission of the all-area mission list: the mission master row's values with my progress, the look
// of its row and its group.

#include <string>

// Declaring the copy operations leaves the class without implicit moves, so a std::move of an
// object copies its text too. Copying a derived object into a plain MissionData keeps these fields
// but loses its overrides.
class MissionData
{
  public:
    /// The looks of a row.
    enum ECellType : int {
        CELL_PLAIN = 0,
        CELL_NOTICE = 1,
        CELL_GROUP_CLOSED = 2,
        CELL_GROUP_INSIDE = 3,
        CELL_GROUP_FIRST = 4
    };

    MissionData() = default;
    MissionData(const MissionData&) = default;
    MissionData& operator=(const MissionData&) = default;

    virtual int getAllAreaMissionId() const { return _allAreaMissionId; }
    virtual void setAllAreaMissionId(int value) { _allAreaMissionId = value; }
    // The reference points into this object: it ends with the object, and setMissionText changes
    // what it shows.
    virtual const std::string& getMissionText() const { return _missionText; }
    virtual void setMissionText(const std::string& value) { _missionText = value; }
    // Kept apart from the count and not limited by it, so it may be the larger one.
    virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int value) { _count = value; }
    virtual int getRewardCommodityId() const { return _rewardCommodityId; }
    virtual void setRewardCommodityId(int value) { _rewardCommodityId = value; }
    virtual int getRewardParamId() const { return _rewardParamId; }
    virtual void setRewardParamId(int value) { _rewardParamId = value; }
    virtual int getRewardAmount() const { return _rewardAmount; }
    virtual void setRewardAmount(int value) { _rewardAmount = value; }
    virtual int getReceivedReward() const { return _receivedReward; }
    virtual void setReceivedReward(int value) { _receivedReward = value; }
    // An ECellType value kept as an int; the setter takes other numbers as well.
    virtual int getCellType() const { return _cellType; }
    virtual void setCellType(int value) { _cellType = value; }
    virtual int getMissionGroupId() const { return _missionGroupId; }
    virtual void setMissionGroupId(int value) { _missionGroupId = value; }
    virtual ~MissionData() = default;

  private:
    int _allAreaMissionId = 0;
    std::string _missionText;
    int _currentCount = 0;
    int _count = 0;
    int _rewardCommodityId = 0;
    int _rewardParamId = 0;
    int _rewardAmount = 0;
    int _receivedReward = 0;
    int _cellType = CELL_PLAIN;
    int _missionGroupId = 0;
};
