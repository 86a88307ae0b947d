#pragma once
// One term's page of the festival ranking rewards: the rewards of the seven rank bands and of the lucky
// ranks of the term.

#include "UI/TabSubLayer.h"

class FestRankRewardTab : public TabSubLayer
{
  public:
    /// The rank bands a page shows, 1 to 7.
    static constexpr int BAND_COUNT = 7;

    /// A page on the player (the dialog's) for the term; null when init fails.
    static FestRankRewardTab* createWithPlayer(AnimationPlayer* player, int term);
    bool initWithPlayer(AnimationPlayer* player) override;

    [[nodiscard]] int getTerm() const { return _term; }
    /// The player the bands are drawn on, or null.
    [[nodiscard]] AnimationPlayer* getRewardPlayer() const { return _rewards; }

  protected:
    FestRankRewardTab() = default;

  private:
    int _term = 0;
    AnimationPlayer* _rewards = nullptr;
};
