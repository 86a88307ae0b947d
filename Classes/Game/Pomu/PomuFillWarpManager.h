#pragma once

#include <map>
#include <vector>

class PomuCell;

/// Keeps the pieces of one refill in order at the warps: who waits in front of each warp-in, and which
/// warp-ins each destination's piece still has to pass.
class PomuFillWarpManager
{
  public:
    /// The single instance, never destroyed.
    static PomuFillWarpManager* getInstance();

    /// Empties every queue and route; the board calls it at the start of each refill.
    void clear();
    /// The route of cell becomes a copy of the list (last entry = next warp-in to reach).
    void setRoutingWarpInCell(PomuCell* cell, const std::vector<PomuCell*>& warpIns);
    [[nodiscard]] bool existRoutingWarpIn(PomuCell* cell) const;
    /// The next warp-in cell's piece must reach; asked only when existRoutingWarpIn holds.
    [[nodiscard]] PomuCell* getRoutingWarpInCell(PomuCell* cell) const;
    void popRoutingWarpInCell(PomuCell* cell);
    /// Queues destination in front of the warp-in, kept in fill-path order.
    void pushPomuFillWillWarp(PomuCell* warpIn, PomuCell* destination);
    void pushPomuFillWillNotWarp(PomuCell* destination);
    void popPomuFillWillWarp(PomuCell* warpIn, PomuCell* destination);
    void popPomuFillWillNotWarp(PomuCell* destination);
    /// Where the piece bound for destination may move now, or null to wait.
    [[nodiscard]] PomuCell* getMovableCellOnWillWarp(PomuCell* warpIn, PomuCell* destination);
    [[nodiscard]] PomuCell* getMovableCellOnWillNotWarp(PomuCell* destination);

    /// The queue in front of a warp-in, downstream first.
    [[nodiscard]] std::vector<PomuCell*> getWillWarpQueue(PomuCell* warpIn) const;

  private:
    PomuFillWarpManager() = default;
    [[nodiscard]] static bool comesBefore(PomuCell* a, PomuCell* b);

    std::map<PomuCell*, std::vector<PomuCell*>> _willWarpQueues;
    std::map<PomuCell*, std::vector<PomuCell*>> _warpRoutes;
    static PomuFillWarpManager* _instance;
};
