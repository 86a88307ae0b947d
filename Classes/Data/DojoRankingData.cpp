/*
 * Sets a ranking entry's player id, rank and dojo level together.
 */
#include "Data/DojoRankingData.h"

DojoRankingData::~DojoRankingData() = default;

void DojoRankingData::set(const std::string& playerId, int rank, int dojoLevel)
{
    _playerId = playerId;
    _rank = rank;
    _dojoLevel = dojoLevel;
}
