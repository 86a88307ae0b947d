#pragma once
// The scrolled page of the board-game help dialogs: one animation of the
// board-game file in a vertical scroll view that fills the layout's
// "scroll_area", hung under its "anc_list_item", opened at the page's top,
// with a scroll bar.

#include "engine/ui/ScrollView.h"

#include <string>

class AnimationPlayer;
class ScrollBarView;

class SugorokuScrollContent
{
  public:
    /// Builds the page into the layout playing the animation (looping); false, with nothing built, when the
    /// layout is missing or has no "scroll_area".
    bool build(AnimationPlayer* layout, const std::string& animation,
               engine::ui::ScrollViewDelegate* delegate);
    /// The scroll bar follows the view.
    void refresh();

    [[nodiscard]] AnimationPlayer* getContent() const { return _content; }
    [[nodiscard]] engine::ui::ScrollView* getView() const { return _view; }
    [[nodiscard]] ScrollBarView* getScrollBar() const { return _bar; }

  private:
    AnimationPlayer* _content = nullptr;
    engine::ui::ScrollView* _view = nullptr;
    ScrollBarView* _bar = nullptr;
};
