#pragma once
// The board-game state of the last board-game info reply, held by value in the
// board-game holder: position and turn results, and four lists it owns.

#include <string>
#include <vector>

/// A reward waiting on the board, or one a stage result handed out.
struct SugorokuRewardData
{
    int rewardType = 0;
    int commodityId = 0;
    int paramId = 0;
    int amount = 0;
};

/// An item I hold for the board game.
struct SugorokuItemData
{
    int commodityId = 0;
    int amount = 0;
};

/// Where a friend's piece stands.
struct SugorokuFriendData
{
    std::string playerId;
    int sugorokuLap = 0;
    int currentBoardMapId = 0;
    int currentBlockId = 0;
};

class SugorokuData
{
  public:
    // Turn and position fields in reply order; -1 marks "absent" where the reply may omit them.
    int sugorokuExcecuteFlag = 0;
    int boardMapId = 0;
    /// 1-based square of my piece after the turn.
    int blockId = 0;
    int sugorokuLap = 0;
    int diceResult = -1;
    int isPassingGoal = -1;
    int blockTypeResult = -1;
    int randomBlockTypeResult = -1;
    int randomBlockId = 0;
    int stopStageId = 0;
    int stopStageStatus = 0;
    int sugorokuStageId = 0;
    int advanceBlockNum = 0;
    int retreatBlockNum = 0;
    int stageClearStreak = 0;

    /// Back to the state before any reply: fields at their defaults, lists empty.
    void clear() { *this = SugorokuData(); }

    void addSugorokuRewardData(const SugorokuRewardData& reward) { _rewards.push_back(reward); }
    void addSugorokuRewardData_result(const SugorokuRewardData& reward) { _resultRewards.push_back(reward); }
    void addSugorokuItemData(int commodityId, int amount) { _items.push_back({commodityId, amount}); }
    void addSugorokuFriendData(const SugorokuFriendData& friendData) { _friends.push_back(friendData); }

    /// The held item of a commodity (owned by this record), or null.
    [[nodiscard]] const SugorokuItemData* getSugorokuItemData(int commodityId) const;
    /// The position of a friend's piece (owned by this record), or null.
    [[nodiscard]] const SugorokuFriendData* getSugorokuFriendData(const std::string& playerId) const;
    /// Replaces the waiting rewards by a copy of the last stage result's rewards, in order.
    void copyResultSugorokuRewardList() { _rewards = _resultRewards; }

    [[nodiscard]] const std::vector<SugorokuRewardData>& getSugorokuRewardList() const { return _rewards; }
    [[nodiscard]] const std::vector<SugorokuRewardData>& getResultSugorokuRewardList() const
    {
        return _resultRewards;
    }
    [[nodiscard]] const std::vector<SugorokuItemData>& getSugorokuItemList() const { return _items; }
    [[nodiscard]] const std::vector<SugorokuFriendData>& getSugorokuFriendList() const { return _friends; }
    void clearSugorokuRewardList() { _rewards.clear(); }
    void clearResultSugorokuRewardList() { _resultRewards.clear(); }
    void clearSugorokuItemList() { _items.clear(); }
    void clearSugorokuFriendList() { _friends.clear(); }

  private:
    std::vector<SugorokuRewardData> _rewards;
    std::vector<SugorokuRewardData> _resultRewards;
    std::vector<SugorokuItemData> _items;
    std::vector<SugorokuFriendData> _friends;
};
