#pragma once

#include "engine/Types.h"

#include <cstdint>

/// Axial index of a board cell; the one place that turns an index into a board-layer position.
class PomuCellIndex
{
  public:
    int32_t x = 0;
    int32_t y = 0;

    /// Vertical offset of the top cell, indexed by board id minus 1.
    static const int OFFSET_Y_BOARD[5];

    PomuCellIndex() = default;
    PomuCellIndex(int32_t ix, int32_t iy) : x(ix), y(iy) {}

    /// Board-layer position (units, y up) of index (x, y) on the board of the stage being played.
    [[nodiscard]] static engine::Vec2 getPosition(int x, int y);
    /// Board-layer position of this index.
    [[nodiscard]] engine::Vec2 getPosition() const { return getPosition(x, y); }

    bool operator==(const PomuCellIndex& o) const { return x == o.x && y == o.y; }
    bool operator!=(const PomuCellIndex& o) const { return !(*this == o); }
};
