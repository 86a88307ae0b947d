/*
 * Writes all fields of a stage's pouch record in one call, copying the reward vector, or puts them
 * back to the defaults they start with and empties the rewards.
 */
#include "Data/MapPouchStageData.h"

MapPouchStageData::~MapPouchStageData() = default;

void MapPouchStageData::set(int64_t mapPouchEventSeq, int stageId, int64_t limitDate, bool receivedFlag,
                            const std::vector<RewardData>& rewards)
{
    _mapPouchEventSeq = mapPouchEventSeq;
    _stageId = stageId;
    _limitDate = limitDate;
    _receivedFlag = receivedFlag;
    _rewards = rewards;
}

void MapPouchStageData::clear()
{
    _mapPouchEventSeq = 0;
    _stageId = 0;
    _limitDate = 0;
    _receivedFlag = false;
    _rewards.clear();
}
