#pragma once
// The results of the friend-invitation campaign, told one invited player after
// another: the reward of each invitation, the bonus of an invitation count
// reached, whether the two became friends; the chain ends in the friend window's
// received-requests tab or the ranking. A second entry tells the invited player
// who invited them. Every notice opens in front of the given window, its close
// code ignored; the chain only shows what the server has granted.

#include <functional>

class BaseWnd;
class InvitePlayerData;

class FriendInviteDialog
{
  public:
    /// The chain for the players I invited; done runs when its last dialog closed, at once when no campaign
    /// runs or nobody was invited.
    static void dispFriendInviteDialog(BaseWnd* window, const std::function<void()>& done);
    /// The steps of one invited player, then the next player's or the chain's end.
    static void dispFriendInviteDialog(BaseWnd* window, const InvitePlayerData* player,
                                       const std::function<void()>& done);
    /// The reward part of one invited player, then next.
    static void dispFriendInviteGetDialog(BaseWnd* window, const InvitePlayerData* player,
                                          const std::function<void()>& next);
    /// The friendship part of one invited player, then next.
    static void dispFriendInviteResultDialog(BaseWnd* window, const InvitePlayerData* player,
                                             const std::function<void()>& next);
    /// Tells the invited player who invited them; done runs when that ends (at once when there is nothing
    /// to show).
    static void dispFriendInvitedMeDialog(BaseWnd* window, const std::function<void()>& done);
};
