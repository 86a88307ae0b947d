#pragma once
// The rows of what a claim-all gave: one per commodity and parameter, icon and summed amount. The headers
// were told when the rows were made.

#include "Dialog/Reward/RewardGetListDataSource.h"

class GiftGetListDataSource : public RewardGetListDataSource
{
  public:
    using RewardGetListDataSource::RewardGetListDataSource;

  protected:
    [[nodiscard]] bool dispatchesUpdateEvent() const override { return false; }
};
