/*
 * Holds one ranking entry, tying a player id to a rank and a dojo level.
 */
#pragma once

#include <string>

/// One place of the dojo ranking.
class DojoRankingData
{
  public:
    DojoRankingData() = default;
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    virtual int getDojoLevel() const { return _dojoLevel; }
    virtual void setDojoLevel(int value) { _dojoLevel = value; }
    // Virtual, so deleting a derived object through a base pointer is well defined.
    virtual ~DojoRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int rank, int dojoLevel);

  private:
    std::string _playerId;
    // Both numbers are 0 until set.
    int _rank = 0;
    int _dojoLevel = 0;
};
