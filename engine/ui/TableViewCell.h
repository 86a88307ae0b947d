#pragma once
// One row (or column) of a table view. Cells scrolled out of view are kept
// by the table for reuse (TableView::dequeueCell).

#include "engine/Node.h"

#include <sys/types.h>

namespace engine::ui {

class TableViewCell : public Node {
public:
    /// The index a cell has while it is not placed.
    static constexpr ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();

    /// Index of the row the cell shows; INVALID_INDEX while recycled.
    [[nodiscard]] ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    /// Forgets the row (the table calls it when the cell is recycled).
    virtual void reset() { _idx = INVALID_INDEX; }

protected:
    TableViewCell() = default;

private:
    ssize_t _idx = INVALID_INDEX;
};

} // namespace engine::ui
