/*
 * Reads one ranking row of a JSON reply into a plain value and copies that value into a
 * FriendData. isValid tests the row against KEYS. read does no such test and puts a default
 * wherever a key is missing, so a caller that must refuse malformed rows has to run isValid first.
 * applyTo then passes the fields on in one call.
 */
#include "Data/RankingPlayerSummary.h"

#include "Core/JsonUtil.h"
#include "Data/FriendData.h"

namespace {

using Kind = ReplyArray::EKind;

} // namespace

// The last six entries are optional: absent they pass, but present with another kind they fail the
// row. myPomuIdList is not listed, so its content never decides whether a row is valid.
const std::initializer_list<ReplyArray::Key> RankingPlayerSummary::KEYS = {
    {"playerId", Kind::TEXT},
    {"userName", Kind::TEXT},
    {"pictureId", Kind::INT},
    {"titleId", Kind::INT},
    {"totalLoginDays", Kind::INT},
    {"stageId", Kind::INT},
    {"stageFlagCount", Kind::INT},
    {"stageGreatFlagCount", Kind::INT},
    {"stageRainbowFlagCount", Kind::INT},
    {"pictureIdFlg", Kind::INT, false},
    {"friendStatus", Kind::INT, false},
    {"myBackgroundPomuId", Kind::INT, false},
    {"totalDinnerStageClearCount", Kind::INT, false},
    {"totalDinnerStageChallengeStarCount", Kind::INT, false},
    {"deleteAccountFlag", Kind::INT, false},
};

bool RankingPlayerSummary::isValid(const rapidjson::Value& row)
{
    return ReplyArray::hasKeys(row, KEYS);
}

RankingPlayerSummary RankingPlayerSummary::read(const rapidjson::Value& row)
{
    RankingPlayerSummary summary;
    summary.playerId = JsonUtil::ExtractString(row, "playerId", "");
    summary.userName = JsonUtil::ExtractString(row, "userName", "");
    summary.pictureId = JsonUtil::ExtractInt(row, "pictureId", 0);
    summary.pictureIdFlg = JsonUtil::ExtractInt(row, "pictureIdFlg", 0);
    // The default is -1 so that a row without the key stays distinct from one that sends 0.
    summary.friendStatus = JsonUtil::ExtractInt(row, "friendStatus", -1);
    summary.titleId = JsonUtil::ExtractInt(row, "titleId", 0);
    summary.totalLoginDays = JsonUtil::ExtractInt(row, "totalLoginDays", 0);
    summary.stageId = JsonUtil::ExtractInt(row, "stageId", 0);
    summary.stageFlagCount = JsonUtil::ExtractInt(row, "stageFlagCount", 0);
    summary.stageGreatFlagCount = JsonUtil::ExtractInt(row, "stageGreatFlagCount", 0);
    summary.stageRainbowFlagCount = JsonUtil::ExtractInt(row, "stageRainbowFlagCount", 0);
    summary.myBackgroundPomuId = JsonUtil::ExtractInt(row, "myBackgroundPomuId", 0);
    // With false, a list element lacking a pomuId is kept as 0 instead of dropped.
    summary.myPomuIdList = SimplePlayerData::readMyPomuIdList(row, false);
    summary.totalDinnerStageClearCount = JsonUtil::ExtractInt(row, "totalDinnerStageClearCount", 0);
    summary.totalDinnerStageChallengeStarCount =
        JsonUtil::ExtractInt(row, "totalDinnerStageChallengeStarCount", 0);
    summary.deleteAccountFlag = JsonUtil::ExtractInt(row, "deleteAccountFlag", 0);
    return summary;
}

void RankingPlayerSummary::applyTo(FriendData& player) const
{
    // The arguments are matched by position and most are ints, so a swapped pair would still
    // compile.
    player.set(playerId, userName, 0, "", pictureId, pictureIdFlg, friendStatus, titleId, totalLoginDays,
               stageId, 0, stageFlagCount, stageGreatFlagCount, stageRainbowFlagCount, 0, 0, 0,
               myBackgroundPomuId, myPomuIdList, totalDinnerStageClearCount,
               totalDinnerStageChallengeStarCount, deleteAccountFlag);
}
