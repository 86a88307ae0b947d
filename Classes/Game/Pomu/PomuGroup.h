#pragma once

#include "Game/Pomu/PomuBase.h"

#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>
#include <map>
#include <vector>

class PomuCell;
class Pomu;
class PomuBoss;
class PomuGimmick;

/// The special pieces a group can leave, in draw order of the stage-clear bonus: vertical line, horizontal
/// line, circle, rainbow.
extern const std::vector<GimmickId> SUPER_POMU_IDS;

/// A set of board cells one action deletes: found by flood fill or a shape scan, highlighted while touched,
/// deleted outward from the tapped cell with one completion when every cell has ended.
class PomuGroup : public engine::Ref
{
  public:
    using CellPredicate = std::function<bool(PomuCell*)>;

    /// A new empty group under reference counting (dropped at the end of the frame unless retained).
    static PomuGroup* create();
    void clear();

    /// Appends a cell (its covering gimmick's main cell) unless null or present.
    void add(PomuCell* cell);
    [[nodiscard]] bool contains(PomuCell* cell) const;
    void every(const std::function<void(PomuCell*)>& fn) const;
    void everyPomu(const std::function<void(Pomu*)>& fn) const;
    void everyTargetCell(const std::function<void(PomuCell*, int)>& fn) const;
    [[nodiscard]] const std::vector<PomuCell*>& getCells() const { return _cells; }
    [[nodiscard]] size_t size() const { return _cells.size(); }

    /// Depth-first fill from start over accepted cells; the start itself is not added.
    void scanCellChain(PomuCell* start, const CellPredicate& predicate, bool wallTest);
    void scanGroupedNormalPomu(PomuCell* cell);
    void scanGroupedSuperPomu(PomuCell* cell);
    /// The deletion scan of a tapped ordinary group: fill, mark as delete targets, protect, then hit the
    /// gimmicks beside the group.
    void scanDeleteNormalPomu(PomuCell* cell);

    /// The hit of one cell: a cell whose content becomes a delete target joins the cell list and is
    /// protected; any other cell counts one more hit in the target map. A protected cell is not hit again.
    void scan(PomuCell* cell);
    /// Hits each neighbour (no wall between) of every deleted piece whose gimmick reacts to an ordinary piece
    /// of `pomuId` deleted beside it; the same gimmick once per deleted piece, a parfait portrait once.
    void scanNeighborGimmick(int pomuId);
    /// Records every neighbour (no wall between) of every deleted piece in the target-scan list.
    void targetScanNeighborGimmick(int pomuId);
    /// Appends a cell to the target-scan list when both exist.
    void addTargetScan(PomuCell* cell);

    void select(PomuCell* tapped, PomuBoss* boss);
    void unSelect();
    [[nodiscard]] bool isSelected() const { return _selected; }
    /// The special piece the group leaves: 10002, 10003, 10001, 20000 by size, 1 for none.
    [[nodiscard]] int getDestinationSuperDrumId() const;
    void playPomuGuide();
    void stopPomuGuide();

    void setOnDeletedPomuCallback(std::function<void()> fn) { _onDeleted = std::move(fn); }
    /// Deletes every cell outward from tapped; the on-deleted callback runs once at the end.
    void deletePomu(PomuCell* tapped, bool showScore, int gimmickScoreUnit, bool allowTappedSuper);
    [[nodiscard]] static bool isDeletable(const PomuBase* object, const PomuCell* tapped, bool allowTappedSuper);
    void addPomuScore(const PomuBase* piece, int delayFrames);
    void addGimmickScore(const PomuBase* gimmick, int delayFrames, const engine::Vec2& offset);

    /// Cells hit but not deleted, with their hit counts.
    void addTargetCell(PomuCell* cell, int hits);
    [[nodiscard]] const std::map<PomuCell*, int>& getTargetMap() const { return _targets; }
    [[nodiscard]] std::vector<PomuCell*>& getChainList() { return _chains; }
    void setTargetScanList(std::vector<PomuCell*>* list) { _targetScanList = list; }
    [[nodiscard]] int getDestinationId() const { return _destinationId; }
    [[nodiscard]] engine::Node* getNotice() const { return _notice; }
    /// Delay in frames at which each cell's deletion starts in the last deletePomu.
    [[nodiscard]] const std::map<PomuCell*, int>& getDeleteDelays() const { return _delays; }

  private:
    PomuGroup() = default;
    void fillFrom(PomuCell* from, const CellPredicate& predicate, bool wallTest);
    void fillStep(PomuCell* from, PomuCell* to, const CellPredicate& predicate, bool wallTest);
    void computeOrder(PomuCell* tapped, int kind);
    void onCellDone();
    void slideStep();
    void finalChange();

    std::vector<PomuCell*> _cells;
    std::vector<PomuCell*> _chains;
    std::map<PomuCell*, int> _targets;
    PomuBoss* _boss = nullptr;
    engine::Node* _notice = nullptr;
    std::function<void()> _onDeleted;
    std::function<void(int)> _combinationCallback;
    int _rainbowPomuId = 0;
    int _completedCount = 0;
    bool _selected = false;
    bool _showScore = false;
    int _gimmickScoreUnit = 0;
    int _destinationId = -1;
    int _pendingNormalDeletes = 0;
    int _pendingMoves = 0;
    std::vector<PomuCell*>* _targetScanList = nullptr;

    PomuCell* _tapped = nullptr;
    int _expectedCount = 0;
    std::vector<PomuCell*> _movingCells;
    bool _slid = false;
    bool _finalChanged = false;
    std::map<PomuCell*, int> _delays;
};
