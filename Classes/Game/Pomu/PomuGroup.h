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
class PomuCountMap;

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
    /// A hit on a skewer goes to its top ball; on a multi-cell gimmick to its main cell.
    void scan(PomuCell* cell);
    /// The hit of a cell on the path of a shape of `kind`: special pieces met there chain, fire again or are
    /// hit by the rules of the kind; a boss takes one hit per shape.
    void scan(PomuCell* cell, int kind);

    // The shapes of special pieces, fired at a cell (which each hits first). Lists are the board's cells.
    /// The two walks of a line kind (10002, 10003) or the one walk of a rocket candy (2701-2706) from the cell.
    void scanLine(PomuCell* cell, int kind);
    void scanLineV(PomuCell* cell);
    void scanLineH(PomuCell* cell);
    /// The line of a launched rocket candy in the cell.
    void scanLineRocketCandy(PomuCell* cell, int kind);
    void scanCircle(PomuCell* cell);
    void scanCross(PomuCell* cell);
    void scanBigCross(PomuCell* cell);
    void scanBigCircle(PomuCell* cell, const std::vector<PomuCell*>& cells);
    /// Every ordinary piece of the fired rainbow's kind, outside agar; then, with neighbours, the gimmicks
    /// beside them.
    void scanRainbow(PomuCell* cell, const std::vector<PomuCell*>& cells, bool withNeighbors);
    /// The whole board; special pieces are deleted without chaining.
    void scanBigWave(PomuCell* cell, const std::vector<PomuCell*>& cells);

    // The target scans: the cells each shape reaches, recorded in the target-scan list only.
    void targetScan(PomuCell* cell);
    void targetScan(PomuCell* cell, int kind);
    void targetScanLine(PomuCell* cell, int kind);
    void targetScanLineV(PomuCell* cell);
    void targetScanLineH(PomuCell* cell);
    void targetScanLineRocketCandy(PomuCell* cell, int kind);
    void targetScanCircle(PomuCell* cell);
    void targetScanCross(PomuCell* cell);
    void targetScanBigCross(PomuCell* cell);
    void targetScanBigCircle(PomuCell* cell, const std::vector<PomuCell*>& cells);
    void targetScanBigWave(PomuCell* cell, const std::vector<PomuCell*>& cells);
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
    // Counting what the group deletes.
    using ObjectPredicate = std::function<bool(const PomuBase*)>;
    /// Counts each cell's piece, and (outside agar) its inner and outer gimmick, that the predicate accepts.
    void aggregate(PomuCountMap& map, const ObjectPredicate& predicate) const;
    /// What a deletion from the tapped cell takes.
    void aggregateToMap(PomuCountMap& map, PomuCell* tapped, bool allowTappedSuper) const;
    /// What a combination takes: the tapped cell's cover stays.
    void aggregateToMapForSuperPomuCombi(PomuCountMap& map, PomuCell* tapped) const;
    /// What a rainbow change takes: only blocking covers go with their pieces.
    void aggregateToMapForRainbowChange(PomuCountMap& map) const;
    /// A cell of the group lies in the boss's hit area; a hole or a doughnut there does not count.
    [[nodiscard]] bool checkHitBoss(const PomuBoss* boss) const;

    // Touching special pieces tapped together merge into one combined piece.
    /// More than one cell of the group holds a special piece.
    [[nodiscard]] bool hasMultiSuperPomu() const;
    /// The combined kind (30001-30003, 30005-30008) the group's special pieces make; keeps the rainbow's
    /// pomu id.
    [[nodiscard]] int getGroupConvertGimmick();
    /// The merge into the tapped cell's piece; fn runs once at its end with the rainbow's pomu id.
    void changeSuperPomuCombi(std::function<void(int)> fn, PomuCell* tapped);
    /// The boss-damage bonus of the combination: the factors of its pieces less those of the kinds it is made
    /// of. A kind without a factor row counts 0.
    [[nodiscard]] int getSuperPomuCombiBonus();
    [[nodiscard]] int getRainbowPomuId() const { return _rainbowPomuId; }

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
    /// Path hits (or their target scans) on every cell from `from` along one side to the board's edge.
    void walk(PomuCell* from, int side, int kind, bool target);
    /// The two walks of a line kind, or the one of a rocket candy, from the cell.
    void walkLine(PomuCell* cell, int kind, bool target);
    void addChain(PomuCell* cell);
    [[nodiscard]] bool targetListed(const PomuCell* cell) const;
    [[nodiscard]] int convertKind(bool drawTie);
    void onCombiPieceDone(PomuCell* tapped);
    void onCombiMoveDone();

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
    int _combiDone = 0;
    int _combiExpected = 0;
    int _combiKind = 0;
    std::vector<PomuCell*> _combiCells;
};
