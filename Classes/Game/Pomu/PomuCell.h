#pragma once

#include "Game/Pomu/PomuCellIndex.h"

#include "engine/Types.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class PomuBase;
class Pomu;
class PomuGimmick;
class PomuGimmickWallBase;
class PomuBoss;
class PomuMatrix;
class AnimationPlayer;
class AnimationPartSprite;

/// One cell of the hexagonal board. A plain object owned by the board; it points at the pieces, gimmicks,
/// walls and boss standing on it and never owns them.
class PomuCell final
{
  public:
    /// A side of a cell, clockwise from straight up.
    enum ECellDirection : int { NONE = 0, BACK = 1, RIGHT_BACK = 2, RIGHT_FRONT = 3, FRONT = 4, LEFT_FRONT = 5,
                                LEFT_BACK = 6 };

    using CellPredicate = std::function<bool(PomuCell*)>;
    using PieceFunction = std::function<void(PomuBase*)>;
    using PieceHandler = std::function<void(PomuBase*)>;

    PomuCell() = default;
    PomuCell(const PomuCell&) = delete;
    PomuCell& operator=(const PomuCell&) = delete;

    /// Stores index and board and empties every slot; always true.
    bool initWithIndex(int x, int y, PomuMatrix* board);

    [[nodiscard]] const PomuCellIndex& getIndex() const { return _index; }
    [[nodiscard]] PomuMatrix* getBoard() const { return _board; }

    virtual bool getInitialEmptyCell() const { return _initialEmptyCell; }
    virtual void setInitialEmptyCell(bool v) { _initialEmptyCell = v; }
    virtual PomuCell* getFront() const { return _front; }
    virtual void setFront(PomuCell* c) { _front = c; }
    virtual PomuCell* getBack() const { return _back; }
    virtual void setBack(PomuCell* c) { _back = c; }
    virtual PomuCell* getLeftFront() const { return _leftFront; }
    virtual void setLeftFront(PomuCell* c) { _leftFront = c; }
    virtual PomuCell* getLeftBack() const { return _leftBack; }
    virtual void setLeftBack(PomuCell* c) { _leftBack = c; }
    virtual PomuCell* getRightFront() const { return _rightFront; }
    virtual void setRightFront(PomuCell* c) { _rightFront = c; }
    virtual PomuCell* getRightBack() const { return _rightBack; }
    virtual void setRightBack(PomuCell* c) { _rightBack = c; }
    virtual PomuCell* getRight() const { return _right; }
    virtual void setRight(PomuCell* c) { _right = c; }
    virtual PomuCell* getLeft() const { return _left; }
    virtual void setLeft(PomuCell* c) { _left = c; }
    virtual PomuCell* getWarpPairCell() const { return _warpPairCell; }
    virtual void setWarpPairCell(PomuCell* c) { _warpPairCell = c; }
    virtual PomuBase* getMovingTmpPomu() const { return _movingTmpPomu; }
    virtual void setMovingTmpPomu(PomuBase* p) { _movingTmpPomu = p; }
    virtual bool getProtectFlag() const { return _protectFlag; }
    virtual void setProtectFlag(bool v) { _protectFlag = v; }

    // Direction along the flow axis, following the board's turned-around flag.
    [[nodiscard]] PomuCell* getFrontDirection() const;
    [[nodiscard]] PomuCell* getBackDirection() const;
    [[nodiscard]] static ECellDirection frontSide();
    [[nodiscard]] static ECellDirection backSide();
    [[nodiscard]] bool hasFrontWall(bool valid = true) const;
    [[nodiscard]] bool hasBackWall(bool valid = true) const;
    /// Next cell a travelling piece could reach towards the front, passing holes; null when stopped.
    [[nodiscard]] PomuCell* getFrontDirectionConsiderBlocking() const;
    [[nodiscard]] PomuCell* getBackDirectionConsiderBlocking() const;

    // Index tests.
    [[nodiscard]] bool checkFront(const PomuCell* c) const;
    [[nodiscard]] bool checkLeftFront(const PomuCell* c) const;
    [[nodiscard]] bool checkRightFront(const PomuCell* c) const;
    [[nodiscard]] bool checkRight(const PomuCell* c) const;

    // Neighbour relations.
    [[nodiscard]] ECellDirection getNeighborDirection(const PomuCell* c) const;
    /// A neighbour with no valid wall between (a straight step is cut only when both ways round are walled).
    [[nodiscard]] bool isNeighboring(const PomuCell* c) const;
    /// Hexagonal distance in axial indices (cells).
    [[nodiscard]] int getDistance(const PomuCell* c) const;

    // Walls.
    void addWall(PomuGimmickWallBase* wall, int x, int y);
    void addWall(PomuGimmickWallBase* wall, ECellDirection side);
    [[nodiscard]] PomuGimmickWallBase* getWall(ECellDirection side) const;
    /// With valid false any entry counts; with valid true only a wall that still stops pieces.
    [[nodiscard]] bool hasWall(ECellDirection side, bool valid) const;
    [[nodiscard]] ECellDirection getWallDirection(const PomuGimmickWallBase* wall) const;
    [[nodiscard]] const std::map<ECellDirection, PomuGimmickWallBase*>& getWalls() const { return _walls; }

    // Piece slot.
    [[nodiscard]] Pomu* getPomu() const { return _pomu; }
    [[nodiscard]] const Pomu* getPomuConst() const { return _pomu; }
    [[nodiscard]] bool hasPomu() const { return _pomu != nullptr; }
    void setPomu(Pomu* p);
    /// Creates a board piece in this cell with the board's three touch handlers; null when creation fails.
    Pomu* addPomu(PieceHandler onTapped, PieceHandler onSelected, PieceHandler onUnselected, int gimmickId,
                  int pomuId);
    void movePomu(PomuCell* target);
    [[nodiscard]] bool hasPomulingPomuType() const;

    // Inside: piece, else inner gimmick, else boss.
    [[nodiscard]] PomuBase* getInner() const;
    [[nodiscard]] const PomuBase* getInnerConst() const { return getInner(); }
    [[nodiscard]] bool hasInner() const { return getInner() != nullptr; }

    // Gimmick slots.
    [[nodiscard]] PomuGimmick* getGimmick() const;
    [[nodiscard]] const PomuGimmick* getGimmickConst() const { return getGimmick(); }
    [[nodiscard]] bool hasGimmick() const { return getGimmick() != nullptr; }
    [[nodiscard]] PomuGimmick* getInnerGimmickRaw() const { return _innerGimmick; }
    [[nodiscard]] PomuGimmick* getInnerGimmick() const { return _innerGimmick; }
    [[nodiscard]] PomuGimmick* getOuterGimmick() const { return _outerGimmick; }
    [[nodiscard]] PomuGimmick* getWorkGimmick() const { return _workGimmick; }
    void setInnerGimmick(PomuGimmick* g);
    void setOuterGimmick(PomuGimmick* g) { _outerGimmick = g; }
    void moveGimmick(PomuCell* target);
    /// Puts g into every cell it covers from this anchor (outer or inner slot by its outer flag).
    void addGimmick(PomuGimmick* g);
    void swapOuterInnerGimmick() { std::swap(_outerGimmick, _innerGimmick); }
    void swapInnerWorkGimmick() { std::swap(_innerGimmick, _workGimmick); }
    void swapOuterWorkGimmick() { std::swap(_outerGimmick, _workGimmick); }
    [[nodiscard]] bool hasNotMovableInnerGimmick() const;
    [[nodiscard]] bool hasBlockingOuterGimmick() const;
    [[nodiscard]] bool hasFillableBlockingOuterGimmick() const;
    [[nodiscard]] PomuGimmick* getDeletableGimmick() const;
    [[nodiscard]] bool hasDeletableGimmick() const { return getDeletableGimmick() != nullptr; }

    // Covering gimmicks.
    [[nodiscard]] PomuBase* getLargeGimmick() const;
    [[nodiscard]] PomuBase* get3SquaresGimmick() const;
    [[nodiscard]] PomuBase* get2SquaresGimmick() const;
    [[nodiscard]] const PomuBase* getLargeGimmickConst() const { return getLargeGimmick(); }
    [[nodiscard]] const PomuBase* get3SquaresGimmickConst() const { return get3SquaresGimmick(); }
    [[nodiscard]] const PomuBase* get2SquaresGimmickConst() const { return get2SquaresGimmick(); }
    [[nodiscard]] bool hasLargeGimmick() const { return getLargeGimmick() != nullptr; }
    [[nodiscard]] bool has3SquaresGimmick() const { return get3SquaresGimmick() != nullptr; }
    [[nodiscard]] bool has2SquaresGimmick() const { return get2SquaresGimmick() != nullptr; }
    [[nodiscard]] PomuBase* getCreamEclairGimmick() const;
    [[nodiscard]] const PomuBase* getCreamEclairConst() const { return getCreamEclairGimmick(); }
    [[nodiscard]] bool hasCreamEclairGimmick() const { return getCreamEclairGimmick() != nullptr; }
    /// The main cell of the multi-cell gimmick covering this cell, else this cell.
    [[nodiscard]] PomuCell* getCoveringMainCell();

    // Boss.
    [[nodiscard]] PomuBoss* getBoss() const { return _boss; }
    void setBoss(PomuBoss* b) { _boss = b; }
    /// Creates a boss here covering this cell, rightFront, leftFront and front; null when creation fails.
    PomuBoss* addBoss(int bossId);
    [[nodiscard]] bool existBoss() const;
    void moveBoss(PomuCell* target);
    [[nodiscard]] std::vector<Pomu*> getSwapPomus() const;
    void bossDeletePomu();
    [[nodiscard]] bool isAddableLatgeGimmick(const CellPredicate& predicate) const;
    [[nodiscard]] bool isAddableBoss(const CellPredicate& predicate);

    // Visiting what stands in the cell.
    void every(const PieceFunction& fn) const;
    void everyWithoutGimmickIn(const PieceFunction& fn) const;
    void everyWithoutWall(const PieceFunction& fn) const;

    // Targeting.
    void setDeleteTarget();
    [[nodiscard]] bool isTargeted() const { return _targetedCount > 0; }
    void resetTargetedCount();
    [[nodiscard]] int getTargetedCount() const { return _targetedCount; }

    /// Draw order for things in this cell.
    [[nodiscard]] int getPomuZOrder() const;

    // Goal cells: the cell is one exactly while it has a goal player.
    static const char* const GOAL_DATA;
    static const char* const CARPET_DATA;
    /// The goal of the Pomuling pieces: its player on the board at the position of index (0, 0), waiting.
    void setMainGoalCell();
    /// The goal player (a child of the board), or null.
    [[nodiscard]] AnimationPlayer* getGoalPlayer() const { return _goalSprite; }
    /// Makes the cell a goal cell with a player of the caller's (or none with null).
    void setGoalPlayer(AnimationPlayer* player) { _goalSprite = player; }
    /// The goal player's root part sprite, or null.
    [[nodiscard]] AnimationPartSprite* getGoalSprite() const;
    /// Pomu ids of the Pomuling pieces that arrived, newest first.
    [[nodiscard]] const std::vector<int>& getGoaledPomuIds() const { return _goaledPomuIds; }
    /// The character pictures shown in the goal, newest first.
    [[nodiscard]] const std::vector<engine::Node*>& getGoalDummyNodes() const { return _goalDummyNodes; }
    void setStoredCallback(std::function<void()> fn) { _storedCallback = std::move(fn); }
    /// "pack/motion" of a goal state: 0 wait, 1 dark, 2 arrival, 3 ascent; "" for any other.
    [[nodiscard]] std::string getGoalAnimeName(int type) const;
    /// Shows a goal state with the pictures of the arrived characters.
    void playGoalAnime(int type);
    /// A Pomuling piece of that character arrives; fn when its arrival has played.
    void goalPomulingPomu(int pomuId, std::function<void()> fn);
    void onCompleteGoalPomulingPomu();
    /// The arrived characters rise out of the goal, which then leaves the board; fn at the end.
    void ascendPomulingPomu(std::function<void()> fn);
    void onCompleteAscendPomulingPomu();
    /// Rebuilds the pictures so they face the board's new way.
    void turnAroundGoaledPomulingPomu();

    // Carpets under the cell's content, owned by the board.
    /// The carpet of this cell, and of the missing side cells beside its front at the board's side edges.
    void addCarpetSprite();
    void playCarpetSprite(bool lit);
    void deleteCarpetSprite();
    [[nodiscard]] const std::vector<AnimationPlayer*>& getCarpetSprites() const { return _carpetSprites; }

    // The guide while the player chooses a target.
    /// Everything in the cell the predicate rejects goes dark; the goal and the carpets too.
    void playSelectableGuide(const std::function<bool(PomuBase*)>& predicate);
    /// Everything the predicate accepts (everything without one) rests again; the goal and carpets light up.
    void stopSelectableGuide(const std::function<bool(PomuBase*)>& predicate);

    // Predicates.
    [[nodiscard]] bool hasHole() const;
    [[nodiscard]] bool isSpace() const;
    [[nodiscard]] bool isGoalTypeCell() const;
    [[nodiscard]] bool hasDestGimmick() const;
    [[nodiscard]] bool hasWarpIn() const;
    [[nodiscard]] bool hasWarpOut() const;
    [[nodiscard]] bool hasWarpSpringOut() const { return outerIs(161); }
    [[nodiscard]] bool hasWarp() const { return hasWarpIn() || hasWarpOut() || hasWarpSpringOut(); }
    [[nodiscard]] bool hasJuicer() const { return outerIs(1511); }
    [[nodiscard]] bool hasSweetTea() const { return outerIs(3301); }
    [[nodiscard]] bool hasHotCakePlate() const { return outerIs(3803); }
    [[nodiscard]] bool hasDorayakiPortraitMaker() const { return outerIs(4503); }
    [[nodiscard]] bool hasMixJuicer() const { return outerIs(4602); }
    [[nodiscard]] bool hasGulpColaIn() const { return outerIs(4901); }
    [[nodiscard]] PomuGimmick* getGimmickGulpColaIn() const;
    [[nodiscard]] bool hasAgar() const { return outerIn(3601, 3603); }
    [[nodiscard]] bool hasDountDeco() const { return outerIn(502, 504); }
    [[nodiscard]] bool hasCoffeeJelly() const { return outerIs(2901); }
    [[nodiscard]] bool hasNeriame() const { return outerIs(4401); }
    [[nodiscard]] bool hasExtendNeriame() const { return outerIs(5270); }
    [[nodiscard]] bool hasMitarashiTare() const { return outerIs(5340); }
    [[nodiscard]] bool hasNumberJelly() const { return outerIn(5261, 5269); }
    [[nodiscard]] bool hasOrange() const { return fruitIn(4604, 4604); }
    [[nodiscard]] bool hasBanana() const { return fruitIn(4605, 4605); }
    [[nodiscard]] bool hasIchigo() const { return fruitIn(5112, 5112); }
    [[nodiscard]] bool hasDaifuku() const { return fruitIn(5113, 5115); }
    [[nodiscard]] bool hasAnko() const { return fruitIn(5253, 5253); }
    [[nodiscard]] bool hasMochi() const { return fruitIn(5254, 5256); }
    [[nodiscard]] bool hasSakuramochiLeafless() const { return fruitIn(5251, 5251); }
    [[nodiscard]] bool hasSakuraLeaves() const { return fruitIn(5252, 5252); }
    [[nodiscard]] bool hasMarshmallowCup() const { return innerIn(1991, 1991); }
    [[nodiscard]] bool hasMarshmallowCupPortrait() const { return innerIn(5152, 5152); }
    [[nodiscard]] bool hasMacaronMaker() const { return innerIn(2201, 2204); }
    [[nodiscard]] bool hasMacaronPortraitMaker() const { return innerIn(5190, 5193); }
    [[nodiscard]] bool hasJellyMaker() const { return innerIn(2501, 2504); }
    [[nodiscard]] bool hasJellyPortraitMaker() const { return innerIn(5320, 5323); }
    [[nodiscard]] bool hasCoffeeJellyMaker() const { return innerIn(2511, 2514); }
    [[nodiscard]] bool hasJellyBeansCup() const { return innerIn(3791, 3791); }
    [[nodiscard]] bool hasDrumMaker() const
    {
        return innerIn(4101, 4103) || innerIn(4201, 4203) || innerIn(4301, 4303);
    }
    [[nodiscard]] bool hasIceMaker() const { return innerIn(4701, 4704); }
    [[nodiscard]] bool hasChocolatePortraitMaker() const { return innerIn(5230, 5233); }
    [[nodiscard]] bool hasCaramelMaker() const { return innerIn(5280, 5283); }
    [[nodiscard]] bool hasSoftCreamMaker() const { return innerIn(5363, 5366); }
    [[nodiscard]] bool hasCottonCandyMaker() const { return insideIn(891, 891); }
    [[nodiscard]] bool hasColorfulCottonCandyMaker() const { return insideIn(5300, 5300); }
    [[nodiscard]] bool hasWaffleMaker() const { return insideIn(1491, 1492); }
    [[nodiscard]] bool hasMaker() const;
    [[nodiscard]] bool hasJellyMaterial() const { return innerIn(311, 311); }
    [[nodiscard]] bool hasFruits() const { return innerIn(1512, 1512); }
    [[nodiscard]] bool hasRocketCandy() const { return innerIn(2701, 2706); }
    [[nodiscard]] bool hasNumberMacaron() const { return innerIn(2801, 2809); }
    [[nodiscard]] bool hasParfaitPortrait() const { return innerIn(3201, 3204); }
    [[nodiscard]] bool hasSugarCube() const { return innerIn(3311, 3313); }
    [[nodiscard]] bool hasHotCakeMaterial() const { return innerIn(3802, 3802); }
    [[nodiscard]] bool hasNeriameBottle() const { return innerIn(4402, 4402); }
    [[nodiscard]] bool hasExtendNeriameBottle() const { return innerIn(5271, 5271); }
    [[nodiscard]] bool hasDorayaki() const { return innerIn(4502, 4502); }
    [[nodiscard]] bool hasFruitBasket() const { return innerIn(4603, 4603); }
    [[nodiscard]] bool hasDangoAll() const { return innerIn(4801, 4808); }
    [[nodiscard]] bool hasDango() const { return innerIn(4806, 4808); }
    [[nodiscard]] bool hasDangoStick() const { return innerIn(4802, 4805); }
    [[nodiscard]] bool hasMitarashiDangoAll() const { return innerIn(5340, 5346); }
    [[nodiscard]] bool hasMitarashiDango() const { return innerIn(5345, 5346); }
    [[nodiscard]] bool hasMitarashiDangoTare() const { return innerIn(5345, 5345); }
    [[nodiscard]] bool hasMitarashiDangoStick() const { return innerIn(5341, 5344); }
    [[nodiscard]] bool hasTurnSwitch() const { return innerIn(5131, 5134); }
    [[nodiscard]] bool hasBigPopcorn() const { return innerIn(1011, 1011); }
    [[nodiscard]] bool hasColorfulChocolate() const { return innerIn(5160, 5170); }
    [[nodiscard]] bool hasTaiyaki() const { return innerIn(5180, 5182); }
    [[nodiscard]] bool hasBaumkuchen() const { return innerIn(5310, 5313); }
    [[nodiscard]] bool hasAssortmentCookieCan() const { return insideIn(5350, 5350); }
    [[nodiscard]] bool hasCookie() const { return insideIn(5351, 5354); }
    [[nodiscard]] bool hasEmptyAssortmentCookieCan() const;
    [[nodiscard]] bool hasDrum() const;

    // Searches.
    /// Neighbours in the order front, back, leftFront, leftBack, rightBack, rightFront.
    [[nodiscard]] std::vector<PomuCell*> getNeighborCellList(const CellPredicate& predicate, bool wallFree) const;
    [[nodiscard]] std::vector<PomuCell*> getCrossNeighborCellList(const CellPredicate& predicate,
                                                                  bool wallFree) const;
    /// A tap on this cell's piece finds a group of at least two.
    [[nodiscard]] bool isGrouped() const;
    [[nodiscard]] PomuCell* getRandomNormalCellFromAround() const;
    [[nodiscard]] PomuCell* getNeighborPomuCell() const;
    /// The cells bordering the region reachable over cells the predicate rejects, at the smallest distance.
    [[nodiscard]] std::vector<PomuCell*> getNearestNeighborCell(const CellPredicate& predicate);
    /// Up to count cells, this one first, growing ring by ring over accepted wall-free neighbours.
    [[nodiscard]] std::vector<PomuCell*> getNearCell(const CellPredicate& predicate, int count);
    /// A simple path of up to count cells from this one over accepted wall-free neighbours.
    [[nodiscard]] std::vector<PomuCell*> getChainCell(const CellPredicate& predicate, int count);
    [[nodiscard]] PomuCell* getFrontSpringOutCell();
    [[nodiscard]] PomuCell* getMostBackWarpInCell();
    [[nodiscard]] PomuCell* getSkillTargetMoveFront(bool firstFound);
    [[nodiscard]] PomuCell* getSkillTargetMoveBack(bool firstFound);
    [[nodiscard]] PomuCell* getTaiyakiMoveBackCell(int gimmickId);

    // Fill rules.
    /// The inside and the outer gimmick, where present, accept a refill.
    [[nodiscard]] bool isFillable() const;
    /// Whether this cell can be refilled and from where; appends every warp pair the walk jumps to.
    [[nodiscard]] bool isFillable(PomuCell** source, std::vector<PomuCell*>& warpPath, PomuCell** springOut,
                                  PomuCell** entry);

    /// What a refilled cell asks of its arriving content.
    struct FillDemand {
        bool goal = false, juicer = false, sweetTea = false, hotCakePlate = false, dorayakiPortraitMaker = false,
             mixJuicer = false, orange = false, banana = false, ichigo = false, daifuku = false, anko = false,
             mochi = false, sakuramochiLeafless = false, sakuraLeaves = false, emptyCookieCan = false,
             gulpCola = false;
        [[nodiscard]] bool isOrdinary() const;
    };
    // Gimmick changes: where a spreading or growing gimmick goes next, and placing new gimmicks. Every placing
    // operation calls its completion once, when the new gimmick's animation has ended (at once when nothing
    // is placed). The searches answer null when no neighbour qualifies; a random pick is the engine draw
    // modulo the candidates.
    /// A neighbour cotton candy spreads to, never one of `excluded`; none from under a doughnut.
    [[nodiscard]] PomuCell* getCellChangeCotton(const CellPredicate& predicate,
                                                const std::vector<PomuCell*>& excluded) const;
    [[nodiscard]] PomuCell* getCellChangeColorfulCotton(const CellPredicate& predicate,
                                                        const std::vector<PomuCell*>& excluded) const;
    /// A neighbour holding a piece or an inner gimmick that a fluffy doughnut can grow over.
    [[nodiscard]] PomuCell* getCellChangeFluffyDount(const CellPredicate& predicate) const;
    [[nodiscard]] PomuCell* getCellChangeExtendNeriame(const CellPredicate& predicate) const;
    /// The cell beyond the skewer's top along its stick's direction, when a ball may grow there.
    [[nodiscard]] PomuCell* getCellChangeDango(const CellPredicate& predicate) const;
    [[nodiscard]] PomuCell* getCellChangeMitarashiDango(const CellPredicate& predicate) const;

    /// Nothing stands in the way of a new gimmick here and the predicate accepts the cell.
    [[nodiscard]] bool isChangeableGimmick(const CellPredicate& predicate) const;
    /// A jelly may be laid over this cell.
    [[nodiscard]] bool isAddableGimmickJelly() const;
    [[nodiscard]] bool isAddableGimmickNeriame() const { return isAddableGimmickJelly(); }
    [[nodiscard]] bool isAddableGimmickExtendNeriame() const { return isAddableGimmickJelly(); }
    /// A chocolate chip cookie may drop its chocolate here (not onto a special piece).
    [[nodiscard]] bool isAddableGimmickChocolateChip() const;

    /// Cotton candy grows in; the piece under it leaves the board at the end.
    void changePomuCotton(std::function<void()> fn);
    void changePomuColorfulCotton(int gimmickId, std::function<void()> fn);
    /// A fluffy doughnut grows over the cell in place of its outer gimmick.
    void changePomuFluffyDount(std::function<void()> fn);
    /// Extend neriame creeps over the cell in place of its outer gimmick.
    void changePomuExtendNeriame(std::function<void()> fn);
    /// The next ball of the skewer standing in `from` grows here; the piece here leaves at the end.
    void changePomuDango(PomuCell* from, std::function<void()> fn);
    /// The same for a mitarashi skewer: a sauced ball over sauce (which goes), else a plain one.
    void changePomuMitarashiDango(PomuCell* from, std::function<void()> fn);
    void changePomuMacaron(std::function<void()> fn);
    void changePomuMacaronPortrait(int value, std::function<void()> fn);
    /// A small scone takes the inner slot; fn at the end of its animation.
    void addGimmickSconeSmall(std::function<void()> fn);
    /// The board lays a jelly of gimmick id over the cell; fn at the end of its growth.
    void addGimmickJelly(int gimmickId, std::function<void()> fn);
    /// The board makes gimmick id (value as its pomu id when not 0) here; fn at the end of its growth.
    void addGimmick(int gimmickId, int value, std::function<void()> fn);
    void addGimmickNeriame(std::function<void()> fn);
    void addGimmickExtendNeriame(std::function<void()> fn);
    /// The board turns the cell's content into a piece of gimmick id (a drum); it calls fn.
    void changeDrum(int gimmickId, std::function<void()> fn);
    /// The board turns the cell's content into a piece of gimmick id carrying value; it calls fn.
    void changePomu(int gimmickId, int value, std::function<void()> fn);
    /// A sweets box's content comes out: the box goes and the board makes gimmick id here, unless an outer
    /// kind would land on an outer gimmick. fn at once.
    void changeSweetsBoxGimmick(int gimmickId, std::function<void()> fn);
    /// A chocolate chip cookie's chocolate falls onto the cell and becomes a chocolate; the piece flies off.
    void addGimmickChocolateChip(std::function<void()> fn);
    /// The board makes gimmick id (with value as its pomu id when not 0) in the slot of its kind, replacing
    /// what is there, and plays its wait; an inner kind also takes the piece when the animation ends. Not
    /// counted: the board stops counting it for missions. Then fn; returns the new gimmick, null (fn at once)
    /// when it cannot be made.
    PomuGimmick* replaceGimmick(int gimmickId, std::function<void()> fn, int value = 0, bool notCounted = false);
    /// replaceGimmick with the growth animation in place of the wait.
    PomuGimmick* changeGimmick(int gimmickId, std::function<void()> fn, int value = 0, bool notCounted = false);
    /// Takes the outer gimmick, the inner gimmick and the piece off the board, in that order.
    void changeEmptyGimmick();

    /// The walk behind isFillable; returns the source cell or null.
    PomuCell* getNextPomuExistCell(bool* fillable, bool* springOut, PomuCell** entry, const FillDemand& demand,
                                   std::vector<PomuCell*>& warpPath);

  private:
    [[nodiscard]] bool outerIs(int id) const;
    [[nodiscard]] bool outerIn(int lo, int hi) const;
    [[nodiscard]] bool innerIn(int lo, int hi) const;
    [[nodiscard]] bool insideIn(int lo, int hi) const;
    [[nodiscard]] bool fruitIn(int lo, int hi) const;
    [[nodiscard]] PomuCell* link(ECellDirection side) const;
    [[nodiscard]] PomuCell* directionConsiderBlocking(bool front) const;
    [[nodiscard]] PomuCell* skillTargetMove(bool front, bool firstFound);
    /// A factory gimmick placed in this cell and at its position; null when it cannot be made.
    PomuGimmick* placeNewGimmick(int gimmickId);
    /// g grows in; at its end the cell's piece leaves the board, then fn.
    void growAndTakePiece(PomuGimmick* g, std::function<void()> fn);
    void growDangoBall(PomuCell* from, int ballId, bool mitarashi, std::function<void()> fn);
    PomuGimmick* placeReplacing(int gimmickId, std::function<void()> fn, int value, bool notCounted, bool growth);
    void addCarpetAt(int x, int y);
    void visit(const PieceFunction& fn, bool inner, bool walls) const;

    PomuCellIndex _index;
    PomuMatrix* _board = nullptr;
    bool _initialEmptyCell = false;
    PomuCell* _front = nullptr;
    PomuCell* _back = nullptr;
    PomuCell* _leftFront = nullptr;
    PomuCell* _leftBack = nullptr;
    PomuCell* _rightFront = nullptr;
    PomuCell* _rightBack = nullptr;
    PomuCell* _right = nullptr;
    PomuCell* _left = nullptr;
    PomuCell* _warpPairCell = nullptr;
    PomuBase* _movingTmpPomu = nullptr;
    bool _protectFlag = false;
    Pomu* _pomu = nullptr;
    PomuGimmick* _innerGimmick = nullptr;
    PomuGimmick* _outerGimmick = nullptr;
    PomuGimmick* _workGimmick = nullptr;
    std::map<ECellDirection, PomuGimmickWallBase*> _walls;
    PomuBoss* _boss = nullptr;
    int _targetedCount = 0;
    std::function<void()> _storedCallback;
    std::vector<AnimationPlayer*> _carpetSprites;
    AnimationPlayer* _goalSprite = nullptr;
    std::vector<int> _goaledPomuIds;
    std::vector<engine::Node*> _goalDummyNodes;
};
