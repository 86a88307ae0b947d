#pragma once
// The rows of the festival-layout reward list: icon and amount, no header refresh.

#include "Dialog/Reward/RewardGetListDataSource.h"

class GardenRewardListDataSource : public RewardGetListDataSource
{
  public:
    using RewardGetListDataSource::RewardGetListDataSource;

  protected:
    [[nodiscard]] bool dispatchesUpdateEvent() const override { return false; }
};
