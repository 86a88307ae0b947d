/*
 * Drives one board piece: its creation, the rules on whether it may move or be deleted, its touch
 * handling, and its reaction, skill, coin, release and delete sequences. A sequence is a chain of
 * steps. A step stores what comes next in _mainPlayEnd, in _effectPlayEnd or behind a move action,
 * then starts an animation, and the last one hands control back through the stored callback. While
 * _callbackPending is set the piece is in such a chain, so idle and push reactions stay out. The
 * skill steps also carry the value of _skillReaction, so that a late end from an earlier skill is
 * ignored. What an animation type looks like is decided in three places that must agree:
 * getAnmName picks the name, chooseSsbpData the data that holds it, and changePartCell the cells
 * put into its parts.
 */
#include "Game/Pomu/Pomu.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>

const char* const Pomu::CH_ALL_DATA_KEY = "ch_all";

namespace {


bool turnedAround() { return GameManager::getInstance()->getTurnedAround() != 0; }

// My companion slot of a character, -1 when it is none (or my player data is not loaded).
int companionSlotIndex(int pomuId)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* mine = me != nullptr ? me->getPlayerPomuData(pomuId) : nullptr;
    return mine != nullptr ? mine->companionSlotIndex : -1;
}

} // namespace

Pomu::~Pomu() = default;

// Creation in two phases: a piece whose init fails is deleted and null is returned. A successful
// one is autoreleased, so the caller has to add it to a parent or retain it before the pool
// drains.
Pomu* Pomu::createWithVariables(GimmickId gimmickId, int pomuId)
{
    auto* p = new Pomu();
    if (!p->initWithVariables(gimmickId, pomuId)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// Gimmick id 1 is the ordinary character piece, so this shows the plain character with its shadow.
Pomu* Pomu::createWithPomuIdForImageOnly(int pomuId) { return createWithPomuIdForImageOnly(pomuId, 1, true); }

Pomu* Pomu::createWithPomuIdForImageOnly(int pomuId, GimmickId gimmickId)
{
    return createWithPomuIdForImageOnly(pomuId, gimmickId, true);
}

// All the character image factories end up here or in the super variant below, and both run the
// same init. A null return means that init failed.
Pomu* Pomu::createWithPomuIdForImageOnly(int pomuId, GimmickId gimmickId, bool shadowVisible)
{
    auto* p = new Pomu();
    if (!p->initWithPomuIdForImageOnly(pomuId, gimmickId, shadowVisible)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// The order of the arguments is the reverse of createWithPomuIdForImageOnly: gimmick first, then
// character. Both ids are plain numbers, so a mix-up compiles and shows the wrong piece.
Pomu* Pomu::createWithSuperPomuIdForImageOnly(GimmickId gimmickId, int pomuId)
{
    auto* p = new Pomu();
    if (!p->initWithSuperPomuIdForImageOnly(gimmickId, pomuId, true)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

Pomu* Pomu::createWithSuperPomuIdForImageOnly(GimmickId gimmickId)
{
    return createWithSuperPomuIdForImageOnly(gimmickId, 0);
}

bool Pomu::initWithPomuIdForImageOnly(int pomuId, GimmickId gimmickId, bool shadowVisible)
{
    return initWithSuperPomuIdForImageOnly(gimmickId, pomuId, shadowVisible);
}

// Builds a piece that only shows a picture. There is no cell, so the gimmick checks find nothing
// and treat it as movable, and _imageOnly keeps update from rolling idle animations for it. The
// ids and the shadow flag are set before the first animation is started at the end.
bool Pomu::initWithSuperPomuIdForImageOnly(GimmickId gimmickId, int pomuId, bool shadowVisible)
{
    if (!engine::Node::init())
        return false;
    _imageOnly = true;
    setPomuId(pomuId, gimmickId);
    _onTapped = nullptr;
    _mainPlayer = createPlayer("");
    addChild(_mainPlayer, 0);
    _effectPlayer = createPlayer("");
    // The effect player sits above the main one and stays hidden until an effect is wanted.
    _effectPlayer->setVisible(false);
    addChild(_effectPlayer, 1);
    _cell = nullptr;
    _shadowVisible = shadowVisible;
    initButton();
    playPomuStopForImage();
    return true;
}

// The id is padded to four digits: 7 gives ch/texture/ch_0007.png, or ch/texture/ch_0007_b.png for
// the alternative picture.
std::string Pomu::getTexturePath(int pomuId, bool alternative)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, alternative ? "ch/texture/ch_%04d_b.png" : "ch/texture/ch_%04d.png", pomuId);
    return buf;
}

// Without a cell, or in a cell without a gimmick, nothing blocks the piece.
bool Pomu::underBlockingGimmick() const
{
    const PomuGimmick* g = _cell != nullptr ? _cell->getGimmick() : nullptr;
    return g != nullptr && g->isBlocking();
}

// True means facing right. A free piece follows the board, but one held by a blocking gimmick
// keeps the facing stored in _facingRight, so its pictures do not flip when the board turns
// around.
bool Pomu::facingForNames() const { return underBlockingGimmick() ? _facingRight : !turnedAround(); }

// --- board rules -------------------------------------------------------------------------------------------

bool Pomu::isDeletable(const PomuCell*) const
{
    if (isNeverDeletable())
        return false;
    const PomuGimmick* g = _cell != nullptr ? _cell->getGimmick() : nullptr;
    if (g == nullptr || g->isBlockingButDeletable())
        return true;
    return !g->isBlocking();
}

bool Pomu::isMovable() const { return !underBlockingGimmick(); }

// The cell is emptied only while it still holds this piece. If another piece has already been put
// there, that one stays.
void Pomu::clearCell()
{
    if (_cell != nullptr && _cell->getPomu() == this)
        _cell->setPomu(nullptr);
}

// Ordinary and item target pieces are counted by character, super pieces by gimmick id, and other
// kinds change no count. The character test comes first, so a piece that meets both conditions is
// taken off once. It reads the current ids, so call it before the piece changes into something
// else.
void Pomu::decrementCountOnDeleteFromCell()
{
    if (is(1) || isItemTargetPomu())
        GameManager::getInstance()->getGameData()->decrementPomuCount(getPomuId());
    else if (isSuperPomu())
        GameManager::getInstance()->getGameData()->decrementGimmickCount(_gimmickId);
}

// --- reactions ---------------------------------------------------------------------------------------------

void Pomu::playPomuPushed()
{
    // A blocked piece, a super piece or one in the middle of a sequence does not react. A reaction
    // would take over the main player while the sequence still waits for it.
    if (!isMovable() || isSuperPomu() || _callbackPending)
        return;
    playPomuAnime(PUSHED, [this](engine::Node*) { playPomuStop(); });
}

void Pomu::playPomuSurprised()
{
    if (!isMovable() || isSuperPomu() || _callbackPending)
        return;
    playPomuAnime(SURPRISED, [this](engine::Node*) { playPomuStop(); });
}

// The base reaction comes first and the button is then made anew, so that the touch area belongs
// to what is shown now.
void Pomu::playPomuUnselectable()
{
    PomuBase::playPomuUnselectable();
    makeButton();
}

void Pomu::playStartEff(std::function<void()> fn)
{
    // The callback is wrapped because it may be empty, and calling an empty std::function throws.
    _mainPlayEnd = [fn = std::move(fn)](engine::Node*) {
        if (fn)
            fn();
    };
    playAnime(START_EFFECT, 1);
}

void Pomu::playPmlistAnime(EAnimeType type, bool loop, PlayEndCallback fn)
{
    _mainPlayEnd = std::move(fn);
    // A loop count of 0 plays for ever and 1 plays once, as elsewhere in this class.
    playAnime(type, loop ? 0 : 1);
    // Collection images are dragged: the touch on an image must live through its animations and the finger
    // leaving it, so the button is made once and not rebuilt, as a board piece's is. The one an image is
    // created with knows no tap: it takes the piece's handlers here, or a tap would never open the detail.
    if (AnimationPartSprite* button = getButtonPlayer() != nullptr ? getButtonPlayer()->getButton(BUTTON_PART) : nullptr) {
        button->onTap = [this](AnimationPartSprite*) { onButtonTapped(); };
        button->onSelect = [this](AnimationPartSprite*) { onButtonSelected(); };
        button->onUnselect = [this](AnimationPartSprite* next) { onButtonUnselected(next); };
        // The three touch handlers are the piece's own members copied as they are now. Handlers
        // set on the piece later reach the button only when this method runs again.
        button->onTouchBegan = _onTouchBegan;
        button->onTouchMoved = _onTouchMoved;
        button->onTouchEnded = _onTouchEnded;
        button->onUnselectEnd = nullptr;
        return;
    }
    makeButtonWith([this](AnimationPartSprite*) { onButtonTapped(); },
                   [this](AnimationPartSprite*) { onButtonSelected(); },
                   [this](AnimationPartSprite* next) { onButtonUnselected(next); }, false);
}

// --- skill, coin, propeller and release effects --------------------------------------------------------------

namespace {

// An effect player without its animation still ends after this many frames.
constexpr float MISSING_EFFECT_FRAMES = 30.0f;
const char* const EFFECT_END_KEY = "pomu_effect_end";
// Where a collecting skill's pieces fly off to, in board coordinates.
const engine::Vec2 SKILL_211_TARGET(-240.0f, -704.0f);
// Unlike the target above this is an offset, added to where the main player stands when the step
// begins.
const engine::Vec2 SKILL_301_OFFSET(400.0f, 0.0f);
// Frames the resting picture shows in mode 4 of a score-up skill before CHANGE starts.
constexpr int SKILL_4_CHANGE_FRAMES = 25;
// Frames between the effect of skill 211 appearing and the piece starting its jump.
constexpr int SKILL_211_JUMP_FRAMES = 2;
// The action tag of a move step, so a new step replaces one still running.
constexpr int MOVE_STEP_TAG = 0x5c11;

std::string formatted(const char* format, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// An empty key never counts as loaded. In lenient mode any other key does, without asking the
// resource manager.
bool dataLoaded(const std::string& key)
{
    return !key.empty() && (ss::isLenientMode() || ss::ResourceManager::getInstance()->isDataKeyExists(key));
}

// Plays once (or for ever) and calls end once at its end; without the animation end runs after the fixed wait.
void playEffect(AnimationPlayer* player, const std::string& animation, bool loop, std::function<void()> end)
{
    if (player->hasData() && player->isAnimeExist(animation) && player->play(animation, loop ? 0 : 1)) {
        // A looping effect has no end of its own, so its end function is dropped on both paths.
        // Whoever starts a loop has to take the player away, while a single play can clean up
        // through end.
        if (!loop && end)
            player->setPlayEndCallback([end](ss::Player*) { end(); });
        return;
    }
    if (!loop && end)
        player->scheduleOnce([end](float) { end(); }, CommonUtil::FrameToSec(MISSING_EFFECT_FRAMES), EFFECT_END_KEY);
}

// The player leaves its parent; it goes at the end of the frame, as it may be inside its own callback.
void leave(AnimationPlayer* player)
{
    player->setPlayEndCallback(nullptr);
    // The extra reference has to be taken before removeFromParent, because the parent may hold the
    // last one. The autorelease gives it back when the pool drains.
    player->retain();
    player->autorelease();
    player->removeFromParent();
}

// Covers 1, 3, 4, 5 and 6. Type 2 is left out because playActiveSkillStep gives it a branch of its
// own.
bool isScoreUpSkill(SkillType t) { return t == 1 || (t >= 3 && t <= 6); }

} // namespace

// Makes an effect player at the main player's position. Data that is not loaded gives a player
// without data, whose end then comes from the fixed wait in playEffect, so a chain that depends on
// it goes on. The player has no parent yet: the caller must add it. A single play removes itself
// at its end, a loop does not. Null means no player could be made.
AnimationPlayer* Pomu::makePlayer(const std::string& dataKey, const std::string& animation, bool loop)
{
    AnimationPlayer* player = AnimationPlayer::create(dataLoaded(dataKey) ? dataKey : std::string());
    if (player == nullptr)
        return nullptr;
    player->setPosition(_mainPlayer->getPosition());
    playEffect(player, animation, loop, [player] { leave(player); });
    return player;
}

// For character 12 the data is sk_0012 and the animation sk_0012_effect/effect. A directional
// effect adds _r, or _l when the board is turned around. The choice is remembered because
// playPomuAnimeCore has to rebuild a directional effect when the piece turns.
AnimationPlayer* Pomu::makeScoreupPlayer(bool loop, bool directional)
{
    std::string animation = formatted("sk_%04d_effect/effect", _skillScoreUpPomuId);
    if (directional)
        animation += turnedAround() ? "_l" : "_r";
    _scoreUpEffectDirectional = directional;
    return makePlayer(formatted("sk_%04d", _skillScoreUpPomuId), animation, loop);
}

// The old looping effect goes first, so that no two follow the piece at once. If the new one
// cannot be made, the piece is left without any.
void Pomu::replaceScoreUpEffect(bool directional)
{
    clearScoreUpSkillEffect();
    AnimationPlayer* effect = makeScoreupPlayer(true, directional);
    if (effect == nullptr)
        return;
    addChild(effect);
    // From here on followScoreUpEffect moves this player with the character in every update.
    _scoreUpEffect = effect;
}

// Arranges for the end of the next main animation to complete the skill. Call it before playAnime,
// or a short animation could end unheard. The reaction number is captured now: when a newer skill
// starts or stopActiveSkillAnime runs in between, the number has moved on and the late end
// completes nothing.
void Pomu::setSkillEnd()
{
    _mainPlayEnd = [this, reaction = _skillReaction](engine::Node*) {
        _mainPlayEnd = nullptr;
        if (isCurrentSkillReaction(reaction))
            doSkillCallback();
    };
}

// Everything is reset before the call, so the callback may start the next skill on this same piece
// without its flags being wiped afterwards. A second call finds no callback and only clears the
// flags again.
void Pomu::doSkillCallback()
{
    std::function<void()> fn = std::move(_skillCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _skillCallback = nullptr;
    _callbackPending = false;
    _activeSkillPlaying = false;
    if (fn)
        fn();
}

void Pomu::playGlowPart()
{
    if (_mainPlayer != nullptr)
        _mainPlayer->setPartVisible("ch_glow", true);
}

// Moves the main player inside the piece; the piece node itself stays where it is. The position is
// therefore relative to the piece, not to the board.
void Pomu::moveMainPlayer(const engine::Vec2& position, int frames, std::function<void()> fn)
{
    // Zero frames means as long as the animation now on the main player, so the animation must be
    // started before this method is called, as playActiveSkillMoveAnime does.
    if (frames == 0)
        frames = _mainPlayer->getMaxFrame();
    // The end function is part of the action, so stopping a move that is still running also drops
    // its callback. Only the latest move reports.
    _mainPlayer->stopActionByTag(MOVE_STEP_TAG);
    engine::Action* move = engine::Sequence::create(
        engine::MoveTo::create(CommonUtil::FrameToSec(static_cast<float>(frames)), position),
        engine::CallFunc::create([this, fn = std::move(fn)] {
            // The touch area is brought to the new place before the callback runs, so the callback
            // already finds it there.
            resetButtonPosition();
            if (fn)
                fn();
        }),
        nullptr);
    move->setTag(MOVE_STEP_TAG);
    _mainPlayer->runAction(move);
}

void Pomu::playActiveSkillMoveAnime(const engine::Vec2& position, EAnimeType type, int frames)
{
    // Arrival completes the skill here, not the end of the animation. A main end left over from an
    // earlier step would complete it too early.
    _mainPlayEnd = nullptr;
    playAnime(type, 1);
    moveMainPlayer(position, frames, [this, reaction = _skillReaction] {
        if (isCurrentSkillReaction(reaction))
            doSkillCallback();
    });
}

// Entry point of the skill animations. It stores the callback, marks the piece busy and raises the
// reaction number, which makes all steps still waiting from an earlier skill stale. A callback
// that is still stored is replaced without being called; stopActiveSkillAnime is the way to let it
// run first.
void Pomu::playActiveSkillAnime(SkillType type, int mode, std::function<void()> fn, int delayFrames, int value)
{
    _skillCallback = std::move(fn);
    _callbackPending = true;
    _activeSkillPlaying = true;
    ++_skillReaction;
    // The types that playActiveSkillStep can show. Any other type completes at once, so fn may run
    // before this method returns. A new type has to be added in both places: the step method
    // treats whatever reaches its end as 501.
    const bool hasStep = isScoreUpSkill(type) || type == 2 || type == 101 || type == 102
        || (type >= 111 && type <= 113) || (type >= 201 && type <= 203) || type == 211
        || (type >= 301 && type <= 304) || type == 501;
    if (!hasStep) {
        doSkillCallback();
        return;
    }
    // With a delay below 1 the step starts within this call.
    if (delayFrames < 1) {
        playActiveSkillStep(type, mode, value);
        return;
    }
    // The piece may be stopped or given another skill during the wait, so the step checks its
    // reaction number before it begins.
    CommonUtil::DelayFrame(
        this,
        [this, type, mode, value, reaction = _skillReaction] {
            if (isCurrentSkillReaction(reaction))
                playActiveSkillStep(type, mode, value);
        },
        delayFrames);
}

void Pomu::stopActiveSkillAnime()
{
    if (!_activeSkillPlaying)
        return;
    // Raised before the callback runs, so that the step under way counts as stale and cannot
    // complete a second time. The animation on screen is not halted here, only its completion is
    // ignored.
    ++_skillReaction;
    // Whoever waits for the reaction hears of its end; the pending flag is the new owner's to set.
    const bool pending = _callbackPending;
    doSkillCallback();
    _callbackPending = pending;
}

// Shows one step of a skill; mode picks the variant within a type, and value is the length of a
// move in frames. What completes the skill differs by branch: the end of the main animation, the
// end of an effect, or the arrival of a move. When changing a branch, keep exactly one of them
// tied to the skill callback.
void Pomu::playActiveSkillStep(SkillType type, int mode, int value)
{
    const bool t = turnedAround();
    const int reaction = _skillReaction;
    if (isScoreUpSkill(type)) {
        // Mode 3 leaves a looping directional effect on the piece, and the end of CHANGE completes
        // the skill while the effect stays.
        if (mode == 3) {
            replaceScoreUpEffect(true);
            setSkillEnd();
            playAnime(CHANGE, 1);
            return;
        }
        AnimationPlayer* effect = makeScoreupPlayer(false, false);
        if (effect != nullptr) {
            // This effect is made without a facing in its name, so on a turned board it is
            // mirrored by its scale.
            if (t)
                effect->setScaleX(-1.0f);
            addChild(effect);
        }
        // Here the effect removes itself, as makePlayer arranged, and does not complete the skill.
        // That is left to CHANGE, which starts 25 frames after the resting picture.
        if (mode == 4) {
            playAnime(STOP_ALT, 1);
            CommonUtil::DelayFrame(
                this,
                [this, reaction] {
                    if (!isCurrentSkillReaction(reaction))
                        return;
                    setSkillEnd();
                    playAnime(CHANGE, 1);
                },
                SKILL_4_CHANGE_FRAMES);
            return;
        }
        // The effect's end brings the piece back to rest, and the rest's end completes the skill.
        if (effect != nullptr) {
            // This replaces the self-removal set by makePlayer, so it has to take the effect away
            // itself. It does so before checking the reaction number: the effect must go even when
            // the skill it belonged to is over.
            auto finish = [this, effect, reaction] {
                leave(effect);
                if (!isCurrentSkillReaction(reaction))
                    return;
                setSkillEnd();
                playAnime(STOP, 1);
            };
            // A play end callback is present when playEffect could start the animation. Without
            // one the effect has no data or no such animation, and the end is timed instead.
            if (effect->getPlayEndCallback())
                effect->setPlayEndCallback([finish](ss::Player*) { finish(); });
            else
                effect->scheduleOnce([finish](float) { finish(); }, CommonUtil::FrameToSec(MISSING_EFFECT_FRAMES),
                                     EFFECT_END_KEY);
        }
        // Only accompanies the effect. Its own end does not complete the skill, as no skill end is
        // set yet at this point.
        playAnime(mode != 0 ? CHANGE : PUSHED_FIX, 1);
        return;
    }
    if (type == 2) {
        // Mode -1 leaves the looping effect as it is; other modes put up a fresh one that faces
        // the current way.
        if (mode != -1)
            replaceScoreUpEffect(true);
        setSkillEnd();
        playAnime(WAIT, 1);
        return;
    }
    if (type == 101 || type == 102) {
        // The jump starts when the crouch below has ended. The target is computed at that moment,
        // so a cell change made during the crouch is respected. A value of 0 makes the move as
        // long as the JUMP animation.
        _mainPlayEnd = [this, value, reaction](engine::Node*) {
            _mainPlayEnd = nullptr;
            if (!isCurrentSkillReaction(reaction))
                return;
            playActiveSkillMoveAnime(calcPosition(), JUMP, value);
            AudioManager::getInstance()->playSE(21, 21, true);
        };
        // Only the first part of the pushed animation is used as the crouch, from frame 0 to frame
        // 6.
        playPomuAnime(PUSHED, 1, 0, 6);
        return;
    }
    if (type >= 111 && type <= 113) {
        // Mode -1 has nothing to show: the piece goes to rest and the skill completes within this
        // call.
        if (mode == -1) {
            playPomuStop();
            doSkillCallback();
            return;
        }
        if (mode == 2) {
            // The gather's own pieces fly later; the callback waits for that move step.
            const std::string key = formatted("sk_%04d", getPomuId());
            const int z = _mainPlayer->getLocalZOrder();
            // Two layers enclose the character: with the main player at order 0, back is added at
            // -1 and front at 1. A layer that cannot be made is skipped.
            for (const auto& [side, dz] : {std::pair<const char*, int>{"back", -1}, {"front", 1}}) {
                AnimationPlayer* p = makePlayer(key, formatted("sk_%04d_effect/", getPomuId()) + side, false);
                if (p != nullptr)
                    addChild(p, z + dz);
            }
            // Cleared so that the end of this jump completes nothing. The skill callback stays
            // stored until a later move step on the piece arrives.
            _mainPlayEnd = nullptr;
            playAnime(JUMP, 1);
            return;
        }
        playActiveSkillMoveAnime(calcPosition(), JUMP, value);
        return;
    }
    if (type >= 201 && type <= 203) {
        // Makes the waiting character the piece's own and drops its score-up skill. An id of -1
        // means no character is waiting; the score-up skill is cleared all the same.
        auto adoptPending = [this] {
            if (_pendingPomuId != -1) {
                _pomuId = _pendingPomuId;
                _pendingPomuId = -1;
            }
            clearScoreUpSkill();
        };
        if (mode == -1) {
            setSkillEnd();
            playAnime(SURPRISED_FIX, 1);
            playGlowPart();
        } else if (mode == 2) {
            // In mode 2 the effect player's end completes the skill, so the main player may
            // already go to rest below.
            _effectPlayEnd = [this, reaction](engine::Node*) {
                _effectPlayEnd = nullptr;
                if (isCurrentSkillReaction(reaction))
                    doSkillCallback();
            };
            playPomuEffect(DELETE_OVER, 1, 0);
            // Adopted before STOP starts, so that the resting picture is already the new
            // character.
            adoptPending();
            _mainPlayEnd = nullptr;
            playAnime(STOP, 1);
        } else {
            setSkillEnd();
            // CHANGE has to start while the waiting id is still set, because changePartCell reads
            // it to swap the texture during the animation. Adopting it first would leave -1 there
            // and no swap would follow.
            playAnime(CHANGE, 1);
            adoptPending();
        }
        return;
    }
    if (type == 211) {
        if (mode == 0) {
            // Mode 0 flies to a fixed point. Zero frames make the flight last as long as the
            // animation.
            playActiveSkillMoveAnime(SKILL_211_TARGET, JUMP_FADE, 0);
            return;
        }
        if (AnimationPlayer* p = makePlayer(formatted("sk_%04d", getPomuId()),
                                            formatted("sk_%04d_effect/effect", getPomuId()), false))
            addChild(p);
        // The end is set up at once, though the jump that it waits for begins two frames later.
        setSkillEnd();
        CommonUtil::DelayFrame(
            this,
            [this, reaction] {
                if (isCurrentSkillReaction(reaction))
                    playAnime(JUMP_FADE, 1);
            },
            SKILL_211_JUMP_FRAMES);
        return;
    }
    if (type >= 301 && type <= 304) {
        // The target is relative: a main player at x 0 ends at x 400 with y unchanged.
        playActiveSkillMoveAnime(_mainPlayer->getPosition() + SKILL_301_OFFSET, JUMP_FADE, value);
        return;
    }
    // 501
    setSkillEnd();
    playAnime(CHANGE, 1);
}

// Plays an animation by its full name on the main player. It goes straight to the base method, so
// neither getAnmName nor the substitutions in this class's playPomuAnimeCore take part.
void Pomu::playOnMainOnce(const std::string& name)
{
    PomuBase::playPomuAnimeCore(STOP, _mainPlayer, name, 1, 0, -1);
}

// Turns the piece into a coin and removes it. The count is taken off first, while the piece still
// has its old identity. The coin animation then plays on the piece's own main player, which is why
// that player is bound to other data. The caller hears of it only at the end of the animation.
void Pomu::changeCoin(int value, std::function<void()> fn)
{
    _callbackPending = true;
    clearScoreUpSkillEffect();
    decrementCountOnDeleteFromCell();
    bindData(_mainPlayer, "sk_common");
    _mainPlayEnd = [this, fn = std::move(fn)](engine::Node*) {
        _mainPlayEnd = nullptr;
        // The cell is freed before the callback, so the callback can already put a new piece
        // there. Leaving the parent comes last because it may end this piece's life.
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    };
    playOnMainOnce("sk_eff_coin_1/coin");
    // The number is a player nested in a part of the coin animation, so it can be reached only
    // after that animation has been started. Without data there is none, and the coin shows
    // without its digits set.
    if (AnimationPlayer* number = _mainPlayer->hasData() ? _mainPlayer->playerOfPart("sk_num_2digit_2") : nullptr) {
        if (value < 10) {
            number->play("sk_num_coin_1/num_1digit", 0, INT_MAX, 1);
            number->setPartCell("ski_0009_center", "sk_coinget", "ski_coin_" + std::to_string(value));
        } else {
            // Two digits: 37 puts 3 in the centre and 7 on the right. A value below 10 uses the
            // single digit layout above, with its digit in the centre.
            number->setPartCell("ski_0009_center", "sk_coinget", "ski_coin_" + std::to_string(value / 10 % 10));
            number->setPartCell("ski_0009_right", "sk_coinget", "ski_coin_" + std::to_string(value % 10));
        }
    }
    _mainPlayer->animeResume(0);
    playPomuEffect(CHANGE_EFFECT, 1, 0);
    AudioManager::getInstance()->playSE(41);
}

// Shows the gained amount beside the piece, not inside it, so the number plays on when the piece
// is removed. It removes itself at its end.
void Pomu::playGetCoin(int value)
{
    AnimationPlayer* player = AnimationPlayer::create(dataLoaded("sk_common") ? "sk_common" : "");
    if (player == nullptr)
        return;
    // The player becomes a sibling of the piece, so the piece's position and the main player's
    // offset inside it are added together.
    player->setPosition(getPosition() + _mainPlayer->getPosition());
    if (getParent() != nullptr)
        getParent()->addChild(player, getLocalZOrder() - 1);
    // Number of digits, which selects the animation. For 37 the logarithm is about 1.57, cut to 1,
    // plus 1 gives 2; for 7 it is 0 plus 1. Values below 1 have no usable logarithm and are
    // treated as one digit.
    const int digits = value < 1 ? 1 : static_cast<int>(std::log10(static_cast<double>(value))) + 1;
    playEffect(player, formatted("sk_num_coin_2/num_%ddigit", digits), false, [player] { leave(player); });
    if (digits == 2) {
        player->setPartCell("ski_0009_right", "sk_coinget", "ski_coin_" + std::to_string(value % 10));
        player->setPartCell("ski_0009_center", "sk_coinget", "ski_coin_" + std::to_string(value / 10));
    } else {
        player->setPartCell("ski_0009_center", "sk_coinget", "ski_coin_" + std::to_string(value));
    }
}

// Same crouch and jump as skills 101 and 102, but with a callback of its own and without a
// reaction number. Calling stopActiveSkillAnime therefore does not cancel it. The piece counts as
// busy from this call on, including the delay.
void Pomu::playPropellerPomulingMoveAnime(std::function<void()> fn, int delayFrames, int frames)
{
    _callbackPending = true;
    _propellerCallback = std::move(fn);
    auto takeOff = [this, frames] {
        _mainPlayEnd = [this, frames](engine::Node*) {
            _mainPlayEnd = nullptr;
            // The destination is asked for at take-off, not when the flight was ordered, so a cell
            // given in the meantime is the one flown to.
            playPropellerPomulingMoveAnime(calcPosition(), JUMP, frames);
            AudioManager::getInstance()->playSE(139, 139, true);
        };
        playPomuAnime(PUSHED, 1, 0, 6);
    };
    if (delayFrames < 1)
        takeOff();
    else
        CommonUtil::DelayFrame(this, std::move(takeOff), delayFrames);
}

void Pomu::playPropellerPomulingMoveAnime(const engine::Vec2& position, EAnimeType type, int frames)
{
    _mainPlayEnd = nullptr;
    playAnime(type, 1);
    moveMainPlayer(position, frames, [this] {
        // The waiting loop starts before the callback, so an animation that the callback starts is
        // the one that remains.
        playPomuAnimeLoop(WAIT);
        doPropellerPomulingCallback();
    });
}

// As with the skill callback, the stored function is taken out and the busy flag dropped before
// the call, so the callback may order the next flight.
void Pomu::doPropellerPomulingCallback()
{
    std::function<void()> fn = std::move(_propellerCallback);
    _propellerCallback = nullptr;
    _callbackPending = false;
    if (fn)
        fn();
}

// The callback is stored at once, but runs through doWaitCallback when the release animation ends.
// The piece is back at rest by the time fn is called.
void Pomu::playReleaseDounut(std::function<void()> fn, int delayFrames)
{
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            playPomuStop();
            if (fn)
                fn();
        },
        1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            // Set only when the delay is over, right before the animation it belongs to. Set
            // earlier, the end of whatever plays during the delay would be taken for the end of
            // the release.
            _mainPlayEnd = [this](engine::Node*) {
                _mainPlayEnd = nullptr;
                doWaitCallback();
            };
            playAnime(DOUNUT_RELEASE, 1);
            if (turnedAround())
                AudioManager::getInstance()->playSE(21, 21, true);
        },
        delayFrames);
}

// Follows the same order as playReleaseDounut, with the first half of a turn as its animation and
// no callback for the caller.
void Pomu::playReleaseAgar(int delayFrames)
{
    storeWaitCallback([this] { playPomuStop(); }, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            _mainPlayEnd = [this](engine::Node*) {
                _mainPlayEnd = nullptr;
                doWaitCallback();
            };
            playAnime(TURN_1, 1);
        },
        delayFrames);
}

void Pomu::changeRandom(std::function<void()> fn)
{
    // The old piece has to leave the counts before the change, since the ids that say which count
    // to lower are replaced by it.
    decrementCountOnDeleteFromCell();
    // The remainder keeps the index inside the list: with 3 ids, a random value of 7 picks index
    // 1.
    const GimmickId id = SUPER_POMU_IDS[static_cast<size_t>(engine::random()) % SUPER_POMU_IDS.size()];
    changePomuAfter(std::move(fn), id);
}

// --- deletion ----------------------------------------------------------------------------------------------

void Pomu::deleteProc(int frames, bool flag) { deleteProc(frames, DELETE, flag ? RAINBOW_DELETE : DELETE_OVER); }

// Rests first, then deletes after the given frames. All deletes with an animation of the piece
// itself come through here; the two types choose what the main and the effect player show.
void Pomu::deleteProc(int frames, EAnimeType mainType, EAnimeType effectType)
{
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this, mainType, effectType] {
            // Only ordinary pieces charge a skill. The event goes out when the delete becomes
            // visible, not when it was ordered, so the charge matches the picture.
            if (is(1))
                EventManager::dispatchChargeSkillEvent(getPomuId(), _mainPlayer->getPosition());
            // Lifted above the pieces that stay, with super pieces above ordinary ones, so that a
            // large item effect is not covered by deletes around it.
            updateLocalZOrder(isSuperPomu() ? 20000 : 15000);
            _mainPlayEnd = [this](engine::Node* player) { deleteActionCallback(player); };
            playAnime(mainType, 1);
            playPomuEffect(effectType, 1, 0);
        },
        frames);
}

void Pomu::playDeleteAction(const std::function<void()>& fn, int frames)
{
    // The delete that comes before a slide: the piece stays in its cell and on the board, since the caller
    // slides it to the tapped cell next and only then takes it off (removeFromCell). Leaving here would
    // leave nothing to slide.
    deleteCommonPreProc(nullptr);
    storeCallback(
        [this, fn] {
            // When all decorations are being deleted, the mission is told the gimmick this one
            // derives from instead of the current one.
            const int id = _isDeleteAllDecoFlg ? GimmickInfo::getOrgGimmickId(_gimmickId) : _gimmickId;
            dispatchDeleteMissionEvent(id, getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
            if (fn)
                fn();
        },
        FID_ON_DELETING);
    // A super piece gets no effect of its own before the slide. For kinds other than 1,
    // playPomuAnimeCore also replaces DELETE_SUPER with a still picture.
    deleteProc(frames, DELETE_SUPER, isSuperPomu() ? NO_EFFECT : DELETE_OVER);
}

// Plays the delete animation on a copy while this piece keeps its own state. If no copy can be
// made, the mission event is skipped but fn still runs, so a caller that counts completions does
// not hang.
void Pomu::playDeleteNormalPomuAnime(int frames, std::function<void()> fn)
{
    Pomu* copy = createWithPomuIdForImageOnly(getPomuId());
    if (copy == nullptr) {
        if (fn)
            fn();
        return;
    }
    // The copy needs the score-up id as well: changePartCell compares it with the character id to
    // choose the alternative texture, and without it the copy could look different.
    copy->setSkillScoreUpPomuId(_skillScoreUpPomuId);
    // Beside the piece on the board rather than inside it: the piece's own delete may end first and take
    // its children with it, which would cut the copy's animation and its completion short.
    if (getParent() != nullptr) {
        // The copy is a sibling, so its position combines the piece's place on the board with the
        // main player's offset. As a child, in the branch below, it needs the offset alone.
        copy->setPosition(getPosition() + _mainPlayer->getPosition());
        getParent()->addChild(copy, getLocalZOrder() + 1);
    } else {
        copy->setPosition(_mainPlayer->getPosition());
        addChild(copy);
    }
    // The delay hangs on the copy, not on this piece, so removing the piece does not stop it.
    CommonUtil::DelayFrame(
        copy,
        // The piece may leave the board first; it stays alive until its copy has reported.
        [self = engine::RefPtr<Pomu>(this), copy, fn = std::move(fn)] {
            copy->playPomuAnime(DELETE, [self, copy, fn](engine::Node*) {
                copy->clearMainPlayEndCallback();
                self->dispatchDeleteMissionEvent(copy->getGimmickId(), self->getPomuId(), self->getBossId(),
                                                 copy->getPosition(), true);
                // The copy is inside its own end callback here. The extra reference keeps it alive
                // after the parent lets go, until the pool drains.
                copy->retain();
                copy->autorelease();
                copy->removeFromParent();
                if (fn)
                    fn();
            });
        },
        frames);
}

// --- per-frame ---------------------------------------------------------------------------------------------

void Pomu::update(float dt)
{
    // Idle animation: only an ordinary, free piece at rest on the board may start one by chance.
    // Pictures, blocked pieces and pieces within a sequence are left alone.
    if (!_imageOnly && is(1) && !isNeverDeletable() && isMovable() && !_callbackPending
        && _currentAnimeType == STOP) {
        const int wait = GameManager::getInstance()->getGameData()->getWaitParam();
        // Two of the possible values start the animation, so with a wait of 600 the chance is 2 in
        // 600 per update. A wait of 0 or less gives r the value 0, and a wait of 1 can give
        // nothing else, so neither ever starts it.
        const int r = wait > 0 ? engine::random() % wait : 0;
        if (r == 1 || r == 2) {
            // Going back to STOP also matters for the test above, which lets the piece roll again
            // only when STOP is the current type. The button is rebuilt at both changes so that it
            // belongs to the running animation.
            _mainPlayEnd = [this](engine::Node*) {
                _mainPlayEnd = nullptr;
                playAnime(STOP, 1);
                makeButton();
            };
            playAnime(WAIT, 1);
            makeButton();
        }
    }
    followScoreUpEffect();
    PomuBase::update(dt);
}

void Pomu::followScoreUpEffect()
{
    if (_scoreUpEffect == nullptr || _mainPlayer == nullptr || !_mainPlayer->hasData())
        return;
    // The character part while it is shown in the frame, else the part the character moves to after a change.
    ss::PartState state;
    if (!_mainPlayer->getPartState(state, "ch_dummy") || !state.visible) {
        if (!_mainPlayer->getPartState(state, "ch_dummy_after"))
            return;
    }
    // The part's position is relative to the main player while the effect is a child of the piece,
    // so the player's position is added. Taking over scale and rotation lets the effect stretch
    // and tilt with the character.
    _scoreUpEffect->setPosition(_mainPlayer->getPosition() + engine::Vec2(state.x, state.y));
    _scoreUpEffect->setScaleX(state.scaleX);
    _scoreUpEffect->setScaleY(state.scaleY);
    _scoreUpEffect->setRotation(state.rotation);
}

// --- names and data ----------------------------------------------------------------------------------------

const std::string& Pomu::getAnmName(EAnimeType type, int&)
{
    const bool t = turnedAround();
    const bool f = facingForNames();
    const bool mainly = is(11);
    const bool propeller = is(21);
    // Kind 21 wins over kind 11, and any other kind takes the ordinary name.
    auto pick = [&](const char* ordinary, const char* pomuling, const char* prop) {
        _anmName = propeller ? prop : mainly ? pomuling : ordinary;
    };
    auto coin = [] { return engine::random() % 2 == 0; };
    switch (static_cast<int>(type)) {
    case 0:
    case 75:
        pick("ch_anm/ef_ch_stop", "ch_mainly_anm/ch_mainly_stop", "ch_mainly_propeller_anm/ch_mainly_stop");
        break;
    case 1:
        if (propeller)
            _anmName = t ? "ch_mainly_propeller_anm/ch_mainly_wait_l" : "ch_mainly_propeller_anm/ch_mainly_wait_r";
        else if (mainly)
            _anmName = t ? "ch_mainly_anm/ch_mainly_wait_l" : "ch_mainly_anm/ch_mainly_wait_r";
        else
            _anmName = coin() ? "ch_anm/ef_ch_wait_1" : "ch_anm/ef_ch_wait_2";
        break;
    case 2:
        // The first argument is empty because it cannot be chosen here: the condition admits only
        // kinds 11 and 21. Ordinary pieces choose between two variants instead.
        if (propeller || mainly)
            pick("", "ch_mainly_anm/ch_mainly_appear", "ch_mainly_propeller_anm/ch_mainly_appear");
        else
            _anmName = coin() ? "ch_anm/ef_ch_appear_1" : "ch_anm/ef_ch_appear_2";
        break;
    case 3:
        _anmName = propeller ? "ch_mainly_propeller_anm/ch_mainly_appear" : "ch_mainly_anm/ch_mainly_appear";
        break;
    case 6:
        if (propeller || mainly)
            pick("", "ch_mainly_anm/ch_mainly_pushed", "ch_mainly_propeller_anm/ch_mainly_pushed");
        else
            _anmName = coin() ? "ch_anm/ef_ch_pushed_1" : "ch_anm/ef_ch_pushed_2";
        break;
    case 7:
        if (propeller || mainly)
            pick("", "ch_mainly_anm/ch_mainly_surprised", "ch_mainly_propeller_anm/ch_mainly_surprised");
        else
            _anmName = coin() ? "ch_anm/ef_ch_surprised_1" : "ch_anm/ef_ch_surprised_2";
        break;
    // A board that is now turned around takes the names with l, the way the piece is turning to.
    // The letter for its cells in this half is still the old one, see facingLetter.
    case 12:
        pick(t ? "ch_anm/ef_ch_turn_l_1" : "ch_anm/ef_ch_turn_r_1",
             t ? "ch_mainly_anm/ch_mainly_turn_l_1" : "ch_mainly_anm/ch_mainly_turn_r_1",
             t ? "ch_mainly_propeller_anm/ch_mainly_turn_l_1" : "ch_mainly_propeller_anm/ch_mainly_turn_r_1");
        break;
    case 13:
        pick(t ? "ch_anm/ef_ch_turn_l_2" : "ch_anm/ef_ch_turn_r_2",
             t ? "ch_mainly_anm/ch_mainly_turn_l_2" : "ch_mainly_anm/ch_mainly_turn_r_2",
             t ? "ch_mainly_propeller_anm/ch_mainly_turn_l_2" : "ch_mainly_propeller_anm/ch_mainly_turn_r_2");
        break;
    case 27:
        pick(is(20000) ? "ch_anm/ef_ch_dark_rainbow" : "ch_anm/ef_ch_dark", "ch_mainly_anm/ch_mainly_dark",
             "ch_mainly_propeller_anm/ch_mainly_dark");
        break;
    case 28:
        pick("ch_anm/ef_ch_jump", "ch_anm/ef_ch_jump", "ch_mainly_propeller_anm/ch_mainly_jump");
        break;
    case 57:
        pick("ch_anm_mission/ch_sub_change", "ch_anm_mission/ch_sub_change", "ch_anm_mission_pr/ch_sub_change");
        break;
    // The name depends on what the piece is now. The line pieces 10002 and 10003 mirror each
    // other: facing right they use line_1 and line_2, facing left the two are swapped, and 30007
    // and 30008 follow the same pattern. An id not listed keeps the previous name.
    case 4:
        switch (_gimmickId) {
        case 1:
        case 40002:
        case 40003:
            _anmName = isMissionOngoing() && !TutorialManager::getInstance()->isPlaying() ? "ef_del_ch/ef_del_ch_03"
                                                                             : "ef_del_ch/ef_del_ch_01";
            break;
        case 10001: _anmName = "ef_use_item/ef_use_item_circle"; break;
        case 10002: _anmName = f ? "ef_use_item/ef_use_item_line_1" : "ef_use_item/ef_use_item_line_2"; break;
        case 10003: _anmName = f ? "ef_use_item/ef_use_item_line_2" : "ef_use_item/ef_use_item_line_1"; break;
        case 20000: _anmName = "ef_use_item/ef_use_item_rainbow"; break;
        case 30001: _anmName = "ef_use_item/ef_use_item_crossline"; break;
        case 30002: _anmName = "ef_use_item/ef_use_item_bigcircle"; break;
        case 30003: _anmName = "ef_use_item/ef_use_item_circleline"; break;
        case 30005: _anmName = "ef_use_item/ef_use_item_rainbowcircle"; break;
        case 30006: _anmName = "ef_use_item/ef_use_item_rainbowdouble"; break;
        case 30007:
            _anmName = f ? "ef_use_item/ef_use_item_rainbowline_1" : "ef_use_item/ef_use_item_rainbowline_2";
            break;
        case 30008:
            _anmName = f ? "ef_use_item/ef_use_item_rainbowline_2" : "ef_use_item/ef_use_item_rainbowline_1";
            break;
        default: break;
        }
        break;
    // The name depends on what the piece turns into, so _nextGimmickId must be set before the
    // animation starts. The facing here is the board's, not that of a held piece.
    case 19:
        switch (_nextGimmickId) {
        case 30001: _anmName = "ef_make_bigitem/ef_make_item_crossline"; break;
        case 30002: _anmName = "ef_make_bigitem/ef_make_item_bigcircle"; break;
        case 30003: _anmName = "ef_make_bigitem/ef_make_item_circleline"; break;
        case 30005: _anmName = "ef_make_bigitem/ef_make_item_rainbowcircle"; break;
        case 30006: _anmName = "ef_make_bigitem/ef_make_item_rainbowdouble"; break;
        case 30007:
            _anmName = t ? "ef_make_bigitem/ef_make_item_rainbowline_2" : "ef_make_bigitem/ef_make_item_rainbowline_1";
            break;
        case 30008:
            _anmName = t ? "ef_make_bigitem/ef_make_item_rainbowline_1" : "ef_make_bigitem/ef_make_item_rainbowline_2";
            break;
        default: _anmName = "ef_del_ch/ef_del_ch_item_2"; break;
        }
        break;
    // The effect over the piece. Its line variants are numbered the other way round from the main
    // ones: facing right, 10002 plays use_item_line_1 on the main player and over_line_2 here.
    // Some combined pieces share the effect of a simple one, such as 30005 with the circle.
    case 21:
        switch (_gimmickId) {
        case 10001:
        case 30005: _anmName = "ef_use_item_over_circle/ef_use_item_over_circle"; break;
        case 10002:
        case 30007:
            _anmName = f ? "ef_use_item_over_line/ef_use_item_over_line_2" : "ef_use_item_over_line/ef_use_item_over_line_1";
            break;
        case 10003:
        case 30008:
            _anmName = f ? "ef_use_item_over_line/ef_use_item_over_line_1" : "ef_use_item_over_line/ef_use_item_over_line_2";
            break;
        case 20000: _anmName = "ef_use_item_over_rainbow/over_rainbow"; break;
        case 30001: _anmName = "ef_use_item_over_crossline/ef_use_item_over_crossline"; break;
        case 30002: _anmName = "ef_use_item_over_bigcircle/ef_use_item_over_bigcircle"; break;
        case 30003:
        case 40002: _anmName = "ef_use_item_over_circleline/ef_use_item_over_circleline"; break;
        case 30006: _anmName = "ef_use_item_over_rainbow/over_rainbowdouble"; break;
        default: _anmName = "ef_del_over/ef_del_over_01"; break;
        }
        break;
    case 5: _anmName = "ef_del_ch/ef_del_ch_02"; break;
    case 8: _anmName = "ch_anm/ef_ch_surprised_1"; break;
    case 9: _anmName = "ch_anm/ef_ch_pushed_1"; break;
    case 10: _anmName = "ch_anm/ef_ch_change"; break;
    case 11: _anmName = is(20000) ? "ch_anm/ef_ch_tap_rainbow" : "ch_anm/ef_ch_tap"; break;
    case 14: _anmName = "ch_guide/ch_guide_01"; break;
    case 15: _anmName = is(20000) ? "ch_guide/ch_guide_rainbow" : "ch_guide/ch_guide_02"; break;
    case 17: _anmName = "ch_anm_sub_lock/anm_sub_lock"; break;
    case 18: _anmName = "ef_del_ch/ef_del_ch_item_1"; break;
    case 22: _anmName = "ef_del_over/ef_del_over_item_2"; break;
    case 23: _anmName = "ef_used_rainbow_change/ef_used_rainbow_change"; break;
    case 24: _anmName = "ef_used_rainbow_del/ef_used_rainbow_del"; break;
    case 29: _anmName = "ch_anm/ef_ch_jump_fade"; break;
    case 30: _anmName = "ch_anm_pmlist/inbisible_1_l"; break;
    case 31: _anmName = "ch_anm_pmlist/inbisible_1_r"; break;
    case 32: _anmName = "ch_anm_pmlist/inbisible_2_r"; break;
    case 33: _anmName = "ch_anm_pmlist/selected_1_l"; break;
    case 34: _anmName = "ch_anm_pmlist/selected_1_r"; break;
    case 35: _anmName = "ch_anm_pmlist/selected_2_r"; break;
    case 36: _anmName = "ch_anm_pmlist/set_1_l"; break;
    case 37: _anmName = "ch_anm_pmlist/set_1_r"; break;
    case 38: _anmName = "ch_anm_pmlist/set_2_r"; break;
    case 39: _anmName = "ch_anm_pmlist/stop_1_l"; break;
    case 40:
    case 45: _anmName = "ch_anm_pmlist/stop_1_r"; break;
    case 41: _anmName = "ch_anm_pmlist/stop_2_r"; break;
    case 42: _anmName = "ch_anm_pmlist/wait_1_l"; break;
    case 43: _anmName = "ch_anm_pmlist/wait_1_r"; break;
    case 44: _anmName = "ch_anm_pmlist/wait_2_r"; break;
    case 48: _anmName = "ch_pmlist_book/pomu_gained"; break;
    case 49: _anmName = "ch_pmlist_book/pomu_ungained"; break;
    case 50: _anmName = "ch_pmlist_book/pomu_drug"; break;
    case 51: _anmName = is(20000) ? "ch_anm/ef_ch_tap_rainbow" : "ch_anm/ef_ch_stop_glow"; break;
    case 52: _anmName = "ch_anm_pmlist/wait_gacha"; break;
    case 53: _anmName = "ch_gacha_2/ch_gacha_open"; break;
    case 54: _anmName = "ch_gacha_2/ch_gacha_wait"; break;
    case 58: _anmName = is(20000) ? "ch_anm/ef_ch_fade_rainbow" : "ch_anm/ef_ch_fade"; break;
    case 59: _anmName = "ch_anm/ef_ch_in"; break;
    case 60: _anmName = "ch_anm/ef_ch_out"; break;
    case 61: _anmName = "ef_del_ch/del_00501"; break;
    case 46:
    case 47: {
        char buf[48];
        // Names count from 1 and slots from 0, so the companion in slot 0 waits with
        // ch_footer_wait_1.
        std::snprintf(buf, sizeof buf, type == FOOTER_WAIT ? "ch_footer/ch_footer_wait_%d" : "ch_footer/ch_footer_glow_%d",
                      companionSlotIndex(getPomuId()) + 1);
        _anmName = buf;
        break;
    }
    default:
        // Every other type keeps the animation already shown.
        break;
    }
    return _anmName;
}

int Pomu::playPomuAnimeCore(EAnimeType type, AnimationPlayer* player, const std::string& name, int loop,
                            int startFrame, int endFrame)
{
    // The second half of a turn faces the new way: a directional score-up effect turns with it.
    if (type == TURN_2 && player == _mainPlayer && _skillScoreUpPomuId != -1 && _scoreUpEffect != nullptr
        && _scoreUpEffectDirectional)
        replaceScoreUpEffect(true);
    // Pieces other than ordinary ones do not play these two types. They hold one picture of the
    // tap animation instead: start and end are both frame 4.
    if ((type == DELETE_SUPER || type == CHANGE_BEFORE) && !is(1))
        return PomuBase::playPomuAnimeCore(type, player, is(20000) ? "ch_anm/ef_ch_tap_rainbow" : "ch_anm/ef_ch_tap",
                                           1, 4, 4);
    return PomuBase::playPomuAnimeCore(type, player, name, loop, startFrame, endFrame);
}

// Only records the keys; setSsbpData binds them. Returning without an assignment is meaningful:
// the player then keeps the data it has, which suits types that leave it alone.
void Pomu::chooseSsbpData(EAnimeType type)
{
    const int t = static_cast<int>(type);
    const bool special = isSuperPomu();
    switch (t) {
    case 4: _mainDataKey = special ? "ef_puzzle_item" : "ch_puzzle"; return;
    // Only the combined items have their making animation among the item effects; becoming a
    // simple item is shown with the character data.
    case 19: _mainDataKey = isCombinedSuperPomuId(_nextGimmickId) ? "ef_puzzle_item" : "ch_puzzle"; return;
    // Types 21 to 24 belong to the effect player and must leave the main key untouched, since the
    // main player shows its own animation at the same time.
    case 21: _effectDataKey = special || is(40002) || is(40003) ? "ef_puzzle_item" : "ch_puzzle"; return;
    case 22: _effectDataKey = "ch_puzzle"; return;
    case 23:
    case 24: _effectDataKey = "ef_puzzle_item"; return;
    case 46:
    case 47:
    case 57: _mainDataKey = "ch_menu"; return;
    case 16:
    case 20:
    case 25:
    case 26:
    case 56: return;
    default: break;
    }
    // The list and gacha pictures. The gaps are intended by the names in getAnmName: 46 and 47
    // were handled above as footer types, and 51 uses a board animation, so it falls through to
    // ch_puzzle.
    if ((t >= 30 && t <= 45) || (t >= 48 && t <= 50) || (t >= 52 && t <= 54)) {
        _mainDataKey = "ui_pmlist";
        return;
    }
    // Types without data of their own keep the current key. Type 75 is let through because it
    // shows the same resting animation as type 0.
    if ((t >= 62 && t <= 74) || t > 75)
        return;
    _mainDataKey = "ch_puzzle";
}

void Pomu::setSsbpData(EAnimeType type)
{
    // The keys have to be chosen before the players are bound. The foreground player always shares
    // the data of the main one, while the effect player has a key of its own.
    chooseSsbpData(type);
    bindData(_mainPlayer, _mainDataKey);
    bindData(_fgPlayer, _mainDataKey);
    bindData(_effectPlayer, _effectDataKey);
}

namespace {

constexpr const char* CH_DUMMY = "ch_dummy";
constexpr const char* CH_COMMON = "ch_common";

bool oneOf(int t, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), t) != types.end(); }

// Puts the facing letter into a cell name: ch_0000_%s_glow with r becomes ch_0000_r_glow. The
// result must fit in 63 characters or it is cut.
std::string withFacing(const char* format, const std::string& facing)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, facing.c_str());
    return buf;
}

} // namespace

// Takes the cell from the shared cell map and then swaps in the character's own texture. A
// character without a texture is shown with that of character 0, and if that is missing too the
// sprite keeps the picture of the cell map. Null is returned only when the cell itself cannot be
// made.
engine::Sprite* Pomu::makePomuSprite(const std::string& cellName, int pomuId)
{
    engine::Sprite* sprite = AnimationPlayer::createSprite(CH_ALL_DATA_KEY, CH_DUMMY, cellName);
    if (sprite == nullptr)
        return nullptr;
    ResourcesManager* resources = ResourcesManager::getInstance();
    engine::Texture2D* texture = resources->getPomuTexture(pomuId, false);
    if (texture == nullptr)
        texture = resources->getPomuTexture(0, false);
    if (texture != nullptr) {
        // The cell's rectangle stays: every character texture has the layout of the cell map.
        const engine::Rect rect = sprite->getTextureRect();
        sprite->setTexture(texture);
        sprite->setTextureRect(rect);
    }
    return sprite;
}

engine::Sprite* Pomu::makePomuSpriteWithDirection(int pomuId, bool right)
{
    return makePomuSprite(right ? "ch_0000_r" : "ch_0000_l", pomuId);
}

engine::Sprite* Pomu::makePomuSprite(int pomuId) { return makePomuSpriteWithDirection(pomuId, !turnedAround()); }

engine::Sprite* Pomu::makePomuGlowSprite(int pomuId)
{
    return makePomuSprite(turnedAround() ? "ch_0000_l_glow" : "ch_0000_r_glow", pomuId);
}

engine::Sprite* Pomu::makeRainbowPomuPartSprite(int pomuId, const std::string& facing)
{
    engine::Sprite* sprite = makePomuSprite(withFacing("ch_item_rainbow_0000_%s", facing), pomuId);
    if (sprite != nullptr)
        sprite->setPosition(-2, 15);
    return sprite;
}

// Swaps the picture of all parts that use the character cell map at once. Textures already asked
// for are kept with a reference in _characterTextures and found again there. One that could not be
// had is remembered as null, and then the current picture stays.
void Pomu::setCharacterTexture(int pomuId, bool alternative)
{
    if (_mainPlayer == nullptr)
        return;
    auto known = std::find_if(_characterTextures.begin(), _characterTextures.end(), [&](const CharacterTexture& t) {
        return t.pomuId == pomuId && t.alternative == alternative;
    });
    if (known == _characterTextures.end()) {
        _characterTextures.push_back(
            {pomuId, alternative,
             engine::RefPtr<engine::Texture2D>(ResourcesManager::getInstance()->getPomuTexture(pomuId, alternative))});
        // Adding to the vector may move its elements, so the iterator from the search is no longer
        // valid and is taken anew.
        known = _characterTextures.end() - 1;
    }
    if (known->texture != nullptr)
        _mainPlayer->changeCellMapTexture(CH_DUMMY, known->texture.get());
}

std::string Pomu::facingLetter(EAnimeType type) const
{
    const int t = static_cast<int>(type);
    // The first half of a turn still shows the old facing.
    if (t == 12)
        return turnedAround() ? "r" : "l";
    // These two lists must agree with the endings of the names in getAnmName: 30 plays
    // inbisible_1_l and needs l, while 31 and 32 end in _r. They do not depend on the board's
    // facing.
    if (oneOf(t, {30, 33, 36, 39, 42}))
        return "l";
    if (oneOf(t, {31, 32, 34, 35, 37, 38, 40, 41, 43, 44}))
        return "r";
    // Follows the board even when a gimmick holds the piece, unlike the default below.
    if (t == 61)
        return turnedAround() ? "l" : "r";
    return facingForNames() ? "r" : "l";
}

// Fills the parts of the running animation with the cells of one kind. The kind is passed in,
// because a piece that is changing may have to show the next kind instead of its own. Kinds not
// listed, such as the combined ones, get no body cell and keep what the animation has.
void Pomu::setKindCells(const PartNames& parts, const std::string& facing, bool glow, bool onItemPart,
                        GimmickId kind)
{
    AnimationPlayer* p = _mainPlayer;
    const std::string& target = onItemPart ? parts.item : parts.character;
    if (glow) {
        if (kind == 1)
            p->setPartCell(parts.glow, CH_DUMMY, withFacing("ch_0000_%s_glow", facing));
        else if (kind != 11 && kind != 21)
            p->setPartCell(parts.glow, CH_COMMON, "ch_item_common_glow");
    }
    const bool right = facing == "r";
    switch (kind) {
    case 1:
    case 40002:
    case 40003: p->setPartCell(target, CH_DUMMY, withFacing("ch_0000_%s", facing)); break;
    case 11:
    case 21:
        p->setPartCell(target, CH_DUMMY, withFacing("ch_0000_%s", facing));
        p->setPartCell(parts.glow, CH_DUMMY, withFacing("ch_0000_%s_glow", facing));
        p->setPartCell(parts.glowAdd, CH_DUMMY, withFacing("ch_0000_%s_glow", facing));
        break;
    case 10001: p->setPartCell(target, CH_COMMON, "ch_item_circle"); break;
    // There is one picture for each slant, and the two line pieces exchange them when the facing
    // changes.
    case 10002: p->setPartCell(target, CH_COMMON, right ? "ch_item_line" : "ch_item_line_turn"); break;
    case 10003: p->setPartCell(target, CH_COMMON, right ? "ch_item_line_turn" : "ch_item_line"); break;
    case 20000:
        // With a glow the character goes into a separate part of the animation, and character 0
        // has one cell for both facings. Without a glow the part shows the empty rainbow and the
        // character is added as a sprite inside it.
        if (glow)
            p->setPartCell(parts.rainbow, CH_DUMMY,
                           getPomuId() == 0 ? std::string("ch_item_rainbow_0000")
                                            : withFacing("ch_item_rainbow_0000_%s", facing));
        else {
            p->setPartCell(target, CH_COMMON, withFacing("ch_item_rainbow_%s", facing));
            // The character inside the rainbow; the next animation removes it with the notices.
            engine::Sprite* inside = makeRainbowPomuPartSprite(getPomuId(), facing);
            AnimationPartSprite* part = p->spriteOfPart(target);
            if (inside != nullptr && part != nullptr) {
                part->addChild(inside);
                // The list holds a reference of its own, to be released by whoever empties the
                // list.
                inside->retain();
                _notices.push_back(inside);
            }
        }
        break;
    default: break;
    }
}

// Dresses the main player for the animation type in three steps: the texture, then the names of
// the parts this animation uses, then their cells. The part names must come first, because the
// same role is called differently from one animation to another. Without data there are no parts
// to fill.
void Pomu::changePartCell(EAnimeType type)
{
    if (_mainPlayer == nullptr || !_mainPlayer->hasData())
        return;
    const int t = static_cast<int>(type);
    // The alternative texture is used while the piece's character is the one of its score-up
    // skill.
    setCharacterTexture(getPomuId(), getPomuId() == _skillScoreUpPomuId);

    const bool rainbow = is(20000);
    const bool combinedNext = t == 19 && isCombinedSuperPomuId(_nextGimmickId);
    PartNames parts;
    if (t == 4)
        parts.item = "item_dummy";
    else if (combinedNext)
        parts.item = "item_before_dummy";
    if (rainbow && oneOf(t, {5, 11, 18, 27, 58}))
        parts.character = "ch_item_rainbow_l";
    else if (t == 46 || t == 47)
        parts.character = "CH_dummy_l_1";
    // The first match decides which part takes the glow, so the order of these tests matters.
    // Types that match none keep the default name of PartNames.
    if (oneOf(t, {0, 1, 2, 3, 6, 7, 8, 12, 13, 14, 15, 28, 29, 55, 75}) || (is(1) && (t == 5 || t == 18))
        || ((is(11) || is(21)) && oneOf(t, {11, 27, 58})) || (t == 19 && !combinedNext))
        parts.glow = "ch_glow_dummy";
    else if (t == 4)
        parts.glow = "item_glow_dummy";
    else if (rainbow && oneOf(t, {5, 11, 18, 27, 58}))
        parts.glow = "ch_item_common_glow";
    else if (t == 46 || t == 47)
        parts.glow = "ch_dummy_l_glow_1";
    if (t == 4 || combinedNext)
        parts.rainbow = "ch_item_rainbow_dummy";

    const std::string facing = facingLetter(type);
    AnimationPlayer* p = _mainPlayer;
    // These types show the piece with its glow cell.
    if (oneOf(t, {5, 11, 18, 48, 50, 51, 53, 54, 58})) {
        setKindCells(parts, facing, true, false, _gimmickId);
    } else if (t == 14 || t == 15) {
        p->setPartVisible("ch_tap_item_notice:ch_tap_item_1", false);
        setKindCells(parts, facing, true, false, _gimmickId);
    } else if (t == 2) {
        const bool pomuling = is(11) || is(21);
        if (pomuling) {
            for (const std::string& part : {parts.character, parts.glow, parts.glowAdd,
                                            std::string("layout_cornermode_sample:sampl_1"), std::string("ch_shadow")})
                p->setPartVisible(part, false);
        }
        setKindCells(parts, facing, false, false, _gimmickId);
        if (pomuling) {
            p->setPartCell(parts.glow, CH_DUMMY, withFacing("ch_0000_%s_glow", facing));
            p->setPartCell(parts.glowAdd, CH_DUMMY, withFacing("ch_0000_%s_glow", facing));
        }
    } else if (t == 4) {
        if (is(1) || is(40002) || is(40003))
            p->setPartCell(parts.character, CH_DUMMY, withFacing("ch_0000_%s", facing));
        else if (rainbow)
            p->setPartCell(parts.rainbow, CH_DUMMY, withFacing("ch_item_rainbow_0000_%s", facing));
    } else if (t == 9 || t == 75) {
        // Undoes the alternative texture chosen at the top: these two types show the ordinary
        // picture even during a score-up skill.
        setCharacterTexture(getPomuId(), false);
        p->setPartCell(parts.character, CH_DUMMY, withFacing("ch_0000_%s", facing));
    } else if (t == 10) {
        p->setPartCell(parts.character, CH_DUMMY, withFacing("ch_0000_%s", facing));
        p->setPartCell("ch_dummy_after", CH_DUMMY, withFacing("ch_0000_%s", facing));
        if (_pendingPomuId != -1) {
            // Copied now, because adoptPending resets the member long before the ten frames have
            // passed. The part before and the part after the change share one texture, so it can
            // be swapped only once the animation has got that far.
            const int next = _pendingPomuId;
            CommonUtil::DelayFrame(p, [this, next] { setCharacterTexture(next, false); }, 10);
        }
    } else if (t == 19) {
        // What the piece turns into decides the picture. A simple item or the rainbow shows the
        // new kind in the item part.
        if ((_nextGimmickId >= 10001 && _nextGimmickId <= 10003) || _nextGimmickId == 20000) {
            setKindCells(parts, facing, false, true, _nextGimmickId);
        } else if (_nextGimmickId >= 30001 && _nextGimmickId <= 30003) {
            // Becoming one of these combined items starts from the present piece, so its own kind
            // is shown in the part for the state before.
            setKindCells(parts, facing, false, true, _gimmickId);
        } else if (_nextGimmickId >= 30005 && _nextGimmickId <= 30008) {
            if (rainbow) {
                p->setPartCell(parts.rainbow, CH_DUMMY, withFacing("ch_item_rainbow_0000_%s", facing));
            } else {
                // The animation has a rainbow part in any case. A piece that is not a rainbow
                // hides it and shows its own kind instead.
                p->setPartVisible(parts.rainbow, false);
                setKindCells(parts, facing, false, true, _gimmickId);
            }
        }
    } else if (t == 27) {
        if (rainbow)
            p->setPartCell(parts.rainbow, CH_DUMMY, withFacing("ch_item_rainbow_0000_%s", facing));
        else
            setKindCells(parts, facing, false, false, _gimmickId);
    } else if (t == 45) {
        for (const char* part : {parts.character.c_str(), "ch_shadow", "ui_pmlist_shadow"})
            p->setPartVisible(part, false);
    } else if (t == 46 || t == 47) {
        // Footer characters face left whatever the board does.
        p->setPartCell(parts.character, CH_DUMMY, "ch_0000_l");
        p->setPartCell(parts.glow, CH_DUMMY, "ch_0000_l_glow");
    } else if (t == 49) {
        p->setPartCell(parts.character, CH_DUMMY, "ch_0000_ungained");
        p->setPartCell(parts.glow, CH_DUMMY, "ch_0000_r_glow");
    } else if (t == 57) {
        setKindCells(parts, facing, false, false, _gimmickId);
        // Starts with the picture of character 0 and shows the piece's own after 16 frames. The id
        // is captured now, so a later change of the piece does not alter which one appears.
        setCharacterTexture(0, false);
        const int own = getPomuId();
        CommonUtil::DelayFrame(p, [this, own] { setCharacterTexture(own, false); }, 16);
        p->setPartCell("ch_dummy_after", CH_DUMMY, withFacing("ch_0000_%s", facing));
    } else {
        setKindCells(parts, facing, false, false, _gimmickId);
    }
}

// Vertical shift of the touch sprite, needed where the animation draws the character away from its
// origin. The footer animations place each slot 84 higher than the one before: slot 0 gives 35,
// slot 1 gives 119 and slot 2 gives 203.
float Pomu::getButtonSpriteOffsetY(EAnimeType type) const
{
    const int t = static_cast<int>(type);
    if ((t >= 30 && t <= 41) || t == 52)
        return 41.0f;
    if (t == 46 || t == 47)
        return 84.0f * static_cast<float>(companionSlotIndex(getPomuId())) + 35.0f;
    return 0.0f;
}
