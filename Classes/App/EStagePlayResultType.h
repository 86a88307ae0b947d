#pragma once

/// How a play ended, as the stage result reports it ("playResultType").
enum EStagePlayResultType : int {
    E_STAGE_PLAY_RESULT_FAILURE = 0,
    E_STAGE_PLAY_RESULT_CLEAR = 1,
    E_STAGE_PLAY_RESULT_GIVE_UP = 2,
    E_STAGE_PLAY_RESULT_RESTART = 3,
};
