#pragma once
// A scroll view of rows (vertical) or columns (horizontal) supplied by a data
// source. Only the cells in view exist; a cell scrolled out goes to the free
// list, and the data source takes it back with dequeueCell for the next row.

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

#include <set>
#include <vector>

namespace engine::ui {

class TableView;

/// Supplies the table's rows.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    /// Size of the cell of a row (pixels); cellSizeForTable unless a source varies it.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx)
    {
        (void)idx;
        return cellSizeForTable(table);
    }
    /// Size every cell has (pixels) when sizes do not vary.
    virtual Size cellSizeForTable(TableView* table)
    {
        (void)table;
        return Size();
    }
    /// The cell for a row: a dequeued cell or a new one (autoreleased, taken over by the table).
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

/// Told about taps on cells and about cells leaving for the free list.
class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A tap (touch ended without a drag) on a cell.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
    /// The cell leaves the view and will be reused for another row.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
};

class TableView : public ScrollView {
public:
    /// Where row 0 sits in a vertical table.
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    /// A vertical table of the view size (pixels) over the source (not owned); rows are loaded at once.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    /// Not owned.
    [[nodiscard]] TableViewDataSource* getDataSource() const { return _dataSource; }
    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    /// Not owned; also the scroll view's delegate.
    [[nodiscard]] TableViewDelegate* getDelegate() const { return _tableDelegate; }
    void setDelegate(TableViewDelegate* delegate);

    void setVerticalFillOrder(VerticalFillOrder order);
    [[nodiscard]] VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }
    void setDirection(Direction direction) override;

    /// Pixels left between two cells.
    void setCellGap(float gap) { _cellGap = gap; }
    [[nodiscard]] float getCellGap() const { return _cellGap; }

    /// Drops every cell to the free list and asks the source again, keeping the
    /// offset inside the new bounds.
    void reloadData();
    /// Asks the source again for one row, if it is in view.
    void updateCellAtIndex(ssize_t idx);
    /// A row was inserted at idx in the source: later rows move down by one.
    void insertCellAtIndex(ssize_t idx);
    /// The row at idx was removed from the source: later rows move up by one.
    void removeCellAtIndex(ssize_t idx);
    /// A free cell to reuse, or null; the caller takes it over (autoreleased).
    [[nodiscard]] TableViewCell* dequeueCell();
    /// The cell showing a row, or null when the row is out of view.
    [[nodiscard]] TableViewCell* cellAtIndex(ssize_t idx) const;

    /// Where a row's cell starts inside the container (pixels).
    [[nodiscard]] Vec2 offsetFromIndex(ssize_t idx) const;
    /// The row at a point of the container (pixels), or INVALID_INDEX outside every row.
    [[nodiscard]] ssize_t indexFromOffset(const Vec2& offset) const;

    /// Cells in view, in no particular order.
    [[nodiscard]] const std::vector<TableViewCell*>& getCellsUsed() const { return _cellsUsed; }
    /// Cells waiting for reuse.
    [[nodiscard]] const std::vector<TableViewCell*>& getCellsFreed() const { return _cellsFreed; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;
    ~TableView() override;

    void onContainerMoved() override;

    /// Recomputes every row's start from the source's sizes.
    void updateCellPositions();
    /// Sets the container's size to hold every row; the first layout (and one after a
    /// change of direction) also moves the container to the first row.
    void updateContentSize();
    /// Builds the cells now in view and recycles those that left it.
    void layoutVisibleCells();
    /// Hands a used cell to the free list (delegate told first).
    void moveCellOutOfSight(TableViewCell* cell);
    /// Places a cell from the source at its row and marks it used.
    void placeCell(ssize_t idx, TableViewCell* cell);
    [[nodiscard]] ssize_t rowCount() const;
    // Index from a container point, before the fill order is applied.
    [[nodiscard]] ssize_t rawIndexFromOffset(const Vec2& offset) const;
    [[nodiscard]] Vec2 rawOffsetFromIndex(ssize_t idx) const;

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::BOTTOM_UP;
    float _cellGap = 0.0f;
    TableViewCell* _touchedCell = nullptr; // one of the used cells, not retained separately
    std::set<ssize_t> _indices;            // rows that have a cell
    std::vector<float> _cellsPositions;    // row starts along the scroll axis, one past the last row
    std::vector<TableViewCell*> _cellsUsed;  // retained
    std::vector<TableViewCell*> _cellsFreed; // retained
    bool _inLayout = false;
    Direction _laidOutDirection = Direction::NONE;
};

} // namespace engine::ui
