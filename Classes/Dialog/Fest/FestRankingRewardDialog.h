#pragma once
// The festival's ranking rewards: a tab per term with the rewards of each rank band and of the lucky
// ranks, and the reward my present place in the running term would give. Its pages are made once.

#include "Dialog/Fest/FestRankingBaseDialog.h"

class FestRankingRewardDialog : public FestRankingBaseDialog
{
  public:
    /// A new dialog opened on the term's tab; null when init fails.
    static FestRankingRewardDialog* createWithTabType(int term);
    bool init() override;
    void createTab() override;

    [[nodiscard]] AnimationPlayer* getPage() const { return _page; }

  protected:
    FestRankingRewardDialog() = default;
    std::string getMotionName() override { return "dlg_fes_rankreward"; }

  private:
    AnimationPlayer* _page = nullptr;
};
