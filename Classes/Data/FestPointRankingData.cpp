/*
 * Overwrites a ranking place in one call, so no old value remains.
 */
#include "Data/FestPointRankingData.h"

FestPointRankingData::~FestPointRankingData() = default;

void FestPointRankingData::set(const std::string& playerId, int rank, int fesPoint)
{
    _playerId = playerId;
    _rank = rank;
    _fesPoint = fesPoint;
}
