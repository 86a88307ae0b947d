/*
 * Collects one festival term's result, keeping one ranking entry per player and one reward per
 * distinct set of values, both found by linear search.
 */
#include "Data/FestData.h"

FestData::~FestData() = default;

void FestData::clear()
{
    _fesTermId = 0;
    _fixFlag = 0;
    _myRank = 0;
    _rankings.clear();
    _rewards.clear();
}

FestRankingData* FestData::addFestRankingData(const std::string& playerId, int rank, int score, int status)
{
    FestRankingData* entry = nullptr;
    for (auto& existing : _rankings) {
        if (existing->getPlayerId() == playerId) {
            entry = existing.get();
            break;
        }
    }
    if (!entry) {
        // Entries are held by pointer, so those returned earlier stay valid when the list grows.
        _rankings.push_back(std::make_unique<FestRankingData>());
        entry = _rankings.back().get();
    }
    // Also overwrites a known player's values; the entry keeps its place, so the list isn't sorted
    // by rank.
    entry->set(playerId, rank, score, status);
    return entry;
}

void FestData::addFestGetRewardData(int rewardType, int commodityId, int paramId, int amount)
{
    // The same item with amounts 5 and 10 makes two rewards; amount 5 twice makes one.
    for (const auto& reward : _rewards) {
        if (reward->getRewardType() == rewardType && reward->getCommodityId() == commodityId &&
            reward->getParamId() == paramId && reward->getAmount() == amount)
            return;
    }
    auto reward = std::make_unique<FestGetRewardData>();
    reward->set(rewardType, commodityId, paramId, amount);
    _rewards.push_back(std::move(reward));
}

bool FestData::isRewardType(int rewardType) const
{
    for (const auto& reward : _rewards) {
        if (reward->getRewardType() == rewardType)
            return true;
    }
    return false;
}
