/*
 * Keeps the turn state as plain numbers beside four lists that own their entries. The add methods
 * append without looking for duplicates, and the lookups return the first match, so a list must be
 * cleared before it is refilled.
 */
#include "Data/SugorokuData.h"

SugorokuData::~SugorokuData() = default;

void SugorokuData::clearState()
{
    _sugorokuExcecuteFlag = 0;
    _boardMapId = 0;
    _blockId = 0;
    _sugorokuLap = 0;
    // Zero here is not the -1 that SugorokuInfo stores for a missing result, so a cleared record
    // and a reply without a die result read differently.
    _diceResult = 0;
    _isPassingGoal = 0;
    _blockTypeResult = 0;
    _randomBlockTypeResult = 0;
    _randomBlockId = 0;
    _stopStageId = 0;
    _stopStageStatus = 0;
    _sugorokuStageId = 0;
    _advanceBlockNum = 0;
    _retreatBlockNum = 0;
    _stageClearStreak = 0;
}

namespace {

std::unique_ptr<SugorokuRewardData> makeReward(int rewardType, int commodityId, int paramId, int amount)
{
    auto reward = std::make_unique<SugorokuRewardData>();
    reward->set(rewardType, commodityId, paramId, amount);
    return reward;
}

} // namespace

void SugorokuData::addSugorokuRewardData(int rewardType, int commodityId, int paramId, int amount)
{
    _rewards.push_back(makeReward(rewardType, commodityId, paramId, amount));
}

void SugorokuData::addSugorokuRewardData_result(int rewardType, int commodityId, int paramId, int amount)
{
    _resultRewards.push_back(makeReward(rewardType, commodityId, paramId, amount));
}

void SugorokuData::copyResultSugorokuRewardList()
{
    // Emptying first makes a repeated call give the same list instead of doubling it.
    _rewards.clear();
    // Each reward is built anew because a unique_ptr cannot be copied; the result list stays as it
    // was.
    for (const auto& reward : _resultRewards)
        addSugorokuRewardData(reward->getRewardType(), reward->getCommodityId(), reward->getParamId(),
                              reward->getAmount());
}

void SugorokuData::addSugorokuItemData(int commodityId, int amount)
{
    auto item = std::make_unique<SugorokuItemData>();
    item->set(commodityId, amount);
    _items.push_back(std::move(item));
}

void SugorokuData::addSugorokuFriendData(const std::string& playerId, int sugorokuLap, int currentBoardMapId,
                                         int currentBlockId)
{
    auto position = std::make_unique<SugorokuFriendData>();
    position->set(playerId, sugorokuLap, currentBoardMapId, currentBlockId);
    _friends.push_back(std::move(position));
}

const SugorokuItemData* SugorokuData::getSugorokuItemData(int commodityId) const
{
    // With duplicate rows only the first is returned; SugorokuInfo::getDiceNum adds up the rows
    // instead.
    for (const auto& item : _items) {
        if (item->getCommodityId() == commodityId)
            return item.get();
    }
    return nullptr;
}

const SugorokuFriendData* SugorokuData::getSugorokuFriendData(const std::string& playerId) const
{
    // The pointer returned is good until clearSugorokuFriendList runs.
    for (const auto& position : _friends) {
        if (position->getPlayerId() == playerId)
            return position.get();
    }
    return nullptr;
}
