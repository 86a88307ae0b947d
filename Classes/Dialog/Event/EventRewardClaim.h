#pragma once
// The claim rules the event reward lists share: which rows a claim-all picks, and how the rewards of one
// claim are gathered for the list of what it gave.

#include "Data/RewardData.h"
#include "Http/EventGetRewardData.h"

#include <functional>
#include <memory>
#include <vector>

class EventRewardData;

class EventRewardClaim
{
  public:
    /// Whether several rewards of the commodity may be taken in one pass.
    using MultiGetTest = std::function<bool(int commodityId)>;

    /// The picks of a claim-all over the rows in list order: null rows, received rows, rows not reached and
    /// commodities failing the multi-get test are skipped.
    [[nodiscard]] static std::vector<EventGetRewardData> collectGetAll(const std::vector<const EventRewardData*>& rows,
                                                                       const MultiGetTest& multiGet);
    /// Adds a reward to what a claim gave: one entry per commodity and parameter, amounts summed.
    static void mergeReward(std::vector<std::unique_ptr<RewardData>>& received, int commodityId, int paramId,
                            int amount);
    /// The entries as the reward list dialogs take them (still owned by the list).
    [[nodiscard]] static std::vector<RewardData*> view(const std::vector<std::unique_ptr<RewardData>>& received);
};
