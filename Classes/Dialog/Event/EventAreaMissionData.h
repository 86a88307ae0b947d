/*
 * Holds one mission as plain values that the list fills in from master and progress data, then
 * sorts, copies and draws. The mission's state is not stored: it follows from the two counts and
 * the received flag. The cell type is separate from that state and only picks the row's look.
 */
#pragma once
// One row of an event's area mission list: the mission, its progress and reward, and how the row looks.

#include <string>

class EventAreaMissionData
{
  public:
    /// Row looks.
    enum ECellType : int {
        // The list picks a row's animation by these values; a folded group is drawn as one row
        // that stands for all its missions.
        CELL_SINGLE = 0,
        CELL_NOTICE = 1,
        CELL_GROUP_FOLDED = 2,
        CELL_GROUP_MEMBER = 3,
        CELL_GROUP_OPENED = 4
    };

    EventAreaMissionData() = default;
    // The list copies rows to give the copy another cell type while the source row keeps its own.
    EventAreaMissionData(const EventAreaMissionData&) = default;
    EventAreaMissionData& operator=(const EventAreaMissionData&) = default;

    [[nodiscard]] virtual int getEventAreaMissionId() const { return _eventAreaMissionId; }
    virtual void setEventAreaMissionId(int value) { _eventAreaMissionId = value; }
    [[nodiscard]] virtual const std::string& getMissionText() const { return _missionText; }
    virtual void setMissionText(const std::string& value) { _missionText = value; }
    [[nodiscard]] virtual int getCurrentCount() const { return _currentCount; }
    virtual void setCurrentCount(int value) { _currentCount = value; }
    [[nodiscard]] virtual int getCount() const { return _count; }
    virtual void setCount(int value) { _count = value; }
    [[nodiscard]] virtual int getRewardCommodityId() const { return _rewardCommodityId; }
    virtual void setRewardCommodityId(int value) { _rewardCommodityId = value; }
    [[nodiscard]] virtual int getRewardParamId() const { return _rewardParamId; }
    virtual void setRewardParamId(int value) { _rewardParamId = value; }
    [[nodiscard]] virtual int getRewardAmount() const { return _rewardAmount; }
    virtual void setRewardAmount(int value) { _rewardAmount = value; }
    /// Non-zero once received.
    [[nodiscard]] virtual int getReceivedReward() const { return _receivedReward; }
    virtual void setReceivedReward(int value) { _receivedReward = value; }
    [[nodiscard]] virtual int getCellType() const { return _cellType; }
    virtual void setCellType(int value) { _cellType = value; }
    [[nodiscard]] virtual int getMissionGroupId() const { return _missionGroupId; }
    virtual void setMissionGroupId(int value) { _missionGroupId = value; }
    virtual ~EventAreaMissionData() = default;

    /// The current count has reached the target.
    [[nodiscard]] bool isAchieved() const { return getCurrentCount() >= getCount(); }

  private:
    int _eventAreaMissionId = 0;
    std::string _missionText;
    int _currentCount = 0;
    // The target. At the default 0 a fresh row already counts as achieved, since 0 >= 0; with a
    // target of 5, counts of 5 and 7 both do.
    int _count = 0;
    int _rewardCommodityId = 0;
    int _rewardParamId = 0;
    int _rewardAmount = 0;
    int _receivedReward = 0;
    int _cellType = CELL_SINGLE;
    int _missionGroupId = 0;
};
