#include "Dialog/Friend/FriendInviteDialog.h"

void FriendInviteDialog::dispFriendInvitedMeDialog(BaseWnd* /*window*/, const std::function<void()>& done)
{
    if (done)
        done();
}

void FriendInviteDialog::dispFriendInviteDialog(BaseWnd* /*window*/, const std::function<void()>& done)
{
    if (done)
        done();
}
