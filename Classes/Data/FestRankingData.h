/*
 * A plain value record for one ranked player: set replaces the four values together, while the
 * accessors read or change one at a time.
 */
#pragma once

#include <string>

/// One place of a festival term's ranking.
class FestRankingData
{
  public:
    FestRankingData() = default;
    // Refers to the stored string, so copy it if it must outlive the record or a later set.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    virtual int getScore() const { return _score; }
    virtual void setScore(int value) { _score = value; }
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int value) { _status = value; }
    virtual ~FestRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int rank, int score, int status);

  private:
    std::string _playerId;
    int _rank = 0;
    int _score = 0;
    int _status = 0;
};
