#pragma once
// The craft ranking while the event runs: one tab per craft item, each the
// players ranked by what they crafted for it, my row marked and scrolled into
// view. It opens on the tab of the item I am ranked in (the one made for when
// none), and that tab flares while another is shown. A button opens the
// reward table on the item shown; a tap on a team member's icon opens the
// member's profile. Closes with 0.

#include "Dialog/Craft/CraftRankingBaseDialog.h"

class CraftCntRankingDialog : public CraftRankingBaseDialog
{
  public:
    /// Null when init fails.
    static CraftCntRankingDialog* createWithItemId(int itemId);
    bool init() override;
    void createTab() override;
    void changeTab(const std::string& tabButtonPart) override;

    /// The item of the tab shown.
    [[nodiscard]] int getShownItemId() const { return _shownItemId; }
    /// The item I am ranked in (the last of them), 0 for none.
    [[nodiscard]] int getMyItemId() const { return _myItemId; }

  protected:
    CraftCntRankingDialog() = default;
    std::string getMotionName() override { return "dlg_craft_cnt_ranking"; }

  private:
    int _shownItemId = 1;
    int _myItemId = 0;
};
