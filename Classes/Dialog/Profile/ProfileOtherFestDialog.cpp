/*
 * Creates a festival member's profile, adds the friend-apply button and looks members up among the
 * festival players.
 */
#include "Dialog/Profile/ProfileOtherFestDialog.h"

#include "Data/EventInfo.h"

ProfileOtherFestDialog* ProfileOtherFestDialog::createWithSimplePlayerData(const SimplePlayerData* summary)
{
    auto* dialog = new ProfileOtherFestDialog();
    if (!dialog->initWithSimplePlayerData(summary)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileOtherFestDialog::initWithSimplePlayerData(const SimplePlayerData* summary)
{
    if (!initWithSummary(summary))
        return false;
    // Comes after the summary is set up, since the button concerns that player.
    makeFriendApplyButton();
    return true;
}

FriendData* ProfileOtherFestDialog::findMember(const std::string& playerId)
{
    // The record comes from EventInfo, not from the summary.
    return EventInfo::getInstance()->getFestPlayer(playerId);
}

void ProfileOtherFestDialog::friendOffer(const SimplePlayerData* summary)
{
    // A null summary sends nothing.
    if (summary)
        sendFriendOffer(*summary);
}
