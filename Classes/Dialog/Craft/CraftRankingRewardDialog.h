#pragma once
// The craft ranking's rewards: one tab per craft item, each the rewards of
// its four rank bands. It opens on the item it was made for. Closes with 0.

#include "Dialog/Craft/CraftRankingBaseDialog.h"

class CraftRankingRewardDialog : public CraftRankingBaseDialog
{
  public:
    /// Null when init fails.
    static CraftRankingRewardDialog* createWithItemId(int itemId);
    bool init() override;
    void createTab() override;

  protected:
    CraftRankingRewardDialog() = default;
    std::string getMotionName() override { return "dlg_craft_cnt_reward"; }
};
