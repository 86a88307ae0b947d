/*
 * Carries the steps that event reward lists share around a claim: choosing rows, asking first,
 * checking the reply, and showing what was received. It holds no state; the rows, the list window
 * and the limit tests come from the caller. A claim-all goes from the row walk to the picks for
 * the request, then its rewards are merged and opened as one list. A single claim may ask first,
 * and afterwards shows either its reward or the overflow message. Dialogs opened here go in front
 * of the list, which must not be null.
 */
#include "Dialog/Event/EventRewardClaim.h"

#include "Core/LocalizedManager.h"
#include "Data/EventRewardData.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/HttpData.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"

#include <algorithm>
#include <map>

namespace {

constexpr int COMMODITY_GARDENING_MATERIAL = 1101;

// A claim's dialog to the front of the list; one that cannot be made leaves the list tappable again, so a
// claim never ends with a list that takes no taps.
void openAfterClaim(BaseWnd* list, BaseWnd* dialog)
{
    if (!dialog) {
        list->setTapable(true);
        return;
    }
    list->openDialogToFront(dialog, nullptr);
}

// Takes the amount before the parameter, while RewardData::set takes the parameter first; swapping
// them would still compile.
RewardData rewardOf(int commodityId, int amount, int paramId)
{
    RewardData reward;
    reward.set(commodityId, paramId, amount);
    return reward;
}

} // namespace

// Greedy and in list order, so an early row can use up room that a later one needed. With a limit
// of 10 and amounts 6, 5 and 4 of one commodity, the totals tried are 6, 11 and 10: the first and
// third rows are picked.
std::vector<size_t> EventRewardClaim::pickGetAll(const std::vector<Candidate>& rows, const MultiGetTest& multiGet,
                                                 const LimitTest& limit)
{
    std::vector<size_t> picked;
    // Keyed by commodity alone, so rows differing only in their parameter share a total.
    std::map<int, int> totals;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Candidate& row = rows[i];
        if (row.empty || row.received || row.currentCount < row.count)
            continue;
        if (multiGet && !multiGet(row.commodityId))
            continue;
        // Starts from 0 and sums this walk's picks only; anything the player already holds is for
        // the limit test to add.
        const int total = totals[row.commodityId] + row.amount;
        if (limit && limit(row.commodityId, total) != GIFT_RESULT_OK)
            continue;
        // Written only once the row is accepted, so a refused amount does not count against later
        // rows.
        totals[row.commodityId] = total;
        picked.push_back(i);
    }
    return picked;
}

std::vector<EventGetRewardData> EventRewardClaim::collectGetAll(const std::vector<const EventRewardData*>& rows,
                                                                const MultiGetTest& multiGet, const LimitTest& limit)
{
    std::vector<Candidate> candidates;
    for (const EventRewardData* row : rows) {
        Candidate candidate;
        candidate.empty = row == nullptr;
        if (row) {
            candidate.received = row->getReceivedReward();
            candidate.currentCount = row->getCurrentCount();
            candidate.count = row->getCount();
            candidate.commodityId = row->getRewardCommodityId();
            candidate.amount = row->getRewardAmount();
        }
        // Null rows are added too, which keeps candidate positions equal to row positions.
        candidates.push_back(candidate);
    }
    std::vector<EventGetRewardData> picks;
    // The rows are read without a null test because a null one became an empty candidate, and
    // those are never picked.
    for (size_t i : pickGetAll(candidates, multiGet, limit))
        picks.emplace_back(rows[i]->getEventSubId(), rows[i]->getRewardBoxId(), rows[i]->getIndex());
    return picks;
}

bool EventRewardClaim::isPickOf(const EventGetRewardData& pick, const EventRewardData& row)
{
    return pick.getEventSubId() == row.getEventSubId() && pick.getRewardBoxId() == row.getRewardBoxId() &&
           pick.getIndex() == row.getIndex();
}

// Entries keep the order in which they first came: amounts 3 and 2 of one commodity and parameter
// end as a single entry of 5.
void EventRewardClaim::mergeReward(std::vector<std::unique_ptr<RewardData>>& received, int commodityId, int paramId,
                                   int amount)
{
    for (auto& entry : received) {
        if (entry->getCommodityId() == commodityId && entry->getParamId() == paramId) {
            entry->setAmount(entry->getAmount() + amount);
            return;
        }
    }
    auto entry = std::make_unique<RewardData>();
    entry->set(commodityId, paramId, amount);
    received.push_back(std::move(entry));
}

// The pointers stay good while the entries exist. Adding to the source list does not move them;
// clearing it leaves them dangling.
std::vector<RewardData*> EventRewardClaim::view(const std::vector<std::unique_ptr<RewardData>>& received)
{
    std::vector<RewardData*> rows;
    for (const auto& entry : received)
        rows.push_back(entry.get());
    return rows;
}

bool EventRewardClaim::isEndlessClover(int commodityId)
{
    // Amount and parameter are passed as 0, as in askEndlessClover, so both put the same reward to
    // the rule.
    return MissionClaimRule::hasTimedClover({rewardOf(commodityId, 0, 0)});
}

void EventRewardClaim::askEndlessClover(BaseWnd* list, int commodityId, const std::function<void()>& claim)
{
    MissionClaimRule::confirmSingleClaim(list, {rewardOf(commodityId, 0, 0)}, claim);
}

bool EventRewardClaim::answersEventEnd(BaseWnd* list, const HttpData* reply, const std::vector<int>& codes)
{
    // A missing reply counts as no event end. Only the codes passed in are matched;
    // RESULT_EVENT_END is not implied.
    if (!reply || std::find(codes.begin(), codes.end(), reply->systemResultCode) == codes.end())
        return false;
    openAfterClaim(list, EventEndDialog::create());
    return true;
}

void EventRewardClaim::showClaimed(BaseWnd* list, int preCheck, const std::function<void()>& showReward,
                                   const std::function<void()>& overflowClosed)
{
    // Only the overflow answer is singled out; after any other pre-check result the reward is
    // shown.
    if (preCheck != GIFT_RESULT_OVERFLOW) {
        if (showReward)
            showReward();
        return;
    }
    if (!overflowClosed) {
        MissionClaimRule::showSingleClaimResult(list, GIFT_RESULT_OVERFLOW, nullptr);
        return;
    }
    // The message can outlast the list, so its handler runs only if the list is still there. It
    // does not make the list tappable itself; that is left to `overflowClosed`.
    const std::weak_ptr<bool> alive = list->getAliveHandle();
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_OVERFLOW_ITEM"), getLocalizedString("LS_TEXT_ACCEPT_ITEM"),
                                    CommonDialog::TYPE_CLOSE, [alive, overflowClosed](EResultCode) {
                                        if (!alive.expired())
                                            overflowClosed();
                                    });
}

void EventRewardClaim::openRewardGet(BaseWnd* list, int commodityId, int amount, int paramId)
{
    // The event lists show a gardening material as any other reward, not with the garden's notice.
    if (commodityId == COMMODITY_GARDENING_MATERIAL) {
        openRewardGetNotice(list, commodityId, amount, paramId);
        return;
    }
    // Characters are not told apart here; the shared claim rule picks the dialog.
    const RewardData reward = rewardOf(commodityId, amount, paramId);
    MissionClaimRule::showSingleClaimResult(list, GIFT_RESULT_OK, &reward);
}

void EventRewardClaim::openRewardGetNotice(BaseWnd* list, int commodityId, int amount, int paramId)
{
    // Bypasses the claim rule, so no commodity gets special handling; if the notice cannot be
    // made, the list takes taps again.
    openAfterClaim(list, RewardGetDialog::createWithParamId(commodityId, amount, paramId));
}

void EventRewardClaim::openRewardGetList(BaseWnd* list, const std::vector<std::unique_ptr<RewardData>>& received)
{
    openAfterClaim(list, RewardGetListDialog::createWithCommodityId(view(received)));
}
