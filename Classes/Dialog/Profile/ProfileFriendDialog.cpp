#include "Dialog/Profile/ProfileFriendDialog.h"

#include "Data/SimplePlayerData.h"

ProfileFriendDialog* ProfileFriendDialog::createWithFriendData(const SimplePlayerData* summary)
{
    auto* dialog = new ProfileFriendDialog();
    if (!dialog->initWithFriendData(summary)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ProfileFriendDialog::initWithFriendData(const SimplePlayerData* summary)
{
    return summary && initWithPlayerId(summary->getPlayerId());
}
