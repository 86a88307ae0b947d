#include "Dialog/Friend/_TabOfferedListDataSource.h"

#include "UI/Player/AnimationPlayer.h"

void _TabOfferedListDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const SimplePlayerData* row = getRow(idx);
    if (!row || row->getPlayerId().empty())
        return;
    fillPlayer(player, *row);
    player->enabledButtonForce(ACCEPT_BUTTON, true);
    player->enabledButtonForce(REFUSE_BUTTON, true);
}
