#include "Dialog/Friend/_FriendRowDataSource.h"

#include "Core/CommonUtil.h"

const SimplePlayerData* _FriendRowDataSource::getRow(ssize_t idx) const
{
    return idx >= 0 && idx < static_cast<ssize_t>(_rows.size()) ? &_rows[static_cast<size_t>(idx)] : nullptr;
}

void _FriendRowDataSource::fillPlayer(AnimationPlayer* row, const SimplePlayerData& player)
{
    CommonUtil::setPicture(row, &player, nullptr);
    CommonUtil::setUserName(row, player.getUserName(), engine::Vec2(0, 0.5f), NAME_FONT_SIZE);
    CommonUtil::setTitleName(row, player.getTitleId());
    CommonUtil::setOtomoPomu(row, player.getMyPomuIdList());
}
