#pragma once

#include "Data/SugorokuFriendData.h"
#include "Data/SugorokuItemData.h"
#include "Data/SugorokuRewardData.h"

#include <memory>
#include <string>
#include <vector>

/// My board-game state as the last board-game reply gave it, with the board's reward, item and friend lists.
class SugorokuData
{
  public:
    SugorokuData() = default;
    virtual int getSugorokuExcecuteFlag() const { return _sugorokuExcecuteFlag; }
    virtual void setSugorokuExcecuteFlag(int value) { _sugorokuExcecuteFlag = value; }
    virtual int getBoardMapId() const { return _boardMapId; }
    virtual void setBoardMapId(int value) { _boardMapId = value; }
    /// 1-based position after the turn.
    virtual int getBlockId() const { return _blockId; }
    virtual void setBlockId(int value) { _blockId = value; }
    virtual int getSugorokuLap() const { return _sugorokuLap; }
    virtual void setSugorokuLap(int value) { _sugorokuLap = value; }
    /// -1 when the reply has none.
    virtual int getDiceResult() const { return _diceResult; }
    virtual void setDiceResult(int value) { _diceResult = value; }
    /// -1 when the reply has none; not 0 when the turn passes the goal.
    virtual int getIsPassingGoal() const { return _isPassingGoal; }
    virtual void setIsPassingGoal(int value) { _isPassingGoal = value; }
    /// -1 when the reply has none; 0 for a random block.
    virtual int getBlockTypeResult() const { return _blockTypeResult; }
    virtual void setBlockTypeResult(int value) { _blockTypeResult = value; }
    /// -1 when the reply has none.
    virtual int getRandomBlockTypeResult() const { return _randomBlockTypeResult; }
    virtual void setRandomBlockTypeResult(int value) { _randomBlockTypeResult = value; }
    virtual int getRandomBlockId() const { return _randomBlockId; }
    virtual void setRandomBlockId(int value) { _randomBlockId = value; }
    virtual int getStopStageId() const { return _stopStageId; }
    virtual void setStopStageId(int value) { _stopStageId = value; }
    /// 1 while my block's stop stage waits to be played.
    virtual int getStopStageStatus() const { return _stopStageStatus; }
    virtual void setStopStageStatus(int value) { _stopStageStatus = value; }
    virtual int getSugorokuStageId() const { return _sugorokuStageId; }
    virtual void setSugorokuStageId(int value) { _sugorokuStageId = value; }
    virtual int getAdvanceBlockNum() const { return _advanceBlockNum; }
    virtual void setAdvanceBlockNum(int value) { _advanceBlockNum = value; }
    virtual int getRetreatBlockNum() const { return _retreatBlockNum; }
    virtual void setRetreatBlockNum(int value) { _retreatBlockNum = value; }
    virtual int getStageClearStreak() const { return _stageClearStreak; }
    virtual void setStageClearStreak(int value) { _stageClearStreak = value; }
    virtual ~SugorokuData();

    /// Back to zeros, the lists kept.
    void clearState();

    /// Pending rewards of the board ("sugorokuRewardList"), in reply order.
    void addSugorokuRewardData(int rewardType, int commodityId, int paramId, int amount);
    /// Rewards of the last stage result, in reply order.
    void addSugorokuRewardData_result(int rewardType, int commodityId, int paramId, int amount);
    /// Empties the pending rewards and copies every stage-result reward into them, in order.
    void copyResultSugorokuRewardList();
    void addSugorokuItemData(int commodityId, int amount);
    void addSugorokuFriendData(const std::string& playerId, int sugorokuLap, int currentBoardMapId,
                               int currentBlockId);
    /// The held item of a commodity, or null (owned by the record).
    [[nodiscard]] const SugorokuItemData* getSugorokuItemData(int commodityId) const;
    /// A friend's position, or null (owned by the record).
    [[nodiscard]] const SugorokuFriendData* getSugorokuFriendData(const std::string& playerId) const;
    void clearSugorokuRewardList() { _rewards.clear(); }
    void clearSugorokuRewardList_result() { _resultRewards.clear(); }
    void clearSugorokuItemList() { _items.clear(); }
    void clearSugorokuFriendList() { _friends.clear(); }
    [[nodiscard]] const std::vector<std::unique_ptr<SugorokuRewardData>>& getSugorokuRewardList() const
    {
        return _rewards;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<SugorokuRewardData>>& getSugorokuRewardList_result() const
    {
        return _resultRewards;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<SugorokuItemData>>& getSugorokuItemList() const
    {
        return _items;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<SugorokuFriendData>>& getSugorokuFriendList() const
    {
        return _friends;
    }

  private:
    int _sugorokuExcecuteFlag = 0;
    int _boardMapId = 0;
    int _blockId = 0;
    int _sugorokuLap = 0;
    int _diceResult = 0;
    int _isPassingGoal = 0;
    int _blockTypeResult = 0;
    int _randomBlockTypeResult = 0;
    int _randomBlockId = 0;
    int _stopStageId = 0;
    int _stopStageStatus = 0;
    int _sugorokuStageId = 0;
    int _advanceBlockNum = 0;
    int _retreatBlockNum = 0;
    int _stageClearStreak = 0;
    std::vector<std::unique_ptr<SugorokuRewardData>> _rewards;
    std::vector<std::unique_ptr<SugorokuRewardData>> _resultRewards;
    std::vector<std::unique_ptr<SugorokuItemData>> _items;
    std::vector<std::unique_ptr<SugorokuFriendData>> _friends;
};
