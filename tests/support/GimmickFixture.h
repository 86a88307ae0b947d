#pragma once
// What the gimmick tests share: a fresh play whose stage has a mission for each
// kind the tests count, and recorders of the events a gimmick raises.

#include "Core/EventManager.h"

#include "engine/RefPtr.h"
#include "engine/Types.h"

#include <memory>
#include <utility>
#include <vector>

class PuzzleHeaderUI;

namespace pomutest {

/// A fresh play (plain map, phase 1, number counters at 1) with open stage missions for the counted kinds;
/// records the events of removed objects.
class GimmickFixture {
public:
    GimmickFixture();
    ~GimmickFixture();
    GimmickFixture(const GimmickFixture&) = delete;
    GimmickFixture& operator=(const GimmickFixture&) = delete;

    /// The counted kinds whose stage mission count was lowered, by id, once per lowering.
    [[nodiscard]] std::vector<int> decremented() const;
    /// Every counted kind's mission back at its full count.
    void resetCounts();
    /// The stage's missions are the counted kinds and these gimmick ids, each at its full count, all open on
    /// a fresh running puzzle header.
    void setOpenMissions(const std::vector<int>& gimmickIds);

    struct Mission {
        int gimmickId, pomuId, bossId;
        bool counted;
        engine::Vec2 position;
    };
    /// Delete-mission events in the order raised.
    std::vector<Mission> missions;
    /// Taps added by the add-moves event (moves, effect type).
    std::vector<std::pair<int, int>> addedMoves;
    struct AddPomu {
        int superPomuId, pomuId, x, y;
    };
    /// Special pieces the board was asked to put on a cell.
    std::vector<AddPomu> addedPomus;

    /// Back to a plain map, not turned around, with no stage missions.
    static void resetPlay();

private:
    std::unique_ptr<EventManager> _events;
    engine::RefPtr<PuzzleHeaderUI> _header;
};

} // namespace pomutest
