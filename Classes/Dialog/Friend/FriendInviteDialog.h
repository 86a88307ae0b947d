#pragma once
// Friend-invite dialogs. The campaign steps are the friend feature's own.

#include <functional>

class BaseWnd;

class FriendInviteDialog
{
  public:
    /// Shows the friend-invited-me step on the window; done runs when that step ends (at once when there is
    /// nothing to show).
    static void dispFriendInvitedMeDialog(BaseWnd* window, const std::function<void()>& done);
    /// Shows the friend-invite notice on the window; done runs when it ends (at once when there is nothing
    /// to show).
    static void dispFriendInviteDialog(BaseWnd* window, const std::function<void()>& done);
};
