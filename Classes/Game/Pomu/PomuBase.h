#pragma once

#include "Game/Pomu/PomuCellIndex.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Event.h"
#include "engine/Node.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class PomuCell;
class PomuMatrix;
class PomuNotice;
class StageSetMast;

/// Kind of a board piece: 1 ordinary, 11/21 Pomuling, 101 hole, 10001-10003/20000 special, 30001-30008
/// combined special, 40001-40003 item targets, 99999 boss, anything else a gimmick kind.
using GimmickId = int;

/// Active skill kind of a character.
using SkillType = int;

/// Base of every object standing on the board: identity, cell, drawing players, the touch button, pending
/// completions by name and the animation pipeline.
class PomuBase : public engine::Node
{
  public:
    /// The animation asked of a piece.
    enum EAnimeType : int {
        STOP = 0,
        WAIT = 1,
        APPEAR = 2,
        START_EFFECT = 3,
        DELETE = 4,
        DELETE_SUPER = 5,
        PUSHED = 6,
        SURPRISED = 7,
        SURPRISED_FIX = 8,
        PUSHED_FIX = 9,
        CHANGE = 10,
        TAP = 11,
        TURN_1 = 12,
        TURN_2 = 13,
        GUIDE_1 = 14,
        GUIDE_2 = 15,
        HEADER_STOP = 16,
        LOCK = 17,
        CHANGE_BEFORE = 18,
        CHANGE_AFTER = 19,
        NO_EFFECT = 20,
        DELETE_OVER = 21,
        CHANGE_EFFECT = 22,
        RAINBOW_CHANGE = 23,
        RAINBOW_DELETE = 24,
        UNSELECTABLE = 27,
        JUMP = 28,
        JUMP_FADE = 29,
        FOOTER_WAIT = 46,
        FOOTER_GLOW = 47,
        GLOW = 51,
        GROWTH = 55,
        SUB_CHANGE = 57,
        FADE = 58,
        WARP_IN = 59,
        WARP_OUT = 60,
        DOUNUT_RELEASE = 61,
        STOP_ALT = 75,
        GIMMICK_76 = 76,
    };

    static const int MAX_ABS_POS_X;
    static const int ABS_POS_X_4;

    static const char* const FID_ON_POPUP;
    static const char* const FID_ON_MOVE;
    static const char* const FID_ON_CHANGE;
    static const char* const FID_ON_TURN;
    static const char* const FID_ON_DELETING;
    static const char* const FID_ON_SHOOTOUT;
    static const char* const FID_ON_APPEAR;
    static const char* const FID_ON_MOVEFORDELETE;
    static const char* const FID_ON_ACTION;
    static const char* const FID_ON_REMOVE;
    static const char* const FID_ON_WAIT;

    using PieceHandler = std::function<void(PomuBase*)>;
    /// Called with the drawing player whose animation ended.
    using PlayEndCallback = std::function<void(engine::Node*)>;
    /// Raw touch forwarding onto the button sprite (list windows scrolling through piece images).
    using TouchHandler = std::function<void(engine::Touch*, engine::Event*)>;
    /// The part of the button player that is the piece's touch button.
    static constexpr const char* BUTTON_PART = "button_ch_dummy:ch_dummy_1";

    ~PomuBase() override;

    // Virtual operations, in the order the board's classes rely on.
    /// Draw order from the main player's screen y against `base` (10000 normally).
    virtual void updateLocalZOrder(int base);
    virtual void setUniqueStageInfo(const StageSetMast* row);
    [[nodiscard]] virtual GimmickId getInsideGimmickId() const;
    [[nodiscard]] virtual PomuCell* getPomuCell() const { return _cell; }
    virtual void setPomuCell(PomuCell* cell) { _cell = cell; }
    [[nodiscard]] virtual bool getShadowVisible() const { return _shadowVisible; }
    virtual void setShadowVisible(bool v) { _shadowVisible = v; }
    [[nodiscard]] virtual bool getFillMovedFlg() const { return _fillMovedFlg; }
    virtual void setFillMovedFlg(bool v) { _fillMovedFlg = v; }
    [[nodiscard]] virtual bool getChangeGimmickIdFlg() const { return _changeGimmickIdFlg; }
    virtual void setChangeGimmickIdFlg(bool v) { _changeGimmickIdFlg = v; }
    [[nodiscard]] virtual bool getIsDeleteAllDecoFlg() const { return _isDeleteAllDecoFlg; }
    virtual void setIsDeleteAllDecoFlg(bool v) { _isDeleteAllDecoFlg = v; }
    /// Cells covered from an anchor cell: the anchor, then the footprint's other cells (null where missing).
    [[nodiscard]] virtual std::vector<PomuCell*> getPomuCellList(PomuCell* anchor) const;
    /// Takes the piece out of its cell(s).
    virtual void clearCell() = 0;
    /// Appear animation after a random wait of 0..6 frames; fn runs once at its end.
    virtual void popUp(std::function<void()> fn);
    /// Appear animation after `waitFrames` frames; fn runs once at its end.
    virtual void popUp(std::function<void()> fn, int waitFrames);
    virtual void playDeleteAction(const std::function<void()>& fn, int frames);
    virtual void playDeleteNormalPomuAnime(int frames, std::function<void()> fn);
    virtual void playPomuPushed();
    virtual void playDamage(int hits, int delayFrames, PomuCell* cell);
    virtual void playPomuUnselectable();
    [[nodiscard]] virtual bool isDeleteTarget() const { return _targetCount >= _targetMax; }
    virtual void setDeleteTarget();
    virtual void resetTargetedCount() { _targetCount = 0; }
    [[nodiscard]] virtual bool isNeverDeletable() const;
    [[nodiscard]] virtual bool isDeletable(const PomuCell* cell) const = 0;
    [[nodiscard]] virtual bool isMovable() const = 0;
    [[nodiscard]] virtual bool isFillable() const { return false; }
    [[nodiscard]] virtual bool isFillableOnDeleted() const { return true; }
    /// Board-layer position of the piece's cell (49 lower for four- and three-cell gimmicks).
    [[nodiscard]] virtual engine::Vec2 calcPosition() const;
    virtual void resetPosition();
    /// Score of one deletion of this piece (points).
    [[nodiscard]] virtual int getPomuScore() const;
    virtual void playActiveSkillAnime(SkillType type, int a, std::function<void()> fn, int b, int c);
    /// Ends a skill reaction under way at once (its completion runs), its later steps left undone.
    virtual void stopActiveSkillAnime() {}
    virtual bool initWithVariables(GimmickId gimmickId, int pomuId);
    virtual void deleteProc(int frames, bool flag);
    virtual void deleteActionCallback(engine::Node* player);
    virtual void dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& pos,
                                            bool flag);
    /// The animation pipeline; loop 0 repeats for ever, endFrame -1 the last frame.
    virtual void playPomuAnime(EAnimeType type, int loop, int startFrame, int endFrame);
    /// Fills the animation name buffer for the type and returns it; may change loop.
    virtual const std::string& getAnmName(EAnimeType type, int& loop) = 0;
    /// Plays one player; returns the frame to resume at.
    virtual int playPomuAnimeCore(EAnimeType type, AnimationPlayer* player, const std::string& name, int loop,
                                  int startFrame, int endFrame);
    [[nodiscard]] virtual bool isFgPlayerNeeded() const { return false; }
    virtual void decrementCountOnDeleteFromCell() = 0;
    /// Chooses the data file of the main or effect player for the type.
    virtual void setSsbpData(EAnimeType type) = 0;
    virtual void changePartCell(EAnimeType type);
    virtual void playPomuTap(EAnimeType type);
    [[nodiscard]] virtual float getButtonSpriteOffsetY(EAnimeType type) const;
    [[nodiscard]] virtual bool isMissionOngoing() const;

    // Identity.
    [[nodiscard]] GimmickId getGimmickId() const { return _gimmickId; }
    void setGimmickId(GimmickId id);
    void setPomuId(int pomuId, GimmickId id);
    void setBossId(int bossId);
    void setSuperPomuGimmickId(GimmickId id) { _gimmickId = id; }
    void setItemGimmickId(GimmickId id) { _gimmickId = id; }
    /// Character id; POMU_ID_INVALID (0) for the boss.
    [[nodiscard]] int getPomuId() const;
    /// Boss id; POMU_ID_INVALID (0) for anything but the boss.
    [[nodiscard]] int getBossId() const;
    [[nodiscard]] bool isEqualPomuId(int id) const { return _pomuId == id; }
    [[nodiscard]] bool isEqualNormalPomuId(int id) const { return _gimmickId == 1 && _pomuId == id; }
    [[nodiscard]] bool isEqualGimmickId(GimmickId id) const { return _gimmickId == id; }
    [[nodiscard]] bool isLargeGimmick() const;
    [[nodiscard]] bool is2SquaresGimmick() const;
    [[nodiscard]] bool is3SquaresGimmick() const;
    [[nodiscard]] bool isDrum() const;

    // Kind tests over the gimmick id.
    [[nodiscard]] bool isWall() const { return in(151, 153); }
    [[nodiscard]] bool isJuicer() const { return is(1511); }
    [[nodiscard]] bool isFruits() const { return is(1512); }
    [[nodiscard]] bool isSweetTea() const { return is(3301); }
    [[nodiscard]] bool isHotCakePlate() const { return is(3803); }
    [[nodiscard]] bool isDorayakiPortraitMaker() const { return is(4503); }
    [[nodiscard]] bool isMixJuicer() const { return is(4602); }
    [[nodiscard]] bool isAssortmentCookieCan() const { return is(5350); }
    [[nodiscard]] bool isSuperPomu() const { return isSuperPomuId(_gimmickId); }
    [[nodiscard]] bool isItemTargetPomu() const { return in(40001, 40003); }
    [[nodiscard]] bool isDountType() const { return in(501, 504) || is(5001); }
    [[nodiscard]] bool isDountDeco() const { return in(502, 504); }
    [[nodiscard]] bool isInhaleType() const { return is(111) || is(121) || is(131) || is(141) || is(4901); }
    [[nodiscard]] bool isJellyMaterial() const { return is(311); }
    [[nodiscard]] bool isMarshmallowCup() const { return is(1991); }
    [[nodiscard]] bool isMarshmallowCupPortrait() const { return is(5152); }
    [[nodiscard]] bool isArrowChocolateSpin() const
    {
        return is(1711) || is(1721) || is(1731) || is(1741) || is(1751) || is(1761) || is(1791);
    }
    [[nodiscard]] bool isMacaronMaker() const { return in(2201, 2204); }
    [[nodiscard]] bool isMacaronPortraitMaker() const { return in(5190, 5193); }
    [[nodiscard]] bool isJellyMaker() const { return in(2501, 2504); }
    [[nodiscard]] bool isJellyPortraitMaker() const { return in(5320, 5323); }
    [[nodiscard]] bool isCoffeeJellyMaker() const { return in(2511, 2514); }
    [[nodiscard]] bool isCoffeeJelly() const { return is(2901); }
    [[nodiscard]] bool isRocketCandy() const { return in(2701, 2706); }
    [[nodiscard]] bool isNumberMacaron() const { return in(2801, 2809); }
    [[nodiscard]] bool isParfaitPortrait() const { return in(3201, 3204); }
    [[nodiscard]] bool isSugarCube() const { return in(3311, 3313); }
    [[nodiscard]] bool isCandyBox() const { return in(3401, 3403); }
    [[nodiscard]] bool isAgar() const { return in(3601, 3603); }
    [[nodiscard]] bool isJellyBeansCup() const { return is(3791); }
    [[nodiscard]] bool isHotCakeMaterial() const { return is(3802); }
    [[nodiscard]] bool isSconeBig() const { return is(3902); }
    [[nodiscard]] bool isDrumMaker() const { return in(4101, 4103) || in(4201, 4203) || in(4301, 4303); }
    [[nodiscard]] bool isNeriame() const { return is(4401); }
    [[nodiscard]] bool isNeriameBottle() const { return is(4402); }
    [[nodiscard]] bool isExtendNeriame() const { return is(5270); }
    [[nodiscard]] bool isExtendNeriameBottle() const { return is(5271); }
    [[nodiscard]] bool isDorayaki() const { return is(4502); }
    [[nodiscard]] bool isFruitBasket() const { return is(4603); }
    [[nodiscard]] bool isOrange() const { return is(4604); }
    [[nodiscard]] bool isBanana() const { return is(4605); }
    [[nodiscard]] bool isIceMaker() const { return in(4701, 4704); }
    [[nodiscard]] bool isDangoAll() const { return in(4801, 4808); }
    [[nodiscard]] bool isDangoStick() const { return in(4802, 4805); }
    [[nodiscard]] bool isDango() const { return in(4806, 4808); }
    [[nodiscard]] bool isMitarashiTare() const { return is(5340); }
    [[nodiscard]] bool isMitarashiDangoAll() const { return in(5340, 5346); }
    [[nodiscard]] bool isMitarashiDangoStick() const { return in(5341, 5344); }
    [[nodiscard]] bool isMitarashiDango() const { return in(5345, 5346); }
    [[nodiscard]] bool isMitarashiDangoTare() const { return is(5345); }
    [[nodiscard]] bool isGulpColaIn() const { return is(4901); }
    [[nodiscard]] bool isSweetsBox() const { return in(5101, 5105); }
    [[nodiscard]] bool isIchigo() const { return is(5112); }
    [[nodiscard]] bool isDaifuku() const { return in(5113, 5115); }
    [[nodiscard]] bool isChocolateChipCookie() const { return is(5120); }
    [[nodiscard]] bool isTurnSwitch() const { return in(5131, 5134); }
    [[nodiscard]] bool isBigPopcorn() const { return is(1011); }
    [[nodiscard]] bool isColorfulChocolate() const { return in(5160, 5170); }
    [[nodiscard]] bool isTaiyaki() const { return in(5180, 5182); }
    [[nodiscard]] bool isSweetsBalloon() const { return in(5201, 5202); }
    [[nodiscard]] bool isKaminariOkoshi() const { return in(5210, 5218) || in(5221, 5228); }
    [[nodiscard]] bool isChocolatePortraitMaker() const { return in(5230, 5233); }
    [[nodiscard]] bool isSakuramochiLeafless() const { return is(5251); }
    [[nodiscard]] bool isSakuraLeaves() const { return is(5252); }
    [[nodiscard]] bool isAnko() const { return is(5253); }
    [[nodiscard]] bool isMochi() const { return in(5254, 5256); }
    [[nodiscard]] bool isNumberJelly() const { return in(5261, 5269); }
    [[nodiscard]] bool isCaramelMaker() const { return in(5280, 5283); }
    [[nodiscard]] bool isColorfulCottonCandy() const { return in(5301, 5304); }
    [[nodiscard]] bool isBaumkuchen() const { return in(5310, 5313); }
    [[nodiscard]] bool isCookie() const { return in(5351, 5354); }
    [[nodiscard]] bool isSoftCream() const { return in(5360, 5361); }
    [[nodiscard]] bool isSoftCreamMaker() const { return in(5363, 5366); }

    /// Special pieces: 10001-10003, 20000, 30001-30003, 30005-30008.
    [[nodiscard]] static bool isSuperPomuId(GimmickId id);
    /// Combined special pieces: 30001-30008 except 30004.
    [[nodiscard]] static bool isCombinedSuperPomuId(GimmickId id);

    // Cells and position.
    [[nodiscard]] std::vector<PomuCell*> getPomuCellList() const { return getPomuCellList(_cell); }
    /// 10000 - the cell position's y (+49 for four- and three-cell gimmicks).
    [[nodiscard]] int calcZOrder() const;
    /// 10000 - the y of index (x, y).
    [[nodiscard]] static int calcZOrder(int x, int y);
    [[nodiscard]] int calcLocalZOrder(int base) const;
    void setPositionFromIndex(int x, int y);
    void setPositionFromCellInfo(const PomuCellIndex& index) { setPositionFromIndex(index.x, index.y); }
    void resetButtonPosition();
    /// Adds the piece (and its foreground player when needed) to the board node.
    void setMatrix(PomuMatrix* board);
    [[nodiscard]] PomuMatrix* getMatrix() const { return _board; }
    /// clearCell, drop the foreground player, leave the parent.
    void removeFromCell();

    // Touch handlers set by the cell.
    void setOnTapped(PieceHandler fn) { _onTapped = std::move(fn); }
    void setOnSelected(PieceHandler fn) { _onSelected = std::move(fn); }
    void setOnUnselected(PieceHandler fn) { _onUnselected = std::move(fn); }
    void setOnTouchBegan(TouchHandler fn) { _onTouchBegan = std::move(fn); }
    void setOnTouchMoved(TouchHandler fn) { _onTouchMoved = std::move(fn); }
    void setOnTouchEnded(TouchHandler fn) { _onTouchEnded = std::move(fn); }
    [[nodiscard]] bool isSelected() const { return _selected; }
    /// The button's tap: hands the piece to the board's on-tapped handler.
    void onButtonTapped();
    /// A finger arrives on the button: the on-selected handler runs once per touch.
    void onButtonSelected();
    /// The finger moved onto `sprite`; leaving the piece runs the on-unselected handler.
    void onButtonUnselected(engine::Node* sprite);
    /// The touch ended away from the piece: the button is rebuilt.
    void onButtonUnselectEnd();
    /// Walking up the sprite's parents reaches this piece.
    [[nodiscard]] bool existSelfOnSprite(const engine::Node* sprite) const;

    // Pending completions.
    void storeCallback(std::function<void()> fn, const char* name);
    void doCallback(const char* name);
    [[nodiscard]] bool hasCallback(const char* name) const;
    bool storeWaitCallback(std::function<void()> fn, int count);
    void doWaitCallback();
    [[nodiscard]] bool isCallbackPending() const { return _callbackPending; }
    [[nodiscard]] int getTargetMax() const { return _targetMax; }
    void setTargetMax(int max) { _targetMax = max; }

    // Animation.
    void playAnime(EAnimeType type, int loop) { playPomuAnime(type, loop, 0, -1); }
    void playPomuAnimeLoop(EAnimeType type) { playPomuAnime(type, 0, 0, -1); }
    /// Plays the type once with fn as the main player's play-end callback.
    void playPomuAnime(EAnimeType type, PlayEndCallback fn);
    void playPomuStop();
    void playPomuStopForImage();
    void playHeaderPomuStop() { playAnime(HEADER_STOP, 1); }
    void playPomuStopWithMakeButton(PieceHandler onTap, PieceHandler onSelect, PieceHandler onUnselect);
    void playPomuGuide1();
    void playPomuGuide2();
    void stopPomuGuide() { playPomuStop(); }
    void playPomuTap() { playPomuTap(TAP); }
    void playPomuTapNotice(GimmickId id);
    void replayAnime();
    void playDeleted();
    void playPomuEffect(EAnimeType type, int loop, int startFrame);
    [[nodiscard]] EAnimeType getCurrentAnimeType() const { return _currentAnimeType; }
    [[nodiscard]] const std::string& getCurrentAnimeName() const { return _anmName; }
    [[nodiscard]] AnimationPlayer* getMainPlayer() const { return _mainPlayer; }
    [[nodiscard]] AnimationPlayer* getEffectPlayer() const { return _effectPlayer; }
    [[nodiscard]] AnimationPlayer* getFgPlayer() const { return _fgPlayer; }
    [[nodiscard]] AnimationPlayer* getButtonPlayer() const { return _buttonPlayer; }
    /// The sprite of the touch button part of the button player, or null.
    [[nodiscard]] AnimationPartSprite* getButtonSprite() const;
    /// Silences the touch button: its look player's button sound becomes 0.
    void setDefaultSe();
    /// Hides the button player.
    void removeButton();
    /// Whether the main player's data holds the animation the type names.
    [[nodiscard]] bool isAnimeExist(EAnimeType type);
    /// A copy of the animation name the type gives.
    [[nodiscard]] std::string getAnimeName(EAnimeType type);
    /// Releases the shader state of every player the piece has.
    void releaseAllShaderProgramState();
    void setMainPlayEndCallback(PlayEndCallback fn) { _mainPlayEnd = std::move(fn); }
    void clearMainPlayEndCallback() { _mainPlayEnd = nullptr; }
    [[nodiscard]] bool isFacingRight() const { return _facingRight; }

    // Motions.
    /// Places the piece 10 cells out along the flow axis and falls in after `delayFrames` frames.
    void fillIn(PomuBase* previous, std::function<void()> fn, int delayFrames);
    /// Falls to the piece's cell through warps; fn runs once on arrival.
    void move(PomuBase* previous, std::function<void()> fn);
    /// One landing hop to the cell in `frames` frames.
    void move(PomuBase* previous, int frames);
    void springOut(PomuBase* previous, std::function<void()> fn);
    void playWarpInOut(PomuBase* previous, PomuCell* entry, std::function<void()> fn);
    void playWarpOut(PomuBase* previous, std::function<void()> fn);
    void playSodaInOut(PomuCell* cell, std::function<void()> fn);
    void playGulpColaIn(std::function<void()> fn);
    void turnAround(std::function<void()> fn);
    void onCompleteTurnAround2();
    void playFillGuide();
    void stopFillGuide();
    void changePomu(std::function<void()> fn, GimmickId id);
    void changePomuByRainbow(std::function<void()> fn, GimmickId id, int delayFrames);
    void changePomuBefore(std::function<void()> fn, int delayFrames, EAnimeType effect);
    void changePomuAfter(std::function<void()> fn, GimmickId id);
    /// Deletes the piece from the board: delete sound and animation after `frames` frames; fn runs at the end.
    void deleteFromCell(std::function<void()> fn, int frames, bool flag, int interval);
    void deleteCommonPreProc(std::function<void()> fn);
    /// Delete sound of a kind after `frames` frames; ordinary pieces rise by frames / interval.
    void playDeleteSE(GimmickId id, int frames, int interval);
    void moveForDelete(const PomuCellIndex& index, std::function<void()> fn);
    void shootOut(std::function<void()> fn);
    void playBossDelete();
    [[nodiscard]] bool isFlying() const { return _flying; }
    void setMovingTmpCell(PomuCell* cell);
    [[nodiscard]] PomuCell* getMovingTmpCell() const { return _movingTmpCell; }

    // Score and missions.
    [[nodiscard]] int getSkillScoreUpPomuId() const { return _skillScoreUpPomuId; }
    void setSkillScoreUpPomuId(int id) { _skillScoreUpPomuId = id; }
    void clearScoreUpSkill();
    void clearScoreUpSkillEffect();
    [[nodiscard]] bool isMissionOngoing(GimmickId id, int pomuId) const;
    void setDispatchMissionEvents(bool v) { _dispatchMissionEvents = v; }
    void setRemainingDramPartyPending(bool v) { _remainingDramPartyPending = v; }
    /// The drum-party mark: the piece's deletion still reports to the drum party.
    [[nodiscard]] bool isRemainingDramPartyPending() const { return _remainingDramPartyPending; }

    void setVisible(bool visible) override;
    void update(float dt) override;

  protected:
    PomuBase();
    bool is(GimmickId id) const { return _gimmickId == id; }
    bool in(GimmickId lo, GimmickId hi) const { return _gimmickId >= lo && _gimmickId <= hi; }
    [[nodiscard]] static bool turned();
    void initButton();
    void makeButton();
    /// Takes the foreground player off the board and drops the piece's reference to it.
    void releaseFgPlayer();
    /// The resting animation of the kind, with the play-end callbacks cleared.
    void playRestingAnime();
    /// makeButton with other handlers; withUnselectEnd also rebuilds the button when a touch ends off it.
    void makeButtonWith(std::function<void(AnimationPartSprite*)> onTap, std::function<void(AnimationPartSprite*)> onSelect,
                        std::function<void(AnimationPartSprite*)> onUnselect, bool withUnselectEnd);
    /// Main and foreground players hold their frame for `frames` frames before they play on.
    void setPlayersWaitFrames(int frames);
    void runMainPlayEnd(engine::Node* player);
    void forceEndAfter(engine::Node* player, float frames);
    /// A player of this piece: its play end runs the piece's play-end callbacks.
    AnimationPlayer* createPlayer(const std::string& dataKey);
    /// Binds a player to a data key when it is bound to another.
    static void bindData(AnimationPlayer* player, const std::string& dataKey);
    void hopTo(PomuCell* cell, float seconds, bool push, std::function<void()> next);
    void retryMove(PomuBase* previous, std::function<void()> fn);
    void endWarpOut(PomuBase* previous, std::function<void()> fn);

    int _pomuId;
    GimmickId _gimmickId = -1;
    PomuCell* _cell = nullptr;
    bool _shadowVisible = true;
    bool _fillMovedFlg = false;
    bool _changeGimmickIdFlg = false;
    bool _isDeleteAllDecoFlg = false;
    std::function<void()> _sodaCallback;
    PomuCell* _movingTmpCell = nullptr;
    AnimationPlayer* _buttonPlayer = nullptr;
    AnimationPlayer* _mainPlayer = nullptr;
    AnimationPlayer* _fgPlayer = nullptr;
    AnimationPlayer* _effectPlayer = nullptr;
    PieceHandler _onTapped;
    PieceHandler _onSelected;
    PieceHandler _onUnselected;
    TouchHandler _onTouchBegan;
    TouchHandler _onTouchMoved;
    TouchHandler _onTouchEnded;
    GimmickId _nextGimmickId = 1;
    int _pendingPomuId = -1;
    float _lastY = -1000.0f;
    // Stored callbacks by name: a handful per piece, found by comparing names, so neither a lookup nor a new piece
    // allocates for them.
    struct NamedCallback {
        std::string name;
        std::function<void()> fn;
    };
    std::vector<NamedCallback> _callbacks;
    [[nodiscard]] std::function<void()>* findCallback(const char* name);
    std::function<void()> _waitCallback;
    int _waitCount = 0;
    bool _selected = false;
    EAnimeType _currentAnimeType = STOP;
    int _targetMax = 1;
    int _targetCount = 0;
    std::string _anmName;
    float _shootVx = 0.0f;
    float _shootVy = 0.0f;
    float _shootSpin = 0.0f;
    bool _flying = false;
    float _shootStartX = 0.0f;
    float _shootStartY = 0.0f;
    float _shootTime = 0.0f;
    int _skillScoreUpPomuId = -1;
    engine::Node* _scoreUpEffect = nullptr;
    bool _scoreUpEffectDirectional = false;
    std::vector<engine::Node*> _notices;
    bool _dispatchMissionEvents = true;
    bool _remainingDramPartyPending = false;
    bool _callbackPending = false;
    bool _facingRight = true;
    PomuMatrix* _board = nullptr;
    PlayEndCallback _mainPlayEnd;
    PlayEndCallback _effectPlayEnd;
    unsigned _moveRetries = 0;
};
