/*
 * Shows a friend's profile and lets the player remove that friend. Init draws the common profile
 * and picks the remove button or the badge from the friend list; askToRemove then runs the
 * question, the request and the update of the list.
 */
#include "Dialog/Profile/ProfileFriendDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Dialog/Friend/FriendBaseDialog.h"
#include "Http/HttpData.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr const char* REMOVE_BUTTON = "button_friend_del";
constexpr const char* LINKED_BADGE = "ui_badge_facebookfriend";

} // namespace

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
    if (!initWithSummary(summary))
        return false;
    AnimationPlayer* layout = getLayout();
    if (!layout)
        return true;
    // A player not in the friend list gets neither button nor badge; a flag of 0 gives the button,
    // any other value the badge.
    const FriendData* friendData = FriendInfo::getInstance()->getFriendData(_playerId);
    const bool linked = friendData && friendData->getFacebookFlg() != 0;
    layout->setPartVisible(REMOVE_BUTTON, friendData && !linked);
    layout->setPartVisible(LINKED_BADGE, linked);
    makeButton(layout, REMOVE_BUTTON, [this](AnimationPartSprite*) { askToRemove(); });
    return true;
}

void ProfileFriendDialog::askToRemove()
{
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialogToFront(FriendDeleteDialog::createWithData(&getSummary()), [this, alive](EResultCode code) {
        if (code != E_RESULT_OK || alive.expired())
            return;
        // Copied so that the reply can still name the friend after the dialog has closed.
        const std::string playerId = _playerId;
        FriendInfo::getInstance()->reqFriendCancel(
            [this, alive, playerId](HttpData* data) {
                if (!data || !data->isSuccess() || !data->isRunCallback())
                    return;
                // The friend leaves the list before the event goes out, so listeners read the new
                // list. Both come before the alive test because the removal counts even if this
                // screen is gone.
                FriendInfo::getInstance()->deleteAndUpdateFriendData(playerId);
                EventManager::dispatch(EventName::EVENT_UPDATE_FRIEND);
                if (alive.expired())
                    return;
                openDialogToFront(FriendDeleteDoneDialog::create(), nullptr);
                // Hidden so the same friend cannot be removed twice.
                if (AnimationPlayer* layout = getLayout())
                    layout->setPartVisible(REMOVE_BUTTON, false);
            },
            playerId);
    });
}
