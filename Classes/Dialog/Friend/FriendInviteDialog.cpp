#include "Dialog/Friend/FriendInviteDialog.h"

void FriendInviteDialog::dispFriendInvitedMeDialog(BaseWnd* /*window*/, const std::function<void()>& done)
{
    if (done)
        done();
}
