/*
 * Fills one item-use ranking entry in a single call, replacing all three fields.
 */
#include "Data/UseItemCntRankingData.h"

UseItemCntRankingData::~UseItemCntRankingData() = default;

void UseItemCntRankingData::set(const std::string& playerId, int rank, int useItemCnt)
{
    _playerId = playerId;
    _rank = rank;
    _useItemCnt = useItemCnt;
}
