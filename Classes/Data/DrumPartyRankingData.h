/*
 * Holds one ranking entry as a player id, a rank and a point total, with both numbers starting at
 * 0.
 */
#pragma once

#include <string>

/// One place of the drum-party ranking.
class DrumPartyRankingData
{
  public:
    DrumPartyRankingData() = default;
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    /// Drum-party points.
    virtual int getPoint() const { return _point; }
    virtual void setPoint(int value) { _point = value; }
    // Virtual, so that deletion through a base pointer reaches a derived class's destructor.
    virtual ~DrumPartyRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int rank, int point);

  private:
    std::string _playerId;
    int _rank = 0;
    int _point = 0;
};
