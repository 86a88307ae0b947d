/*
 * Turns the data source's row count and sizes into a list of row starts, and keeps cells only for
 * the rows that the scroll position brings into view. Row starts are computed first, then the
 * content size from the last of them, then the layout pass that reads both. Cells move between a
 * used and a free list, each holding one reference, while _indices mirrors the rows of the used
 * cells. Raw offsets count up from row 0; the public lookups flip them for a top-down table,
 * because y grows upwards in the container.
 */
#include "engine/ui/TableView.h"

#include "engine/Event.h"

#include <algorithm>

namespace engine::ui {

// The source must be set before updateCellPositions asks it for sizes. The layout comes last
// because it needs the positions as well as the offset that updateContentSize sets.
TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    auto* table = new TableView();
    table->_dataSource = dataSource;
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->updateCellPositions();
    table->updateContentSize();
    table->layoutVisibleCells();
    return table;
}

TableView::~TableView()
{
    // Drops the one reference that placeCell or moveCellOutOfSight took for each entry.
    for (TableViewCell* cell : _cellsUsed)
        cell->release();
    for (TableViewCell* cell : _cellsFreed)
        cell->release();
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!ScrollView::initWithViewSize(viewSize, container))
        return false;
    // Assigned directly: the setDirection override would also recompute positions and content
    // size, which create does after this step.
    _direction = Direction::VERTICAL;
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    _tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (_fillOrder == order)
        return;
    _fillOrder = order;
    // The row starts do not depend on the fill order, but the flipped cell positions do, so
    // existing cells have to be placed again.
    if (!_cellsUsed.empty())
        reloadData();
}

void TableView::setDirection(Direction direction)
{
    if (_direction == direction)
        return;
    ScrollView::setDirection(direction);
    // Row starts add up widths or heights depending on the direction, so the old ones no longer
    // apply. updateContentSize then sees the new direction and moves to the first row.
    updateCellPositions();
    updateContentSize();
}

ssize_t TableView::rowCount() const
{
    if (!_dataSource)
        return 0;
    // A negative count is treated as no rows, so the size arithmetic in updateCellPositions cannot
    // wrap around.
    return std::max<ssize_t>(_dataSource->numberOfCellsInTableView(const_cast<TableView*>(this)), 0);
}

// Fills one start per row plus a final entry for the total length. Three rows of height 50 with a
// gap of 10 give 0, 60, 120 and 170; no rows give a single 0.
void TableView::updateCellPositions()
{
    const ssize_t count = rowCount();
    _cellsPositions.assign(size_t(count) + 1, 0.0f);
    float position = 0.0f;
    for (ssize_t i = 0; i < count; ++i) {
        _cellsPositions[size_t(i)] = position;
        const Size size = _dataSource->tableCellSizeForIndex(this, i);
        position += _direction == Direction::HORIZONTAL ? size.width : size.height;
        // No gap follows the last row, so the final entry is exactly where that row ends.
        if (i + 1 < count)
            position += _cellGap;
    }
    _cellsPositions[size_t(count)] = position;
}

void TableView::updateContentSize()
{
    const float length = _cellsPositions.empty() ? 0.0f : _cellsPositions.back();
    const Size size = _direction == Direction::HORIZONTAL ? Size(length, _viewSize.height)
                                                          : Size(_viewSize.width, length);
    setContentSize(size);
    // Later calls in the same direction leave the offset alone, so a reload, insertion or removal
    // does not jump back to the first row. _laidOutDirection starts as NONE, which lets the first
    // call through.
    if (_laidOutDirection == _direction)
        return;
    // A new layout starts at the first row: the left end, or the top for a top-down table.
    _laidOutDirection = _direction;
    if (_direction == Direction::HORIZONTAL)
        setContentOffset(Vec2(0.0f, 0.0f));
    else
        setContentOffset(Vec2(0.0f, minContainerOffset().y));
}

Vec2 TableView::rawOffsetFromIndex(ssize_t idx) const
{
    // The last entry is an end and not a row start, so with four entries only indices 0 to 2 pass;
    // others give the zero vector.
    if (idx < 0 || size_t(idx) + 1 >= _cellsPositions.size())
        return Vec2();
    const float start = _cellsPositions[size_t(idx)];
    return _direction == Direction::HORIZONTAL ? Vec2(start, 0.0f) : Vec2(0.0f, start);
}

// For a top-down table the start is mirrored within the content height, less the cell's own
// height, since a position marks the cell's lower edge. With rows of 50, a gap of 10 and a height
// of 170, row 0 lands at 120 and row 2 at 0.
Vec2 TableView::offsetFromIndex(ssize_t idx) const
{
    Vec2 offset = rawOffsetFromIndex(idx);
    if (_direction != Direction::HORIZONTAL && _fillOrder == VerticalFillOrder::TOP_DOWN && _dataSource) {
        const float height = _dataSource->tableCellSizeForIndex(const_cast<TableView*>(this), idx).height;
        offset.y = getContentSize().height - offset.y - height;
    }
    return offset;
}

ssize_t TableView::rawIndexFromOffset(const Vec2& offset) const
{
    const ssize_t count = ssize_t(_cellsPositions.size()) - 1;
    if (count <= 0)
        return TableViewCell::INVALID_INDEX;
    const float search = _direction == Direction::HORIZONTAL ? offset.x : offset.y;
    if (search < _cellsPositions.front() || search > _cellsPositions.back())
        return TableViewCell::INVALID_INDEX;
    // The last row start at or before the point; a point in the gap after a row belongs to none.
    auto after = std::upper_bound(_cellsPositions.begin(), _cellsPositions.end() - 1, search);
    // The search leaves out the final entry, so a point at the very end still maps to the last
    // row. With starts 0, 60, 120 and a gap of 10, the point 55 finds row 0, whose end is 50, and
    // is therefore rejected as lying in the gap.
    const ssize_t idx = std::max<ssize_t>(ssize_t(after - _cellsPositions.begin()) - 1, 0);
    const float end = _cellsPositions[size_t(idx) + 1] - (idx + 1 < count ? _cellGap : 0.0f);
    return search <= end ? idx : TableViewCell::INVALID_INDEX;
}

ssize_t TableView::indexFromOffset(const Vec2& offset) const
{
    Vec2 raw = offset;
    // A point has no height to subtract, unlike the cell in offsetFromIndex. In a content height
    // of 170, y 130 becomes 40, which is in row 0.
    if (_direction != Direction::HORIZONTAL && _fillOrder == VerticalFillOrder::TOP_DOWN)
        raw.y = getContentSize().height - raw.y;
    return rawIndexFromOffset(raw);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const
{
    // The set lookup spares the scan of the used cells for rows that have none.
    if (!_indices.count(idx))
        return nullptr;
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() == idx)
            return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell()
{
    if (_cellsFreed.empty())
        return nullptr;
    // Taken from the front while recycled cells join at the back, so the cell that has waited
    // longest is reused first.
    TableViewCell* cell = _cellsFreed.front();
    _cellsFreed.erase(_cellsFreed.begin());
    // The free list's reference goes to the autorelease pool: the caller owns the cell now.
    cell->autorelease();
    return cell;
}

void TableView::moveCellOutOfSight(TableViewCell* cell)
{
    // The delegate is told before reset, while the cell still knows its row.
    if (_tableDelegate)
        _tableDelegate->tableCellWillRecycle(this, cell);
    if (_touchedCell == cell)
        _touchedCell = nullptr;
    _cellsFreed.push_back(cell);
    // The free list takes its reference before the used list gives its own up, so the cell cannot
    // be destroyed in between.
    cell->retain();
    auto used = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (used != _cellsUsed.end()) {
        _cellsUsed.erase(used);
        cell->release();
    }
    // Must come before reset, which overwrites the index this needs.
    _indices.erase(cell->getIdx());
    cell->reset();
    // Without cleanup: a reused cell keeps its own actions and updates.
    if (cell->getParent() == _container)
        _container->removeChild(cell, false);
}

// Leaves the cell in the used list exactly once, with its row in _indices, whether it is new,
// dequeued, still in the free list or already used for another row.
void TableView::placeCell(ssize_t idx, TableViewCell* cell)
{
    // A source may hand back a cell it took from the free list without dequeueing it.
    auto freed = std::find(_cellsFreed.begin(), _cellsFreed.end(), cell);
    if (freed != _cellsFreed.end()) {
        _cellsFreed.erase(freed);
        cell->autorelease();
    }
    const bool used = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell) != _cellsUsed.end();
    // A cell moved to another row leaves its old one empty.
    if (used && cell->getIdx() != idx)
        _indices.erase(cell->getIdx());
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != _container) {
        if (cell->getParent())
            cell->removeFromParentAndCleanup(false);
        _container->addChild(cell);
    }
    if (!used) {
        // Only a cell that was not in use gets a new reference, which keeps one reference per list
        // entry.
        cell->retain();
        _cellsUsed.push_back(cell);
    }
    _indices.insert(idx);
}

// Recycles the row's present cell first, so the source can get that same cell back from
// dequeueCell. If the source returns null the row stays out of _indices, and the next layout pass
// that has it in view asks again.
void TableView::updateCellAtIndex(ssize_t idx)
{
    if (!_dataSource || idx < 0 || idx >= rowCount())
        return;
    TableViewCell* old = cellAtIndex(idx);
    // A row rebuilt under a finger keeps the touch: its new cell is the one the lift reports.
    const bool touched = old != nullptr && old == _touchedCell;
    if (old)
        moveCellOutOfSight(old);
    if (TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx)) {
        placeCell(idx, cell);
        if (touched)
            _touchedCell = cell;
    }
}

// Finds the first and last row that overlap the view, recycles the used cells outside that range,
// then requests the missing ones. Recycling comes first so that the cells just freed can serve the
// new rows in the same pass.
void TableView::layoutVisibleCells()
{
    // The source and delegate are called during the pass, and one that moves the container would
    // re-enter through onContainerMoved; the flag stops that from changing the lists midway.
    if (_inLayout || !_dataSource || !_container)
        return;
    // The source may already report more rows than were last measured; only rows with a known
    // start can be placed.
    const ssize_t count = std::min<ssize_t>(rowCount(), ssize_t(_cellsPositions.size()) - 1);
    if (count <= 0)
        return;
    _inLayout = true;
    const Vec2 offset = getContentOffset();
    const bool horizontal = _direction == Direction::HORIZONTAL;
    const float scale = horizontal ? _container->getScaleX() : _container->getScaleY();
    // Offset and view size are in scaled units, row starts are not. At scale 2, a view of 100 and
    // an offset of -60 show the stretch from 30 to 80. A scale of zero or less counts as 1.
    const float zoom = scale > 0.0f ? scale : 1.0f;
    const float viewLength = (horizontal ? _viewSize.width : _viewSize.height) / zoom;
    // The visible stretch of the container along the scroll axis, measured from row 0.
    float low = -(horizontal ? offset.x : offset.y) / zoom;
    float high = low + viewLength;
    if (!horizontal && _fillOrder == VerticalFillOrder::TOP_DOWN) {
        const float height = getContentSize().height;
        // Mirrors the stretch into raw offsets, which swaps its ends: 30 to 130 in a height of 170
        // becomes 40 to 140.
        const float flippedLow = height - high;
        high = height - low;
        low = flippedLow;
    }
    // If no row overlaps the view these values stay, so every used cell leaves and the loop that
    // builds cells does not run.
    ssize_t first = count;
    ssize_t last = -1;
    for (ssize_t i = 0; i < count; ++i) {
        const float start = _cellsPositions[size_t(i)];
        const float end = _cellsPositions[size_t(i) + 1] - (i + 1 < count ? _cellGap : 0.0f);
        // Strict comparisons leave out a row that merely touches the edge of the view.
        if (end > low && start < high) {
            first = std::min(first, i);
            last = i;
        }
    }
    // Collected first, because moveCellOutOfSight erases from _cellsUsed and would break a loop
    // running over it.
    std::vector<TableViewCell*> leaving;
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() < first || cell->getIdx() > last || cell->getIdx() >= count)
            leaving.push_back(cell);
    }
    for (TableViewCell* cell : leaving)
        moveCellOutOfSight(cell);
    for (ssize_t i = first; i <= last; ++i) {
        if (!_indices.count(i))
            updateCellAtIndex(i);
    }
    _inLayout = false;
}

void TableView::onContainerMoved()
{
    layoutVisibleCells();
}

void TableView::reloadData()
{
    // The row under a finger keeps the touch through the reload, as long as it is still a row in view.
    const ssize_t touchedRow = _touchedCell ? _touchedCell->getIdx() : TableViewCell::INVALID_INDEX;
    // A copy, since recycling removes entries from the original list. It also clears the touched
    // cell, which is why the row was noted beforehand.
    std::vector<TableViewCell*> used = _cellsUsed;
    for (TableViewCell* cell : used)
        moveCellOutOfSight(cell);
    _indices.clear();
    _touchedCell = nullptr;
    updateCellPositions();
    updateContentSize();
    // Keep the place the user scrolled to, inside the new bounds.
    const Vec2 offset = getContentOffset();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Clamps each axis to the bounds: an offset of -300 with bounds -200 and 0 becomes -200. If
    // the lower bound exceeds the upper one, the upper one is used.
    const Vec2 kept(std::max(std::min(offset.x, high.x), std::min(low.x, high.x)),
                    std::max(std::min(offset.y, high.y), std::min(low.y, high.y)));
    _container->setPosition(kept);
    layoutVisibleCells();
    if (touchedRow != TableViewCell::INVALID_INDEX && touchedRow < rowCount())
        _touchedCell = cellAtIndex(touchedRow);
    if (kept.x != offset.x || kept.y != offset.y)
        notifyScrolled();
}

// The source must already contain the new row when this is called, as the count is read from it.
void TableView::insertCellAtIndex(ssize_t idx)
{
    const ssize_t count = rowCount();
    if (idx < 0 || idx >= count)
        return;
    // Opens a hole at idx: cells for rows 2, 3 and 4 become 2, 4 and 5 after an insertion at 3,
    // and the layout pass requests row 3 if it is in view.
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() >= idx)
            cell->setIdx(cell->getIdx() + 1);
    }
    updateCellPositions();
    updateContentSize();
    _indices.clear();
    // All used cells are placed again, including those before idx, because a top-down position
    // depends on the total height, which has changed.
    for (TableViewCell* cell : _cellsUsed) {
        _indices.insert(cell->getIdx());
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    }
    layoutVisibleCells();
}

void TableView::removeCellAtIndex(ssize_t idx)
{
    // Checked against the old positions, since the source has already dropped the row: with five
    // rows measured, index 4 is valid although the source now reports four.
    if (idx < 0 || idx >= ssize_t(_cellsPositions.size()) - 1)
        return;
    // Recycled before the shift, otherwise the next row's cell would take the same index.
    if (TableViewCell* cell = cellAtIndex(idx))
        moveCellOutOfSight(cell);
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() > idx)
            cell->setIdx(cell->getIdx() - 1);
    }
    updateCellPositions();
    updateContentSize();
    _indices.clear();
    for (TableViewCell* cell : _cellsUsed) {
        _indices.insert(cell->getIdx());
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    }
    layoutVisibleCells();
}

bool TableView::onTouchBegan(Touch* touch, Event* event)
{
    if (!ScrollView::onTouchBegan(touch, event))
        return false;
    // Converted to container space, where offsets and row starts are measured, so scrolling is
    // already accounted for.
    const ssize_t idx = indexFromOffset(_container->convertToNodeSpace(touch->getLocation()));
    _touchedCell = idx == TableViewCell::INVALID_INDEX ? nullptr : cellAtIndex(idx);
    if (_touchedCell && _tableDelegate)
        _tableDelegate->tableCellHighlight(this, _touchedCell);
    // The touch is kept even when it hits no cell, so a drag can start in a gap.
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event)
{
    ScrollView::onTouchMoved(touch, event);
    // Once the touch counts as a drag the cell is let go, so lifting the finger later reports no
    // tap.
    if (_touchedCell && isTouchMoved()) {
        TableViewCell* cell = _touchedCell;
        _touchedCell = nullptr;
        if (_tableDelegate)
            _tableDelegate->tableCellUnhighlight(this, cell);
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event)
{
    if (TableViewCell* cell = _touchedCell) {
        // Cleared before the delegate runs, so a reload made in the callback does not carry the
        // finished touch over to a new cell.
        _touchedCell = nullptr;
        if (_tableDelegate && isVisible() && getViewRect().containsPoint(touch->getLocation())) {
            _tableDelegate->tableCellUnhighlight(this, cell);
            _tableDelegate->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event)
{
    ScrollView::onTouchCancelled(touch, event);
    // A cancelled touch ends the highlight but never counts as a tap.
    if (TableViewCell* cell = _touchedCell) {
        _touchedCell = nullptr;
        if (_tableDelegate)
            _tableDelegate->tableCellUnhighlight(this, cell);
    }
}

} // namespace engine::ui
