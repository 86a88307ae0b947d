/*
 * Overwrites a ranking entry's player id, rank and points in one call.
 */
#include "Data/DrumPartyRankingData.h"

DrumPartyRankingData::~DrumPartyRankingData() = default;

void DrumPartyRankingData::set(const std::string& playerId, int rank, int point)
{
    _playerId = playerId;
    _rank = rank;
    _point = point;
}
