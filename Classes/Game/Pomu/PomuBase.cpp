/*
 * Runs a board piece as a scene node that drives a main player, an effect player, a touch button
 * player and, for some kinds, a foreground player that hangs on the board. A reaction picks an
 * animation type; playPomuAnime binds the data, looks up the name, plays it and dresses the parts.
 * When the play ends, runMainPlayEnd calls the current end handler, which usually fires a
 * completion stored under a name in the callback table. Falling and warping repeat through move,
 * which decides one hop at a time with the warp manager until the piece stands on its cell.
 * Because handlers, the pending flag and the table are shared by the motions, a motion installs
 * its handler before it starts its animation.
 */
#include "Game/Pomu/PomuBase.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Data/GimmickInfo.h"
#include "Data/RuleChangeInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Gimmick/PomuGimmickWallBase.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuFillWarpManager.h"
#include "Game/Pomu/PomuNotice.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/ResourceManager.h"

#include <cmath>

const int PomuBase::MAX_ABS_POS_X = 316;
const int PomuBase::ABS_POS_X_4 = 237;

// Names of the slots in the callback table. Storing under a name already in use replaces the
// earlier completion, so motions that share a name cannot both report: move, warp and spring share
// the move slot, and both halves of a change share the change slot.
const char* const PomuBase::FID_ON_POPUP = "Pomu::PopUp";
const char* const PomuBase::FID_ON_MOVE = "Pomu::Move";
const char* const PomuBase::FID_ON_CHANGE = "Pomu::ChangePomu";
const char* const PomuBase::FID_ON_TURN = "Pomu::TurnAround";
const char* const PomuBase::FID_ON_DELETING = "Pomu::Deleting";
const char* const PomuBase::FID_ON_SHOOTOUT = "Pomu::ShootOut";
const char* const PomuBase::FID_ON_APPEAR = "Pomu::Appear";
const char* const PomuBase::FID_ON_MOVEFORDELETE = "Pomu::MoveForDelete";
const char* const PomuBase::FID_ON_ACTION = "Pomu::Action";
const char* const PomuBase::FID_ON_REMOVE = "Pomu::Remove";
const char* const PomuBase::FID_ON_WAIT = "Pomu::Wait";

namespace {

// Also the answer of getPomuId for a boss and of getBossId for anything else, so 0 means that the
// id does not apply.
constexpr int POMU_ID_INVALID = 0;
// Key of the timer that stands in for the end of a missing animation. It is scheduled on the
// player, so the next play on that player can cancel it.
const char* const ANIME_END_KEY = "pomu_anime_end";
const std::string MOVE_RETRY_KEY = "pomu_move_retry_";
// A missing animation still ends its motion after this many frames.
constexpr float MISSING_ANIME_FRAMES = 30.0f;
// hopTo spends half of this on a leg: a plain hop takes 0.2 s, and the last hop with a push takes
// 0.2 s out and 0.2 s back.
constexpr float FALL_HOP_SECONDS = 0.4f;
constexpr float SHOOT_GRAVITY = 4200.0f;
// Between these two times of the flight the piece shrinks from full size to 0.7; at the second one
// the flight ends.
constexpr float SHOOT_SHRINK_START = 0.469f;
constexpr float SHOOT_END = 0.67f;

} // namespace

PomuBase::PomuBase() : _pomuId(POMU_ID_INVALID) {}

PomuBase::~PomuBase()
{
    // A player kept alive elsewhere must not call back into the gone piece.
    for (AnimationPlayer* p : {_mainPlayer, _effectPlayer, _fgPlayer}) {
        if (p != nullptr) {
            p->setPlayEndCallback(nullptr);
            p->unschedule(ANIME_END_KEY);
        }
    }
    releaseFgPlayer();
    unscheduleUpdate();
    // Notices are children of the header, not of this piece, so they would stay on screen. The
    // release pairs with the retain in playPomuTapNotice.
    for (engine::Node* n : _notices) {
        n->removeFromParent();
        n->release();
    }
    _notices.clear();
}

// Read afresh at each call, while _facingRight is a copy taken at initialisation, at a turn and at
// a change of kind.
bool PomuBase::turned() { return GameManager::getInstance()->getTurnedAround() != 0; }

// --- identity ----------------------------------------------------------------------------------------------

void PomuBase::setGimmickId(GimmickId id)
{
    // Setting a kind alone drops the character id as well; use setPomuId to set both together.
    _gimmickId = id;
    _pomuId = POMU_ID_INVALID;
}

void PomuBase::setPomuId(int pomuId, GimmickId id)
{
    _pomuId = pomuId;
    _gimmickId = id;
}

void PomuBase::setBossId(int bossId)
{
    // One field holds either a character id or a boss id, and kind 99999 tells which. After
    // setBossId(5), getBossId gives 5 and getPomuId gives 0.
    _pomuId = bossId;
    _gimmickId = 99999;
}

int PomuBase::getPomuId() const { return _gimmickId == 99999 ? POMU_ID_INVALID : _pomuId; }

int PomuBase::getBossId() const { return _gimmickId == 99999 ? _pomuId : POMU_ID_INVALID; }

// Kind -1 stands for no gimmick and is answered here without asking GimmickInfo; the three checks
// below do the same.
bool PomuBase::isLargeGimmick() const { return _gimmickId != -1 && GimmickInfo::isLargeGimmick(_gimmickId); }

bool PomuBase::is2SquaresGimmick() const { return _gimmickId != -1 && GimmickInfo::is2SquaresGimmick(_gimmickId); }

bool PomuBase::is3SquaresGimmick() const { return _gimmickId != -1 && GimmickInfo::is3SquaresGimmick(_gimmickId); }

bool PomuBase::isDrum() const { return _gimmickId != -1 && GimmickInfo::isDrum(_gimmickId); }

// True for 10001 to 10003, 20000, 30001 to 30003 and 30005 to 30008. 30004 is left out here and in
// the combined check, whose ids are a subset of these.
bool PomuBase::isSuperPomuId(GimmickId id)
{
    return (id >= 10001 && id <= 10003) || id == 20000 || (id >= 30001 && id <= 30003)
        || (id >= 30005 && id <= 30008);
}

bool PomuBase::isCombinedSuperPomuId(GimmickId id) { return id >= 30001 && id <= 30008 && id != 30004; }

bool PomuBase::isNeverDeletable() const { return GimmickInfo::isNeverDeletableGimmick(_gimmickId); }

GimmickId PomuBase::getInsideGimmickId() const { return _gimmickId; }

void PomuBase::setUniqueStageInfo(const StageSetMast*) {}

// --- cells and position ------------------------------------------------------------------------------------

std::vector<PomuCell*> PomuBase::getPomuCellList(PomuCell* anchor) const
{
    if (anchor == nullptr)
        return {};
    // The anchor comes first, followed by the neighbours the piece also covers: three for a large
    // piece, two for a three-square one, one for a two-square one. The branches exclude each
    // other, and the large kind is tested first.
    std::vector<PomuCell*> out = {anchor};
    if (isLargeGimmick()) {
        out.push_back(anchor->getFront());
        out.push_back(anchor->getLeftFront());
        out.push_back(anchor->getRightFront());
    } else if (is3SquaresGimmick()) {
        out.push_back(anchor->getLeftFront());
        out.push_back(anchor->getRightFront());
    } else if (is2SquaresGimmick()) {
        out.push_back(anchor->getRightFront());
    }
    return out;
}

engine::Vec2 PomuBase::calcPosition() const
{
    if (_cell == nullptr)
        return engine::Vec2(0, 0);
    // Large and three-square pieces are drawn 49 units below their anchor cell: an anchor at y 200
    // gives 151.
    engine::Vec2 p = _cell->getIndex().getPosition();
    if (isLargeGimmick() || is3SquaresGimmick())
        p.y -= 49.0f;
    return p;
}

int PomuBase::calcZOrder() const
{
    const float y = _cell != nullptr ? _cell->getIndex().getPosition().y : 0.0f;
    // A lower piece gets a higher order and is drawn in front. The 49 added below matches the
    // offset in calcPosition: at y 200 an ordinary piece gets 9800 and a large one 9849, which is
    // 10000 minus 151.
    int z = static_cast<int>(10000.0f - y);
    if (isLargeGimmick() || is3SquaresGimmick())
        z += 49;
    return z;
}

int PomuBase::calcZOrder(int x, int y) { return static_cast<int>(10000.0f - PomuCellIndex::getPosition(x, y).y); }

int PomuBase::calcLocalZOrder(int base) const
{
    // Uses where the main player is now, not the cell, so the result follows a piece in motion.
    // The main player must exist.
    return static_cast<int>(static_cast<float>(base) - _mainPlayer->getPositionY());
}

void PomuBase::resetPosition()
{
    if (_mainPlayer == nullptr)
        return;
    // Snaps to the cell and undoes rotation, but leaves the scale alone. The foreground player is
    // the board's child and does not move with the piece, so it is placed separately.
    _mainPlayer->setPosition(calcPosition());
    _mainPlayer->setRotation(0);
    resetButtonPosition();
    if (_fgPlayer != nullptr) {
        _fgPlayer->setPosition(_mainPlayer->getPosition());
        _fgPlayer->setRotation(0);
    }
}

void PomuBase::setPositionFromIndex(int x, int y)
{
    if (_mainPlayer == nullptr)
        return;
    // Places the main player over an index without needing a cell. The 49-unit offset of large
    // pieces is not applied, and the foreground player is not moved here.
    _mainPlayer->setPosition(PomuCellIndex::getPosition(x, y));
    _mainPlayer->setRotation(0);
    resetButtonPosition();
}

void PomuBase::resetButtonPosition()
{
    if (_buttonPlayer == nullptr || _mainPlayer == nullptr)
        return;
    _buttonPlayer->setPosition(_mainPlayer->getPosition()
                               + engine::Vec2(0, getButtonSpriteOffsetY(_currentAnimeType)));
}

void PomuBase::setMatrix(PomuMatrix* board)
{
    // A null board is merely remembered; the piece is not detached from the old one.
    _board = board;
    if (board == nullptr)
        return;
    board->addChild(this);
    // The null check keeps a second call from making another foreground player. It starts on the
    // main player's data, and the retain is given back in releaseFgPlayer.
    if (isFgPlayerNeeded() && _fgPlayer == nullptr) {
        _fgPlayer = createPlayer(_mainPlayer != nullptr ? _mainPlayer->getDataKey() : std::string());
        _fgPlayer->retain();
        board->addChild(_fgPlayer);
    }
}

// The board may release its children before the piece goes, so the piece keeps its own reference.
void PomuBase::releaseFgPlayer()
{
    if (_fgPlayer == nullptr)
        return;
    _fgPlayer->removeFromParent();
    _fgPlayer->release();
    _fgPlayer = nullptr;
}

void PomuBase::removeFromCell()
{
    clearCell();
    releaseFgPlayer();
    // Comes last because the parent may hold the last reference to the piece.
    removeFromParent();
}

void PomuBase::updateLocalZOrder(int base)
{
    if (_mainPlayer == nullptr)
        return;
    // Orders the piece by height, so it must run again whenever the main player moves up or down;
    // update does this when y changes. It also brings the foreground player to the main player's
    // position.
    const float y = _mainPlayer->getPositionY();
    const int z = static_cast<int>(static_cast<float>(base) - y);
    if (_fgPlayer != nullptr) {
        _fgPlayer->setPosition(_mainPlayer->getPosition());
        _fgPlayer->setLocalZOrder(z + 10);
        // The foreground player and the piece are put 10 in front of and 10 behind the normal
        // order, so that others at the same height draw between them. A base of 15000 lifts the
        // foreground alone: at y 300 it gets 14710, while the piece gets 9690.
        const int b = base == 15000 ? 10000 : base;
        setLocalZOrder(static_cast<int>(static_cast<float>(b) - y) - 10);
        return;
    }
    // At equal height and base, 11 puts a wall just in front of a foreground player, which gets
    // 10.
    if (isWall()) {
        setLocalZOrder(z + 11);
        return;
    }
    // These kinds lie 10 behind an ordinary piece at the same height.
    if (is(1511) || is(3301) || is(3803) || is(4503) || is(4602) || is(5350)) {
        setLocalZOrder(z - 10);
        return;
    }
    setLocalZOrder(z);
}

// --- initialisation ----------------------------------------------------------------------------------------

bool PomuBase::initWithVariables(GimmickId gimmickId, int pomuId)
{
    if (!engine::Node::init())
        return false;
    // The ids come first because playPomuStop at the end picks the resting animation by kind. The
    // main player must exist before updateLocalZOrder, which does nothing without it, and the
    // button player before playPomuStop, which builds the button on it.
    _pomuId = pomuId;
    _gimmickId = gimmickId;
    _onTapped = nullptr;
    _onSelected = nullptr;
    _onUnselected = nullptr;
    _cell = nullptr;
    _mainPlayer = createPlayer("");
    _mainPlayer->setPosition(0, 0);
    addChild(_mainPlayer, 0, 0);
    updateLocalZOrder(10000);
    scheduleUpdate();
    _effectPlayer = createPlayer("");
    _effectPlayer->setPosition(0, 0);
    _effectPlayer->setVisible(false);
    addChild(_effectPlayer, 1);
    initButton();
    playPomuStop();
    _facingRight = !turned();
    return true;
}

namespace {

// Whether a player can bind to the key now; a piece without its data plays the fixed wait instead.
bool dataAvailable(const std::string& dataKey)
{
    return !dataKey.empty() && (ss::isLenientMode() || ss::ResourceManager::getInstance()->isDataKeyExists(dataKey));
}

} // namespace

AnimationPlayer* PomuBase::createPlayer(const std::string& dataKey)
{
    // A key whose data is not available gives a player without data; bindData can give it data
    // later. Main, effect and foreground players share one end callback, and runMainPlayEnd tells
    // them apart by pointer.
    AnimationPlayer* player = AnimationPlayer::create(dataAvailable(dataKey) ? dataKey : std::string());
    // The player is the piece's child (the foreground player the board's, removed with the piece).
    player->setPlayEndCallback([this](ss::Player* p) { runMainPlayEnd(p); });
    return player;
}

void PomuBase::bindData(AnimationPlayer* player, const std::string& dataKey)
{
    // Binding is skipped when the key is unchanged, and a key that is not available leaves the
    // player on the data it has.
    if (player != nullptr && player->getDataKey() != dataKey && dataAvailable(dataKey))
        player->setData(dataKey);
}

void PomuBase::initButton()
{
    // The touch area has a player of its own, so animation changes on the main player do not
    // disturb it. It does not follow by itself: resetButtonPosition moves it.
    _buttonPlayer = AnimationPlayer::create(dataAvailable("ch_all") ? "ch_all" : "");
    _buttonPlayer->play("layout_button_dummy/ch_dummy");
    addChild(_buttonPlayer, 2);
}

AnimationPartSprite* PomuBase::getButtonSprite() const
{
    return _buttonPlayer != nullptr ? _buttonPlayer->spriteOfPart(BUTTON_PART) : nullptr;
}

void PomuBase::makeButton()
{
    // Unlike the button built by playPomuStop, this one has an unselect-end handler, which
    // rebuilds the button once the unselect animation is over.
    makeButtonWith([this](AnimationPartSprite*) { onButtonTapped(); },
                   [this](AnimationPartSprite*) { onButtonSelected(); },
                   [this](AnimationPartSprite* next) { onButtonUnselected(next); }, true);
}

void PomuBase::makeButtonWith(AnimationPlayer::TapCallback onTap, AnimationPlayer::TapCallback onSelect,
                              AnimationPlayer::TapCallback onUnselect, bool withUnselectEnd)
{
    if (_buttonPlayer == nullptr)
        return;
    // The old button goes first, so its handlers do not stay beside the new ones.
    _buttonPlayer->clearButtonForce();
    AnimationPartSprite* button = _buttonPlayer->makeButton(BUTTON_PART, std::move(onTap), true, false,
                                                            std::move(onSelect), std::move(onUnselect));
    if (button == nullptr)
        return;
    // The touch hooks are handed over while the button is built, so a hook set later takes effect
    // at the next build.
    button->onTouchBegan = _onTouchBegan;
    button->onTouchMoved = _onTouchMoved;
    button->onTouchEnded = _onTouchEnded;
    if (withUnselectEnd)
        button->onUnselectEnd = [this] { onButtonUnselectEnd(); };
    setDefaultSe();
}

void PomuBase::setDefaultSe()
{
    // The piece's button is silent: the board plays its own sounds.
    AnimationPartSprite* button = getButtonSprite();
    if (AnimationPlayer* look = button != nullptr ? button->getPlayer() : nullptr)
        look->setButtonSe(0);
}

void PomuBase::removeButton()
{
    // Hides the player; the button part and its handlers stay as they are.
    if (_buttonPlayer != nullptr)
        _buttonPlayer->setVisible(false);
}

bool PomuBase::isAnimeExist(EAnimeType type)
{
    if (_mainPlayer == nullptr)
        return false;
    int loop = 1;
    // Looks in the data the main player is bound to now and does not bind the data of the type
    // first, so an animation kept under another key is reported as missing. The loop value is
    // thrown away.
    return _mainPlayer->isAnimeExist(getAnmName(type, loop));
}

std::string PomuBase::getAnimeName(EAnimeType type)
{
    int loop = 1;
    return getAnmName(type, loop);
}

void PomuBase::releaseAllShaderProgramState()
{
    for (AnimationPlayer* p : {_buttonPlayer, _mainPlayer, _fgPlayer, _effectPlayer})
        if (p != nullptr)
            p->releaseAllShaderProgramState();
}

void PomuBase::onButtonTapped()
{
    if (!_onTapped)
        return;
    // Cleared before the handler runs, so the handler may select the piece again. Without a tap
    // handler the selection stays as it was.
    _selected = false;
    _onTapped(this);
}

void PomuBase::onButtonSelected()
{
    // A repeated select is reported once, until a tap or an unselect clears the flag.
    if (_selected)
        return;
    _selected = true;
    if (_onSelected)
        _onSelected(this);
}

void PomuBase::onButtonUnselected(engine::Node* sprite)
{
    // The node is the one the touch went on to. If this piece is among its ancestors, the touch is
    // still on the piece and the selection holds; a null node counts as outside.
    if (existSelfOnSprite(sprite))
        return;
    _selected = false;
    if (_onUnselected)
        _onUnselected(this);
}

void PomuBase::onButtonUnselectEnd()
{
    // The piece was selected again while the unselect animation ran, so its button must not be
    // rebuilt under the touch.
    if (_selected)
        return;
    if (_mainPlayer != nullptr)
        _mainPlayer->clearButtonForce();
    makeButton();
}

bool PomuBase::existSelfOnSprite(const engine::Node* sprite) const
{
    for (const engine::Node* n = sprite; n != nullptr; n = n->getParent())
        if (n == this)
            return true;
    return false;
}

// --- callbacks ---------------------------------------------------------------------------------------------

std::function<void()>* PomuBase::findCallback(const char* name)
{
    // Slots are emptied but not erased by doCallback, and storeCallback adds one when the name is
    // new, so the list holds one slot per name and a linear search is enough.
    for (NamedCallback& slot : _callbacks)
        if (slot.name == name)
            return &slot.fn;
    return nullptr;
}

void PomuBase::storeCallback(std::function<void()> fn, const char* name)
{
    if (std::function<void()>* slot = findCallback(name)) {
        // The replaced callback goes after the list is done with: what it holds may store callbacks itself.
        std::function<void()> replaced = std::move(*slot);
        *slot = std::move(fn);
    } else
        _callbacks.push_back(NamedCallback{name, std::move(fn)});
    _callbackPending = true;
}

void PomuBase::doCallback(const char* name)
{
    // Emptied before the call so the callback may store a new one under the same name.
    std::function<void()> fn;
    if (std::function<void()>* slot = findCallback(name)) {
        fn = std::move(*slot);
        *slot = nullptr;
    }
    // One flag serves the whole piece, whatever slot is called. It is cleared before the call,
    // because the callback may start another motion that sets it again; clearing it afterwards
    // would hide that motion.
    _callbackPending = false;
    if (fn)
        fn();
}

bool PomuBase::hasCallback(const char* name) const
{
    // A slot holding an empty function counts as no callback.
    for (const NamedCallback& slot : _callbacks)
        if (slot.name == name)
            return static_cast<bool>(slot.fn);
    return false;
}

bool PomuBase::storeWaitCallback(std::function<void()> fn, int count)
{
    // The function runs at the count-th call of doWaitCallback: with 3 the counter goes 2, 1, 0
    // and the third call fires. The count must be at least 1, since zero is tested after the
    // decrement.
    _waitCallback = std::move(fn);
    _waitCount = count;
    _callbackPending = true;
    return true;
}

void PomuBase::doWaitCallback()
{
    --_waitCount;
    if (_waitCount != 0)
        return;
    // Moved out before the call, so the callback can store a new wait of its own.
    std::function<void()> fn = std::move(_waitCallback);
    _waitCallback = nullptr;
    _callbackPending = false;
    if (fn)
        fn();
}

void PomuBase::setDeleteTarget()
{
    // The count stops at _targetMax, however often the piece is targeted.
    if (_targetCount < _targetMax)
        ++_targetCount;
}

// --- animation pipeline ------------------------------------------------------------------------------------

void PomuBase::runMainPlayEnd(engine::Node* player)
{
    // Only the main player's end completes a play: the foreground player plays the same animation beside it.
    if (player == _fgPlayer)
        return;
    // The callback may take the piece off the board; keep it alive to the end of the frame.
    retain();
    autorelease();
    // Called through a copy, because handlers replace or clear _mainPlayEnd while they run.
    // Calling the member itself would destroy the running function together with the values it
    // captured.
    PlayEndCallback fn = player == _effectPlayer ? _effectPlayEnd : _mainPlayEnd;
    if (fn)
        fn(player);
}

void PomuBase::forceEndAfter(engine::Node* player, float frames)
{
    player->unschedule(ANIME_END_KEY);
    player->scheduleOnce([this, player](float) { runMainPlayEnd(player); }, CommonUtil::FrameToSec(frames),
                         ANIME_END_KEY);
}

void PomuBase::playPomuAnime(EAnimeType type, int loop, int startFrame, int endFrame)
{
    // Kind 101 plays nothing. The call returns before the type is noted, so no end comes from it
    // and a handler set beforehand is not run by it.
    if (_gimmickId == 101)
        return;
    _currentAnimeType = type;
    for (engine::Node* n : _notices) {
        n->removeFromParent();
        n->release();
    }
    _notices.clear();
    // Cells and visibility put on for the previous type are taken off first; otherwise they would
    // stay on parts that changePartCell leaves alone for the new type.
    for (AnimationPlayer* p : {_mainPlayer, _fgPlayer}) {
        if (p != nullptr) {
            p->resetPartCell();
            p->resetPartVisible();
        }
    }
    // The data must be bound before the play, since the core looks the name up in whatever the
    // player is bound to.
    setSsbpData(type);
    const std::string name = getAnmName(type, loop);
    int resume = startFrame;
    if (!name.empty() && _mainPlayer != nullptr) {
        // The frame to resume from comes from the main player's play and is used for both players,
        // which keeps the foreground in step with it.
        resume = playPomuAnimeCore(type, _mainPlayer, name, loop, startFrame, endFrame);
        if (_fgPlayer != nullptr)
            playPomuAnimeCore(type, _fgPlayer, name, loop, startFrame, endFrame);
    }
    changePartCell(type);
    for (AnimationPlayer* p : {_mainPlayer, _fgPlayer}) {
        // A player held still for a missing animation stays so.
        if (p != nullptr && p->isPlaying() && !p->isPaused())
            p->animeResume(resume);
    }
    if (_buttonPlayer != nullptr)
        resetButtonPosition();
}

int PomuBase::playPomuAnimeCore(EAnimeType, AnimationPlayer* player, const std::string& name, int loop, int startFrame,
                                int endFrame)
{
    if (player == nullptr)
        return startFrame;
    player->unschedule(ANIME_END_KEY);
    if (!player->hasData() || !player->isAnimeExist(name)) {
        // Without the animation the play ends after a fixed wait, so chained completions still run. The
        // earlier animation holds still: its own end must not stand in for this one.
        player->animePause();
        forceEndAfter(player, MISSING_ANIME_FRAMES);
        return startFrame;
    }
    if (endFrame == -1) {
        // One whole play first tells the animation's length.
        player->play(name, 1);
        // Here -1 means up to the last frame. Frames count from 0, so a length of 60 gives 59 as
        // the end.
        endFrame = player->getMaxFrame() - 1;
    }
    player->play(name, startFrame, endFrame, loop);
    player->setPartVisible("ch_shadow", _shadowVisible);
    return startFrame;
}

void PomuBase::playPomuAnime(EAnimeType type, PlayEndCallback fn)
{
    _mainPlayEnd = std::move(fn);
    playAnime(type, 1);
}

void PomuBase::changePartCell(EAnimeType) {}

float PomuBase::getButtonSpriteOffsetY(EAnimeType) const { return 0.0f; }

bool PomuBase::isMissionOngoing() const { return isMissionOngoing(_gimmickId, getPomuId()); }

bool PomuBase::isMissionOngoing(GimmickId id, int pomuId) const
{
    const PuzzleHeaderUI* header = PuzzleHeaderUI::getInstance();
    return header != nullptr && header->isMissionOngoing(id, pomuId);
}

void PomuBase::playPomuStop()
{
    playRestingAnime();
    // Without an animation name no button is made. This button gets no unselect-end handler,
    // unlike the one from makeButton.
    if (_buttonPlayer != nullptr && !_anmName.empty())
        makeButtonWith([this](AnimationPartSprite*) { onButtonTapped(); },
                       [this](AnimationPartSprite*) { onButtonSelected(); },
                       [this](AnimationPartSprite* next) { onButtonUnselected(next); }, false);
    // Coming to rest clears the pending flag, so a motion that goes on afterwards must set it
    // again, as move does.
    _callbackPending = false;
}

void PomuBase::playPomuStopForImage() { playPomuStopWithMakeButton(nullptr, nullptr, nullptr); }

void PomuBase::playPomuStopWithMakeButton(PieceHandler onTap, PieceHandler onSelect, PieceHandler onUnselect)
{
    playRestingAnime();
    if (_buttonPlayer != nullptr && !_anmName.empty()) {
        // Wraps a piece handler as a button handler; a null handler makes a button that does
        // nothing. These handlers bypass the selected flag and the callbacks set on the piece, and
        // the node the touch went on to is not passed on.
        auto call = [this](PieceHandler fn) {
            return [this, fn = std::move(fn)](AnimationPartSprite*) {
                if (fn)
                    fn(this);
            };
        };
        makeButtonWith(call(std::move(onTap)), call(std::move(onSelect)), call(std::move(onUnselect)), false);
    }
    _callbackPending = false;
}

void PomuBase::playRestingAnime()
{
    // Old end handlers go first, or the end of the resting animation would run the completion of
    // an earlier motion.
    _mainPlayEnd = nullptr;
    _effectPlayEnd = nullptr;
    if (isWall()) {
        if (auto* wall = dynamic_cast<PomuGimmickWallBase*>(this))
            wall->playDefaultWallAnime();
    } else if (is(161) || is(4901) || is(111) || is(112) || is(121) || is(122) || is(131) || is(132) || is(141)
               || is(142)) {
        playPomuAnimeLoop(WAIT);
    } else if (is(11) || is(21)) {
        // These two kinds loop the waiting animation while they sit in a cell and can move;
        // otherwise they show the still one.
        if (_cell != nullptr && isMovable())
            playPomuAnimeLoop(WAIT);
        else
            playAnime(STOP, 1);
    } else {
        playAnime(STOP, 1);
    }
}

void PomuBase::playPomuUnselectable()
{
    _callbackPending = false;
    _mainPlayEnd = nullptr;
    playAnime(UNSELECTABLE, 1);
}

void PomuBase::playPomuTap(EAnimeType type)
{
    _mainPlayEnd = nullptr;
    playAnime(type, 1);
    makeButton();
}

void PomuBase::playPomuGuide1()
{
    _mainPlayEnd = nullptr;
    playPomuAnimeLoop(GUIDE_1);
    makeButton();
}

void PomuBase::playPomuGuide2()
{
    _mainPlayEnd = nullptr;
    playPomuAnimeLoop(GUIDE_2);
    makeButton();
}

void PomuBase::playPomuTapNotice(GimmickId id)
{
    PuzzleHeaderUI* header = PuzzleHeaderUI::getInstance();
    PomuNotice* notice = header != nullptr ? PomuNotice::createWithGimmickPomuId(id, getPomuId()) : nullptr;
    if (notice != nullptr) {
        notice->setPosition(getPosition() + _mainPlayer->getPosition());
        header->addChild(notice);
    }
    // The notice joins the list after the tap animation has been started, because playPomuAnime
    // takes down the listed notices. Listed earlier, it would go as soon as it appeared.
    playPomuTap();
    if (notice != nullptr) {
        notice->retain();
        _notices.push_back(notice);
    }
}

void PomuBase::replayAnime()
{
    // Copied before getAnmName is asked, so the comparison holds even if that call changes
    // _anmName. An unchanged name keeps the running animation; a new one starts from frame 0, with
    // the end handler left in place.
    const std::string before = _anmName;
    int loop = 1;
    const std::string name = getAnmName(_currentAnimeType, loop);
    if (name == before)
        return;
    playPomuAnimeCore(_currentAnimeType, _mainPlayer, name, loop, 0, -1);
    if (_fgPlayer != nullptr)
        playPomuAnimeCore(_currentAnimeType, _fgPlayer, name, loop, 0, -1);
    changePartCell(_currentAnimeType);
}

void PomuBase::playDeleted()
{
    // Played and then moved straight to its last frame: a length of 40 resumes at 39. A player
    // paused for want of the animation is left alone.
    playAnime(DELETE, 1);
    // The piece shows the end of its deletion.
    if (_mainPlayer != nullptr && _mainPlayer->isPlaying() && !_mainPlayer->isPaused())
        _mainPlayer->animeResume(_mainPlayer->getMaxFrame() - 1);
}

void PomuBase::playPomuEffect(EAnimeType type, int loop, int startFrame)
{
    if (type == NO_EFFECT || _effectPlayer == nullptr)
        return;
    _effectPlayer->setVisible(true);
    _effectPlayer->setPosition(_mainPlayer->getPosition());
    // Type and data are set for the effect, but _currentAnimeType keeps the main animation's type.
    // The end of the effect goes to _effectPlayEnd, so it does not complete the main motion.
    setSsbpData(type);
    const std::string name = getAnmName(type, loop);
    playPomuAnimeCore(type, _effectPlayer, name, loop, startFrame, -1);
}

void PomuBase::setVisible(bool visible)
{
    // Affects the main player alone; the piece's own node, the button and the foreground player
    // keep their state.
    if (_mainPlayer != nullptr)
        _mainPlayer->setVisible(visible);
}

// --- base reactions ----------------------------------------------------------------------------------------

void PomuBase::playDeleteAction(const std::function<void()>&, int) {}

// The base drops the function without calling it, so a caller that waits for it depends on an
// override. The same holds for playDeleteAction and playActiveSkillAnime.
void PomuBase::playDeleteNormalPomuAnime(int, std::function<void()>) {}

void PomuBase::playPomuPushed() {}

void PomuBase::playDamage(int, int, PomuCell*) {}

void PomuBase::playActiveSkillAnime(SkillType, int, std::function<void()>, int, int) {}

int PomuBase::getPomuScore() const
{
    // Other kinds are worth 0. For these, -1 in _skillScoreUpPomuId means that no score-up skill
    // applies and the plain score counts.
    if (!(is(1) || is(11) || is(21) || is(40002) || is(40003)))
        return 0;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (me == nullptr)
        return PlayerData::UNOWNED_POMU_SCORE;
    if (_skillScoreUpPomuId == -1)
        return me->getPomuScore(getPomuId(), true);
    return me->getScoreUpSkillAppliedPomuScore(getPomuId(), _skillScoreUpPomuId);
}

void PomuBase::clearScoreUpSkill()
{
    // Drops the bonus and its picture. Deletion and the first half of a change call the
    // effect-only version, so the id still counts in getPomuScore until it is reset.
    _skillScoreUpPomuId = -1;
    clearScoreUpSkillEffect();
}

void PomuBase::clearScoreUpSkillEffect()
{
    if (_scoreUpEffect != nullptr) {
        _scoreUpEffect->removeFromParent();
        _scoreUpEffect = nullptr;
    }
}

// --- per-frame update --------------------------------------------------------------------------------------

void PomuBase::update(float dt)
{
    if (_mainPlayer == nullptr)
        return;
    if (_flying) {
        _shootTime += dt;
        const float t = _shootTime;
        // Worked out from the start point and the total time, not added up frame by frame, so
        // uneven frames do not bend the path.
        const engine::Vec2 pos(_shootStartX + _shootVx * t, _shootStartY + _shootVy * t - SHOOT_GRAVITY * t * t / 2);
        const float rotation = _shootSpin * t * t / 2;
        _mainPlayer->setPosition(pos);
        _mainPlayer->setRotation(rotation);
        if (_fgPlayer != nullptr) {
            _fgPlayer->setPosition(pos);
            _fgPlayer->setRotation(rotation);
        }
        if (t >= SHOOT_SHRINK_START) {
            // g falls from 1 to 0 over the shrink, so the scale goes from 1 to 0.7; halfway, at
            // about 0.57 s, it is 0.85. Scale and rotation are put back when the flight ends.
            const float g = (SHOOT_END - t) / (SHOOT_END - SHOOT_SHRINK_START);
            const float scale = g + (1 - g) * 0.7f;
            _mainPlayer->setScale(scale);
            if (_fgPlayer != nullptr)
                _fgPlayer->setScale(scale);
        }
        if (t >= SHOOT_END) {
            _flying = false;
            for (engine::Node* p : {_mainPlayer, _fgPlayer}) {
                if (p == nullptr)
                    continue;
                p->setRotation(0);
                p->setScale(1);
            }
            // The callback may take the piece off its parent, as the one from playBossDelete does;
            // this keeps it alive until the update has returned.
            retain();
            autorelease();
            doCallback(FID_ON_SHOOTOUT);
        }
        return;
    }
    const float y = _mainPlayer->getPositionY();
    if (y != _lastY) {
        _lastY = y;
        updateLocalZOrder(10000);
    }
}

// --- motions -----------------------------------------------------------------------------------------------

void PomuBase::popUp(std::function<void()> fn) { popUp(std::move(fn), engine::random() % 7); }

void PomuBase::popUp(std::function<void()> fn, int waitFrames)
{
    if (_mainPlayer == nullptr) {
        engine::log("PomuBase::popUp: no main player");
        return;
    }
    storeCallback(
        [this, fn = std::move(fn)] {
            // The wait is removed before the resting animation starts, which would otherwise be
            // held back too.
            setPlayersWaitFrames(0);
            playPomuStop();
            if (fn)
                fn();
        },
        FID_ON_POPUP);
    resetPosition();
    // The appear animation is set at once and holds its first frame through the wait.
    setPlayersWaitFrames(waitFrames);
    _mainPlayEnd = [this](engine::Node*) { doCallback(FID_ON_POPUP); };
    playAnime(APPEAR, 1);
    updateLocalZOrder(10000);
}

void PomuBase::setPlayersWaitFrames(int frames)
{
    for (AnimationPlayer* p : {_mainPlayer, _fgPlayer}) {
        if (p != nullptr)
            p->setWaitFrameNum(static_cast<float>(frames));
    }
}

void PomuBase::fillIn(PomuBase* previous, std::function<void()> fn, int delayFrames)
{
    if (_mainPlayer == nullptr || _cell == nullptr) {
        engine::log("PomuBase::fillIn: no main player or cell");
        return;
    }
    const PomuCellIndex& i = _cell->getIndex();
    // The piece enters from ten cells away, along y, or along x while the board is turned around.
    // For cell (3, 2) that is (3, 12), or (13, 2) when turned.
    const PomuCellIndex start = turned() ? PomuCellIndex(i.x + 10, i.y) : PomuCellIndex(i.x, i.y + 10);
    _mainPlayer->setPosition(start.getPosition());
    resetButtonPosition();
    updateLocalZOrder(10000);
    if (delayFrames > 0)
        CommonUtil::DelayFrame(
            this, [this, previous, fn = std::move(fn)]() mutable { move(previous, std::move(fn)); },
            delayFrames);
    else
        move(previous, std::move(fn));
}

void PomuBase::setMovingTmpCell(PomuCell* cell)
{
    // A cell has room for one passing piece. The old reservation is lifted only if it is still
    // this piece's, so a newer one by another piece survives. Null just gives up the reservation.
    if (_movingTmpCell != nullptr && _movingTmpCell->getMovingTmpPomu() == this)
        _movingTmpCell->setMovingTmpPomu(nullptr);
    _movingTmpCell = cell;
    if (cell != nullptr)
        cell->setMovingTmpPomu(this);
}

void PomuBase::hopTo(PomuCell* cell, float seconds, bool push, std::function<void()> next)
{
    const engine::Vec2 target = cell->getIndex().getPosition();
    if (!push) {
        _mainPlayer->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(seconds * 0.5f, target), 2.0f),
            engine::CallFunc::create([this, target, next = std::move(next)] {
                // The position must match the cell's exactly, because move recognises arrival by
                // comparing positions for equality.
                _mainPlayer->setPosition(target);
                resetButtonPosition();
                if (next)
                    next();
            }),
            nullptr));
        return;
    }
    // With a push, the piece first goes to a point 10 above and 10 to the left of the target, or
    // to the right when turned, and then settles. A target of (100, 200) is approached through
    // (90, 210).
    const engine::Vec2 over = target + engine::Vec2(turned() ? 10.0f : -10.0f, 10.0f);
    _mainPlayer->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(seconds * 0.5f, over), 2.0f),
        engine::CallFunc::create([cell] {
            // Looked up at the moment of contact, not when the hop starts, because the cell behind
            // may have gained or lost its piece by then.
            PomuCell* behind = cell->getBackDirection();
            if (behind != nullptr && behind->getPomu() != nullptr)
                behind->getPomu()->playPomuPushed();
        }),
        engine::EaseOut::create(engine::MoveTo::create(seconds * 0.5f, target), 2.0f),
        engine::CallFunc::create([this, next = std::move(next)] {
            resetPosition();
            if (next)
                next();
        }),
        nullptr));
}

void PomuBase::retryMove(PomuBase* previous, std::function<void()> fn)
{
    // One try a frame: a timer started inside a frame first counts in the next one. Each retry has a key
    // of its own: the next one is scheduled from inside the timer of the last, and a timer taken over
    // under its running key would be dropped when that run ends.
    _mainPlayer->scheduleOnce(
        [this, previous, fn = std::move(fn)](float) mutable { move(previous, std::move(fn)); },
        CommonUtil::FrameToSec(1.0f), MOVE_RETRY_KEY + std::to_string(++_moveRetries));
}

// Takes one decision per call: finish, hop, warp, or try again next frame. Each hop and retry ends
// by calling it again, so the route is worked out anew from where the piece stands. The previous
// piece is just passed along.
void PomuBase::move(PomuBase* previous, std::function<void()> fn)
{
    if (_mainPlayer == nullptr || _cell == nullptr) {
        engine::log("PomuBase::move: no main player or cell");
        return;
    }
    // The completion waits in the table; each retry passes an empty one and keeps it.
    if (fn)
        storeCallback(std::move(fn), FID_ON_MOVE);
    else
        _callbackPending = true;
    updateLocalZOrder(10000);
    PomuCell* cell = _cell;
    const engine::Vec2 home = cell->getIndex().getPosition();
    if (_mainPlayer->getPosition() == home) {
        // A fall that ends on a warp exit still holds the exit it was given; later falls ask for that cell.
        setMovingTmpCell(nullptr);
        doCallback(FID_ON_MOVE);
        return;
    }
    PomuFillWarpManager* warps = PomuFillWarpManager::getInstance();
    // The piece's own reservation does not block it, so it can carry on with a cell it already
    // holds.
    auto reservedByOther = [this](PomuCell* c) {
        return c->getMovingTmpPomu() != nullptr && c->getMovingTmpPomu() != this;
    };
    if (warps->existRoutingWarpIn(cell)) {
        PomuCell* entry = warps->getRoutingWarpInCell(cell);
        warps->pushPomuFillWillWarp(entry, cell);
        // Holding the entry cell or standing on it counts as having reached the warp. Until then
        // the manager names the next cell towards it, and the piece waits a frame if there is none
        // or another piece has reserved it.
        if (entry != _movingTmpCell && _mainPlayer->getPosition() != entry->getIndex().getPosition()) {
            PomuCell* next = warps->getMovableCellOnWillWarp(entry, cell);
            if (next == nullptr || reservedByOther(next)) {
                retryMove(previous, nullptr);
                return;
            }
            setMovingTmpCell(next);
            hopTo(next, FALL_HOP_SECONDS, false, [this, previous] { move(previous, nullptr); });
            return;
        }
        setMovingTmpCell(entry);
        playWarpInOut(previous, entry, nullptr);
        return;
    }
    PomuCell* next = cell;
    // With a warp entry behind the cell, warping and non-warping pieces share the way, so the
    // manager is asked which cell may be entered now. Without one the piece heads straight for its
    // cell.
    if (cell->getMostBackWarpInCell() != nullptr) {
        warps->pushPomuFillWillNotWarp(cell);
        next = warps->getMovableCellOnWillNotWarp(cell);
    }
    if (next == nullptr) {
        retryMove(previous, nullptr);
        return;
    }
    if (next == cell) {
        // The last hop goes to the piece's own cell, so no passing reservation is needed. The
        // manager's entry for the cell is taken back on landing, before the final call that
        // detects arrival.
        setMovingTmpCell(nullptr);
        hopTo(cell, FALL_HOP_SECONDS, true, [this, previous, cell] {
            PomuFillWarpManager::getInstance()->popPomuFillWillNotWarp(cell);
            move(previous, nullptr);
        });
        return;
    }
    if (_mainPlayer->getPosition() == next->getIndex().getPosition() || reservedByOther(next)) {
        retryMove(previous, nullptr);
        return;
    }
    setMovingTmpCell(next);
    hopTo(next, FALL_HOP_SECONDS, false, [this, previous] { move(previous, nullptr); });
}

void PomuBase::move(PomuBase*, int frames)
{
    if (_mainPlayer == nullptr || _cell == nullptr)
        return;
    // A direct hop without warps, reservations or completion. The frames cover both legs: 20 means
    // 10 out and 10 back.
    hopTo(_cell, CommonUtil::FrameToSec(static_cast<float>(frames)), true, nullptr);
}

void PomuBase::endWarpOut(PomuBase* previous, std::function<void()> fn)
{
    _mainPlayEnd = nullptr;
    // Clears the pending flag, but move sets it again when there is still way to go. The used warp
    // entry must be popped before that call, because move asks the manager for the route again.
    playPomuStop();
    if (_cell != nullptr)
        PomuFillWarpManager::getInstance()->popRoutingWarpInCell(_cell);
    move(previous, std::move(fn));
}

void PomuBase::playWarpInOut(PomuBase* previous, PomuCell* entry, std::function<void()> fn)
{
    // An empty function must not be stored: it would wipe the completion that the fall left in the
    // table.
    if (fn)
        storeCallback(std::move(fn), FID_ON_MOVE);
    _mainPlayEnd = [this, previous, entry](engine::Node*) {
        _mainPlayEnd = nullptr;
        if (_cell != nullptr)
            PomuFillWarpManager::getInstance()->popPomuFillWillWarp(entry, _cell);
        // The exit is reserved and the piece put on it while it is out of sight between the two
        // animations. Without a paired cell it comes out where it went in.
        if (entry != nullptr && entry->getWarpPairCell() != nullptr) {
            setMovingTmpCell(entry->getWarpPairCell());
            _mainPlayer->setPosition(entry->getWarpPairCell()->getIndex().getPosition());
            resetButtonPosition();
        }
        playWarpOut(previous, nullptr);
    };
    playAnime(WARP_IN, 1);
    AudioManager::getInstance()->playSE(105, 105, true);
}

void PomuBase::playWarpOut(PomuBase* previous, std::function<void()> fn)
{
    if (fn)
        storeCallback(std::move(fn), FID_ON_MOVE);
    _mainPlayEnd = [this, previous](engine::Node*) { endWarpOut(previous, nullptr); };
    playAnime(WARP_OUT, 1);
}

void PomuBase::springOut(PomuBase* previous, std::function<void()> fn)
{
    if (_mainPlayer == nullptr || _cell == nullptr)
        return;
    if (fn)
        storeCallback(std::move(fn), FID_ON_MOVE);
    _mainPlayer->setPosition(_cell->getIndex().getPosition());
    resetButtonPosition();
    updateLocalZOrder(10000);
    _mainPlayer->setVisible(false);
    _mainPlayer->stopAllActions();
    _mainPlayEnd = nullptr;
    // Set here because a caller may pass no function, and the hidden piece must still count as
    // busy during the delay.
    _callbackPending = true;
    CommonUtil::Delay(
        _mainPlayer,
        [this, previous] {
            _mainPlayer->setVisible(true);
            // The piece already stands on its cell, so the move at the end of endWarpOut finds it
            // at home and runs the completion at once.
            _mainPlayEnd = [this, previous](engine::Node*) { endWarpOut(previous, nullptr); };
            playAnime(WARP_OUT, 1);
            AudioManager::getInstance()->playSE(105, 105, true);
        },
        0.1f);
}

void PomuBase::playSodaInOut(PomuCell* cell, std::function<void()> fn)
{
    _sodaCallback = [this, fn = std::move(fn)] {
        playPomuStop();
        resetPosition();
        if (fn)
            fn();
    };
    _callbackPending = true;
    PomuCell* pair = cell != nullptr ? cell->getWarpPairCell() : nullptr;
    if (cell != nullptr && pair != nullptr) {
        // The cells change hands before the animation starts, so the board already finds the piece
        // at the exit while it is still going in. Kind 1 is held as the cell's piece, other kinds
        // as its inner gimmick.
        if (_gimmickId == 1) {
            cell->setPomu(nullptr);
            pair->setPomu(dynamic_cast<Pomu*>(this));
        } else {
            cell->setInnerGimmick(nullptr);
            pair->setInnerGimmick(dynamic_cast<PomuGimmick*>(this));
        }
    }
    _mainPlayEnd = [this, pair](engine::Node*) {
        if (pair != nullptr)
            _mainPlayer->setPosition(pair->getIndex().getPosition());
        _mainPlayEnd = [this](engine::Node*) {
            _mainPlayEnd = nullptr;
            // Taken out of the member before the call, so the callback can start another trip.
            std::function<void()> done = std::move(_sodaCallback);
            _sodaCallback = nullptr;
            if (done)
                done();
        };
        playAnime(WARP_OUT, 1);
        AudioManager::getInstance()->playSE(105, 105, true);
    };
    playAnime(WARP_IN, 1);
    AudioManager::getInstance()->playSE(105, 105, true);
}

void PomuBase::playGulpColaIn(std::function<void()> fn)
{
    _callbackPending = true;
    _mainPlayEnd = [this, fn = std::move(fn)](engine::Node*) {
        _mainPlayEnd = nullptr;
        // The cell is emptied before the callback, which can therefore refill it; leaving the
        // parent comes last.
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    };
    playAnime(WARP_IN, 1);
    AudioManager::getInstance()->playGimmickSE(4901, 0, true);
}

void PomuBase::turnAround(std::function<void()> fn)
{
    _callbackPending = true;
    storeCallback(std::move(fn), FID_ON_TURN);
    const int wait = engine::random() % 5;
    if (_mainPlayer != nullptr)
        _mainPlayer->setWaitFrameNum(static_cast<float>(wait));
    _mainPlayEnd = [this](engine::Node*) {
        // The flag drops halfway, so the second half of the turn no longer counts as pending,
        // while the stored completion still waits for the end of that half.
        _callbackPending = false;
        _mainPlayEnd = [this](engine::Node*) { onCompleteTurnAround2(); };
        playAnime(TURN_2, 1);
    };
    playAnime(TURN_1, 1);
    _facingRight = !turned();
}

void PomuBase::onCompleteTurnAround2()
{
    // Rest comes before the completion; the other way round, the resting animation would replace
    // one started by the callback.
    playPomuStop();
    doCallback(FID_ON_TURN);
}

void PomuBase::playFillGuide()
{
    const engine::Vec2 p = _mainPlayer->getPosition();
    const engine::Vec2 away = p + engine::Vec2(turned() ? 8.0f : -8.0f, 5.0f);
    const float half = CommonUtil::FrameToSec(40.0f);
    // Sways for ever, 40 frames out and 40 back, until stopFillGuide stops it. That can happen
    // anywhere on the way, which is why the position is reset there.
    _mainPlayer->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(half, away), engine::MoveTo::create(half, p), nullptr)));
}

void PomuBase::stopFillGuide()
{
    _mainPlayer->stopAllActions();
    resetPosition();
}

void PomuBase::changePomu(std::function<void()> fn, GimmickId id)
{
    // The second half stores its completion under the same name as the first. This works because
    // doCallback empties the slot before it calls.
    changePomuBefore([this, fn = std::move(fn), id]() mutable { changePomuAfter(std::move(fn), id); }, 0,
                     DELETE_OVER);
}

void PomuBase::changePomuByRainbow(std::function<void()> fn, GimmickId id, int delayFrames)
{
    changePomuBefore([this, fn = std::move(fn), id]() mutable { changePomuAfter(std::move(fn), id); },
                     delayFrames, RAINBOW_CHANGE);
}

void PomuBase::changePomuBefore(std::function<void()> fn, int delayFrames, EAnimeType effect)
{
    auto steps = [this, fn = std::move(fn), effect]() mutable {
        storeCallback(std::move(fn), FID_ON_CHANGE);
        // Counts, events and the height of the drawing order go by the old kind here, so this half
        // must run before changePomuAfter sets the new one.
        decrementCountOnDeleteFromCell();
        clearScoreUpSkillEffect();
        updateLocalZOrder(_gimmickId == 1 ? 15000 : 30000);
        _mainPlayEnd = [this](engine::Node*) {
            _mainPlayEnd = nullptr;
            doCallback(FID_ON_CHANGE);
        };
        playAnime(CHANGE_BEFORE, 1);
        playPomuEffect(effect, 1, 0);
        // An ordinary piece leaves a copy that plays the deletion and charges the skill of its
        // character; another kind is reported as deleted to the missions.
        if (_gimmickId == 1) {
            playDeleteNormalPomuAnime(0, nullptr);
            EventManager::dispatchChargeSkillEvent(getPomuId(), _mainPlayer->getPosition());
        } else {
            dispatchDeleteMissionEvent(_gimmickId, getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
        }
    };
    if (delayFrames > 0)
        CommonUtil::DelayFrame(this, std::move(steps), delayFrames);
    else
        steps();
}

void PomuBase::changePomuAfter(std::function<void()> fn, GimmickId id)
{
    _skillScoreUpPomuId = -1;
    clearScoreUpSkillEffect();
    storeCallback(std::move(fn), FID_ON_CHANGE);
    _nextGimmickId = id;
    // A combined special piece keeps the raised order from the first half; others drop back to
    // their normal layer.
    if (!isCombinedSuperPomuId(id))
        updateLocalZOrder(10000);
    AudioManager::getInstance()->playSE(22, 22, true);
    _mainPlayEnd = [this](engine::Node*) {
        // By the time this runs _gimmickId holds the new kind. A combined special piece is not put
        // to rest here, and its completion runs directly.
        if (!isCombinedSuperPomuId(_gimmickId))
            playPomuStop();
        resetTargetedCount();
        doCallback(FID_ON_CHANGE);
    };
    playAnime(CHANGE_AFTER, 1);
    playPomuEffect(CHANGE_EFFECT, 1, 0);
    // Set after the animation has started, so the lookups for the change still see the old kind in
    // _gimmickId and the new one in _nextGimmickId.
    _gimmickId = id;
    _facingRight = !turned();
}

void PomuBase::deleteFromCell(std::function<void()> fn, int frames, bool flag, int interval)
{
    // Stores the completion before deleteProc starts, because the end of the delete animation does
    // nothing but call that slot.
    deleteCommonPreProc(std::move(fn));
    playDeleteSE(_gimmickId, frames, interval);
    deleteProc(frames, flag);
}

void PomuBase::deleteCommonPreProc(std::function<void()> fn)
{
    // The deletion takes the piece over: a skill reaction still under way must not put its own end in the
    // place of the deletion's.
    stopActiveSkillAnime();
    storeCallback(
        [this, fn = std::move(fn)] {
            const int id = _isDeleteAllDecoFlg ? GimmickInfo::getOrgGimmickId(_gimmickId) : _gimmickId;
            // The event goes out while kind and position are still valid. The cell is emptied
            // before the caller's function, so that it finds the cell free, and the piece leaves
            // its parent last.
            dispatchDeleteMissionEvent(id, getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
            clearCell();
            if (fn)
                fn();
            removeFromParent();
        },
        FID_ON_DELETING);
    // The counts go down when the deletion begins, not when its animation ends.
    decrementCountOnDeleteFromCell();
    if (_cell != nullptr)
        RuleChangeInfo::getInstance()->checkRuleChangeIndex(_cell->getIndex().x, _cell->getIndex().y);
    clearScoreUpSkillEffect();
}

void PomuBase::playDeleteSE(GimmickId id, int frames, int interval)
{
    int effect = 0;
    int key = 0;
    bool restart = true;
    if (id == 1) {
        // A zero interval would divide by zero; it sounds as the first step.
        const int step = interval > 0 ? frames / interval : 0;
        // The delay doubles as the place in a chain. Steps 0 to 7 give sounds 11 to 18, steps 8 to
        // 10 give 79 to 81, later ones 82. With 12 frames at an interval of 4 the step is 3 and
        // the sound 14.
        if (step <= 7)
            effect = 11 + step;
        else if (step <= 10)
            effect = 79 + (step - 8);
        else
            effect = 82;
        key = effect;
        restart = step >= 11;
    } else if (id == 1101 || id == 2301 || id == 5350) {
        effect = 138;
    } else if (id == 10001) {
        effect = 67;
    } else if (id == 10002 || id == 10003) {
        effect = 66;
    } else if (id == 20000 || id == 30005 || id == 30007 || id == 30008) {
        effect = 68;
    } else if (id == 30006) {
        effect = 19;
        key = -1;
    } else if (id == 99999) {
        effect = 86;
        key = -1;
    } else {
        return;
    }
    // Kinds that chose no key use the sound number as key; a key of -1 is kept.
    if (key == 0)
        key = effect;
    // The delay runs on the parent where there is one, so the sound still comes if the piece is
    // gone by then.
    engine::Node* host = getParent() != nullptr ? getParent() : this;
    CommonUtil::DelayFrame(
        host, [effect, key, restart] { AudioManager::getInstance()->playSE(effect, key, restart); }, frames);
}

void PomuBase::deleteProc(int frames, bool)
{
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            // Raised as the delete animation starts, not during the wait, so a waiting piece keeps
            // its normal place among its neighbours.
            updateLocalZOrder(15000);
            _mainPlayEnd = [this](engine::Node* player) { deleteActionCallback(player); };
            playAnime(DELETE, 1);
        },
        frames);
}

void PomuBase::deleteActionCallback(engine::Node*) { doCallback(FID_ON_DELETING); }

void PomuBase::dispatchDeleteMissionEvent(int gimmickId, int pomuId, int bossId, const engine::Vec2& pos, bool flag)
{
    if (_dispatchMissionEvents)
        EventManager::dispatchDeleteMissionEvent(gimmickId, pomuId, bossId, pos, flag);
    if (_remainingDramPartyPending) {
        // Cleared before the event is sent, so a deletion set off by a listener cannot send it
        // again. This event does not depend on _dispatchMissionEvents.
        _remainingDramPartyPending = false;
        EventManager::dispatchDeleteRemainingDramPartyEvent(gimmickId, pomuId, bossId, pos, flag);
    }
}

void PomuBase::moveForDelete(const PomuCellIndex& index, std::function<void()> fn)
{
    storeCallback(std::move(fn), FID_ON_MOVEFORDELETE);
    // Moves the picture for 14 frames; the piece stays registered in its cell.
    _mainPlayer->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(CommonUtil::FrameToSec(14.0f), index.getPosition()), 2.0f),
        engine::CallFunc::create([this] { doCallback(FID_ON_MOVEFORDELETE); }), nullptr));
}

void PomuBase::shootOut(std::function<void()> fn)
{
    playPomuStop();
    // From here update drives the position and skips its usual ordering until the flight is over.
    _flying = true;
    _shootTime = 0;
    _shootStartX = _mainPlayer->getPositionX();
    _shootStartY = _mainPlayer->getPositionY();
    storeCallback(std::move(fn), FID_ON_SHOOTOUT);
    // Speed is 1400 to 2100, angle 40 to 140 degrees, spin -50 to 50. Straight up at 1400, the
    // piece peaks about 233 units higher after a third of a second and is back near its starting
    // height when the flight ends at 0.67 s.
    const int speed = engine::random() % 701 + 1400;
    const int angle = engine::random() % 101 + 40;
    const int spin = engine::random() % 101 - 50;
    const double radians = static_cast<double>(angle) * 0.0174532924;
    _shootVx = static_cast<float>(speed * std::cos(radians));
    _shootVy = static_cast<float>(speed * std::sin(radians));
    _shootSpin = static_cast<float>(spin);
    AudioManager::getInstance()->playSE(21, 21, false);
    playAnime(FADE, 1);
}

void PomuBase::playBossDelete()
{
    // The cell is free from the start of the flight, while the piece stays on the board until the
    // flight ends.
    clearCell();
    shootOut([this] { removeFromParent(); });
}
