#pragma once

#include <string>
#include <vector>

/// One player's profile as the profile dialogs draw it: zero and empty when made. The ruby, coin and name
/// fields are read only by the save summaries of the account link.
struct ProfileData
{
    int pictureId = 0;
    /// 0: no title.
    int titleId = 0;
    int totalLoginDays = 0;
    /// The stage shown as progress.
    int stageId = 0;
    /// Stages with a flag, a great flag and a rainbow flag.
    int stageFlagCount = 0;
    int stageGreatFlagCount = 0;
    int stageRainbowFlagCount = 0;
    /// The room background's character: it picks the room picture and the standing formation.
    int backgroundPomuId = 0;
    /// The chosen characters in slot order.
    std::vector<int> myPomuIdList;
    int dinnerStageClearCount = 0;
    /// Dinner star-challenge missions cleared.
    int totalChallengeStarCount = 0;
    int ruby = 0;
    int coin = 0;
    std::string userName;
};
