/*
 * Holds one ranking entry by value, with an empty id and zeros until set() or the setters fill it.
 */
#pragma once

#include <string>

/// One place of the board game's lap ranking.
class SugorokuPointRankingData
{
  public:
    SugorokuPointRankingData() = default;
    // The reference points into this entry, so copy the id if it must outlast the entry.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getSugorokuLap() const { return _sugorokuLap; }
    virtual void setSugorokuLap(int value) { _sugorokuLap = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    virtual ~SugorokuPointRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int sugorokuLap, int rank);

  private:
    std::string _playerId;
    int _sugorokuLap = 0;
    int _rank = 0;
};
