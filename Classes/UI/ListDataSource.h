#pragma once
// The data source of a scrolling list: the engine's table-view data source,
// plus an optional sub-index, the area of a row that a touch hit.

#include "engine/Types.h"
#include "engine/ui/TableView.h"

class ListDataSource : public engine::ui::TableViewDataSource
{
  public:
    /// True makes the list compute a sub-index on every row touch.
    [[nodiscard]] virtual bool isUseSubIndex() { return false; }
    /// The area of the row that a point (in the cell's space) lies in; -1 by default.
    [[nodiscard]] virtual int subIndexAtTouchPos(const engine::Vec2& /*point*/)
    {
        return static_cast<int>(engine::ui::TableViewCell::INVALID_INDEX);
    }
};
