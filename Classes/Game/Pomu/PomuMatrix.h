#pragma once

#include "Core/EventManager.h"
#include "Game/Pomu/DeleteLogInMove.h"
#include "Game/Pomu/DeletePomuGroupInfo.h"
#include "Game/Pomu/DeletePomuGroupInfoManager.h"
#include "Game/Pomu/PomuBase.h"
#include "UI/EResultCode.h"

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Action;
class EventListenerCustom;
} // namespace engine
class AnimationPlayer;
class EventRewardMast;
class MainWnd;
class Pomu;
class PomuBoss;
class PomuCell;
class PomuCountMap;
class PomuGimmick;
class PomuGroup;
class PuzzleHeaderUI;
class StageAddGimmickMast;
class StageSetMast;
class StageSetWallMast;
class PomuGimmickWallBase;

/// The board controller of one stage: owns the cells of the hexagonal grid, keeps the tappable groups, the
/// move state and the stored continuations through which a move is resolved step by step. Pieces, gimmicks,
/// walls and the boss are its children. It reaches its window, the window's header and effect layer by walking
/// its parent chain (board, parent, grandparent, window).
class PomuMatrix : public engine::Node
{
  public:
    /// The move state.
    enum GameStatus : int {
        GAME_STATUS_NONE = 0,
        GAME_STATUS_WAIT = 1,
        GAME_STATUS_MOVE = 2,
        GAME_STATUS_TURN = 3,
        GAME_STATUS_STOP = 4,
        GAME_STATUS_ITEM = 5,
        GAME_STATUS_SKILL = 6,
        GAME_STATUS_SKILL_APPLY = 7,
        GAME_STATUS_TUTORIAL = 8,
        GAME_STATUS_PAUSE = 9,
        GAME_STATUS_CLEAR = 10,
    };
    /// Progress of a skill applied on the board.
    enum ESkillStatus : int { SKILL_STATUS_WAIT = 0, SKILL_STATUS_APPLIED = 1, SKILL_STATUS_APPLYING = 2,
                              SKILL_STATUS_FINISHED = 3 };

    /// One prepared refill entry.
    struct FillPomu {
        GimmickId gimmickId = 1; ///< 1 an ordinary piece, else the gimmick to create
        int pomuId = 0;
        int value = 0;
    };

    /// The board's end codes handed to the window.
    static constexpr EResultCode END_CLEAR = static_cast<EResultCode>(110);
    static constexpr EResultCode END_CLEAR_BONUS = static_cast<EResultCode>(111);
    static constexpr EResultCode END_FAILED_NO_TAP = static_cast<EResultCode>(112);
    static constexpr EResultCode END_FAILED_DEAD_END = static_cast<EResultCode>(113);

    using GameEndCallback = std::function<void(EResultCode)>;
    using PomuTappedCallback = std::function<void(PomuBase*)>;
    using CellPredicate = std::function<bool(PomuCell*)>;
    using PomuPredicate = std::function<bool(PomuBase*)>;
    using Continuation = std::function<void()>;
    using StageSetRows = std::vector<const StageSetMast*>;

    /// The board of the current stage (GameData's rule and last stage id); fn receives the stage's end code.
    static PomuMatrix* createWithOnGameEndCallback(GameEndCallback fn);
    ~PomuMatrix() override;
    /// Per frame: the idle hint.
    void update(float dt) override;

    /// Builds the grid of the current stage and lays out its initial rows; true.
    virtual bool initWithOnGameEndCallback(GameEndCallback fn);
    [[nodiscard]] virtual PomuTappedCallback getPomuTappedAtUsingItemCallback() const { return _itemTapCallback; }
    virtual void setPomuTappedAtUsingItemCallback(PomuTappedCallback fn) { _itemTapCallback = std::move(fn); }
    [[nodiscard]] virtual PomuTappedCallback getPomuTappedAtUsingSkillCallback() const { return _skillTapCallback; }
    virtual void setPomuTappedAtUsingSkillCallback(PomuTappedCallback fn) { _skillTapCallback = std::move(fn); }

    // --- status and start flags ---
    [[nodiscard]] int getGameStatus() const { return _gameStatus; }
    /// Stores the status and does nothing else.
    void setGameStatus(int status) { _gameStatus = status; }
    void setMainWndReady();
    void setMatrixReady();
    /// Status 1 when every start flag is set; whether they are.
    bool startIfAllReady();
    [[nodiscard]] bool isAllStartFlagReady() const;
    /// A deletion preview (or the deletion a tap started) is pending.
    [[nodiscard]] bool isDeletePending() const;

    // --- stage set-up ---
    /// Lays out the pieces and start gimmicks of the stage, the before-play items and the clear-campaign
    /// rewards; then setMatrixReady and fn.
    void initStageSet(const Continuation& fn);
    /// The general form: tutorial boards and the dead-end rebuild use it.
    void initStageSet(const StageSetRows& allRows, const StageSetRows& pomuRows, const StageSetRows& startRows,
                      bool withItems, const Continuation& fn, bool keepGimmickInfo);
    /// Places the rows, then fn once their pop-ups have run.
    void stageSet(const StageSetRows& rows, const Continuation& fn);
    void stageSetWall(const std::vector<const StageSetWallMast*>& rows);
    /// One wall between two neighbouring cells; null when the row names no such pair.
    PomuGimmickWallBase* addWall(const StageSetWallMast* row);
    void setSodaGimmickPair();
    /// The refill's add-gimmick rows of the current phase.
    void setAddGimmick();
    /// Rebuilds the tappable groups; whether any exists.
    bool refreshGroup();
    /// Rebuilds the groups; fn at once when a group exists, else the dead-end shuffle with fn.
    void refreshGroup(const Continuation& fn);

    // --- the grid ---
    /// The cell at an axial index (created once, then returned); board pictures and the grid build use it.
    PomuCell* addCell(int x, int y);
    /// Sorts the cells by y, then x (the board's cell order), and links every cell's neighbours.
    void constructCellLink();
    /// Takes every child off the board and deletes the cells.
    void clearPomuCells();
    [[nodiscard]] const std::vector<PomuCell*>& getCellList() const { return _cellList; }
    void every(const std::function<void(PomuCell*)>& fn) const;
    /// Every piece and gimmick of every cell (PomuCell::every).
    void every(const std::function<void(PomuBase*)>& fn) const;
    /// The piece or gimmick still stands in one of the board's cells (a held one may have been deleted or
    /// replaced since).
    [[nodiscard]] bool isOnBoard(const PomuBase* piece) const;
    [[nodiscard]] PomuCell* findMatrix(int x, int y) const;
    [[nodiscard]] PomuCell* findMatrix(const CellPredicate& pred) const;
    [[nodiscard]] std::vector<PomuCell*> findMatrixList(const CellPredicate& pred) const;
    [[nodiscard]] std::vector<PomuBase*> findMatrixPomuList(const CellPredicate& pred) const;
    /// A uniformly random cell among those pred accepts (one draw of the shared engine), or null.
    [[nodiscard]] PomuCell* findMatrixRandom(const CellPredicate& pred) const;

    // --- adders ---
    /// An ordinary piece of a random lotted kind.
    Pomu* addPomu(PomuCell* cell);
    /// A piece with the board's tap, select and unselect handlers; null when it cannot be made.
    Pomu* addPomu(PomuCell* cell, GimmickId gimmickId, int pomuId);
    /// Shoots out the cell's piece and inner gimmick, adds the new piece and plays its pop-up; then fn.
    void popUpPomu(PomuCell* cell, GimmickId gimmickId, int pomuId, const Continuation& fn);
    /// A piece or gimmick with its pop-up (nothing for 0, 11, 21, 99999 and the combined kinds); fn at its end.
    PomuBase* popUp(PomuCell* cell, GimmickId gimmickId, int pomuId, int value, const Continuation& fn);
    /// As popUp without animation.
    PomuBase* add(PomuCell* cell, GimmickId gimmickId, int pomuId, int value);
    /// A gimmick placed with its pop-up, clearing what its cells held; fn at its end.
    PomuGimmick* popUpGimmick(PomuCell* cell, GimmickId gimmickId, int pomuId, int value, const Continuation& fn);
    /// Places a gimmick object: tap handler, cell slots and the spreading tallies.
    PomuGimmick* addGimmick(PomuCell* cell, PomuGimmick* gimmick);
    PomuGimmick* addGimmick(PomuCell* cell, GimmickId gimmickId);
    PomuGimmick* addGimmick(PomuCell* cell, GimmickId gimmickId, int pomuId);
    PomuGimmick* addGimmick(PomuCell* cell, GimmickId gimmickId, int pomuId, int value);
    /// The cell's piece and inner gimmick leave at once and a drum (piece id 0) takes the cell; then fn.
    void addDrum(PomuCell* cell, GimmickId gimmickId, const Continuation& fn);
    /// The same with a piece of that kind.
    void changePomu(PomuCell* cell, GimmickId gimmickId, int pomuId, const Continuation& fn);
    /// Moves one gimmick of a counted spreading kind from its active tally to its disabled tally; the new
    /// disabled tally (0 for other kinds).
    int disableCountGimmick(const PomuGimmick* gimmick);

    // --- what the skill rules ask of the board ---
    /// Some cell of the board satisfies the predicate.
    [[nodiscard]] bool checkSkillUse(const std::function<bool(const PomuCell*)>& predicate) const;
    /// The cell holds a deletable ordinary piece of `pomuId` whose group of `kind` around it has room to take
    /// more pieces of that kind from elsewhere on the board: a valid centre of a gather skill.
    [[nodiscard]] bool checkSkillTargetGather(const PomuCell* cell, int pomuId, int kind) const;
    /// The cell holds a deletable ordinary piece of `pomuId` beside (no wall between) a deletable ordinary
    /// piece of another character.
    [[nodiscard]] bool checkSkillTargetChangeChain(const PomuCell* cell, int pomuId) const;

    // --- skills on the board ---
    /// The effect steps of the window's skill animation the board itself reacts to (type of "event_PlaySkillEffect").
    static constexpr int SKILL_STEP_APPLY = 1;
    static constexpr int SKILL_STEP_CENTRE = 2;
    static constexpr int SKILL_STEP_END = 999;
    /// A skill's listener of the effect steps: type, subType, step (frames between pieces where it is used).
    using SkillEffectListener = std::function<void(int, int, int)>;
    /// What a skill operation hands back for the window's effects.
    struct SkillApplyResult {
        /// False when the skill type has no board part (done then ran at once).
        bool applied = false;
        PomuCell* effectTarget = nullptr;
        std::vector<PomuCell*> effectTargetList;
        /// Coins a coin skill won.
        int effectValue = 0;
    };
    /// The window's table: the board operation of the skill type. effectVal and effectVal2 are the growth row's
    /// values truncated; success is the window's roll; done runs once when the board's part of the skill ends.
    SkillApplyResult applySkillOfType(SkillType type, int pomuId, PomuCell* target, bool success, int effectVal,
                                      int effectVal2, const Continuation& done);
    /// Listens to the effect steps for the skill in progress, which starts in `status`.
    void initApplySkill(const SkillEffectListener& listener, ESkillStatus status);
    /// What a skill plays on, held while it runs: pieces busy while in their skill reaction, and pieces and
    /// gimmicks the skill made appear, busy while their appearance awaits its completion.
    struct SkillPieces
    {
        std::vector<engine::RefPtr<Pomu>> reacting;
        std::vector<engine::RefPtr<PomuBase>> appearing;
        bool endCame = false;
    };
    /// initApplySkill for a skill whose end step ends it, though not while one of `held` is still busy: such
    /// an end step sets the status applying and leaves the end to skillPieceDone.
    void initApplySkillAwaiting(const std::shared_ptr<SkillPieces>& held, const SkillEffectListener& listener,
                                ESkillStatus status);
    /// The completion for each of `held`'s animations: the last to end ends a skill whose end step has come.
    [[nodiscard]] Continuation skillPieceDone(const std::shared_ptr<SkillPieces>& held);
    /// A skill's board change is made or shown (any status but waiting).
    [[nodiscard]] bool isSkillApplied() const { return _skillStatus != SKILL_STATUS_WAIT; }
    /// The change without animation, run by an end step that finds the skill still waiting.
    void setApplySkillForceFunc(const Continuation& fn) { _skillForceFunc = fn; }
    void applySkillForce();
    /// Run once when the skill ends.
    void setApplySkillCallback(const Continuation& fn) { _skillCallback = fn; }
    /// Ends the skill: no further step reaches the board, the callback runs, the status is finished.
    void applySkillCallback();
    /// The common reactions to a step: 999 ends or forces the skill, 11 stops the selectable guide.
    void playSkillAnimeCommon(int type);
    /// The same over listed pieces: 21-23 rest, 31 glow, 41-43 the thirds rest; others as the list-less form.
    void playSkillAnimeCommon(int type, const std::vector<Pomu*>& pieces);
    /// Left to right on the screen (larger x - y first); pieces of one screen column keep no order.
    static void sortPomuList(std::vector<Pomu*>& pieces);
    static void sortPomuBaseList(std::vector<PomuBase*>& pieces);
    /// Every piece the predicate accepts (all without one) leaves the selectable guide.
    void stopSelectableGuide(const PomuPredicate& predicate);
    [[nodiscard]] int getFillFixPomuId() const { return _fillFixPomuId; }

    // Score, coin and move skills (1 to 6, 11, 501, and the consolation score of a failed roll).
    void applySkillBaseScoreUp(int pomuId, const Continuation& done);
    void applySkillBaseScoreUpAll(int pomuId, const Continuation& done);
    void applySkillBaseScoreUpNeighbor(PomuCell* target, const Continuation& done);
    void applySkillBaseScoreUpOne(PomuCell* target, const Continuation& done);
    void applySkillBaseScoreUpSpecialPomu(int pomuId, SkillType type, const Continuation& done);
    void applySkillMoveUp(int pomuId, const Continuation& done, int moves);
    void applySkillFailureScoreUp(int pomuId, const Continuation& done, int score);
    /// The coins won: 10 for each listed piece, added to the play at once.
    int applySkillGetCoin(int pomuId, const Continuation& done, int count);
    // Move-front and move-back skills (101, 102).
    void applySkillMoveFront(PomuCell* target, const Continuation& done, int count);
    void applySkillMoveBack(PomuCell* target, const Continuation& done, int count);
    // Gather skills (111 to 114).
    void applySkillGatherPomu(PomuCell* centre, const Continuation& done, int count);
    void applySkillGatherPomu(PomuCell* centre, const Continuation& done, int count, int kind);
    /// The core: the sources are walked in order towards the cells nearest the centre.
    void applySkillGatherPomu(PomuCell* centre, const Continuation& done, int count,
                              const std::vector<PomuCell*>& sources, int kind);
    void applySkillGatherPomuOther(PomuCell* centre, const Continuation& done, int count);
    /// The centre it picked, or null when no cell qualifies.
    PomuCell* applySkillGatherPomuRandom(int pomuId, const Continuation& done, int count);
    void applySkillGatherRandomPomu(PomuCell* centre, const Continuation& done, int count);
    // Change skills (201 to 204, 211); the list forms return the cells that change.
    void applySkillChangeMostPomu(int pomuId, const Continuation& done, int count);
    std::vector<PomuCell*> applySkillChangeChain(PomuCell* target, const Continuation& done, int count);
    std::vector<PomuCell*> applySkillIncrease(int pomuId, const Continuation& done, int count);
    std::vector<PomuCell*> applySkillChangeChainRandom(int pomuId, const Continuation& done, int count);
    void applySkillChangeDrumOrCoin(PomuCell* target, const Continuation& done, bool success);
    // Move-away skills (301 to 304); the list forms return the leaving pieces' cells in departure order.
    void applySkillMoveAway(PomuCell* target, const Continuation& done, int count);
    void applySkillMoveAwayNeighbor(PomuCell* target, const Continuation& done, int count);
    std::vector<PomuCell*> applySkillMoveAwayExcept(int pomuId, const Continuation& done, int count);
    std::vector<PomuCell*> applySkillMoveAwayChain(PomuCell* target, const Continuation& done, int count);
    /// The move-away skills' end: the guide stops, the board refills and runs its clear check, then done.
    void applySkillMoveAwayCallback(const Continuation& done);
    // Delete skills (451, 401, 402); 401 returns its target's cell, 402 the tapped cell.
    void applySkillDeleteRandom(int pomuId, PomuCell* target, const Continuation& done, int count);
    PomuCell* applySkillDeleteNeighborOne(PomuCell* target, const Continuation& done);
    PomuCell* applySkillDeleteNeighborGimmickChocolate(PomuCell* target, const Continuation& done);
    // Refill skills (511, 521).
    void applySkillFillPomuFix(int pomuId, const Continuation& done, int count);
    void applySkillSpaceDropPomu(int pomuId, const Continuation& done, int count);

    // --- parent chain ---
    [[nodiscard]] MainWnd* getMainWnd() const;
    [[nodiscard]] PuzzleHeaderUI* getHeaderUI() const;
    /// The window's effect layer; null without a window.
    [[nodiscard]] engine::Node* getEffectLayer() const;

    // --- boss ---
    [[nodiscard]] PomuCell* getBossCell() const { return _bossCell; }
    [[nodiscard]] PomuBoss* getBoss() const;
    [[nodiscard]] bool existBoss() const;
    [[nodiscard]] engine::Vec2 getBossPos() const;
    [[nodiscard]] PomuCell* getMainGoalCell() const { return _mainGoalCell; }
    [[nodiscard]] engine::Node* getGoalSprite() const;
    /// Score animations gather at the boss (plus (0, 60)) when one exists, else at the piece.
    void initPuzzleScoreAnimeManager(const PomuBase* piece);

    // --- clear-campaign rewards ---
    [[nodiscard]] int getClearCpEventRewardBoxId() const;
    [[nodiscard]] std::vector<const EventRewardMast*> getClearCpEventRewardMast() const;
    void playClearCpEvent(const Continuation& fn);

    // --- lists ---
    [[nodiscard]] std::vector<PomuCell*> getDangoStickGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getMitarashiDangoStickGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getInnerGimmickList(GimmickId id) const;
    [[nodiscard]] std::vector<PomuCell*> getOuterGimmickList(GimmickId id) const;
    [[nodiscard]] std::vector<PomuCell*> getDrumGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getTurnSwitchGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getTaiyakiGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getTaiyakiGimmickList(const CellPredicate& filter) const;
    [[nodiscard]] std::vector<PomuCell*> getPropellerPomulingPomuList() const;
    [[nodiscard]] std::vector<PomuCell*> getColorfulCottonCandyGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getSoftCreamGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getArrowChocolateSpinGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getCandyBoxGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getSweetsBoxGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getRocketCandyGimmickList() const;
    /// The gimmicks that pop after a move, each kind in cell order (the post-process runs them in this order).
    [[nodiscard]] std::vector<PomuCell*> getChocolateChipCookieGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getSconeBigGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getKaminariOkoshiGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getSweetsBalloonGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getMacaronMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getMacaronPortraitMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getDrumMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getIceMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getChocolatePortraitMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getCaramelMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getSoftCreamMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getJellyMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getJellyPortraitMakerGimmickList() const;
    [[nodiscard]] std::vector<PomuCell*> getCoffeeJellyMakerGimmickList() const;
    [[nodiscard]] int getDangoCount() const;
    [[nodiscard]] int getMitarashiDangoCount() const;

    // --- guides and misc ---
    void clearGuide();
    void clearFillPomuList();
    void releaseAllShaderProgramState();

    // --- taps, selection, guides ---
    void pomuOnSelected(PomuBase* piece);
    void pomuOnUnSelected(PomuBase* piece, bool force);
    void pomuOnTapped(PomuBase* piece);
    /// Fills the preview with what a tap on the piece would delete; the kind that fires.
    GimmickId scanGuidePomuGroup(PomuBase* piece, PomuGroup* group);
    void playFillGuide();
    void setTutorialStage(int tutorialId, const Continuation& fn);
    void clearTutorialStage();
    void restrictTap(int tutorialId);
    void clearTapRestriction();
    [[nodiscard]] bool checkRestrictTap(int tutorialId, const PomuBase* piece) const;
    void unselectTutoriarSelectedPomuGroup();
    /// The piece tapped in the last restricted tutorial step (a kind-3 step focuses on it), or null. Held by
    /// the board until forgotten, so it may have left the board since.
    [[nodiscard]] PomuBase* getTutorialTappedPomu() const { return _tutorialTappedPomu.get(); }
    void forgetTutorialTappedPomu() { _tutorialTappedPomu.reset(); }
    /// Every piece the predicate refuses shows its unselectable pose (the window's target choices).
    void playSelectableGuide(const PomuPredicate& predicate);
    /// An item use ends: status 5 becomes 8 while a tutorial runs, else 1; any other status stays.
    void endItemUsingMode();
    /// The per-turn reset before an item or a skill.
    void initPerTurn();
    [[nodiscard]] PomuGroup* getPomuGroup(PomuCell* cell) const;
    [[nodiscard]] const std::vector<engine::RefPtr<PomuGroup>>& getGroupList() const { return _groupList; }
    void deletePomuGroupOnTapped(PomuBase* piece);
    [[nodiscard]] bool hasDeletableNormalPomu(PomuCell* cell, int pomuId) const;
    void resetProtectFlag();
    /// Detaches the object from its cell now and flies it out after `delay` seconds; holes stay.
    void shootOut(PomuBase* piece, float delay);
    /// Detaches and removes the object at once; holes stay.
    void dieOut(PomuBase* piece);
    void clearGimmickGulpColaInCount();
    void clearGroupSelectActionList();

    // --- deletion, score and the move chain ---
    /// Deletes the groups of the pieces; fn when the whole move has ended.
    void deletePomuGroup(const std::vector<PomuBase*>& pieces, const Continuation& fn, bool tapFlag);
    void deletePomuGroup(PomuBase* piece, const Continuation& fn);
    /// Plays the deletion of one record, wave by wave 0.2 s apart; fn when every group has ended.
    void deletePomuGroup(DeletePomuGroupInfo* info, const Continuation& fn);
    /// Adds to the record what deleting the piece on the cell affects.
    void scanPomuGroup(DeletePomuGroupInfo* info, PomuCell* cell, PomuBase* piece, bool first);
    /// The chain scan: the group the kind fires from the cell, then every special piece it reaches, wave by wave.
    void scanPomuGroup(DeletePomuGroupInfo* info, PomuCell* cell, GimmickId kind, bool first);
    /// One group of the kind from the cell into wave `wave`.
    void scanPomuGroup(DeletePomuGroupInfo* info, PomuCell* cell, GimmickId kind, int wave, bool first);
    void scanPairColorfulChocolate();
    void calcScore(DeletePomuGroupInfoManager& manager);
    [[nodiscard]] std::unique_ptr<DeleteLogInMove> makeDeleteLog(PomuCountMap& map,
                                                                 DeletePomuGroupInfoManager& manager,
                                                                 GimmickId gimmickId, int pomuId);
    void completeDeletePomuGroup();
    void postProcessingGimmick(const Continuation& fn);
    void damageBoss();
    /// Deletes one outer gimmick on its own as a move (skills); fn at the end of the move.
    void deleteOuterGimmick(PomuGimmick* gimmick, const Continuation& fn);
    [[nodiscard]] PomuBoss* getDamagedBoss(const DeletePomuGroupInfoManager& manager) const;
    [[nodiscard]] DeletePomuGroupInfoManager& getDeleteInfoManager() { return _deleteInfoManager; }
    [[nodiscard]] const DeletePomuGroupInfo& getPreviewInfo() const { return _previewInfo; }
    void onCompleteDeletePomuGroup();
    void checkGameEnd(const Continuation& fn);
    void checkGameEndCallback();
    void refreshMatrix();
    void replayAnime();
    void checkPhaseClear();
    void playNextPhase();
    void playNextPhaseCallback();
    void playStageFail(EResultCode code);
    void playStageClear();
    void onGameClearProc(bool bonusShown);
    void afterGameClearProc(EResultCode code);
    void changeResidualTapCountToSuperPomu(std::vector<PomuCell*> cells, const Continuation& fn, int converted);
    void deleteResidualSuperPomu(const Continuation& fn);
    void addRemainingEventDramPartyPoint();
    void setGimmickChangeableCellList();
    void setOuterGimmickChangeableCellList();
    /// With null the list's last cell, with a cell that cell when listed; taken off the list. Null otherwise.
    PomuCell* getGimmickChangeableCell(PomuCell* cell);
    PomuCell* getOuterGimmickChangeableCell();

    // --- turn-around and rainbow changes ---
    [[nodiscard]] bool isTurnable() const { return _gameStatus == GAME_STATUS_WAIT; }
    void pomuTurnAroundOnManual();
    void pomuTurnAround(const Continuation& fn);
    void onCompletePomuTurnAround();
    /// Turns every ordinary piece of the kind into a line piece (its direction drawn) or a circle piece, then fn.
    void changeLineByRainbow(const Continuation& fn, int pomuId);
    void changeCircleByRainbow(const Continuation& fn, int pomuId);
    [[nodiscard]] bool isTurnSwitchGimmick(int* count) const;
    [[nodiscard]] bool isTurn() const;

    // --- removal, refresh, refill, shuffle, boss, movers ---
    void gimmickRemove(const Continuation& fn);
    void gimmickRefresh(const Continuation& fn);
    void gimmickRefresh_PortraitChange(const std::vector<PomuCell*>& cells, const Continuation& fn);
    void makeFillPomuList();
    /// Appends an entry to the prepared refill list (tests shape the next arrivals with it).
    void addFillPomu(const FillPomu& entry) { _fillPomuList.push_back(std::make_unique<FillPomu>(entry)); }
    /// The next refill entry, taken only when `advance` is set; valid until the next call.
    [[nodiscard]] const FillPomu* getFillPomu(bool advance);
    void pomuFill(const Continuation& fn);
    void pomuFillAfterTap(const Continuation& fn);
    void pomuFillProc(const Continuation& fn);
    void shufflePomu(const Continuation& fn);
    void shufflePomuProc(const Continuation& fn);
    /// A two-cell group made by turning one piece into its neighbour's kind, or null.
    PomuGroup* forceCreateGroup();
    void moveBossWithCheck(const Continuation& fn);
    void moveBoss(const Continuation& fn);
    void gimmickRefreshTaiyaki(const Continuation& fn);
    void gimmickRefreshTaiyakiInhale(const Continuation& fn);
    void gimmickRefreshPropellerPomulingPomu(const Continuation& fn);
    void setPropellerPomulingPomuCallback(const Continuation& fn) { _propellerPomulingPomuCallback = fn; }
    void gimmickRefreshWall(const Continuation& fn);
    void gimmickRefreshWallWhite(const Continuation& fn);
    void clearPomuBaseFlg();

    // --- items ---
    void applyItemHandbell(PomuBase* target, const Continuation& fn);
    void applyItemSnowDrum(PomuBase* target, const Continuation& fn);
    void applyItemRainbowDrum(PomuBase* target, const Continuation& fn);

    // --- state read by the window, skills and tests ---
    [[nodiscard]] bool isShuffledInMove() const { return _shuffledInMove; }
    [[nodiscard]] int getGoalPomulingCount() const { return _goalPomulingCount; }
    [[nodiscard]] bool isFillGuideDisabled() const { return _fillGuideDisabled; }
    [[nodiscard]] bool isBalloonBonusSkipped() const { return _balloonBonusSkipped; }
    [[nodiscard]] bool isGroupSelected() const { return _groupSelected; }
    [[nodiscard]] const std::vector<std::unique_ptr<FillPomu>>& getFillPomuList() const { return _fillPomuList; }
    [[nodiscard]] const std::vector<const StageAddGimmickMast*>& getAddGimmickRows() const
    {
        return _addGimmickRows;
    }
    [[nodiscard]] const std::vector<PomuCell*>& getReservedCellList() const { return _reservedCellList; }
    /// The cells picked as targets in the current move (the group scans record them); emptied at each
    /// counted tap.
    [[nodiscard]] std::vector<PomuCell*>& getTargetedCellList() { return _targetedCellList; }
    [[nodiscard]] int getBonusScore() const { return _bonusScore; }
    void setFillFix(int pomuId, int count)
    {
        _fillFixPomuId = pomuId;
        _fillFixCount = count;
    }
    [[nodiscard]] int getFillFixCount() const { return _fillFixCount; }
    [[nodiscard]] int getSkillStatus() const { return _skillStatus; }
    void setSkillStatus(int status) { _skillStatus = static_cast<ESkillStatus>(status); }
    /// A spreading kind's active and disabled tallies: 801, 5301 (colourful), 4806 (dango), 5345 (mitarashi),
    /// 5001, 5270; (0, 0) for any other id.
    [[nodiscard]] std::pair<int, int> getSpreadTally(GimmickId kind) const;
    /// The disabled tally of the spreading kind of a gimmick id; 0 for kinds that are not counted.
    [[nodiscard]] int getDisabledCountGimmick(GimmickId gimmickId) const;

  protected:
    PomuMatrix();

  private:
    // Spread tally of one kind: the count on the board at the last snapshot and those replaced since.
    struct SpreadTally {
        int count = 0;
        int disabled = 0;
    };
    class WaitCounter;

    [[nodiscard]] static uint64_t indexKey(int x, int y);
    [[nodiscard]] GameStatus status() const { return static_cast<GameStatus>(_gameStatus); }
    void buildGrid(int boardId);
    PomuBase* placeRow(const StageSetMast* row, PomuCell* cell, std::vector<const StageSetMast*>& deferred);
    void keepLongest(PomuBase* made, PomuBase*& longest) const;
    [[nodiscard]] std::vector<PomuCell*> coveredCells(const StageSetMast* row) const;
    [[nodiscard]] bool isFreeCell(PomuCell* cell, const StageSetRows& rows, bool onlyPomuling) const;
    void placeBeforeItems(const Continuation& fn);
    PomuCell* popReservedCell();
    void stopIdleHint();
    void dispatchPlain(const char* name) const;
    void addDeleteLogInMove(std::unique_ptr<DeleteLogInMove> log);
    // The play log's entries of goals and the handbell.
    void addJuicerGoalLog(int reward, int juiceId);
    void addPomulingPomuGoalLog(GimmickId gimmickId, int pomuId, int score);
    void addOneHandBellLog(GimmickId gimmickId, int pomuId, bool scoreUp, int score);
    void appendOneHandBellLog(GimmickId gimmickId, int pomuId, int score);
    void modifyLastLogToOneHandbell();
    void addShootingShots();
    void playSoundLater(int frames);
    // Turn-around.
    void changeByRainbow(const Continuation& fn, int pomuId, bool line);
    void deleteSuperPomuRainbow(const std::vector<PomuCell*>& cells, PomuBase* piece);
    // Refill.
    void pomuFillCell(PomuCell* source, PomuCell* dest, PomuCell* springOut, const Continuation& fn,
                      int delayFrames);
    void pomuFillGoal(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuFillJuicer(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuFillSweetTea(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuFillHotCakePlate(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuFillDorayakiPortraitMaker(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuFillMutualDest(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuAssortmentCookieCan(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void pomuFillGulpColaIn(PomuCell* source, PomuCell* dest, const Continuation& fn);
    void destinationBonus(PomuCell* dest, int bonus, void (*show)(int, const engine::Vec2&), bool logJuice,
                          int juiceId);
    [[nodiscard]] int countAddGimmickGroup(int group, int pomuId, const std::vector<FillPomu>& made) const;
    // Refresh.
    void takeSpreadSnapshot();
    void spreadKind(GimmickId kind, const std::vector<PomuCell*>& sources, bool secondPass,
                    const std::shared_ptr<WaitCounter>& wait, std::vector<PomuCell*>& changed);
    bool spreadOnce(GimmickId kind, const std::vector<PomuCell*>& sources, const CellPredicate& pred,
                    const std::shared_ptr<WaitCounter>& wait, std::vector<PomuCell*>& changed);
    [[nodiscard]] int countOnBoard(GimmickId kind) const;
    SpreadTally& tally(GimmickId kind);
    // Shuffle.
    void shuffleRebuild(const Continuation& fn);
    // Walls.
    void changeWalls(GimmickId wallId, const Continuation& fn, bool withFill);
    // Handbell.
    void handbellContinuation(const Continuation& fn);
    void handbellRemoveGimmick(PomuGimmick* gimmick, const Continuation& fn);
    // Skills.
    std::vector<Pomu*> markScoreUp(const std::function<bool(const Pomu*)>& accept, int mark);
    void playScoreUpMarked(SkillType skill, std::vector<Pomu*> marked);
    [[nodiscard]] std::vector<Pomu*> deletableNormalPomuList(int pomuId) const;
    void playChangeReactions(SkillType skill, const std::vector<Pomu*>& pieces);
    void applySkillMoveFrontBack(PomuCell* target, const Continuation& done, int count, bool front);
    void playMoveAway(SkillType skill, const std::vector<Pomu*>& leaving, Pomu* tapped);
    /// A leaving piece's reaction ended: its removal is posted; the last removal to run ends the skill.
    void onCompleteSkillMoveAway(Pomu* piece, const std::shared_ptr<int>& remaining);
    void deleteSkillTarget(PomuGimmick* gimmick, bool rocketStep);

    // Fields, in the order the board's state is described.
    bool _fillGuideDisabled = false;
    EventManager _eventManager;
    std::vector<const EventRewardMast*> _clearCpRewardList;
    int _gameStatus = GAME_STATUS_NONE;
    std::vector<PomuCell*> _cellList;
    std::unordered_map<uint64_t, PomuCell*> _cellsByIndex;
    std::vector<PomuCell*> _reservedCellList;
    PomuCell* _mainGoalCell = nullptr;
    PomuCell* _bossCell = nullptr;
    bool _balloonBonusSkipped = false;
    float _idleTime = 0;
    float _guideStartTime = 0;
    engine::RefPtr<PomuGroup> _guideGroup;
    SpreadTally _cottonCandy;
    SpreadTally _colorfulCottonCandy;
    SpreadTally _dango;
    SpreadTally _mitarashiDango;
    SpreadTally _fluffyDount;
    SpreadTally _extendNeriame;
    std::vector<PomuBase*> _fillGuidePomuList;
    std::vector<AnimationPlayer*> _fillGuideArrowList;
    engine::RefPtr<PomuGroup> _tutorialSelectedGroup;
    std::map<std::string, bool> _startFlags;
    DeletePomuGroupInfo _previewInfo;
    std::vector<engine::RefPtr<engine::Action>> _selectActionList;
    bool _groupSelected = false;
    // Held: a tap that deletes the piece instead of making a special one in its place must not leave an
    // address that a new piece could take.
    engine::RefPtr<PomuBase> _tutorialTappedPomu;
    int _postProcessWaitCount = 0;
    std::vector<PomuCell*> _targetedCellList;
    DeletePomuGroupInfoManager _deleteInfoManager;
    int _bonusScore = 0;
    int _comboBonusPercent = 0;
    std::unique_ptr<DeleteLogInMove> _comboDeleteLog;
    std::unique_ptr<DeleteLogInMove> _rainbowDeleteLog;
    Continuation _gameEndCheckCallback;
    int _removeWaitCount = 0;
    int _refreshWaitCount = 0;
    bool _phaseOkReceived = false;
    Continuation _taiyakiCallback;
    Continuation _propellerPomulingPomuCallback;
    GameEndCallback _onGameEndCallback;
    std::vector<PomuCell*> _residualCellList;
    std::vector<engine::RefPtr<PomuGroup>> _groupList;
    bool _shuffledInMove = false;
    int _fillStartCount = 0;
    int _fillEndCount = 0;
    bool _fillStartedFlag = false;
    int _goalPomulingCount = 0;
    std::vector<const StageAddGimmickMast*> _addGimmickRows;
    bool _isFillAfterTap = false;
    std::vector<std::unique_ptr<FillPomu>> _fillPomuList;
    size_t _fillPomuIndex = 0;
    FillPomu _spentFillPomu;
    Continuation _turnAroundCallback;
    size_t _turnedCellCount = 0;
    std::vector<PomuCell*> _rainbowCellList;
    PomuTappedCallback _itemTapCallback;
    int _handbellWaitCount = 0;
    PomuTappedCallback _skillTapCallback;
    int _fillFixPomuId = -1;
    int _fillFixCount = 0;
    ESkillStatus _skillStatus = SKILL_STATUS_FINISHED;
    Continuation _skillForceFunc;
    Continuation _skillCallback;
    engine::EventListenerCustom* _skillEffectListener = nullptr;
    Continuation _afterDeleteCallback;
    std::vector<PomuCell*> _gimmickChangeableCellList;
    std::vector<PomuCell*> _outerGimmickChangeableCellList;
};
