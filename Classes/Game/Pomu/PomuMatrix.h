#pragma once

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class PomuCell;
class PomuGimmick;

/// The board controller of one stage: owns the cells, hands out the prepared refill entries and the cells
/// that may take a new gimmick in the move, and gives the pieces and gimmicks the window's effect layer.
/// Pieces, gimmicks, walls and the boss are its children.
class PomuMatrix : public engine::Node
{
  public:
    /// One prepared refill entry.
    struct FillPomu {
        int gimmickId = 1; ///< 1 an ordinary piece
        int pomuId = 0;
        int value = 0;
    };

    static PomuMatrix* create();
    ~PomuMatrix() override;

    // Cells, owned by the board until it clears.
    /// Creates the cell at an axial index (zero-filled, then initWithIndex); the existing one when there is one.
    PomuCell* addCell(int x, int y);
    /// Links every cell once: front, leftFront, rightFront and right by index, with the reverse links.
    void linkCells();
    /// Takes every child off the board and deletes the cells.
    void clearBoard();
    /// The cell with that axial index, or null. Constant time, so laying out and linking a board stays
    /// linear.
    [[nodiscard]] PomuCell* findMatrix(int x, int y) const;
    [[nodiscard]] const std::vector<PomuCell*>& getCells() const { return _cells; }

    /// Makes the gimmick with the factory (value as its pomu id) and places it on the cell; null when it
    /// cannot be made.
    PomuGimmick* addGimmick(PomuCell* cell, int gimmickId, int value = 0);
    /// The cell's piece and inner gimmick leave at once and a piece of gimmick id (pomu id 0) takes the cell;
    /// then fn.
    void addDrum(PomuCell* cell, int gimmickId, std::function<void()> fn);
    /// The same with a piece carrying pomuId.
    void changePomu(PomuCell* cell, int gimmickId, int pomuId, std::function<void()> fn);
    /// A spreading gimmick replaced in its cell no longer counts as one of its kind on the board: one unit of
    /// its kind moves to the not-counted tally. Returns that tally; 0 for kinds that are not counted.
    int disableCountGimmick(const PomuGimmick* gimmick);
    /// The not-counted tally of a kind.
    [[nodiscard]] int getDisabledCountGimmick(int gimmickId) const;

    // Refill entries.
    /// Appends a prepared entry to the refill list.
    void addFillPomu(const FillPomu& entry);
    /// The next refill entry, consumed only when `take` is set; an ordinary piece once the list is used up.
    /// The pointer is valid until the next call.
    [[nodiscard]] const FillPomu* getFillPomu(bool take);

    /// The window's layer above the board for flying sprites, in the board's coordinates; null without one.
    /// Held by the board, so it must not be one of the board's ancestors.
    [[nodiscard]] engine::Node* getEffectLayer() const { return _effectLayer.get(); }
    void setEffectLayer(engine::Node* layer) { _effectLayer = layer; }

    // What the skill rules ask of the board.
    /// Some cell of the board satisfies the predicate.
    [[nodiscard]] bool checkSkillUse(const std::function<bool(const PomuCell*)>& predicate) const;
    /// The cell holds a deletable ordinary piece of `pomuId` whose group of `kind` around it has room to take
    /// more pieces of that kind from elsewhere on the board: a valid centre of a gather skill.
    [[nodiscard]] bool checkSkillTargetGather(const PomuCell* cell, int pomuId, int kind) const;
    /// The cell holds a deletable ordinary piece of `pomuId` beside (no wall between) a deletable ordinary
    /// piece of another character.
    [[nodiscard]] bool checkSkillTargetChangeChain(const PomuCell* cell, int pomuId) const;

    // Cells that may receive a new gimmick in this move, handed out from the end.
    /// Rebuilds the list from the shuffled cells: those holding a special piece first, then the others.
    void setGimmickChangeableCellList();
    /// With null takes the list's last cell; with a cell takes that cell when listed. Null otherwise.
    PomuCell* getGimmickChangeableCell(PomuCell* cell);
    /// Rebuilds the list of cells that may take a jelly in this move from the shuffled cells.
    void setOuterGimmickChangeableCellList();
    /// Takes that list's last cell; null when it is used up.
    PomuCell* getOuterGimmickChangeableCell();

    /// The cells picked as targets in the current move (the group scans record them); emptied at each
    /// counted tap.
    [[nodiscard]] std::vector<PomuCell*>& getTargetedCellList() { return _targetedCellList; }

  private:
    [[nodiscard]] static uint64_t indexKey(int x, int y);

    std::vector<PomuCell*> _cells;
    std::unordered_map<uint64_t, PomuCell*> _cellsByIndex;
    std::vector<FillPomu> _fillPomuList;
    size_t _fillPomuIndex = 0;
    FillPomu _spentFillPomu;
    engine::RefPtr<engine::Node> _effectLayer;
    std::vector<PomuCell*> _gimmickChangeableCellList;
    std::vector<PomuCell*> _outerGimmickChangeableCellList;
    std::vector<PomuCell*> _targetedCellList;
    std::map<int, int> _disabledCountGimmick;
};
