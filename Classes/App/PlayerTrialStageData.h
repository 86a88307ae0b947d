#pragma once

/// One stage of my trial (skip) challenge: its number in the trial, the stage and whether it is cleared.
struct PlayerTrialStageData
{
    /// 1-based position in the trial.
    int no = 0;
    int stageId = 0;
    int clearFlg = 0;
};
