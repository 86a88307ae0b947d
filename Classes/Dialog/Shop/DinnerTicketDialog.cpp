/*
 * Looks up the shared pack row and the nested layout player, which exists only once the main
 * player does.
 */
#include "Dialog/Shop/DinnerTicketDialog.h"

#include "Data/CommodityInfo.h"
#include "UI/Player/AnimationPlayer.h"

const CommodityMast* DinnerTicketDialog::getTicketMast()
{
    return CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_ID);
}

AnimationPlayer* DinnerTicketDialog::getLayoutPlayer()
{
    return _mainPlayer ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
}
