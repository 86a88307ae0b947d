#pragma once
// The table view every scrolling list of the game is: rows from a
// ListDataSource (not owned: the window owns it), touches reported to the
// table-view delegate with the row button touched and an optional sub-index,
// optional snapping to row boundaries, rows rebuilt when the app returns from
// the background. Main thread only.

#include "Core/EventManager.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableView.h"

class AnimationPartSprite;
class ListDataSource;

class ListLayer : public engine::ui::TableView
{
  public:
    /// A list of the view size (pixels) over the source, laid out at once; null when init fails.
    static ListLayer* create(ListDataSource* dataSource, const engine::Size& viewSize, Direction direction);
    static ListLayer* create(ListDataSource* dataSource, const engine::Size& viewSize, Direction direction,
                             float cellGap);

    /// The table's initialisation with its direction and the foreground listener.
    bool initWithViewSize(const engine::Size& viewSize, Direction direction);
    using engine::ui::TableView::initWithViewSize;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    /// Reloads every row, keeping the scroll position inside the new bounds.
    void updateData();
    /// Shows the first rows again and lays them out from the first one.
    void adjustCellPositions();
    /// Scrolls, animated, to the last rows.
    void scrollPositionBottom();
    /// Stops any glide or animated scroll and puts the container at (0, 0).
    void clearAutoScroll();
    [[nodiscard]] engine::Vec2 getScrollPosition() const;
    /// Sets the container's position, then updateData.
    void setScrollPosition(const engine::Vec2& position);
    [[nodiscard]] engine::Vec2 getOffsetFromIndex(ssize_t idx) const { return offsetFromIndex(idx); }
    [[nodiscard]] engine::Size getCellSizeForIndex(ssize_t idx);

    void setDragScrollEnabled(bool enabled) { _dragScrollEnabled = enabled; }
    [[nodiscard]] bool isDragScrollEnabled() const { return _dragScrollEnabled; }
    /// When on, a settling list stops on the nearest row boundary.
    void setSnapToRows(bool snap) { _snapToRows = snap; }
    [[nodiscard]] bool isSnapToRows() const { return _snapToRows; }
    /// The row boundary nearest the target offset (pixels) along the list's axis.
    [[nodiscard]] float nearestRowBoundary(float target);

  protected:
    ListLayer() = default;
    float relocateOffsetX(float x) override;
    float relocateOffsetY(float y) override;

  private:
    /// The container back inside its bounds, without animation.
    void keepInBounds();

    // The row button the touch that is down began on: a row made again under the finger (a reply redrew the
    // list) has new buttons that never heard the press, so its button of the same part takes the lift.
    engine::RefPtr<AnimationPartSprite> _pressedButton;
    bool _dragScrollEnabled = true;
    bool _snapToRows = false;
    EventManager _eventManager;
};
