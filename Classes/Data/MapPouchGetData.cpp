/*
 * Fills or empties a plain record of one stage's rewards; set copies the vector, so the caller
 * keeps its own.
 */
#include "Data/MapPouchGetData.h"

MapPouchGetData::~MapPouchGetData() = default;

void MapPouchGetData::set(int64_t mapPouchEventSeq, int stageId, const std::vector<RewardData>& rewards)
{
    _mapPouchEventSeq = mapPouchEventSeq;
    _stageId = stageId;
    _rewards = rewards;
}

void MapPouchGetData::clear()
{
    _mapPouchEventSeq = 0;
    _stageId = 0;
    _rewards.clear();
}
