#pragma once
// What the gimmick tests share: the gimmick property holder's table with a few
// test covers written as rows beside it, installed where the pieces read the
// table, and recorders of the mission bookkeeping and the events a gimmick raises.

#include "Core/EventManager.h"

#include "engine/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace pomutest {

/// One row of the property table: flags as the holder keeps them.
struct GimmickRow {
    int id;
    bool blocking, deletable, neverDeletable, outer, moving;
};

/// Rows of `table`, one per line: "id[-last] flags", flags from B (blocking), D (deletable), N (never
/// deletable), O (outer), M (moving), '-' for none.
std::vector<GimmickRow> parseGimmickRows(const std::string& table);

/// The test covers: 9100 an outer cover that blocks, 9102 an open outer cover.
const std::vector<GimmickRow>& gimmickFixtureRows();

/// Installs the holder's table with the test covers, a fresh play (plain map, phase 1, number counters at 1),
/// and records the bookkeeping of removed objects.
class GimmickFixture {
public:
    GimmickFixture();
    ~GimmickFixture();
    GimmickFixture(const GimmickFixture&) = delete;
    GimmickFixture& operator=(const GimmickFixture&) = delete;

    struct Mission {
        int gimmickId, pomuId, bossId;
        bool counted;
    };
    /// Delete-mission events in the order raised.
    std::vector<Mission> missions;
    /// Gimmick ids whose stage count was lowered, in order.
    std::vector<int> decremented;
    /// Taps added by the add-moves event (moves, effect type).
    std::vector<std::pair<int, int>> addedMoves;
    struct AddPomu {
        int superPomuId, pomuId, x, y;
    };
    /// Special pieces the board was asked to put on a cell.
    std::vector<AddPomu> addedPomus;
    /// Open missions of the running stage, by gimmick id.
    std::vector<int> openMissions;

    /// Back to a plain map, not turned around.
    static void resetPlay();

private:
    std::unique_ptr<EventManager> _events;
};

} // namespace pomutest
