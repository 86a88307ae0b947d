/*
 * Holds one overtaking record as plain values, filled by the constructor or the setters without
 * any check.
 */
#pragma once

#include <string>

/// A stage on which a friend and I passed each other.
class StageOvertakeData
{
  public:
    StageOvertakeData() = default;
    StageOvertakeData(int stageId, const std::string& playerId, int rewardCoin)
        : _stageId(stageId), _playerId(playerId), _rewardCoin(rewardCoin)
    {
    }
    virtual ~StageOvertakeData();

    virtual int getStageId() const { return _stageId; }
    virtual void setStageId(int value) { _stageId = value; }
    // The reference points into this record: it ends with the record and shows later setPlayerId
    // calls.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getRewardCoin() const { return _rewardCoin; }
    virtual void setRewardCoin(int value) { _rewardCoin = value; }

  private:
    int _stageId = 0;
    std::string _playerId;
    int _rewardCoin = 0;
};
