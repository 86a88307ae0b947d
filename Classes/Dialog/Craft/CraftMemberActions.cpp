/*
 * Holds what the craft lists share for their member rows: opening profiles, marking my row, and
 * the friend request from button to reply. A profile tap is sent out as an event by
 * answerRowButton and comes back through the listener that listenAsTeamList sets. A friend request
 * runs from answerRowButton through the caller's offer function to sendFriendOffer. The friend
 * status held by CraftInfo goes before the one in a row's copy.
 */
#include "Dialog/Craft/CraftMemberActions.h"

#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CraftInfo.h"
#include "Data/CraftTeamPlayerData.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherCraftDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UiListBaseDialog.h"

namespace {

constexpr int STATUS_REQUESTABLE = 1;
constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
constexpr const char* APPLY_BUTTON = "button_friend_application";

} // namespace

void CraftMemberActions::openProfileFromRanking(BaseWnd* opener, const std::string& playerId)
{
    openProfile(opener, playerId, true);
}

void CraftMemberActions::openProfileFromTeam(BaseWnd* opener, const std::string& playerId)
{
    openProfile(opener, playerId, false);
}

// My own id opens my profile; an id that CraftInfo does not hold opens nothing.
void CraftMemberActions::openProfile(BaseWnd* opener, const std::string& playerId, bool ranking)
{
    if (!opener)
        return;
    if (GameManager::getInstance()->isMyPlayerId(playerId)) {
        opener->openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    const CraftTeamPlayerData* held = CraftInfo::getInstance()->getCraftTeamPlayer(playerId);
    if (!held)
        return;
    // The card is made from a copy: the holder may replace its members while the card is open.
    const CraftTeamPlayerData member = *held;
    opener->openDialogToFrontIfTapable(
        [member, ranking]() -> BaseDialog* {
            const int status = member.getFriendStatus();
            if (status == STATUS_FRIEND)
                return ProfileFriendDialog::createWithFriendData(&member);
            // From the ranking, a status such as 0 leads to the plain card, while from the team
            // list the same member gets the craft card. With status 1 or STATUS_OFFERED both ways
            // lead to the craft card.
            if (ranking && status != STATUS_REQUESTABLE && status != STATUS_OFFERED)
                return ProfileOtherDialog::createWithSimplePlayerData(&member);
            return ProfileOtherCraftDialog::createWithSimplePlayerData(&member);
        },
        nullptr);
}

bool CraftMemberActions::markMyRow(AnimationPlayer* row, const CraftTeamPlayerData& member)
{
    if (!row || !GameManager::getInstance()->isMyPlayerId(member.getPlayerId()))
        return false;
    row->setPartVisible("set_usericon_usericon_1", true);
    row->setPartVisible("set_usericon_usericon_2", false);
    return true;
}

// Rows draw from copies that may be older than the holder's data. The copy's status is used when
// the holder no longer has the member.
int CraftMemberActions::heldFriendStatus(const CraftTeamPlayerData& member)
{
    const CraftTeamPlayerData* held = CraftInfo::getInstance()->getCraftTeamPlayer(member.getPlayerId());
    return held ? held->getFriendStatus() : member.getFriendStatus();
}

void CraftMemberActions::showFriendButton(AnimationPlayer* row, const CraftTeamPlayerData& member,
                                          const std::string& buttonPart)
{
    if (!row)
        return;
    const int status = heldFriendStatus(member);
    // Status 0 and friends hide the button. An offered request keeps it visible but disabled, and
    // any other status leaves it enabled.
    const bool none = status == 0 || status == STATUS_FRIEND;
    row->setPartVisible(buttonPart, !none);
    if (!none)
        row->enabledButtonForce(buttonPart, status != STATUS_OFFERED);
}

void CraftMemberActions::sendFriendOffer(UiListBaseDialog* list, const CraftTeamPlayerData& member, ssize_t row,
                                         const std::string& buttonPart)
{
    if (!list)
        return;
    // Kept by value for the reply, which comes after the caller's member may be gone.
    const SimplePlayerData player = member;
    std::weak_ptr<bool> alive = list->getAliveHandle();
    // The row is reached through the list, so the handle is checked first; a row without a player
    // is skipped.
    const auto disableButton = [list, alive, row, buttonPart] {
        if (alive.expired())
            return;
        if (AnimationPlayer* cell = list->getDataSourcePlayer(row))
            cell->enabledButtonForce(buttonPart, false);
    };
    FriendInfo::getInstance()->reqSendOffer(
        [player, disableButton](HttpData* data) {
            FriendBaseDialog::answerSendOffer(data, player, disableButton, [player] {
                // The holder is asked again at reply time, since a pointer taken before the
                // request might be stale. Storing the status there makes showFriendButton draw the
                // button disabled on the next redraw.
                if (CraftTeamPlayerData* held = CraftInfo::getInstance()->getCraftTeamPlayer(player.getPlayerId()))
                    held->setFriendStatus(STATUS_OFFERED);
            });
        },
        player.getPlayerId());
}

// Returns true when the button was one of the two handled here, even if the question is then
// declined, and false leaves the tap to the caller.
bool CraftMemberActions::answerRowButton(BaseWnd* list, const std::string& button, const CraftTeamPlayerData& member,
                                         const std::function<void(const CraftTeamPlayerData&)>& offer)
{
    if (!list)
        return false;
    if (button == PROFILE_BUTTON) {
        EventManager::dispatchProfileDialogEvent(member.getPlayerId());
        return true;
    }
    if (button != APPLY_BUTTON)
        return false;
    std::weak_ptr<bool> alive = list->getAliveHandle();
    // The member is kept as a copy: the rows may be rebuilt while the question is open.
    list->openDialogToFront(FriendConnectAskDialog::create(), [alive, member, offer](EResultCode code) {
        if (code == E_RESULT_OK && !alive.expired() && offer)
            offer(member);
    });
    return true;
}

// The listeners keep list as a bare pointer, so events must not outlive it; the cheer list passes
// its own event manager. redrawMyRow is called without a check and must not be empty.
void CraftMemberActions::listenAsTeamList(BaseWnd* list, EventManager& events, const std::function<void()>& redrawMyRow)
{
    events.addProfileDialogEventListener([list](const std::string& playerId) { openProfileFromTeam(list, playerId); });
    for (const char* name :
         {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID, EventName::EVENT_UPDATE_USER_NAME})
        events.addListener(name, [redrawMyRow](engine::EventCustom*) { redrawMyRow(); });
}
