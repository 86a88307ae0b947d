#pragma once
// The order of the character book: four orders and the owned-only filter.
// Choosing an order or flipping the filter keeps the dialog open; the header
// button or a touch anywhere else closes it with 0, and the book applies the
// order and filter the dialog holds then.

#include "UI/BaseDialog.h"

#include <string>

class PomuListSortDialog : public BaseDialog
{
  public:
    /// Sort ids 0 to 3.
    static constexpr int SORT_NUM = 4;

    /// Null when the build fails.
    static PomuListSortDialog* createWithSortId(int sortId, bool filter);
    bool initWithSortId(int sortId, bool filter);

    [[nodiscard]] int getSortId() const { return _sortId; }
    /// True: only the characters I own.
    [[nodiscard]] bool getFilter() const { return _filter; }

    /// A touch the buttons did not take closes the dialog when it ends.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  protected:
    PomuListSortDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_sort_2"; }
    std::string getMotionName() override { return "dlg_sort_ch"; }

  private:
    void redrawSort();
    void redrawFilter();

    int _sortId = 0;
    bool _filter = false;
};
