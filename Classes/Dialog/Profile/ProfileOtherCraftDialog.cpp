/*
 * Creates another player's card for the craft event, adds the friend-apply button and looks
 * members up in the crafting team.
 */
#include "Dialog/Profile/ProfileOtherCraftDialog.h"

#include "Data/CraftInfo.h"
#include "Data/CraftTeamPlayerData.h"

ProfileOtherCraftDialog* ProfileOtherCraftDialog::createWithSimplePlayerData(const SimplePlayerData* summary)
{
    auto* dialog = new ProfileOtherCraftDialog();
    if (!dialog->initWithSimplePlayerData(summary)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileOtherCraftDialog::initWithSimplePlayerData(const SimplePlayerData* summary)
{
    if (!initWithSummary(summary))
        return false;
    // Added only once the card has been initialised from the summary.
    makeFriendApplyButton();
    return true;
}

FriendData* ProfileOtherCraftDialog::findMember(const std::string& playerId)
{
    // The record comes from the team held by CraftInfo, not from the summary.
    return CraftInfo::getInstance()->getCraftTeamPlayer(playerId);
}

void ProfileOtherCraftDialog::friendOffer(const SimplePlayerData* summary)
{
    // A null summary sends nothing.
    if (summary)
        sendFriendOffer(*summary);
}
