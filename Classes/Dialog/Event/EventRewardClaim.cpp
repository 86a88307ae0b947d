#include "Dialog/Event/EventRewardClaim.h"

#include "Data/EventRewardData.h"

std::vector<EventGetRewardData> EventRewardClaim::collectGetAll(const std::vector<const EventRewardData*>& rows,
                                                                const MultiGetTest& multiGet)
{
    std::vector<EventGetRewardData> picks;
    for (const EventRewardData* row : rows) {
        if (!row || row->getReceivedReward() || row->getCurrentCount() < row->getCount())
            continue;
        if (multiGet && !multiGet(row->getRewardCommodityId()))
            continue;
        picks.emplace_back(row->getEventSubId(), row->getRewardBoxId(), row->getIndex());
    }
    return picks;
}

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

std::vector<RewardData*> EventRewardClaim::view(const std::vector<std::unique_ptr<RewardData>>& received)
{
    std::vector<RewardData*> rows;
    for (const auto& entry : received)
        rows.push_back(entry.get());
    return rows;
}
