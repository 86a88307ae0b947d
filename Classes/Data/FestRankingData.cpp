/*
 * Fills a ranking place in one call, status included, replacing earlier values.
 */
#include "Data/FestRankingData.h"

FestRankingData::~FestRankingData() = default;

void FestRankingData::set(const std::string& playerId, int rank, int score, int status)
{
    _playerId = playerId;
    _rank = rank;
    _score = score;
    _status = status;
}
