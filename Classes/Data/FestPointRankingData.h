/*
 * A plain value record: set replaces the three values together, while the accessors read or change
 * one at a time.
 */
#pragma once

#include <string>

/// One place of the festival point ranking.
class FestPointRankingData
{
  public:
    FestPointRankingData() = default;
    // The reference points into this record, so it follows later changes and ends with the record.
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    virtual int getFesPoint() const { return _fesPoint; }
    virtual void setFesPoint(int value) { _fesPoint = value; }
    virtual ~FestPointRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int rank, int fesPoint);

  private:
    std::string _playerId;
    int _rank = 0;
    int _fesPoint = 0;
};
