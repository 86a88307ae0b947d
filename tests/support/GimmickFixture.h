#pragma once
// What the gimmick tests share: a small gimmick property table written as rows,
// installed where the pieces read the table, and recorders of the mission
// bookkeeping and the events a gimmick raises.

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
/// deletable), O (outer), M (moving), '-' for none. Ids without a row take the holder's defaults (blocking,
/// deletable, nothing else).
std::vector<GimmickRow> parseGimmickRows(const std::string& table);

/// The property rows of every kind the gimmick tests place.
const std::vector<GimmickRow>& gimmickFixtureRows();

/// Installs the rows, the delete counts and first-layer ids, and records the bookkeeping of removed objects.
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
