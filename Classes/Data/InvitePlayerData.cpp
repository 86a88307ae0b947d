/*
 * Fills or resets all twelve fields of an invited player at once, by plain assignment with no
 * check on the values.
 */
#include "Data/InvitePlayerData.h"

InvitePlayerData::~InvitePlayerData() = default;

// Nine of the twelve arguments are ints, so two of them swapped still compile; callers must follow
// the declared order.
void InvitePlayerData::set(const std::string& playerId, const std::string& playerName, int pictureId,
                           int pictureIdFlg, int facebookFlg, const std::string& facebookPictureUrl,
                           int titleId, int friendStatus, int commodityId, int paramId, int amount,
                           int inviteCount)
{
    _playerId = playerId;
    _playerName = playerName;
    _pictureId = pictureId;
    _pictureIdFlg = pictureIdFlg;
    _facebookFlg = facebookFlg;
    _facebookPictureUrl = facebookPictureUrl;
    _titleId = titleId;
    _friendStatus = friendStatus;
    _commodityId = commodityId;
    _paramId = paramId;
    _amount = amount;
    _inviteCount = inviteCount;
}

// Brings a used record back to the same state as a newly constructed one.
void InvitePlayerData::clear()
{
    _playerId.clear();
    _playerName.clear();
    _pictureId = 0;
    _pictureIdFlg = 0;
    _facebookFlg = 0;
    _facebookPictureUrl.clear();
    _titleId = 0;
    _friendStatus = 0;
    _commodityId = 0;
    _paramId = 0;
    _amount = 0;
    _inviteCount = 0;
}
