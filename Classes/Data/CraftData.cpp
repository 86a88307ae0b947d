/*
 * Keeps one entry per player id: a repeated id updates its entry in place, and returned pointers
 * stay valid while the list grows.
 */
#include "Data/CraftData.h"

CraftData::~CraftData() = default;

CraftRankingData* CraftData::addCraftRankingData(const std::string& playerId, int rank, int amount)
{
    for (auto& entry : _rankings) {
        if (entry->getPlayerId() == playerId) {
            entry->set(playerId, rank, amount);
            return entry.get();
        }
    }
    _rankings.push_back(std::make_unique<CraftRankingData>());
    _rankings.back()->set(playerId, rank, amount);
    return _rankings.back().get();
}
