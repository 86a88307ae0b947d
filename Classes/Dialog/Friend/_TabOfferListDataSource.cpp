#include "Dialog/Friend/_TabOfferListDataSource.h"

#include "Data/FriendInfo.h"
#include "UI/Player/AnimationPlayer.h"

void _TabOfferListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const SimplePlayerData* row = getRow(idx);
    if (!row || row->getPlayerId().empty())
        return;
    fillPlayer(player, *row);
    player->enabledButtonForce(WITHDRAW_BUTTON, FriendInfo::getInstance()->getFriendOfferData(row->getPlayerId()) != nullptr);
}
