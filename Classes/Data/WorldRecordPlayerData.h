/*
 * Adds a score to the common player summary.
 */
#pragma once

#include "Data/SimplePlayerData.h"

/// The holder of a stage record: a player summary with the score.
class WorldRecordPlayerData : public SimplePlayerData
{
  public:
    // The score sits between titleId and totalLoginDays in a run of ints, so a misplaced argument
    // still compiles.
    WorldRecordPlayerData(const std::string& playerId, const std::string& userName, int pictureId, int pictureIdFlg,
                          int titleId, int score, int totalLoginDays, int stageId, int stageFlagCount,
                          int stageGreatFlagCount, int stageRainbowFlagCount, int myBackgroundPomuId,
                          int dinnerStageClearCount, int totalChallengeStarCount, const std::vector<int>& pomuIds);
    ~WorldRecordPlayerData() override;

    [[nodiscard]] int getScore() const { return _score; }

  private:
    // Written by the constructor's initialiser; this class has no setter for it.
    int _score = 0;
};
