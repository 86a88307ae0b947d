/*
 * Draws a scroll bar for a scroll view and keeps its length and place in step with the content.
 * initWithView builds the pieces, measures view and content and adds the bar to the view's parent;
 * after that, nothing moves until refresh is called. The view's length is measured once at the
 * start, the content's at each refresh. The view is held by a plain pointer, so it must outlive
 * the calls made on the bar.
 */
#include "UI/ScrollBarView.h"

#include "engine/SpriteFrameCache.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

constexpr const char* FADE_KEY = "ScrollBarView::fadeOut";
constexpr uint8_t BAR_ALONE_OPACITY = 128;
constexpr float TRACK_GAP = 3.0f;

} // namespace

ScrollBarView* ScrollBarView::createWithView(engine::ui::ScrollView* view, int type)
{
    auto* bar = new ScrollBarView();
    if (!bar->initWithView(view, type)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool ScrollBarView::initWithView(engine::ui::ScrollView* view, int type)
{
    if (!view || !engine::Node::init())
        return false;
    // The frames must be loaded before the sprites below are created by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SHEET);
    _view = view;
    // isVertical and viewLength read _type and _view, so both are set before the first use.
    _type = type;
    const bool vertical = isVertical();
    _bar = engine::ui::Scale9Sprite::createWithSpriteFrameName(
        "ui_scroll_bar.png", vertical ? engine::Rect(3, 6, 8, 4) : engine::Rect(6, 3, 4, 8));
    if (!_bar)
        return false;
    // The anchor is at the low end of the scrolling axis, so the position marks that end and the
    // length grows from it.
    _bar->setAnchorPoint(vertical ? engine::Vec2(0.5f, 0) : engine::Vec2(0, 0.5f));
    const engine::Size viewSize = view->getViewSize();
    _viewLength = viewLength();
    if (type == BAR_VERTICAL_TRACK || type == BAR_HORIZONTAL_TRACK) {
        _track = engine::ui::Scale9Sprite::createWithSpriteFrameName("ui_scroll_base.png",
                                                                     engine::Rect(1, 1, 18, 13));
        // The track is optional: without its picture the bar still works, whereas a missing bar
        // picture fails the init.
        if (_track) {
            _track->setAnchorPoint(vertical ? engine::Vec2(0.5f, 0) : engine::Vec2(0, 0.5f));
            const engine::Size original = _track->getOriginalSize();
            _track->setPreferredSize(vertical ? engine::Size(original.width, _viewLength)
                                              : engine::Size(_viewLength, original.height));
            _track->setPosition(vertical ? engine::Vec2(viewSize.width + TRACK_GAP, 0)
                                         : engine::Vec2(0, -TRACK_GAP));
            addChild(_track);
        }
        _bar->setPosition(vertical ? engine::Vec2(viewSize.width + TRACK_GAP, 0)
                                   : engine::Vec2(0, -TRACK_GAP));
    } else {
        _bar->setOpacity(BAR_ALONE_OPACITY);
        _bar->setPosition(vertical ? engine::Vec2(viewSize.width, 0) : engine::Vec2(0, 0));
    }
    // The local z of 1 keeps the bar in front of the track.
    addChild(_bar, 1);
    const engine::Rect box = view->getBoundingBox();
    setPosition(box.origin);
    _contentLength = contentLength();
    // Starts from the picture's own length, which resizeBar keeps when the computed one is out of
    // range.
    _barLength = vertical ? _bar->getOriginalSize().height : _bar->getOriginalSize().width;
    resizeBar();
    placeBar();
    setVisible(_contentLength > _viewLength);
    // A view without a parent is no failure: the bar is set up but attached to nothing.
    if (engine::Node* parent = view->getParent())
        parent->addChild(this, BAR_TAG, BAR_TAG);
    return true;
}

float ScrollBarView::viewLength() const
{
    const engine::Size size = _view->getViewSize();
    return isVertical() ? size.height : size.width;
}

// The zoom counts, so a zoomed content gets a shorter bar. Without a container the result is 0, on
// which resizeBar and placeBar return before dividing.
float ScrollBarView::contentLength() const
{
    const engine::Size size =
        _view->getContainer() ? _view->getContainer()->getContentSize() : engine::Size();
    const float scale = _view->getZoomScale();
    return (isVertical() ? size.height : size.width) * scale;
}

void ScrollBarView::resizeBar()
{
    if (_contentLength <= 0)
        return;
    const engine::Size original = _bar->getOriginalSize();
    const float own = isVertical() ? original.height : original.width;
    // The bar is to the view as the view is to the content: a view of 200 over a content of 800
    // gives 200 * 200 / 800 = 50.
    const float length = _viewLength * _viewLength / _contentLength;
    // Never shorter than the bar's own picture, never as long as the view.
    if (length >= own && length < _viewLength)
        _barLength = length;
    _bar->setPreferredSize(isVertical() ? engine::Size(original.width, _barLength)
                                        : engine::Size(_barLength, original.height));
}

// Maps the offset to the bar's low end. With view 200, content 800 and bar 50, offset 0 gives 200
// * -200 / 800 + 50 = 0, and offset -600 gives 200 * 400 / 800 + 50 = 150, where the bar touches
// the far end.
void ScrollBarView::placeBar()
{
    if (_contentLength <= 0)
        return;
    const engine::Vec2 offset = _view->getContentOffset();
    const float along = isVertical() ? offset.y : offset.x;
    float position = _viewLength * (-along - _viewLength) / _contentLength + _barLength;
    // The inner max keeps the upper limit from falling below 0 when the bar is longer than the
    // view, since std::clamp needs ordered limits.
    position = std::clamp(position, 0.0f, std::max(0.0f, _viewLength - _barLength + 1));
    if (isVertical())
        _bar->setPositionY(position);
    else
        _bar->setPositionX(position);
}

void ScrollBarView::refresh()
{
    // The fade counts from the last scroll: a list still gliding after the finger left keeps its bar.
    unschedule(FADE_KEY);
    if (_view->isDragging())
        fadeIn();
    else
        scheduleOnce([this](float) { fadeOut(); }, _fadeDelay, FADE_KEY);
    // The content may have grown or shrunk since the last call. The length is settled before
    // placeBar, which computes with both _contentLength and _barLength.
    const float length = contentLength();
    setVisible(length > _viewLength);
    if (length != _contentLength) {
        _contentLength = length;
        resizeBar();
    }
    placeBar();
}

// Does nothing unless fading is switched on and the bar is now hidden.
void ScrollBarView::fadeIn()
{
    if (!_fade || _displayBar)
        return;
    _bar->setScale(1.0f, 1.0f);
    _displayBar = true;
}

void ScrollBarView::fadeOut()
{
    if (!_fade || !_displayBar)
        return;
    // Hiding squeezes the thickness to 0 and leaves length, opacity and track alone, so placeBar
    // can go on moving the hidden bar.
    if (isVertical())
        _bar->setScale(0.0f, 1.0f);
    else
        _bar->setScale(1.0f, 0.0f);
    _displayBar = false;
}

void ScrollBarView::setBarOpacity(uint8_t opacity)
{
    _bar->setOpacity(opacity);
    if (_track)
        _track->setOpacity(opacity);
}
