#include "Dialog/Craft/CraftMemberActions.h"

#include "App/GameManager.h"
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

} // namespace

void CraftMemberActions::openProfileFromRanking(BaseWnd* opener, const std::string& playerId)
{
    openProfile(opener, playerId, true);
}

void CraftMemberActions::openProfileFromTeam(BaseWnd* opener, const std::string& playerId)
{
    openProfile(opener, playerId, false);
}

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
    const SimplePlayerData player = member;
    std::weak_ptr<bool> alive = list->getAliveHandle();
    const auto disableButton = [list, alive, row, buttonPart] {
        if (alive.expired())
            return;
        if (AnimationPlayer* cell = list->getDataSourcePlayer(row))
            cell->enabledButtonForce(buttonPart, false);
    };
    FriendInfo::getInstance()->reqSendOffer(
        [player, disableButton](HttpData* data) {
            FriendBaseDialog::answerSendOffer(data, player, disableButton, [player] {
                if (CraftTeamPlayerData* held = CraftInfo::getInstance()->getCraftTeamPlayer(player.getPlayerId()))
                    held->setFriendStatus(STATUS_OFFERED);
            });
        },
        player.getPlayerId());
}
