#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GogoPomuClearKeepingPlayerData.h"
#include "Data/GroupedMastMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class GogoPomuRewardMast;

/// The go-go mission: its period, kind, counts and target stages, the players who keep their clears, and the
/// reward table by mission kind.
class GogoPomuInfo
{
  public:
    using GogoPomuRewardList = GroupedMastMap<int, GogoPomuRewardMast>::List;

    /// The serial clears of the top result.
    static constexpr int TOP_SERIAL_CLEAR_COUNT = 7;

    /// The holder the game manager owns.
    static GogoPomuInfo* getInstance();
    GogoPomuInfo();
    virtual ~GogoPomuInfo();
    /// End of the mission period, Unix ms.
    [[nodiscard]] virtual int64_t getGogoPomuEndDate() const { return _gogoPomuEndDate; }
    virtual void setGogoPomuEndDate(int64_t value) { _gogoPomuEndDate = value; }
    /// The mission kind; selects the reward rows.
    [[nodiscard]] virtual int getGogoPomuType() const { return _gogoPomuType; }
    virtual void setGogoPomuType(int value) { _gogoPomuType = value; }
    [[nodiscard]] virtual int getAttendNum() const { return _attendNum; }
    virtual void setAttendNum(int value) { _attendNum = value; }
    /// Target stages cleared in a row.
    [[nodiscard]] virtual int getSerialClearCount() const { return _serialClearCount; }
    virtual void setSerialClearCount(int value) { _serialClearCount = value; }
    /// The serial clear count before the last mission update.
    [[nodiscard]] virtual int getBeforeSerialClearCount() const { return _beforeSerialClearCount; }
    virtual void setBeforeSerialClearCount(int value) { _beforeSerialClearCount = value; }
    [[nodiscard]] virtual int getPlayerNum() const { return _playerNum; }
    virtual void setPlayerNum(int value) { _playerNum = value; }
    /// Players who lost their streak.
    [[nodiscard]] virtual int getFailedPlayerNum() const { return _failedPlayerNum; }
    virtual void setFailedPlayerNum(int value) { _failedPlayerNum = value; }

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastGogoPomuReward" to their key's list, in arrival order.
    void AddGogoPomuRewardMastFromJson(const rapidjson::Value& masterData);
    /// The kind's reward rows, or null (owned by the holder until it clears).
    [[nodiscard]] const GogoPomuRewardList* GetGogoPomuRewardMast(int gogoPomuType) const;
    /// The kind's first reward row, or null.
    [[nodiscard]] const GogoPomuRewardMast* getGogoPomuRewardMastOne(int gogoPomuType) const;

    /// Now is before the end of the period.
    [[nodiscard]] bool isOpenMission() const;
    /// Open, and either the top result is reached or target stages remain.
    [[nodiscard]] bool isValidMission() const;
    [[nodiscard]] bool is7Clear() const { return _serialClearCount >= TOP_SERIAL_CLEAR_COUNT; }
    [[nodiscard]] bool isEntry() const { return _serialClearCount > 0; }
    [[nodiscard]] bool isFirstClear() const { return _serialClearCount == 1; }
    [[nodiscard]] bool isTargetStage(int stageId) const;
    /// The stage was a target before the last mission update.
    [[nodiscard]] bool isLastTimeTargetStage(int stageId) const;
    /// Target stage ids, ascending.
    [[nodiscard]] const std::vector<int>& getTargetStageIdList() const { return _targetStageIds; }
    [[nodiscard]] const std::vector<std::unique_ptr<GogoPomuClearKeepingPlayerData>>&
    getClearKeepingPlayerDataList() const
    {
        return _clearKeepingPlayers;
    }
    void clearClearKeepingPlayerDataList();
    void clearAllData() { clearClearKeepingPlayerDataList(); }

    /// The mission update of a reply: the period end and "gogoPomuInfo" when it carries them (counts -1 when
    /// absent; the old count and target list kept as the previous ones). False, with nothing changed, when
    /// malformed.
    bool updateGogoPomuMissionFromJson(const rapidjson::Value& reply);
    /// The go-go info reply: the three counts and the clear-keeping players; the target stages stay. False,
    /// with nothing changed, when malformed.
    bool setGogoPomuInfoFromJson(const rapidjson::Value& reply);

  private:
    GroupedMastMap<int, GogoPomuRewardMast> _gogoPomuRewardRows;
    int64_t _gogoPomuEndDate = 0;
    int _gogoPomuType = 0;
    int _attendNum = 0;
    int _serialClearCount = 0;
    int _beforeSerialClearCount = 0;
    int _playerNum = 0;
    int _failedPlayerNum = 0;
    std::vector<int> _targetStageIds;
    std::vector<int> _lastTargetStageIds;
    std::vector<std::unique_ptr<GogoPomuClearKeepingPlayerData>> _clearKeepingPlayers;
};
