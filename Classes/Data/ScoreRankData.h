/*
 * Holds one ranking entry in two steps: set fills the record type, player id, score and rank, and
 * setUserName adds the name. Rank can also be changed alone.
 */
#pragma once

#include <string>

/// One entry of a stage score ranking.
class ScoreRankData
{
  public:
    ScoreRankData() = default;
    virtual ~ScoreRankData();

    /// Fills the entry; kind 0 is a friend ranking entry.
    void set(int worldRecordType, const std::string& playerId, int score, int rank);

    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    [[nodiscard]] int getWorldRecordType() const { return _worldRecordType; }
    [[nodiscard]] int getScore() const { return _score; }
    [[nodiscard]] const std::string& getUserName() const { return _userName; }
    void setUserName(const std::string& userName) { _userName = userName; }

  private:
    int _worldRecordType = 0;
    std::string _playerId;
    int _score = 0;
    int _rank = 0;
    // Not touched by set, so an entry that is reused for another player keeps the old name until
    // setUserName runs.
    std::string _userName;
};
