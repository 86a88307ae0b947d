/*
 * Plays a chain of dialogs in which each step receives the rest of the chain as a callback and
 * passes it to show(), which runs it when the notice closes. For each invited player the reward
 * part leads to the friendship part and then to the next player, until the friend window or the
 * ranking ends the chain. Between steps nothing but places, ids and plain values is kept, since
 * records may be replaced while a dialog is open. A step with nothing to show runs its callback
 * directly, so done is still reached.
 */
#include "Dialog/Friend/FriendInviteDialog.h"

#include "Data/AchievementRewardData.h"
#include "Data/FriendInviteInfo.h"
#include "Data/InvitePlayerData.h"
#include "Data/InvitedMeData.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendInviteBase.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Master/EventInviteMast.h"
#include "UI/BaseWnd.h"

#include <algorithm>

namespace {

// Friend statuses of an invitation: a friend list was full, or nothing to tell.
bool isFull(int friendStatus)
{
    return friendStatus == 1 || friendStatus == 2;
}
constexpr int STATUS_NOTHING = 4;

void run(const std::function<void()>& next)
{
    // Calling an empty std::function throws, so a caller may pass none and the chain simply ends
    // there.
    if (next)
        next();
}

// Opens the notice in front of the window and goes on when it closes; a notice that could not be made
// goes on at once, so the chain never stalls.
void show(BaseWnd* window, BaseWnd* notice, const std::function<void()>& next)
{
    // The callback runs in either branch exactly one way: directly here, or from the close handler
    // below.
    if (!window || !notice) {
        run(next);
        return;
    }
    window->openDialogToFront(notice, [next](EResultCode) { run(next); });
}

// The invited players are looked up by place each time: a reply may refill the holder while a notice shows.
const InvitePlayerData* invitedAt(size_t index)
{
    const auto& players = FriendInviteInfo::getInstance()->getInvitePlayerDataList();
    return index < players.size() ? players[index].get() : nullptr;
}

} // namespace

void FriendInviteDialog::dispFriendInviteDialog(BaseWnd* window, const std::function<void()>& done)
{
    const FriendInviteInfo* invites = FriendInviteInfo::getInstance();
    if (!invites->getActiveEventInvite() || invites->getInvitePlayerDataList().empty()) {
        run(done);
        return;
    }
    dispFriendInviteDialog(window, invitedAt(0), done);
}

void FriendInviteDialog::dispFriendInviteDialog(BaseWnd* window, const InvitePlayerData* player,
                                                const std::function<void()>& done)
{
    if (!player) {
        run(done);
        return;
    }
    const auto& players = FriendInviteInfo::getInstance()->getInvitePlayerDataList();
    // The record is found by address, so it must come from the holder's present list. A player not
    // in it counts as the last one and leads straight to the chain's end.
    const auto at = std::find_if(players.begin(), players.end(), [player](const auto& p) { return p.get() == player; });
    const size_t index = static_cast<size_t>(at - players.begin());
    std::function<void()> next;
    // With three players, index 0 continues with 1 and index 1 with 2; at index 2 the test 3 < 3
    // fails and the closing window follows. If the list has shrunk by then, invitedAt() gives null
    // and done runs without a closing window.
    if (at != players.end() && index + 1 < players.size()) {
        next = [window, index, done] { dispFriendInviteDialog(window, invitedAt(index + 1), done); };
    } else {
        // The last player's friendship decides where the chain ends.
        const bool full = isFull(player->getFriendStatus());
        // The flag is computed before any notice opens and captured by value, because the player's
        // record may be gone when this runs. Status 1 or 2 opens the received-requests tab, any
        // other status the ranking.
        next = [window, full, done] {
            BaseWnd* last = full ? static_cast<BaseWnd*>(FriendDialog::createWithTabType(FriendDialog::BAT_TYPE_APPROVAL))
                                 : RankingDialog::create();
            show(window, last, done);
        };
    }
    dispFriendInviteGetDialog(window, player, next);
}

void FriendInviteDialog::dispFriendInviteGetDialog(BaseWnd* window, const InvitePlayerData* player,
                                                   const std::function<void()>& next)
{
    const EventInviteMast* campaign = FriendInviteInfo::getInstance()->getActiveEventInvite();
    if (!player || !campaign) {
        run(next);
        return;
    }
    // The campaign's count is the last rewarded one: with 5, the fifth invitation still shows
    // reward, bonus and friendship, while the sixth skips to the friendship notice below.
    if (player->getInviteCount() <= campaign->inviteCount) {
        const int inviteCount = player->getInviteCount();
        // The id is copied because the callbacks run after the notice closes, when the pointer may
        // no longer be valid.
        const std::string playerId = player->getPlayerId();
        show(window, FriendInviteGet::createWithPlayerData(player), [window, inviteCount, playerId, next] {
            const auto afterBonus = [window, playerId, next] {
                const auto& players = FriendInviteInfo::getInstance()->getInvitePlayerDataList();
                const auto again = std::find_if(players.begin(), players.end(),
                                                [&playerId](const auto& p) { return p->getPlayerId() == playerId; });
                // The player is looked up again by id; if the holder no longer has them, null is
                // passed and the result step goes on to next.
                dispFriendInviteResultDialog(window, again != players.end() ? again->get() : nullptr, next);
            };
            const AchievementRewardData* bonus = FriendInviteInfo::getInstance()->getAchievementRewardData(inviteCount);
            // The bonus is looked up by this player's own invitation count, so a count without a
            // bonus record goes directly to the friendship part.
            if (!bonus) {
                afterBonus();
                return;
            }
            show(window, FriendInviteBonus::createWithRewardData(bonus), afterBonus);
        });
        return;
    }
    // Beyond the rewarded count the friendship is the sole news, so a status with nothing to tell
    // skips this player silently.
    const int status = player->getFriendStatus();
    if (status == STATUS_NOTHING) {
        run(next);
        return;
    }
    show(window,
         isFull(status) ? static_cast<BaseWnd*>(FriendInviteGetFull::createWithPlayerData(player))
                        : FriendInviteGetAccept::createWithPlayerData(player),
         next);
}

void FriendInviteDialog::dispFriendInviteResultDialog(BaseWnd* window, const InvitePlayerData* player,
                                                      const std::function<void()>& next)
{
    if (!player || player->getFriendStatus() == STATUS_NOTHING) {
        run(next);
        return;
    }
    show(window,
         isFull(player->getFriendStatus()) ? static_cast<BaseWnd*>(FriendInviteFull::createWithPlayerData(player))
                                           : FriendInviteAccept::createWithPlayerData(player),
         next);
}

void FriendInviteDialog::dispFriendInvitedMeDialog(BaseWnd* window, const std::function<void()>& done)
{
    const FriendInviteInfo* invites = FriendInviteInfo::getInstance();
    // Folding the campaign test into the pointer lets the one null check below cover both no
    // campaign and no inviter.
    const InvitedMeData* inviter = invites->getActiveEventInvite() ? invites->getInvitedMeData("") : nullptr;
    if (!inviter) {
        run(done);
        return;
    }
    show(window, FriendInvitedGet::createWithMeData(inviter), [window, done] {
        // Fetched afresh instead of capturing the pointer, since the holder may have been refilled
        // while the reward notice was open; the friendship status is thus the one held now.
        const InvitedMeData* again = FriendInviteInfo::getInstance()->getInvitedMeData("");
        if (!again) {
            run(done);
            return;
        }
        show(window,
             isFull(again->getFriendStatus()) ? static_cast<BaseWnd*>(FriendInvitedFull::createWithMeData(again))
                                              : FriendInvitedAccept::createWithMeData(again),
             done);
    });
}
