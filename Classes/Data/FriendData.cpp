/*
 * Extends a player summary with the friendship's own values, filled either from arguments or from
 * a reply row. The JSON readers build on each other: setFriendFromJson first calls
 * setFriendStatusFromJson, which first reads the summary. Missing keys are not treated alike,
 * since some keep the old value and others reset it.
 */
#include "Data/FriendData.h"

#include "Core/JsonUtil.h"

FriendData::~FriendData() = default;

void FriendData::set(const std::string& playerId, const std::string& userName, int facebookFlg,
                     const std::string& facebookPictureUrl, int pictureId, int pictureIdFlg, int friendStatus,
                     int titleId, int totalLoginDays, int stageId, int onBridgeFlag, int stageFlagCount,
                     int stageGreatFlagCount, int stageRainbowFlagCount, int rank, int64_t friendDate,
                     int64_t lastActiveDate, int myBackgroundPomuId, const std::vector<int>& myPomuIdList,
                     int dinnerStageClearCount, int totalChallengeStarCount, int deleteAccountFlag)
{
    // The record's own offer date is passed back in, because this argument list has none and the
    // base assigns all its fields.
    SimplePlayerData::set(playerId, userName, pictureId, pictureIdFlg, titleId, totalLoginDays, stageId,
                          onBridgeFlag, stageFlagCount, stageGreatFlagCount, stageRainbowFlagCount, getOfferDate(),
                          myBackgroundPomuId, myPomuIdList, dinnerStageClearCount, totalChallengeStarCount,
                          deleteAccountFlag);
    _facebookFlg = facebookFlg;
    _facebookPictureUrl = facebookPictureUrl;
    _friendStatus = friendStatus;
    _rank = rank;
    _friendDate = friendDate;
    _lastActiveDate = lastActiveDate;
}

void FriendData::setFriendStatusFromJson(const rapidjson::Value& row)
{
    setSummaryFromJson(row, true);
    _friendStatus = JsonUtil::ExtractInt(row, "friendStatus", -1);
}

void FriendData::setFriendFromJson(const rapidjson::Value& row)
{
    setFriendStatusFromJson(row);
    setOnBridgeFlag(JsonUtil::ExtractInt(row, "onBridgeFlag", getOnBridgeFlag()));
    // A row without the key leaves the stored offer date alone.
    if (JsonUtil::FindMember(row, "offerDate"))
        setOfferDate(JsonUtil::ExtractDate(row, "offerDate", 0));
    // A missing rank keeps the old one, while missing dates below become 0.
    _rank = JsonUtil::ExtractInt(row, "rank", _rank);
    _friendDate = JsonUtil::ExtractDate(row, "friendDate", 0);
    _lastActiveDate = JsonUtil::ExtractDate(row, "lastActiveDate", 0);
}
