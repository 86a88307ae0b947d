#pragma once

#include "Data/FestGetRewardData.h"
#include "Data/FestRankingData.h"

#include <memory>
#include <string>
#include <vector>

/// My result of one festival term: my rank, the term's ranking and the rewards it gave.
class FestData
{
  public:
    FestData() = default;
    virtual int getFesTermId() const { return _fesTermId; }
    virtual void setFesTermId(int value) { _fesTermId = value; }
    /// 1 once the term's ranking is final.
    virtual int getFixFlag() const { return _fixFlag; }
    virtual void setFixFlag(int value) { _fixFlag = value; }
    virtual int getMyRank() const { return _myRank; }
    virtual void setMyRank(int value) { _myRank = value; }
    virtual ~FestData();

    /// Numbers 0; the ranking and rewards deleted.
    void clear();
    /// Updates the entry of the player, or appends one; returns it (owned by the result).
    FestRankingData* addFestRankingData(const std::string& playerId, int rank, int score, int status);
    /// Appends a reward unless one with all four values is there.
    void addFestGetRewardData(int rewardType, int commodityId, int paramId, int amount);
    /// Whether a reward of that type was received.
    [[nodiscard]] bool isRewardType(int rewardType) const;
    /// The ranking in arrival order (owned by the result).
    [[nodiscard]] const std::vector<std::unique_ptr<FestRankingData>>& getFestRankingDataList() const
    {
        return _rankings;
    }
    /// The received rewards in arrival order (owned by the result).
    [[nodiscard]] const std::vector<std::unique_ptr<FestGetRewardData>>& getFestGetRewardDataList() const
    {
        return _rewards;
    }
    /// Deletes the ranking entries alone.
    void clearFestRankingData() { _rankings.clear(); }
    /// Deletes the received rewards alone, once they have been shown.
    void clearFestGetRewardData() { _rewards.clear(); }

  private:
    int _fesTermId = 0;
    int _fixFlag = 0;
    int _myRank = 0;
    std::vector<std::unique_ptr<FestRankingData>> _rankings;
    std::vector<std::unique_ptr<FestGetRewardData>> _rewards;
};
