#pragma once
// The rows of rewards sent to the gift box: icon and amount; nothing reached the headers yet.

#include "Dialog/Reward/RewardGetListDataSource.h"

class RewardGetListToGiftboxDataSource : public RewardGetListDataSource
{
  public:
    using RewardGetListDataSource::RewardGetListDataSource;

  protected:
    [[nodiscard]] bool dispatchesUpdateEvent() const override { return false; }
};
