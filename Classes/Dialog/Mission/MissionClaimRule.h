#pragma once
// The claim rules every mission and reward list shares: which achieved missions a claim-all takes in one
// request, checked against the player's holding limits with running totals per commodity; the question or
// refusal a claim-all opens; a single claim's timed-clover question and the dialog that follows its reply;
// and the list of what a reply gave, merged by commodity and parameter.

#include "Data/RewardData.h"

#include <functional>
#include <memory>
#include <vector>

class BaseWnd;
class PlayerData;

class MissionClaimRule
{
  public:
    /// Holding-limit answers: receivable, and a limit would be passed.
    static constexpr int RESULT_RECEIVABLE = 22;
    static constexpr int RESULT_OVERFLOW = 26;

    /// The rules: 1 general (batch-claimable commodities, limits checked), 2 beginner (every reward row of a
    /// mission in the beginner set, limits checked), 3 plain (every claimable mission, nothing checked).
    enum class ERule { GENERAL = 1, BEGINNER = 2, PLAIN = 3 };

    /// A mission as a list walks it.
    struct Mission
    {
        int missionId = 0;
        /// False for a row the list has no master row for.
        bool exists = true;
        int currentCount = 0;
        /// The target count.
        int count = 0;
        bool received = false;
        /// Its rewards: one for the general and plain rules, the reward rows for the beginner rule (none: the
        /// mission has no reward rows).
        std::vector<RewardData> rewards;
    };

    /// What a reply gave, as a list keeps it until the next reply.
    class ReceivedRewardList
    {
      public:
        void clear() { _rewards.clear(); }
        /// Adds the amount to the entry of the same commodity and parameter, else appends one.
        void merge(int commodityId, int paramId, int amount);
        /// The area lists' form: by commodity alone, the parameter 0.
        void mergeByCommodity(int commodityId, int amount);
        [[nodiscard]] bool empty() const { return _rewards.empty(); }
        [[nodiscard]] size_t size() const { return _rewards.size(); }
        /// The entries (owned by the list) in first-seen order.
        [[nodiscard]] std::vector<RewardData*> pointers() const;
        [[nodiscard]] const RewardData* first() const { return _rewards.empty() ? nullptr : _rewards.front().get(); }

      private:
        std::vector<std::unique_ptr<RewardData>> _rewards;
    };

    /// Achieved (current count at the target) and not received.
    [[nodiscard]] static bool isClaimable(const Mission& mission);
    /// Whether the rule takes a commodity in a claim-all at all (the plain rule takes every one).
    [[nodiscard]] static bool isBatchCommodity(ERule rule, int commodityId);
    /// The ids of the missions a claim-all takes, walking them in the order given.
    [[nodiscard]] static std::vector<int> selectClaimAll(ERule rule, const std::vector<Mission>& missions,
                                                         const PlayerData& me);
    /// A single claim's holding-limit answer: 22, or 26 at the first reward that would pass a limit (the ones
    /// after it are not looked at).
    [[nodiscard]] static int singleClaimResultCode(const std::vector<RewardData>& rewards, const PlayerData& me);
    /// Whether one of the rewards is a timed unlimited clover (109, 110, 111).
    [[nodiscard]] static bool hasTimedClover(const std::vector<RewardData>& rewards);

    /// A claim-all of rules 1 and 2: with no id the refusal opens in front of the list and nothing follows;
    /// otherwise the question opens, and only its OK sends the ids.
    static void askClaimAll(BaseWnd* list, const std::vector<int>& ids,
                            const std::function<void(const std::vector<int>&)>& send);
    /// A single claim: the question for a timed clover first (sent only on its OK), else sent at once.
    static void confirmSingleClaim(BaseWnd* list, const std::vector<RewardData>& rewards,
                                   const std::function<void()>& send);
    /// After a single claim's reply: the overflow message for 26, else the reward dialog of the reward (a
    /// character's skill gain, a gardening material's notice or the reward notice); the list takes taps again
    /// when it closes, or at once when nothing was received.
    static void showSingleClaimResult(BaseWnd* list, int resultCode, const RewardData* reward);
    /// After a claim-all's reply: the list of every reward received, in front of the list.
    static void showClaimAllResult(BaseWnd* list, const ReceivedRewardList& received);
};
