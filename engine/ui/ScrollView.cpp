/*
 * Turns touches into movement of a child container and brings it to rest inside its bounds. A
 * touch first stops any motion, each drag step moves the container and is remembered as speed, and
 * a release after a drag starts a glide that ends in relocateContainer. That eases the container
 * to its resting place through setContentOffsetInDuration and animateOffset. Drags, glides and
 * animations all move it through setContainerPosition, which tells the subclass hook and then the
 * delegate. Offsets are container positions in the view's space, so a container larger than the
 * view has offsets from a negative minimum up to zero.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Event.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Separate keys let the glide and the timed animation be unscheduled independently of each other.
const char* const GLIDE_KEY = "engine.ScrollView.glide";
const char* const ANIMATE_KEY = "engine.ScrollView.animate";
constexpr float FRAMES_PER_SECOND = 60.0f;

} // namespace

ScrollView::~ScrollView()
{
    if (!_touchListener)
        return;
    // The director may already be gone at shutdown; the listener is then only released, which
    // balances the retain in setTouchEnabled.
    if (Director::hasInstance())
        Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

ScrollView* ScrollView::create()
{
    return create(Size(200.0f, 200.0f), nullptr);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!container)
        container = Node::create();
    // Like a layer, the view's position is its bottom-left corner.
    setIgnoreAnchorPointForPosition(true);
    // A plain pointer: the container is kept alive by being a child, so it must be swapped through
    // setContainer and not just removed.
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2(0.0f, 0.0f));
    _container->setPosition(Vec2(0.0f, 0.0f));
    addChild(_container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size)
{
    _viewSize = size;
    // Calls the Node version on purpose, since this class's setContentSize would resize the
    // container instead.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size)
{
    if (!_container) {
        Node::setContentSize(size);
        return;
    }
    _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const
{
    return _container ? _container->getContentSize() : Node::getContentSize();
}

void ScrollView::setContainer(Node* container)
{
    if (!container || container == _container)
        return;
    // Holds the new container during the swap, in case removing the old one drops the last other
    // reference to it. The new container keeps its own position, and no scroll is reported.
    container->retain();
    if (_container)
        removeChild(_container, true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2(0.0f, 0.0f));
    addChild(_container);
    container->release();
}

Vec2 ScrollView::getContentOffset() const
{
    return _container ? _container->getPosition() : Vec2();
}

Vec2 ScrollView::maxContainerOffset() const
{
    return Vec2(0.0f, 0.0f);
}

// A 200 wide view over a 500 wide container gives -300, or -800 at scale 2. A container 100 wide
// gives +100, which lies above the maximum of 0; clampOffset deals with that case.
Vec2 ScrollView::minContainerOffset() const
{
    if (!_container)
        return Vec2();
    const Size& size = _container->getContentSize();
    return Vec2(_viewSize.width - size.width * _container->getScaleX(),
                _viewSize.height - size.height * _container->getScaleY());
}

// With low -300 and high 0, an offset of 50 becomes 0 and -400 becomes -300. With low +100, the
// inner min lowers it to 0, so every offset becomes 0.
Vec2 ScrollView::clampOffset(const Vec2& offset) const
{
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // A container smaller than the view rests at the high end.
    return Vec2(std::max(std::min(offset.x, high.x), std::min(low.x, high.x)),
                std::max(std::min(offset.y, high.y), std::min(low.y, high.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    // While bouncing is on, the offset is used as given, however far outside the bounds;
    // relocateContainer brings it back later.
    const Vec2 target = _bounceable ? offset : clampOffset(offset);
    if (animated) {
        setContentOffsetInDuration(target, BOUNCE_DURATION);
        return;
    }
    setContainerPosition(target);
}

// The offset is not clamped here, so a direct caller can leave the container outside its bounds. A
// call during a running animation replaces it and starts from where the container is now.
void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds)
{
    if (!_container)
        return;
    unschedule(ANIMATE_KEY);
    _animationFrom = _container->getPosition();
    _animationTo = offset;
    _animationDuration = std::max(seconds, 0.0f);
    _animationElapsed = 0.0f;
    // A zero or negative duration jumps at once, which also keeps animateOffset from dividing by
    // zero.
    if (_animationDuration <= 0.0f) {
        _animating = false;
        setContainerPosition(offset);
        onScrollSettled();
        return;
    }
    _animating = true;
    schedule([this](float dt) { animateOffset(dt); }, 0.0f, ANIMATE_KEY);
}

void ScrollView::animateOffset(float dt)
{
    _animationElapsed += dt;
    // Progress is linear and capped at 1, so a long frame cannot overshoot: from -400 to -300 over
    // 0.15 s, 0.05 s gives t = 1/3 and about -367.
    const float t = std::min(_animationElapsed / _animationDuration, 1.0f);
    setContainerPosition(Vec2(_animationFrom.x + (_animationTo.x - _animationFrom.x) * t,
                              _animationFrom.y + (_animationTo.y - _animationFrom.y) * t));
    if (t < 1.0f)
        return;
    // The animation is finished off before the hook runs, so a hook that starts a new one does not
    // have it unscheduled here.
    _animating = false;
    unschedule(ANIMATE_KEY);
    onScrollSettled();
}

// Leaves the container where it is, possibly outside its bounds, and does not call
// onScrollSettled. The stored scroll distance stays too.
void ScrollView::stopAnimatedContentOffset()
{
    unschedule(ANIMATE_KEY);
    unschedule(GLIDE_KEY);
    _animating = false;
    _decelerating = false;
}

void ScrollView::setZoomScale(float scale)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!_container || !(scale > 0.0f) || !std::isfinite(scale))
        return;
    _container->setScale(scale);
    if (_delegate)
        _delegate->scrollViewDidZoom(this);
}

float ScrollView::getZoomScale() const
{
    return _container ? _container->getScale() : 1.0f;
}

// Takes the box around all four corners because the view may be rotated or flipped in the world;
// for a rotated view the box is larger than the view itself.
Rect ScrollView::getViewRect() const
{
    const Vec2 a = convertToWorldSpace(Vec2(0.0f, 0.0f));
    const Vec2 b = convertToWorldSpace(Vec2(_viewSize.width, _viewSize.height));
    const Vec2 c = convertToWorldSpace(Vec2(0.0f, _viewSize.height));
    const Vec2 d = convertToWorldSpace(Vec2(_viewSize.width, 0.0f));
    const float minX = std::min({a.x, b.x, c.x, d.x});
    const float maxX = std::max({a.x, b.x, c.x, d.x});
    const float minY = std::min({a.y, b.y, c.y, d.y});
    const float maxY = std::max({a.y, b.y, c.y, d.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void ScrollView::setContainerPosition(const Vec2& position)
{
    if (!_container)
        return;
    _container->setPosition(position);
    notifyScrolled();
}

void ScrollView::notifyScrolled()
{
    // The subclass hook goes first, so the delegate sees any state the subclass updates for the
    // new position.
    onContainerMoved();
    if (_delegate)
        _delegate->scrollViewDidScroll(this);
}

// Clamps first because the hooks expect an offset inside the bounds, and clamps again afterwards
// because a hook may return one outside.
void ScrollView::relocateContainer(bool animated)
{
    const Vec2 current = getContentOffset();
    Vec2 target = clampOffset(current);
    if (_direction == Direction::HORIZONTAL || _direction == Direction::BOTH)
        target.x = relocateOffsetX(target.x);
    if (_direction == Direction::VERTICAL || _direction == Direction::BOTH)
        target.y = relocateOffsetY(target.y);
    target = clampOffset(target);
    // Already at rest: no animation will run, so the settled hook has to be called from here.
    if (target.x == current.x && target.y == current.y) {
        onScrollSettled();
        return;
    }
    // The timed move calls onScrollSettled itself when it ends; only the immediate path below
    // calls it directly.
    if (animated) {
        setContentOffsetInDuration(target, BOUNCE_DURATION);
        return;
    }
    setContainerPosition(target);
    onScrollSettled();
}

void ScrollView::deaccelerateScrolling(float dt)
{
    // A new drag, or a lost container, ends the glide without settling.
    if (_dragging || !_container) {
        unschedule(GLIDE_KEY);
        _decelerating = false;
        return;
    }
    // Bouncing widens the range by 15% of the view: a 200 wide view over a 500 wide container may
    // glide between -330 and 30.
    const Vec2 bounce(_viewSize.width * BOUNCE_BACK_FACTOR, _viewSize.height * BOUNCE_BACK_FACTOR);
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    if (_bounceable) {
        low = Vec2(low.x - bounce.x, low.y - bounce.y);
        high = Vec2(high.x + bounce.x, high.y + bounce.y);
    }
    // The glide is tuned per 1/60 s; longer frames move and slow down proportionally.
    const float frames = dt * FRAMES_PER_SECOND;
    const Vec2 position = _container->getPosition();
    float newX = position.x + _scrollDistance.x * frames;
    float newY = position.y + _scrollDistance.y * frames;
    newX = std::max(std::min(newX, high.x), std::min(low.x, high.x));
    newY = std::max(std::min(newY, high.y), std::min(low.y, high.y));
    // At speed 10, a frame of 1/30 s counts as 2 steps: it moves 20 pixels and keeps 0.95 squared,
    // leaving about 9.03. At 60 frames per second, speed 10 needs 45 steps to fall to the stopping
    // limit.
    const float keep = std::pow(DEACCEL_RATE, frames);
    _scrollDistance = Vec2(_scrollDistance.x * keep, _scrollDistance.y * keep);
    setContainerPosition(Vec2(newX, newY));

    const bool slow = std::fabs(_scrollDistance.x) <= DEACCEL_DIST && std::fabs(_scrollDistance.y) <= DEACCEL_DIST;
    const bool outX = newX >= high.x || newX <= low.x;
    const bool outY = newY >= high.y || newY <= low.y;
    // When both axes scroll, both must be at an edge, so hitting one side does not cut off the
    // glide along the other. With direction NONE only slowness ends it.
    const bool atEdge = (_direction == Direction::VERTICAL && outY) || (_direction == Direction::HORIZONTAL && outX) ||
                        (_direction == Direction::BOTH && outX && outY);
    if (!slow && !atEdge)
        return;
    // The glide is fully ended before relocateContainer, which may start an animation or call the
    // settled hook straight away.
    unschedule(GLIDE_KEY);
    _decelerating = false;
    _scrollDistance = Vec2();
    relocateContainer(true);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (_touchListener) {
            dispatcher->removeEventListener(_touchListener);
            _touchListener->release();
            _touchListener = nullptr;
        }
        // A touch cut off by disabling gets no end event, and a leftover _dragging would make
        // onTouchBegan refuse every touch after enabling again.
        _dragging = false;
        _touchMoved = false;
        _touchId = -1;
        return;
    }
    // Enabling twice must not register a second listener, or touches would be handled twice.
    if (_touchListener)
        return;
    _touchListener = EventListenerTouchOneByOne::create();
    // This reference keeps the stored pointer valid for later use, and is given back on disabling
    // or in the destructor.
    _touchListener->retain();
    _touchListener->setSwallowTouches(_swallowTouches);
    // The callbacks capture this and call the virtual handlers, so subclass overrides take part.
    // The listener has to leave the dispatcher before the view dies.
    _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void ScrollView::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_touchListener)
        _touchListener->setSwallowTouches(swallow);
}

// The container's position is in view space, so drags are measured there too: in a view scaled by
// 2, a finger moving 20 world pixels moves the content by 10.
Vec2 ScrollView::touchInViewSpace(Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

bool ScrollView::onTouchBegan(Touch* touch, Event* /*event*/)
{
    // Refusing while _dragging means a second finger is ignored until the first one is lifted or
    // cancelled.
    if (!isRunning() || !isVisible() || _dragging)
        return false;
    // isVisible is asked of every ancestor as well, so a view inside a hidden parent takes no
    // touch.
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    if (!getViewRect().containsPoint(touch->getLocation()))
        return false;
    // Touching a moving view catches it in place, and clearing the speed keeps an old glide from
    // resuming on release.
    stopAnimatedContentOffset();
    _scrollDistance = Vec2();
    _touchId = touch->getID();
    _touchPoint = touchInViewSpace(touch);
    _dragging = true;
    _touchMoved = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* /*event*/)
{
    if (!_dragging || touch->getID() != _touchId || !_container)
        return;
    const Vec2 point = touchInViewSpace(touch);
    Vec2 delta(point.x - _touchPoint.x, point.y - _touchPoint.y);
    float distance = 0.0f;
    switch (_direction) {
    case Direction::VERTICAL: distance = delta.y; break;
    case Direction::HORIZONTAL: distance = delta.x; break;
    default: distance = std::sqrt(delta.x * delta.x + delta.y * delta.y); break;
    }
    // _touchPoint is not updated below the threshold, so small moves add up from the start: three
    // steps of 3 pixels measure 3, 6, then 9, and the third passes 7. With one scrolling axis,
    // movement across it does not count.
    if (!_touchMoved && std::fabs(distance) < MOVE_THRESHOLD)
        return;
    // The first move past the threshold only starts the drag, so the content does not jump.
    if (!_touchMoved)
        delta = Vec2();
    // Updated even when the finger is outside the window, so the content does not jump when it
    // comes back.
    _touchPoint = point;
    _touchMoved = true;
    if (!getViewRect().containsPoint(touch->getLocation()))
        return;
    switch (_direction) {
    case Direction::VERTICAL: delta.x = 0.0f; break;
    case Direction::HORIZONTAL: delta.y = 0.0f; break;
    case Direction::NONE: delta = Vec2(); break;
    case Direction::BOTH: break;
    }
    const Vec2 position = _container->getPosition();
    // The latest step becomes the glide speed after release. It is stored before the move, so a
    // hook or delegate that calls setScrollDistance during the move has the last word.
    _scrollDistance = delta;
    setContentOffset(Vec2(position.x + delta.x, position.y + delta.y));
}

void ScrollView::onTouchEnded(Touch* touch, Event* /*event*/)
{
    if (!_dragging || touch->getID() != _touchId)
        return;
    const bool moved = _touchMoved;
    _dragging = false;
    _touchMoved = false;
    _touchId = -1;
    // A tap may have caught the container outside its bounds or between resting places, so it
    // still has to settle.
    if (!moved) {
        relocateContainer(true);
        return;
    }
    // The glide is scheduled even at zero speed; its first run then finds it slow and goes on to
    // relocateContainer.
    _decelerating = true;
    schedule([this](float dt) { deaccelerateScrolling(dt); }, 0.0f, GLIDE_KEY);
}

// A cancelled touch does not glide, even after a drag; the container goes straight to its resting
// place.
void ScrollView::onTouchCancelled(Touch* touch, Event* /*event*/)
{
    if (!_dragging || touch->getID() != _touchId)
        return;
    _dragging = false;
    _touchMoved = false;
    _touchId = -1;
    relocateContainer(true);
}

void ScrollView::onExit()
{
    // Ends all motion and touch state before leaving, without settling, so the view can take a
    // fresh touch if it enters a scene again.
    stopAnimatedContentOffset();
    _dragging = false;
    _touchMoved = false;
    _touchId = -1;
    Layer::onExit();
}

} // namespace engine::ui
