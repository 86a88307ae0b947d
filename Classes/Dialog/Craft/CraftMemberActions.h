#pragma once
// What the craft lists do for a member of my crafting team: open the profile
// of a player id (my own for me, for a member the card of what the member is
// to me, nothing for an id outside my team; only while the opener takes
// taps), and send a member a friend request from a list row, whose button
// follows the answer. The rankings offer the request card to members who are
// not yet friends or whose request is sent; the team lists to every member who
// is no friend.

#include <functional>
#include <string>
#include <sys/types.h>

class AnimationPlayer;
class BaseWnd;
class CraftTeamPlayerData;
class EventManager;
class UiListBaseDialog;

class CraftMemberActions
{
  public:
    /// Friend status of a member who is a friend, and of one whose request is sent.
    static constexpr int STATUS_FRIEND = 2;
    static constexpr int STATUS_OFFERED = 4;

    /// From the count ranking and the rank result: status 1 or 4 the craft card, 2 the friend's profile,
    /// any other the plain card.
    static void openProfileFromRanking(BaseWnd* opener, const std::string& playerId);
    /// From the member and cheer lists: status 2 the friend's profile, any other the craft card.
    static void openProfileFromTeam(BaseWnd* opener, const std::string& playerId);
    /// Whether the row shows me; my row takes the first picture frame.
    static bool markMyRow(AnimationPlayer* row, const CraftTeamPlayerData& member);
    /// The friend status the holder holds for the member now; the row's copy's when the holder has it no more.
    [[nodiscard]] static int heldFriendStatus(const CraftTeamPlayerData& member);
    /// The friend request button of a member's row by that status: hidden for 0 and a friend (2), shown
    /// disabled once sent (4), shown enabled otherwise.
    static void showFriendButton(AnimationPlayer* row, const CraftTeamPlayerData& member, const std::string& buttonPart);
    /// Sends "/friend/sendOffer" for the member; the answer's notice follows, the row's button (found again
    /// when the answer comes: the cell may have scrolled away) is disabled where the answer says, and a sent
    /// request marks the member's status 4 in the holder.
    static void sendFriendOffer(UiListBaseDialog* list, const CraftTeamPlayerData& member, ssize_t row,
                                const std::string& buttonPart);

    /// A team list row's button: the friend button asks first and runs `offer` on a yes, the profile button
    /// sends the profile event for the member. False for any other button.
    static bool answerRowButton(BaseWnd* list, const std::string& button, const CraftTeamPlayerData& member,
                                const std::function<void(const CraftTeamPlayerData&)>& offer);
    /// A team list's listeners on its own set: the profile event opens the card of what the member is to me, a
    /// change of my picture, title or name redraws my row.
    static void listenAsTeamList(BaseWnd* list, EventManager& events, const std::function<void()>& redrawMyRow);

  private:
    static void openProfile(BaseWnd* opener, const std::string& playerId, bool ranking);
};
