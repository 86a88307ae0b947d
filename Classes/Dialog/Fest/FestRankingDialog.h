#pragma once
// The festival's term rankings: a tab per term, each the term's ranked players with their scores (or a
// notice while the term has not started or is aggregating), the reward my present place would give on the
// running term's tab, the high ranks' title medals, and buttons to the ranking rewards, the point ranking
// and the help pages. Its pages are made from each ranking reply ("/eventFes/fesRanking", sent when it
// opens); a barred player is told so and sent to the normal map. A row's profile icon opens the player's
// profile by friend status.

#include "Dialog/Fest/FestRankingBaseDialog.h"

class FestRankingDialog : public FestRankingBaseDialog
{
  public:
    /// A new dialog opened on the term's tab; null when init fails.
    static FestRankingDialog* createWithTabType(int term);
    bool init() override;
    void createTab() override;
    void changeTab(const std::string& tabButtonPart) override;

    /// The page player the tabs live in, or null.
    [[nodiscard]] AnimationPlayer* getPage() const { return _page; }

  protected:
    FestRankingDialog() = default;
    std::string getMotionName() override { return "dlg_fes_ranking"; }

  private:
    void openProfile(const std::string& playerId);

    AnimationPlayer* _page = nullptr;
};
