/*
 * Holds one entry of the item-use ranking by value, with an empty id and zeros until it is filled.
 */
#pragma once

#include <string>

/// One place of the item-use ranking.
class UseItemCntRankingData
{
  public:
    UseItemCntRankingData() = default;
    virtual const std::string& getPlayerId() const { return _playerId; }
    virtual void setPlayerId(const std::string& value) { _playerId = value; }
    // The rank is stored as given; it is not worked out from the item count, nor updated with it.
    virtual int getRank() const { return _rank; }
    virtual void setRank(int value) { _rank = value; }
    /// Items used.
    virtual int getUseItemCnt() const { return _useItemCnt; }
    virtual void setUseItemCnt(int value) { _useItemCnt = value; }
    virtual ~UseItemCntRankingData();

    /// Every field, in order.
    void set(const std::string& playerId, int rank, int useItemCnt);

  private:
    std::string _playerId;
    int _rank = 0;
    int _useItemCnt = 0;
};
