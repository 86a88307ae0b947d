/*
 * Adds to the engine's table view the handling of buttons inside rows, a touch sub-index, offset
 * clamping and snapping to row boundaries. A press remembers the row button it began on; the lift
 * settles that button and the sub-index, then tells the delegate, and last lets the engine end its
 * own touch. Reloads go through updateData, which rebuilds the rows and then pulls the offset back
 * into range, because the new content may be shorter than the old.
 */
#include "UI/ListLayer.h"

#include "UI/ListDataSource.h"
#include "UI/ListViewCell.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"

#include <algorithm>
#include <cmath>

namespace {

// A null cell, a cell without the player child and a child of another type all give null, so
// callers need a single test.
SS5Menu* rowMenu(engine::Node* cell)
{
    auto* player = cell ? dynamic_cast<AnimationPlayer*>(cell->getChildByName(ListViewCell::PLAYER_NAME)) : nullptr;
    return player ? player->getMenu() : nullptr;
}

} // namespace

ListLayer* ListLayer::create(ListDataSource* dataSource, const engine::Size& viewSize, Direction direction)
{
    return create(dataSource, viewSize, direction, 0.0f);
}

ListLayer* ListLayer::create(ListDataSource* dataSource, const engine::Size& viewSize, Direction direction,
                             float cellGap)
{
    auto* list = new ListLayer();
    if (!list->initWithViewSize(viewSize, direction)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    // The source and the gap go in before the layout steps, which work from the row sizes and the
    // spacing. The visible rows come last, once positions and content size are known.
    list->setDataSource(dataSource);
    list->setCellGap(cellGap);
    list->updateCellPositions();
    list->updateContentSize();
    list->layoutVisibleCells();
    return list;
}

bool ListLayer::initWithViewSize(const engine::Size& viewSize, Direction direction)
{
    if (!engine::ui::TableView::initWithViewSize(viewSize))
        return false;
    // Row 0 at the top: the first rows show at the table's minimum offset.
    setVerticalFillOrder(VerticalFillOrder::TOP_DOWN);
    setDirection(direction);
    // Rows waiting for reuse are released along with the visible ones; otherwise a recycled row
    // would come back with its old shader state. The reload follows the release.
    _eventManager.addListener("event_EnterForeground", [this](engine::EventCustom*) {
        for (const auto* cells : {&getCellsUsed(), &getCellsFreed()})
            for (engine::ui::TableViewCell* cell : *cells)
                if (auto* player =
                        dynamic_cast<AnimationPlayer*>(cell->getChildByName(ListViewCell::PLAYER_NAME)))
                    player->releaseAllShaderProgramState();
        updateData();
    });
    return true;
}

bool ListLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!engine::ui::TableView::onTouchBegan(touch, event))
        return false;
    // Dropped before the row is examined, so a touch that hits no ListViewCell does not inherit
    // the button of an earlier touch.
    _pressedButton.reset();
    if (auto* cell = dynamic_cast<ListViewCell*>(_touchedCell)) {
        // Emptied at the press, so a name found at the lift was set during this touch.
        cell->setTouchedButton("");
        // The row's buttons lie above the list and have heard the press already.
        if (SS5Menu* menu = rowMenu(cell))
            _pressedButton = menu->getTouchedItem();
    }
    return true;
}

void ListLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    // With dragging off the table hears no moves, while press and lift still reach it, so rows can
    // be tapped but not dragged.
    if (_dragScrollEnabled)
        engine::ui::TableView::onTouchMoved(touch, event);
}

void ListLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    // A list hidden while the finger was down reports no touch.
    engine::ui::TableViewCell* cell = isVisible() ? _touchedCell : nullptr;
    if (cell) {
        const engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Size view = getViewSize();
        const engine::Rect box(origin.x, origin.y, view.width, view.height);
        // A lift outside the visible area of the list does not count as a touch of the row.
        if (box.containsPoint(touch->getLocation()) && _tableDelegate) {
            auto* source = dynamic_cast<ListDataSource*>(_dataSource);
            auto* row = dynamic_cast<ListViewCell*>(cell);
            if (row && row->getTouchedButton().empty() && _pressedButton)
                if (SS5Menu* menu = rowMenu(row)) {
                    AnimationPartSprite* now = menu->getItemForTouch(touch);
                    // Same name but another object means the row was rebuilt during the touch. If
                    // it is still the same object, it heard the press itself and is left to its
                    // own handling.
                    if (now && now != _pressedButton.get() && now->getName() == _pressedButton->getName())
                        now->activateButton();
                }
            // Stored before the delegate is called, so the delegate can read it from the row.
            if (source && row && source->isUseSubIndex())
                row->setSubIndex(source->subIndexAtTouchPos(cell->convertToNodeSpace(touch->getLocation())));
            _tableDelegate->tableCellUnhighlight(this, cell);
            _tableDelegate->tableCellTouched(this, cell);
        }
    }
    // Forgotten first, so the table's own end does not report the touch a second time.
    _touchedCell = nullptr;
    _pressedButton.reset();
    engine::ui::TableView::onTouchEnded(touch, event);
}

void ListLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    _pressedButton.reset();
    engine::ui::TableView::onTouchCancelled(touch, event);
}

void ListLayer::keepInBounds()
{
    const engine::Vec2 low = minContainerOffset();
    const engine::Vec2 high = maxContainerOffset();
    const engine::Vec2 offset = getContentOffset();
    // std::clamp needs a low bound that is not above the high one. With low -300 and high 0, an
    // offset of 40 returns to 0 and -50 stays. With low 120 and high 0, both bounds become 0 and
    // the offset is pinned there.
    setContentOffset(engine::Vec2(std::clamp(offset.x, std::min(low.x, high.x), high.x),
                                  std::clamp(offset.y, std::min(low.y, high.y), high.y)),
                     false);
}

void ListLayer::updateData()
{
    reloadData();
    keepInBounds();
}

void ListLayer::adjustCellPositions()
{
    updateCellPositions();
    updateContentSize();
    const engine::Vec2 low = minContainerOffset();
    // A horizontal list starts at 0, a vertical one at its minimum offset, where row 0 is at the
    // top.
    setContentOffset(engine::Vec2(getDirection() == Direction::HORIZONTAL ? 0.0f : low.x,
                                  getDirection() == Direction::HORIZONTAL ? 0.0f : low.y),
                     false);
    keepInBounds();
    layoutVisibleCells();
}

void ListLayer::scrollPositionBottom()
{
    setContentOffset(maxContainerOffset(), true);
}

void ListLayer::clearAutoScroll()
{
    // Stopped before the container is moved, or a running scroll would carry it away from (0, 0)
    // again.
    stopAnimatedContentOffset();
    setScrollDistance(engine::Vec2(0, 0));
    if (!_container)
        return;
    _container->setPosition(0, 0);
    layoutVisibleCells();
}

engine::Vec2 ListLayer::getScrollPosition() const
{
    return _container ? _container->getPosition() : engine::Vec2();
}

void ListLayer::setScrollPosition(const engine::Vec2& position)
{
    // Moved before the reload, so the rows are built for the new position and a position out of
    // range is clamped.
    if (_container)
        _container->setPosition(position);
    updateData();
}

engine::Size ListLayer::getCellSizeForIndex(ssize_t idx)
{
    return _dataSource ? _dataSource->tableCellSizeForIndex(this, idx) : engine::Size();
}

// Walks the boundaries from 0 downwards and stops at the first that is no closer, since later ones
// lie further still. With four rows of 100 and a target of -170 it passes -100, takes -200 and
// rejects -300. A tie keeps the earlier boundary: -150 gives -100. An empty list or a positive
// target gives 0.
float ListLayer::nearestRowBoundary(float target)
{
    const ssize_t count = _dataSource ? _dataSource->numberOfCellsInTableView(this) : 0;
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float best = 0.0f;
    // Boundaries 0, -size(1), -size(1) - size(2), ... while each is strictly closer to the target.
    for (ssize_t i = 1; i < count; ++i) {
        const engine::Size size = _dataSource->tableCellSizeForIndex(this, i);
        const float next = best - (horizontal ? size.width : size.height);
        if (std::fabs(next - target) >= std::fabs(best - target))
            break;
        best = next;
    }
    return best;
}

float ListLayer::relocateOffsetX(float x)
{
    return _snapToRows ? nearestRowBoundary(x) : x;
}

float ListLayer::relocateOffsetY(float y)
{
    return _snapToRows ? nearestRowBoundary(y) : y;
}
