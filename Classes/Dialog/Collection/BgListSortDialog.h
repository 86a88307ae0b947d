#pragma once
// The order of the background book: two orders. Choosing one closes the
// dialog with 0; the header button closes it with 1 and the order unchanged.

#include "UI/BaseDialog.h"

#include <string>

class BgListSortDialog : public BaseDialog
{
  public:
    /// Sort ids 0 and 1.
    static constexpr int SORT_NUM = 2;

    /// Null when the build fails.
    static BgListSortDialog* createWithSortId(int sortId);
    bool initWithSortId(int sortId);

    [[nodiscard]] int getSortId() const { return _sortId; }

  protected:
    BgListSortDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_sort_2"; }
    std::string getMotionName() override { return "dlg_sort_bg"; }

  private:
    int _sortId = 0;
};
