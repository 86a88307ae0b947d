#pragma once
// A window onto a larger container node. Dragging moves the container inside
// the view; on release it glides on and slows down, frame by frame, and
// settles inside its bounds. Nothing is drawn: the view keeps its geometry
// and state (clipping is a flag only). The container's position is the
// content offset: (0, 0) puts the container's bottom-left corner at the
// view's bottom-left corner.

#include "engine/EventListener.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {
namespace ui {

class ScrollView;

/// Told when the container moves or is zoomed.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    /// Seconds an animated offset change takes.
    static constexpr float BOUNCE_DURATION = 0.15f;
    /// Share of the view size the container may be dragged past its bounds while bouncing.
    static constexpr float BOUNCE_BACK_FACTOR = 0.15f;
    /// Speed kept after each 1/60 s of gliding.
    static constexpr float DEACCEL_RATE = 0.95f;
    /// Glide speed (pixels per 1/60 s) under which the container stops.
    static constexpr float DEACCEL_DIST = 1.0f;
    /// Pixels a touch must move before it counts as a drag rather than a tap.
    static constexpr float MOVE_THRESHOLD = 7.0f;

    /// A view of 200 x 200 with an empty container.
    static ScrollView* create();
    /// A view of the size (pixels) over the container (a new empty node when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    /// Moves the container; animated takes BOUNCE_DURATION. Without bouncing the
    /// offset is kept inside [minContainerOffset, maxContainerOffset].
    void setContentOffset(const Vec2& offset, bool animated = false);
    /// Moves the container over the given seconds.
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    [[nodiscard]] Vec2 getContentOffset() const;
    /// The lowest offset (pixels) that keeps the view covered: the view size minus the scaled container size.
    [[nodiscard]] Vec2 minContainerOffset() const;
    /// The highest offset (pixels) that keeps the view covered: (0, 0).
    [[nodiscard]] Vec2 maxContainerOffset() const;

    /// Scale of the container; the delegate hears scrollViewDidZoom.
    void setZoomScale(float scale);
    [[nodiscard]] float getZoomScale() const;

    /// Stops gliding and animated offset changes where the container is.
    void stopAnimatedContentOffset();
    /// Glide speed in pixels per 1/60 s; (0, 0) keeps a later glide from starting.
    void setScrollDistance(const Vec2& distance) { _scrollDistance = distance; }
    [[nodiscard]] Vec2 getScrollDistance() const { return _scrollDistance; }

    /// Size of the visible window (pixels).
    virtual void setViewSize(const Size& size);
    [[nodiscard]] Size getViewSize() const { return _viewSize; }
    /// The visible window in world coordinates.
    [[nodiscard]] Rect getViewRect() const;

    /// The moving node; owned as a child of the view.
    [[nodiscard]] Node* getContainer() const { return _container; }
    /// Replaces the container (the old one is removed); ignored for null.
    void setContainer(Node* container);

    /// The container's size (pixels); the view's own size is setViewSize.
    void setContentSize(const Size& size) override;
    /// The container's size (pixels). Through a Node pointer the view's own size shows,
    /// which is what the node's bounding box is made of.
    [[nodiscard]] const Size& getContentSize() const;

    [[nodiscard]] Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    [[nodiscard]] bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    [[nodiscard]] bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }

    /// A finger is on the view.
    [[nodiscard]] bool isDragging() const { return _dragging; }
    /// The finger has moved far enough to drag (a tap has not).
    [[nodiscard]] bool isTouchMoved() const { return _touchMoved; }

    /// Whether the view takes touches at all.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return _touchListener != nullptr; }
    /// Whether a touch the view takes is hidden from listeners below it.
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const { return _swallowTouches; }

    /// Not owned.
    [[nodiscard]] ScrollViewDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }

    // Touch handling, virtual so that lists can filter or extend it.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onExit() override;

protected:
    ScrollView() = default;
    ~ScrollView() override;

    /// Puts the container back inside its bounds; subclasses may move the target
    /// through relocateOffsetX / relocateOffsetY (snap to rows).
    virtual void relocateContainer(bool animated);
    /// Hook: the settling x offset (pixels, already inside the bounds) for horizontal scrolling.
    virtual float relocateOffsetX(float x) { return x; }
    /// Hook: the settling y offset (pixels, already inside the bounds) for vertical scrolling.
    virtual float relocateOffsetY(float y) { return y; }
    /// Hook: the container has come to rest after a glide or an animated offset change.
    virtual void onScrollSettled() {}
    /// Hook: the container moved; runs before the delegate hears of it.
    virtual void onContainerMoved() {}

    void notifyScrolled();

    Node* _container = nullptr;
    Size _viewSize;
    Direction _direction = Direction::BOTH;
    ScrollViewDelegate* _delegate = nullptr;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _dragging = false;
    bool _touchMoved = false;
    bool _swallowTouches = true;
    Vec2 _scrollDistance;

private:
    void setContainerPosition(const Vec2& position);
    void deaccelerateScrolling(float dt);
    void animateOffset(float dt);
    [[nodiscard]] Vec2 clampOffset(const Vec2& offset) const;
    [[nodiscard]] Vec2 touchInViewSpace(Touch* touch) const;

    EventListenerTouchOneByOne* _touchListener = nullptr;
    int _touchId = -1;
    Vec2 _touchPoint;
    bool _decelerating = false;
    bool _animating = false;
    Vec2 _animationFrom;
    Vec2 _animationTo;
    float _animationDuration = 0.0f;
    float _animationElapsed = 0.0f;
};

} // namespace ui
} // namespace engine
