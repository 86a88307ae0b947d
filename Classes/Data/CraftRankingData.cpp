/*
 * Fills a ranking place in one call, copying the player id.
 */
#include "Data/CraftRankingData.h"

CraftRankingData::~CraftRankingData() = default;

void CraftRankingData::set(const std::string& playerId, int rank, int amount)
{
    _playerId = playerId;
    _rank = rank;
    _amount = amount;
}
