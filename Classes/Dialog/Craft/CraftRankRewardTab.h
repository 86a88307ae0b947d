#pragma once
// One craft item's page of the ranking rewards: the rewards of its four rank
// bands from the event's ranking-reward master.

#include "UI/TabSubLayer.h"

class CraftRankRewardTab : public TabSubLayer
{
  public:
    /// Rank bands of a page.
    static constexpr int RANK_BANDS = 4;

    /// A page on the player (the dialog's) for the item; null when init fails.
    static CraftRankRewardTab* createWithPlayer(AnimationPlayer* page, int itemId);
    bool initWithPlayer(AnimationPlayer* page, int itemId);
    using TabSubLayer::initWithPlayer;

    /// The rewards' player on the page, or null.
    [[nodiscard]] AnimationPlayer* getRewardPlayer() const { return _rewards; }

  protected:
    CraftRankRewardTab() = default;

  private:
    AnimationPlayer* _rewards = nullptr;
};
