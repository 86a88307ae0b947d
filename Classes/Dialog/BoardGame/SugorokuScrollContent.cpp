/*
 * Builds one scrolling page inside a dialog's layout: an animation player in a plain node, the
 * node in a vertical scroll view, the view under the layout's anchor part. The members are set
 * only at the end, so a failed build leaves them as they were. The owner calls refresh when the
 * view scrolls.
 */
#include "Dialog/BoardGame/SugorokuScrollContent.h"

#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

#include <algorithm>

namespace {
constexpr const char* DATA_KEY = "ui_menu_sugoroku";
}

bool SugorokuScrollContent::build(AnimationPlayer* layout, const std::string& animation,
                                  engine::ui::ScrollViewDelegate* delegate)
{
    if (!layout)
        return false;
    layout->setCascadeOpacityEnabled(true);
    ss::PartState area;
    if (!layout->getPartState(area, "scroll_area"))
        return false;
    AnimationPlayer* content = AnimationPlayer::create(DATA_KEY);
    if (!content)
        return false;
    content->play(animation, 0, 0);
    content->setCascadeOpacityEnabled(true);
    content->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size size = content->getCanvasSize();
    engine::Node* node = engine::Node::create();
    node->setCascadeOpacityEnabled(true);
    node->setContentSize(size);
    node->addChild(content);

    // The view is no wider than the page or the area: a 500 wide page in a 600 wide area gives a
    // 500 wide view.
    const engine::Size viewSize(std::min(size.width, area.width), area.height);
    engine::ui::ScrollView* view = engine::ui::ScrollView::create(viewSize, node);
    if (!view)
        return false;
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setBounceable(false);
    view->setDelegate(delegate);
    view->setCascadeOpacityEnabled(true);
    view->setContentSize(size);
    view->setPosition(0, -area.height);
    layout->addChildNode("anc_list_item", view, 0);
    // The page opens at its top.
    view->setContentOffset(engine::Vec2(0, -(size.height - area.height)), false);
    _content = content;
    _view = view;
    _bar = ScrollBarView::createWithView(view, ScrollBarView::BAR_VERTICAL_TRACK);
    return true;
}

void SugorokuScrollContent::refresh()
{
    // There is no bar until a build has succeeded.
    if (_bar)
        _bar->refresh();
}
