/*
 * Carries one overtaking as four independent values, starting at zero and an empty id. The
 * accessors are virtual, so a derived class can replace them.
 */
#pragma once

#include <string>

/// A friend overtook my score.
class ScoreOvertakeData
{
  public:
    ScoreOvertakeData() = default;
    virtual ~ScoreOvertakeData();

    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    // The reference stays tied to this object and shows later setPlayerId calls.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getScore() const { return _score; }
    virtual void setScore(int value) { _score = value; }
    virtual int getRewardCoin() const { return _rewardCoin; }
    virtual void setRewardCoin(int value) { _rewardCoin = value; }

  private:
    int _rank = 0;
    std::string _playerId;
    int _score = 0;
    int _rewardCoin = 0;
};
