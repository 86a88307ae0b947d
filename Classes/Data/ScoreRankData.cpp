/*
 * Fills a ranking entry in one call, leaving the user name as it was.
 */
#include "Data/ScoreRankData.h"

ScoreRankData::~ScoreRankData() = default;

void ScoreRankData::set(int worldRecordType, const std::string& playerId, int score, int rank)
{
    _worldRecordType = worldRecordType;
    _playerId = playerId;
    _score = score;
    _rank = rank;
}
