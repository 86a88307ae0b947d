#pragma once
// A tall content shown in a vertical scroll view hung below a part of a page, from its top: the help pages'
// pictures and the collaboration page.

#include "engine/Types.h"

#include <string>

class AnimationPlayer;

namespace engine {
class Node;
namespace ui {
class ScrollView;
class ScrollViewDelegate;
}
}

class ScrollPage
{
  public:
    /// The nested page player of a dialog's part, opacity cascading; null without it.
    [[nodiscard]] static AnimationPlayer* pageOf(AnimationPlayer* dialog, const std::string& part);
    /// A node (opacity cascading) holding the sprite of the frame anchored at its bottom-left and sized by it;
    /// empty and unsized when the frame is not loaded.
    [[nodiscard]] static engine::Node* makePictureContainer(const std::string& frame);
    /// Hangs a vertical, non-bouncing scroll view of the view size (narrowed to the content's width when the
    /// content is narrower) over the content on the page's part, its top edge at the part's origin, the
    /// content's top showing first; null without the part.
    static engine::ui::ScrollView* hang(AnimationPlayer* page, const std::string& part, engine::Node* content,
                                        engine::Size view, engine::ui::ScrollViewDelegate* delegate);
};
