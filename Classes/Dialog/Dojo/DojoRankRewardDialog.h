#pragma once
// The reward of every dojo rank, the ranks I reached marked, scrolled to my
// place in the ladder. Closes with 1.

#include "Dialog/Dojo/DojoListBaseDialog.h"

#include <string>
#include <vector>

class EventDojoLevelRewardMast;

class DojoRankRewardDialog : public DojoListBaseDialog
{
  public:
    /// The scroll step of one rank (pixels).
    static constexpr float RANK_STEP = 83.0f;

    /// A new dialog; null when init fails.
    static DojoRankRewardDialog* create();
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The reward rows in rank order (owned by the holder until its tables clear).
    [[nodiscard]] const std::vector<const EventDojoLevelRewardMast*>& getRewardRows() const { return _rows; }
    /// My rank when the dialog was built.
    [[nodiscard]] int getRank() const { return _rank; }
    [[nodiscard]] bool isTopRank() const { return _topRank; }
    /// How many rank steps the table scrolls by to my place: every row at the top rank, else the rows from
    /// my rank to the end, kept within the list (a rank beyond the rows stops at the end, no rank at the start).
    [[nodiscard]] static int getScrollCount(int rank, int rows, bool topRank);

  protected:
    DojoRankRewardDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_dojo_rank-reward"; }
    std::string getMotionName() override { return "dlg_dojo_rank-reward"; }

  private:
    std::vector<const EventDojoLevelRewardMast*> _rows;
    int _rank = 0;
    bool _topRank = false;
};
