#pragma once
// The claiming every event reward list shares (the event missions, the event area missions, the treasure
// box, the craft and festival point missions), over the mission lists' claim rules: the claim-all walk with a
// list's own multi-get and limit tests where it departs from those rules, the question before a timed clover,
// the event-end answer of a reply, what a single claim shows afterwards, and how the rewards of one claim are
// gathered for the list of what it gave. Each list keeps its rows, its request and its reply.

#include "Data/RewardData.h"
#include "Dialog/Mission/MissionClaimRule.h"
#include "Http/EventGetRewardData.h"

#include <functional>
#include <memory>
#include <vector>

class BaseWnd;
class EventRewardData;
class HttpData;

class EventRewardClaim
{
  public:
    /// The limit test's answers: the reward can be taken; it would pass a holding limit.
    static constexpr int GIFT_RESULT_OK = MissionClaimRule::RESULT_RECEIVABLE;
    static constexpr int GIFT_RESULT_OVERFLOW = MissionClaimRule::RESULT_OVERFLOW;
    /// The reply code of an event that has ended on the server.
    static constexpr int RESULT_EVENT_END = 10902;

    /// Whether several rewards of the commodity may be taken in one pass.
    using MultiGetTest = std::function<bool(int commodityId)>;
    /// The limit test on a commodity and the total it would reach: GIFT_RESULT_OK or a refusal.
    using LimitTest = std::function<int(int commodityId, int total)>;

    /// A row as a claim-all weighs it; `empty` is a list's completion banner.
    struct Candidate
    {
        bool empty = false;
        bool received = false;
        int currentCount = 0;
        int count = 0;
        int commodityId = 0;
        int amount = 0;
    };

    /// The positions of the rows a claim-all takes, in list order: empty, received and unreached rows and
    /// commodities failing the multi-get test (none: every commodity) are skipped; a row whose running total of
    /// its commodity fails the limit test (none: no limit) is skipped and leaves the total as it was, so a later,
    /// smaller row of the commodity can still fit.
    [[nodiscard]] static std::vector<size_t> pickGetAll(const std::vector<Candidate>& rows,
                                                        const MultiGetTest& multiGet, const LimitTest& limit);
    /// The same over reward rows (null rows are banners), as the picks their request sends.
    [[nodiscard]] static std::vector<EventGetRewardData> collectGetAll(const std::vector<const EventRewardData*>& rows,
                                                                       const MultiGetTest& multiGet,
                                                                       const LimitTest& limit = nullptr);
    /// Whether a pick names the row: the same sub-event, reward box and index (boxes of one event reuse indexes).
    [[nodiscard]] static bool isPickOf(const EventGetRewardData& pick, const EventRewardData& row);
    /// Adds a reward to what a claim gave: one entry per commodity and parameter, amounts summed.
    static void mergeReward(std::vector<std::unique_ptr<RewardData>>& received, int commodityId, int paramId,
                            int amount);
    /// The entries as the reward list dialogs take them (still owned by the list).
    [[nodiscard]] static std::vector<RewardData*> view(const std::vector<std::unique_ptr<RewardData>>& received);

    /// The timed unlimited clovers, which ask before they are claimed.
    [[nodiscard]] static bool isEndlessClover(int commodityId);
    /// Before a single claim: a timed unlimited clover asks first, `claim` running on its OK only; any other
    /// commodity runs `claim` at once.
    static void askEndlessClover(BaseWnd* list, int commodityId, const std::function<void()>& claim);
    /// A reply of one of the codes: the event-end notice opens to the front of the list and the reply must
    /// not be applied (true).
    [[nodiscard]] static bool answersEventEnd(BaseWnd* list, const HttpData* reply, const std::vector<int>& codes);
    /// After a single claim whose pre-check said GIFT_RESULT_OVERFLOW: the overflow message, and when it
    /// closes `overflowClosed` (none: the list tappable again). Otherwise `showReward` runs.
    static void showClaimed(BaseWnd* list, int preCheck, const std::function<void()>& showReward,
                            const std::function<void()>& overflowClosed = nullptr);
    /// The reward dialog of a single claim, to the front of the list: a character through the character
    /// reward's own dialogs, anything else the reward-got notice.
    static void openRewardGet(BaseWnd* list, int commodityId, int amount, int paramId);
    /// The reward-got notice alone, whatever the commodity (-1: no parameter).
    static void openRewardGetNotice(BaseWnd* list, int commodityId, int amount, int paramId);
    /// The list of what a claim-all gave, to the front of the list.
    static void openRewardGetList(BaseWnd* list, const std::vector<std::unique_ptr<RewardData>>& received);
};
