#pragma once
// A dialog holding one scrolling list: it builds its list in makeListLayer,
// receives row touches as the list's delegate and refreshes its scroll bar.

#include "UI/BaseDialog.h"
#include "engine/ui/TableView.h"

class ListLayer;
class ScrollBarView;

class UiListBaseDialog : public BaseDialog, public engine::ui::TableViewDelegate
{
  public:
    bool init() override;
    bool initWithCode(ECreateCode code) override;
    /// Hides the list and plays the closing sound, then closes.
    void close(EResultCode code) override;

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    /// Builds the dialog's list and its data source.
    virtual engine::ui::TableView* makeListLayer() = 0;

    /// The row player of the shown cell of a row, or null.
    [[nodiscard]] AnimationPlayer* getDataSourcePlayer(ssize_t idx) const;
    [[nodiscard]] static AnimationPlayer* getDataSourcePlayer(engine::ui::TableViewCell* cell);
    [[nodiscard]] engine::ui::TableView* getList() const { return _list; }
    [[nodiscard]] ScrollBarView* getScrollBar() const { return _scrollBar; }

  protected:
    UiListBaseDialog() = default;

    engine::ui::TableView* _list = nullptr;
    ScrollBarView* _scrollBar = nullptr;
};
