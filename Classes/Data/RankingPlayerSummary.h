#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/ReplyArray.h"

#include <string>
#include <vector>

class FriendData;

/// The summary of another player as the event ranking replies send it (festival, dojo, item-use and
/// drum-party rankings), read once and handed to a holder's add-player operation.
struct RankingPlayerSummary
{
    std::string playerId;
    std::string userName;
    int pictureId = 0;
    int pictureIdFlg = 0;
    /// -1 when the row does not say.
    int friendStatus = -1;
    int titleId = 0;
    int totalLoginDays = 0;
    int stageId = 0;
    int stageFlagCount = 0;
    int stageGreatFlagCount = 0;
    int stageRainbowFlagCount = 0;
    int myBackgroundPomuId = 0;
    std::vector<int> myPomuIdList;
    int totalDinnerStageClearCount = 0;
    int totalDinnerStageChallengeStarCount = 0;
    int deleteAccountFlag = 0;

    /// The keys a summary row must carry, and those it may carry, with their kinds.
    static const std::initializer_list<ReplyArray::Key> KEYS;
    /// Whether `row` carries the summary keys with values of their kinds.
    [[nodiscard]] static bool isValid(const rapidjson::Value& row);
    /// Reads a row; absent optional keys take their defaults.
    [[nodiscard]] static RankingPlayerSummary read(const rapidjson::Value& row);
    /// Sets every field of `player` from the summary: no Facebook link, and 0 for the bridge flag, the rank
    /// and the friendship dates, which ranking rows do not carry.
    void applyTo(FriendData& player) const;
};
