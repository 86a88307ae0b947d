/*
 * Builds a record holder in one step: the score stays in this class and the other values go to the
 * inherited set().
 */
#include "Data/WorldRecordPlayerData.h"

// The argument order of set() differs from this one: it takes three extra values, passed as 0, and
// pomuIds comes before the last two counts.
WorldRecordPlayerData::WorldRecordPlayerData(const std::string& playerId, const std::string& userName,
                                             int pictureId, int pictureIdFlg, int titleId, int score,
                                             int totalLoginDays, int stageId, int stageFlagCount,
                                             int stageGreatFlagCount, int stageRainbowFlagCount,
                                             int myBackgroundPomuId, int dinnerStageClearCount,
                                             int totalChallengeStarCount, const std::vector<int>& pomuIds)
    : _score(score)
{
    set(playerId, userName, pictureId, pictureIdFlg, titleId, totalLoginDays, stageId, 0, stageFlagCount,
        stageGreatFlagCount, stageRainbowFlagCount, 0, myBackgroundPomuId, pomuIds, dinnerStageClearCount,
        totalChallengeStarCount, 0);
}

WorldRecordPlayerData::~WorldRecordPlayerData() = default;
