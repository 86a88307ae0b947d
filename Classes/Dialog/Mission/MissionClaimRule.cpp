/*
 * Decides which missions may be claimed and leads the player through the dialogs around a claim.
 * selectClaimAll turns mission records into the ids to claim, askClaimAll or confirmSingleClaim
 * gets the player's consent and calls the given send function, and the show functions present the
 * outcome. Sending the request and collecting the rewards into a ReceivedRewardList are left to
 * the caller. Where a result dialog cannot be made, the list must get its taps back, or it would
 * stay locked.
 */
#include "Dialog/Mission/MissionClaimRule.h"

#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/GardenRewardDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"

#include "engine/RefPtr.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

constexpr int COMMODITY_CHARACTER = 801;
constexpr int COMMODITY_GARDENING_MATERIAL = 1101;

/// The commodities a beginner claim-all takes.
constexpr int BEGINNER_BATCH[] = {101, 301, 302, 303, 304, 401, 402, 403, 502, 503,
                                  511, 512, 621, 631, 632, 633, 920, 1101, 270001};

// A commodity not taken yet counts as 0. find leaves the map as it is, where operator[] would need
// to insert an entry.
int runningTotal(const std::map<int, int>& totals, int commodityId)
{
    const auto found = totals.find(commodityId);
    return found == totals.end() ? 0 : found->second;
}

/// Opens the dialog in front of the list; a dialog that cannot be made gives the list its taps back.
void openInFront(BaseWnd* list, BaseWnd* dialog)
{
    if (!dialog) {
        list->setTapable(true);
        return;
    }
    list->openDialogToFront(dialog, nullptr);
}

} // namespace

// Sums rewards that agree in both commodity and param: 100 and then 50 become one entry of 150.
// Others are appended, so entries keep the order in which they first came.
void MissionClaimRule::ReceivedRewardList::merge(int commodityId, int paramId, int amount)
{
    for (const auto& reward : _rewards) {
        if (reward->getCommodityId() == commodityId && reward->getParamId() == paramId) {
            reward->setAmount(reward->getAmount() + amount);
            return;
        }
    }
    auto reward = std::make_unique<RewardData>();
    reward->set(commodityId, paramId, amount);
    _rewards.push_back(std::move(reward));
}

// Ignores the param: the amount goes to the first entry of the commodity, whatever param that has.
// With an entry of param 7 and amount 10, adding 20 makes it 30. Only without such an entry is one
// made, with param 0.
void MissionClaimRule::ReceivedRewardList::mergeByCommodity(int commodityId, int amount)
{
    for (const auto& reward : _rewards) {
        if (reward->getCommodityId() == commodityId) {
            reward->setAmount(reward->getAmount() + amount);
            return;
        }
    }
    merge(commodityId, 0, amount);
}

// The list keeps ownership, so the pointers must not be deleted or outlive it. A later merge does
// not move the rewards, since each sits in its own allocation, but new entries are missing from
// this copy.
std::vector<RewardData*> MissionClaimRule::ReceivedRewardList::pointers() const
{
    std::vector<RewardData*> out;
    out.reserve(_rewards.size());
    for (const auto& reward : _rewards)
        out.push_back(reward.get());
    return out;
}

// A record without an existing mission is refused even if its counts would pass, such as 0 of 0.
bool MissionClaimRule::isClaimable(const Mission& mission)
{
    return mission.exists && !mission.received && mission.currentCount >= mission.count;
}

bool MissionClaimRule::isBatchCommodity(ERule rule, int commodityId)
{
    switch (rule) {
    case ERule::GENERAL:
        return PlayerData::checkMultiGetItem(commodityId) == 1;
    case ERule::BEGINNER:
        return std::find(std::begin(BEGINNER_BATCH), std::end(BEGINNER_BATCH), commodityId) != std::end(BEGINNER_BATCH);
    case ERule::PLAIN:
        return true;
    }
    return false;
}

// Goes through the missions in the given order and adds up what the picked ones would bring, so
// the order decides who gets the remaining room. If the check accepts up to 10 of a commodity,
// rewards of 6, 5 and 4 give: 6 taken, 5 refused at 11, 4 taken at 10.
std::vector<int> MissionClaimRule::selectClaimAll(ERule rule, const std::vector<Mission>& missions,
                                                  const PlayerData& me)
{
    std::vector<int> ids;
    std::map<int, int> totals;
    for (const Mission& mission : missions) {
        if (!isClaimable(mission))
            continue;
        // The plain rule tests neither commodity nor room, and takes a mission without rewards
        // too.
        if (rule == ERule::PLAIN) {
            ids.push_back(mission.missionId);
            continue;
        }
        if (rule == ERule::GENERAL) {
            if (mission.rewards.empty())
                continue;
            // Only the first reward counts under this rule; further ones neither block the mission
            // nor enter the totals.
            const RewardData& reward = mission.rewards.front();
            if (!isBatchCommodity(rule, reward.getCommodityId()))
                continue;
            const int total = runningTotal(totals, reward.getCommodityId()) + reward.getAmount();
            // Any code but RESULT_RECEIVABLE drops the mission here, while the beginner rule below
            // refuses on RESULT_OVERFLOW alone.
            if (me.checkGetItemResultCode(reward.getCommodityId(), total) != RESULT_RECEIVABLE)
                continue;
            ids.push_back(mission.missionId);
            totals[reward.getCommodityId()] = total;
            continue;
        }
        // Every reward row of a beginner mission must fit, each against the totals taken so far.
        if (mission.rewards.empty())
            continue;
        bool fits = true;
        for (const RewardData& reward : mission.rewards) {
            const int total = runningTotal(totals, reward.getCommodityId()) + reward.getAmount();
            if (!isBatchCommodity(rule, reward.getCommodityId()) ||
                me.checkGetItemResultCode(reward.getCommodityId(), total) == RESULT_OVERFLOW) {
                fits = false;
                break;
            }
        }
        if (!fits)
            continue;
        // The totals grow only once the whole mission has passed, so a refused one takes no room
        // from those after it.
        ids.push_back(mission.missionId);
        for (const RewardData& reward : mission.rewards)
            totals[reward.getCommodityId()] += reward.getAmount();
    }
    return ids;
}

// Tests each reward by itself, without running totals. The first overflow decides; other codes,
// and an empty reward list, count as receivable.
int MissionClaimRule::singleClaimResultCode(const std::vector<RewardData>& rewards, const PlayerData& me)
{
    for (const RewardData& reward : rewards)
        if (me.checkGetItemResultCode(reward.getCommodityId(), reward.getAmount()) == RESULT_OVERFLOW)
            return RESULT_OVERFLOW;
    return RESULT_RECEIVABLE;
}

bool MissionClaimRule::hasTimedClover(const std::vector<RewardData>& rewards)
{
    for (const RewardData& reward : rewards) {
        const int id = reward.getCommodityId();
        if (id == 109 || id == 110 || id == 111)
            return true;
    }
    return false;
}

void MissionClaimRule::askClaimAll(BaseWnd* list, const std::vector<int>& ids,
                                   const std::function<void(const std::vector<int>&)>& send)
{
    if (!list)
        return;
    // With nothing to claim the player gets the failure dialog, and send is not called.
    if (ids.empty()) {
        list->openDialogToFront(GiftFailGetAllDialog::create(), nullptr);
        return;
    }
    // ids and send are captured by value, because the caller's objects may be gone when the player
    // answers.
    list->openDialogToFront(GiftAskGetAllDialog::create(), [ids, send](EResultCode code) {
        if (code == E_RESULT_OK && send)
            send(ids);
    });
}

// Without a timed clover send runs at once, before this method returns. Otherwise it waits for the
// dialog, and an answer other than OK drops the claim.
void MissionClaimRule::confirmSingleClaim(BaseWnd* list, const std::vector<RewardData>& rewards,
                                          const std::function<void()>& send)
{
    if (!list || !send)
        return;
    if (!hasTimedClover(rewards)) {
        send();
        return;
    }
    list->openDialogToFront(GiftGetCloverEndlessAskDialog::create(), [send](EResultCode code) {
        if (code == E_RESULT_OK)
            send();
    });
}

// Every path has to end with the list tappable again. The overflow message and the character path
// do it through tappableAgain, a missing reward does it at once, and openInFront does it when no
// dialog could be made.
void MissionClaimRule::showSingleClaimResult(BaseWnd* list, int resultCode, const RewardData* reward)
{
    if (!list)
        return;
    // The message lives on the dialog layer and may outlive the list.
    const std::weak_ptr<bool> alive = list->getAliveHandle();
    // The list is captured as a bare pointer, so it may be used only while the weak handle shows
    // that it still exists.
    const auto tappableAgain = [list, alive](EResultCode) {
        if (!alive.expired())
            list->setTapable(true);
    };
    // Overflow is handled before reward is looked at, so reward may be null with this code.
    if (resultCode == RESULT_OVERFLOW) {
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_OVERFLOW_ITEM"),
                                        getLocalizedString("LS_TEXT_ACCEPT_ITEM"), CommonDialog::TYPE_CLOSE,
                                        tappableAgain);
        return;
    }
    if (!reward) {
        list->setTapable(true);
        return;
    }
    // A character is identified by the param; its amount is not used on this path.
    if (reward->getCommodityId() == COMMODITY_CHARACTER) {
        CommonUtil::onGetPomuCommon(list, reward->getParamId(), tappableAgain);
        return;
    }
    if (reward->getCommodityId() == COMMODITY_GARDENING_MATERIAL) {
        openInFront(list, GardenRewardDialog::createWithCommodityId(COMMODITY_GARDENING_MATERIAL,
                                                                    reward->getAmount(), reward->getParamId()));
        return;
    }
    openInFront(list,
                RewardGetDialog::createWithParamId(reward->getCommodityId(), reward->getAmount(), reward->getParamId()));
}

void MissionClaimRule::showClaimAllResult(BaseWnd* list, const ReceivedRewardList& received)
{
    if (!list)
        return;
    // The entries are shown as the caller merged them, so summed rewards appear once. The pointers
    // still belong to received.
    openInFront(list, RewardGetListDialog::createWithCommodityId(received.pointers()));
}
