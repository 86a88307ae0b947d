/*
 * Fills a lap-ranking entry in one call, copying the player id into it.
 */
#include "Data/SugorokuPointRankingData.h"

SugorokuPointRankingData::~SugorokuPointRankingData() = default;

void SugorokuPointRankingData::set(const std::string& playerId, int sugorokuLap, int rank)
{
    _playerId = playerId;
    _sugorokuLap = sugorokuLap;
    _rank = rank;
}
