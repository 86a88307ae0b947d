#pragma once

/// My record of one stage; 3 stars or more is its flag, 4 or more its great flag.
struct PlayerStageData
{
    int stageId = 0;
    int score = 0;
    int starCount = 0;
    int continueCount = 0;
};
