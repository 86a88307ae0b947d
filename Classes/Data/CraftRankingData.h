/*
 * Holds one player's place in a ranking as plain values; nothing here sorts places or keeps ranks
 * unique.
 */
#pragma once

#include <string>

/// One place of a craft item's ranking.
class CraftRankingData
{
  public:
    CraftRankingData() = default;
    // The reference points into this object, so a later set or setPlayerId changes what it shows.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    virtual int getAmount() const { return _amount; }
    virtual void setAmount(int value) { _amount = value; }
    virtual ~CraftRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int rank, int amount);

  private:
    std::string _playerId;
    int _rank = 0;
    int _amount = 0;
};
