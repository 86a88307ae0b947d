#pragma once
// The three orders a gacha's line-up can be listed in, and the small dialog in
// which the player picks one. The dialog reports the pick by closing with 0 (the
// new id in getSortId); its own button closes it with 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class GachaLineupMast;

class GachaPomuSortDialog : public NoTutorialBaseDialog
{
  public:
    /// Sort ids: the line-up's order, the character's maximum score, the rate text.
    static constexpr int SORT_ORDER = 0;
    static constexpr int SORT_MAX_SCORE = 1;
    static constexpr int SORT_RATE = 2;
    static constexpr int SORT_COUNT = 3;

    /// A dialog showing the sort id as current; null when its build fails.
    static GachaPomuSortDialog* createWithSortId(int sortId);
    bool initWithSortId(int sortId);

    /// The sort id picked (the one it opened with until a pick).
    [[nodiscard]] int getSortId() const { return _sortId; }

    /// Stable sort of line-up rows by a sort id (any other id sorts as 0); the rows stay owned by
    /// their holder.
    static void sortLineup(std::vector<const GachaLineupMast*>& rows, int sortId);
    /// "LS_TEXT_GACHA_POMU_SORT_%d" of the sort id, localised.
    [[nodiscard]] static std::string getSortText(int sortId);

  protected:
    GachaPomuSortDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_sort_2"; }
    std::string getMotionName() override { return "dlg_sort_ch_2"; }

  private:
    int _sortId = SORT_ORDER;
};
