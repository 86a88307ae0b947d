/*
 * Extends the engine's animation player with what the game asks for by part name: buttons,
 * playback between labels, nested players, attached nodes, texts, numbers and gauges. Moves and
 * emptied images sit in tables by part index, colours and opacity on the part sprites;
 * adjustPartState lays both over a frame's state during rendering, so setters such as movePart
 * call renderFrame to show their effect at once. update turns elapsed time into frames, walks
 * them, shows the result and then finishes the play. User data on a frame plays sounds and reaches
 * the callback through checkUserData.
 */
#include "UI/Player/AnimationPlayer.h"

#include "Core/AudioManager.h"
#include "Core/LocalizedManager.h"
#include "UI/Player/NumberSprite.h"
#include "UI/Player/SS5Menu.h"
#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/anim/ResourceManager.h"
#include "engine/Event.h"

#include <algorithm>
#include <cmath>

AnimationPlayer* AnimationPlayer::create(const std::string& dataKey)
{
    auto* player = new AnimationPlayer();
    if (!player->initPlayer(dataKey)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

AnimationPlayer::~AnimationPlayer() = default;

// partSprite and adjustPartState cast part sprites with static_cast; that holds because the parts
// are made here.
ss::CustomSprite* AnimationPlayer::createPartSprite() { return AnimationPartSprite::create(); }

// Nested players are of this class too, so AnimationPartSprite::getPlayer, which uses
// dynamic_cast, finds them.
ss::Player* AnimationPlayer::createNestedPlayer() { return AnimationPlayer::create(); }

AnimationPartSprite* AnimationPlayer::partSprite(int partIndex) const
{
    return static_cast<AnimationPartSprite*>(getPartSprite(partIndex));
}

AnimationPartSprite* AnimationPlayer::spriteOfPart(const std::string& part)
{
    return partSprite(indexOfPart(part));
}

AnimationPartSprite* AnimationPlayer::getRootCustomSprite() const { return partSprite(0); }

AnimationPlayer* AnimationPlayer::nestedOf(const std::string& part)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    return sprite ? sprite->getPlayer() : nullptr;
}

void AnimationPlayer::dropStaleTables()
{
    // Another pack or file rebuilds every part sprite: offsets and emptied images of the old parts
    // must not land on the new parts of the same index.
    ss::CustomSprite* root = partSprite(0);
    // The root part's sprite stands for the whole set: as long as it is the same object, part
    // indexes still mean the same parts.
    if (root == _tablesRoot.get())
        return;
    _tablesRoot = root;
    _cellOverrideEx.clear();
    _moveOffset.clear();
}

void AnimationPlayer::ensureTables()
{
    // Stale tables go first; otherwise an old table that is already long enough would keep its
    // entries for the new parts. The two tables are resized together, so the size of one is enough
    // to test. In _cellOverrideEx, -1 means no override and -2 an emptied image.
    dropStaleTables();
    size_t count = static_cast<size_t>(getPartNum());
    if (_cellOverrideEx.size() < count) {
        _cellOverrideEx.resize(count, -1);
        _moveOffset.resize(count, engine::Vec2{0, 0});
    }
}

// ---------------------------------------------------------------- buttons

AnimationPartSprite* AnimationPlayer::makeButton(const std::string& part, TapCallback onTap, bool swallowTouches,
                                                 bool oneShot, TapCallback onSelect, TapCallback onUnselect)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return nullptr;
    // The nested animation is paused because its frames now serve as the button's looks, picked by
    // label.
    if (AnimationPlayer* nested = sprite->getPlayer())
        nested->animePause();
    // One menu holds the buttons of this player. It is made with the first button, so
    // swallowTouches of that first call sets the listener for the later ones as well, until
    // removeButtonAll drops the menu.
    if (!_menu) {
        _menu = SS5Menu::create();
        _menu->getTouchListener()->setSwallowTouches(swallowTouches);
        engine::Node::addChild(_menu.get());
        _menu->setCascadeOpacityEnabled(true);
        sprite->unselectedButton(nullptr);
    }
    _menu->setVisible(true);
    _menu->addChild(sprite);
    sprite->oneShot = oneShot;
    sprite->onTap = std::move(onTap);
    sprite->onSelect = std::move(onSelect);
    sprite->onUnselect = std::move(onUnselect);
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

// Takes the menu off the player and forgets it; the next makeButton builds a new one with its own
// swallowTouches. clearButton and clearButtonForce keep the menu.
void AnimationPlayer::removeButtonAll()
{
    if (!_menu)
        return;
    _menu->removeFromParentAndCleanup(true);
    _menu.reset();
}

void AnimationPlayer::clearButton()
{
    if (_menu)
        _menu->clearChild();
}

void AnimationPlayer::clearButtonForce()
{
    if (_menu)
        _menu->clearChildForce();
}

AnimationPartSprite* AnimationPlayer::getButton(const std::string& part) { return spriteOfPart(part); }

AnimationPartSprite* AnimationPlayer::enabledButton(const std::string& part, bool enabled)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (sprite)
        sprite->setEnabledButton(enabled);
    return sprite;
}

// Goes beyond enabledButton by pausing the nested player, so a running animation cannot carry the
// button off its "normal" or "disable" frame. Without such a label the nested player is not
// paused.
AnimationPartSprite* AnimationPlayer::enabledButtonForce(const std::string& part, bool enabled)
{
    AnimationPartSprite* sprite = enabledButton(part, enabled);
    AnimationPlayer* nested = sprite ? sprite->getPlayer() : nullptr;
    if (!nested)
        return sprite;
    int frame = nested->getLabelToFrame(enabled ? "normal" : "disable");
    if (frame < 0)
        return sprite;
    nested->animePause();
    nested->setFrameNo(frame);
    return sprite;
}

void AnimationPlayer::setButtonFrame(const std::string& part, int frame)
{
    if (AnimationPartSprite* sprite = spriteOfPart(part))
        sprite->setButtonFrame(frame);
}

void AnimationPlayer::setButtonFrameWithLabelName(const std::string& part, const std::string& label)
{
    if (AnimationPartSprite* sprite = spriteOfPart(part))
        sprite->setButtonFrameWithLabelName(label);
}

void AnimationPlayer::enabledButtonTapEvent(const std::string& part, bool on)
{
    if (AnimationPartSprite* sprite = spriteOfPart(part))
        sprite->tapEventEnabled = on;
}

// Gives one picture to the hit area and the three looks, so the button looks the same in each
// state. The parts are sought in this player itself, which therefore has to be the button's own
// player.
void AnimationPlayer::setButtonCell(const std::string& cellMap, const std::string& cell)
{
    for (const char* part : {"_hit_area", "normal", "tap", "disable"})
        setPartCell(part, cellMap, cell);
}

// Two buttons form one switch, and tapping the visible one turns to the other. With value true
// onPart shows; its tap hides it, shows offPart and then calls onChange(false). The look changes
// first, so onChange already sees the new state.
void AnimationPlayer::makeCheckButton(const std::string& onPart, const std::string& offPart, bool value,
                                      std::function<void(bool)> onChange, bool swallowTouches, bool oneShot)
{
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(onChange));
    makeButton(
        onPart,
        [this, onPart, offPart, shared](AnimationPartSprite*) {
            checkButton(onPart, offPart, false);
            if (*shared)
                (*shared)(false);
        },
        swallowTouches, oneShot);
    makeButton(
        offPart,
        [this, onPart, offPart, shared](AnimationPartSprite*) {
            checkButton(onPart, offPart, true);
            if (*shared)
                (*shared)(true);
        },
        swallowTouches, oneShot);
    checkButton(onPart, offPart, value);
}

void AnimationPlayer::checkButton(const std::string& onPart, const std::string& offPart, bool value)
{
    setPartVisible(onPart, value);
    setPartVisible(offPart, !value);
}

void AnimationPlayer::makeSlider(const std::string& part, float value, std::function<void(float, bool)> onChange)
{
    makeSlider(part, "button", 0, value, std::move(onChange));
}

void AnimationPlayer::makeSlider(const std::string& part, const std::string& knobPart, float width, float value,
                                 std::function<void(float, bool)> onChange)
{
    AnimationPlayer* track = nestedOf(part);
    if (!track)
        return;
    track->setCascadeOpacityEnabled(true);
    ss::PartState area;
    // The scaleX of the hit area serves as the track's length; without that part the width stays 0
    // and the reported value is 0.
    if (width == 0 && track->getPartState(area, "_hit_area"))
        width = area.scaleX;
    // The slider value is stored as an offset along the track, not as 0..1: width 200 and value
    // 0.25 put the knob at 50.
    track->setSliderValue(width * value);
    track->movePart(knobPart, width * value, 0);
    AnimationPartSprite* knob = track->spriteOfPart(knobPart);
    if (!knob)
        return;
    knob->setCascadeOpacityEnabled(true);
    track->makeButton(knobPart, [](AnimationPartSprite*) {}, true, false);
    // The offset is the stored value plus the whole drag since the touch began. With 50 stored and
    // a drag of 30 on a track of 200 it is 80, reported as 0.4; a drag of 500 stops at 200. The
    // stored value loses its fraction in the cast. A negative width is raised to 0, because
    // std::clamp needs a low bound not above the high one.
    auto offsetOf = [track, width](engine::Touch* touch) {
        float offset = static_cast<float>(static_cast<int>(track->getSliderValue())) +
                       (touch->getLocation().x - touch->getStartLocation().x);
        return std::clamp(offset, 0.0f, std::max(width, 0.0f));
    };
    knob->onTouchMoved = [track, knobPart, width, onChange, offsetOf](engine::Touch* touch, engine::Event*) {
        float offset = offsetOf(touch);
        if (onChange)
            onChange(width > 0 ? offset / width : 0, true);
        track->movePart(knobPart, offset, 0);
    };
    // The offset is stored at the end of the touch, not during the move: the drag counts from the
    // start point, so storing it earlier would add it again with each event.
    knob->onTouchEnded = [track, width, onChange, offsetOf](engine::Touch* touch, engine::Event*) {
        float offset = offsetOf(touch);
        if (onChange)
            onChange(width > 0 ? offset / width : 0, false);
        track->setSliderValue(offset);
    };
}

// ---------------------------------------------------------------- label playback

bool AnimationPlayer::playStretch(const std::string& animation, int startFrame, int endFrame, int loop,
                                  bool independent, bool reverse)
{
    // An empty name, or that of the current animation, keeps the selection; otherwise a failed
    // selection ends the call before playback is touched.
    if (!animation.empty() && animation != getPlayAnimeName() && !selectAnimation(animation))
        return false;
    if (!_anim)
        return false;
    const int last = _anim->frameCount - 1;
    // The end is clamped after the start, so it cannot lie before it: with 60 frames, 70 to 10
    // becomes 59 to 59.
    startFrame = std::clamp(startFrame, 0, last);
    endFrame = std::clamp(endFrame, startFrame, last);
    startPlayback(reverse ? endFrame : startFrame, loop);
    _step = 1.0f;
    ss::InstanceParam& p = getInstanceParam();
    // update takes its range and direction from these parameters while overrideFlag is set. Loop
    // count 0 means endless.
    p.overrideFlag = true;
    p.startFrame = startFrame;
    p.endFrame = endFrame;
    p.speed = 1.0f;
    p.loopNum = _loop;
    p.infinity = _loop == 0;
    p.reverse = reverse;
    p.pingpong = false;
    p.independent = independent;
    renderFrame(_frame);
    return true;
}

bool AnimationPlayer::play(const std::string& animation, const std::string& startLabel, const std::string& endLabel,
                           int loop, bool independent, bool reverse)
{
    if (!_project)
        return false;
    int pack = 0, anime = 0;
    if (_project->findAnimation(animation, pack, anime)) {
        // Both labels must exist before anything changes.
        const ss::AnimationData& target =
            _project->packs[static_cast<size_t>(pack)].animations[static_cast<size_t>(anime)];
        if (!target.placeholder && (target.labelToFrame(startLabel) < 0 || target.labelToFrame(endLabel) < 0))
            return false;
    } else if (!ss::isLenientMode()) {
        // Without lenient mode an unknown animation is refused here; with it, selectAnimation gets
        // to decide.
        return false;
    }
    if (!selectAnimation(animation))
        return false;
    return play(startLabel, endLabel, loop, independent, reverse);
}

bool AnimationPlayer::play(const std::string& startLabel, const std::string& endLabel, int loop, bool independent,
                           bool reverse)
{
    if (!_anim)
        return false;
    int start = getLabelToFrame(startLabel);
    int end = getLabelToFrame(endLabel);
    if (start < 0 || end < 0)
        return false;
    return playStretch("", start, end, loop, independent, reverse);
}

bool AnimationPlayer::play(const std::string& animation, int startFrame, int endFrame, int loop, bool independent,
                           bool reverse)
{
    return playStretch(animation, startFrame, endFrame, loop, independent, reverse);
}

bool AnimationPlayer::play(int startFrame, int endFrame, int loop, bool independent, bool reverse)
{
    return playStretch("", startFrame, endFrame, loop, independent, reverse);
}

bool AnimationPlayer::play(int loop)
{
    if (!_anim)
        return false;
    return ss::Player::play(getPlayAnimeName(), loop, 0);
}

// Stops first and then jumps, so the frame asked for is the one that stays; animeResume jumps
// first and runs on from there.
void AnimationPlayer::animePause(int frame)
{
    ss::Player::animePause();
    setFrameNo(frame);
}

// A label the animation lacks leaves the player as it was, still running if it ran; the label form
// of animeResume likewise changes nothing.
void AnimationPlayer::animePause(const std::string& label)
{
    int frame = getLabelToFrame(label);
    if (frame >= 0)
        animePause(frame);
}

void AnimationPlayer::animeResume(int frame)
{
    setFrameNo(frame);
    ss::Player::animeResume();
}

void AnimationPlayer::animeResume(const std::string& label)
{
    int frame = getLabelToFrame(label);
    if (frame >= 0)
        animeResume(frame);
}

// Reaches this player and the players directly nested in its parts, not those nested deeper, and
// gives them the same frame number. animeResumeAllPlayer covers the same players.
void AnimationPlayer::animePauseAllPlayer(int frame)
{
    animePause(frame);
    for (int i = 0; i < getPartNum(); ++i)
        if (AnimationPartSprite* sprite = partSprite(i))
            if (AnimationPlayer* nested = sprite->getPlayer())
                nested->animePause(frame);
}

void AnimationPlayer::animeResumeAllPlayer(int frame)
{
    animeResume(frame);
    for (int i = 0; i < getPartNum(); ++i)
        if (AnimationPartSprite* sprite = partSprite(i))
            if (AnimationPlayer* nested = sprite->getPlayer())
                nested->animeResume(frame);
}

// Runs the end callback without ending or moving the play. It is copied because it may set another
// callback or drop the last reference to this player while it runs.
void AnimationPlayer::forcedEndCallback()
{
    if (!getPlayEndCallback())
        return;
    engine::RefPtr<AnimationPlayer> keep(this);
    PlayEndCallback callback = getPlayEndCallback();
    callback(this);
}

bool AnimationPlayer::isPlayable(const std::string& animation) const { return hasData() && hasAnimation(animation); }

bool AnimationPlayer::isAnimeExist(const std::string& animation) const { return isPlayable(animation); }

bool AnimationPlayer::isAnimeExist(const std::string& pack, const std::string& animation) const
{
    return isPlayable(pack + "/" + animation);
}

namespace {
// One switch shared by every player, not a setting of one player.
bool g_frameSkip = false;
}

void AnimationPlayer::setFrameSkipEnabled(bool on) { g_frameSkip = on; }

bool AnimationPlayer::isFrameSkipEnabled() { return g_frameSkip; }

void AnimationPlayer::update(float dt)
{
    // A nested player that follows its parent is shown by the parent's frames.
    if (!_anim || followsParent())
        return;
    // A callback may drop the last owner of this player; it stays alive until the update is done.
    engine::RefPtr<AnimationPlayer> keep(this);
    if (showHeldFrame())
        return;
    const int last = _anim->frameCount - 1;
    int start = 0, end = last;
    // A negative step runs backwards and the instance's reverse flag flips that: both together run
    // forwards.
    bool reverse = _step < 0;
    const ss::InstanceParam& p = getInstanceParam();
    // The instance parameters win over _rangeStart and _rangeEnd, and a negative _rangeEnd means
    // up to the last frame. Each bound is clamped, as the animation may be shorter than the stored
    // range.
    if (p.overrideFlag) {
        start = std::clamp(p.startFrame, 0, last);
        end = std::clamp(p.endFrame, start, last);
        reverse = reverse != p.reverse;
    } else {
        start = std::clamp(_rangeStart, 0, last);
        end = _rangeEnd < 0 ? last : std::clamp(_rangeEnd, start, last);
    }
    // Without frame skipping a slow frame slows the animation rather than jumping over frames.
    const double elapsed = g_frameSkip ? static_cast<double>(dt) : engine::Director::getInstance()->getAnimationInterval();
    // Time becomes a number of animation frames, which may be a fraction: at 1/60 s, 30 frames per
    // second and step 1 it is 0.5, so a frame lasts two updates. The sign of _step went into
    // reverse above.
    double frames = elapsed * _anim->fps * std::fabs(_step);
    // The wait is counted in animation frames too. With 0.7 left and 0.5 a step, the first update
    // leaves 0.2 and holds the frame; the second goes below 0 and walks its full 0.5.
    if (_waitFrame > 0) {
        _waitFrame -= static_cast<float>(frames);
        if (_waitFrame > 0) {
            showFrame(_frame);
            return;
        }
    }
    // A callback run during the walk may start another play or drop the animation. The changed
    // count shows that, and the old play's frame and end must then not be applied to the new one.
    unsigned generation = _playGeneration;
    bool ended = walkFrames(frames, start, end, reverse);
    if (generation != _playGeneration || !_anim)
        return;
    showFrame(_frame);
    // Finished after the frame is shown, so an end callback finds the last frame in place.
    if (ended)
        finishPlay();
}

void AnimationPlayer::checkUserData(int frame)
{
    if (!_anim)
        return;
    auto it = _anim->userData.find(frame);
    if (it == _anim->userData.end())
        return;
    // Copied because a callback may select another animation while the loop runs.
    std::vector<ss::UserData> entries = it->second;
    engine::RefPtr<AnimationPlayer> keep(this);
    for (const ss::UserData& entry : entries) {
        // The rectangle carries a sound: kind, id, channel and a replace flag. So 3100, 12, 0, 1
        // plays sound effect 12 on channel 0 with replace on. A kind not listed plays nothing, but
        // the entry still goes to the callback.
        if (entry.flags & ss::UserData::FLAG_RECT) {
            const int kind = entry.rect[0], id = entry.rect[1], channel = entry.rect[2];
            const bool replace = entry.rect[3] != 0;
            AudioManager* audio = AudioManager::getInstance();
            switch (kind) {
            case 3100:
                audio->playSE(static_cast<AudioManager::SE>(id), channel, replace, false);
                break;
            case 3200:
                audio->playME(static_cast<AudioManager::ME>(id), channel, replace, false);
                break;
            case 3300:
                audio->playSkillSE(id, channel, replace);
                break;
            case 3400:
                audio->playGimmickSE(id, channel, replace);
                break;
            default:
                break;
            }
        }
        // Fetched anew for each entry, since the callback before it may have replaced or cleared
        // it.
        UserDataCallback callback = getUserDataCallback();
        if (!callback)
            return;
        callback(this, &entry);
    }
}

// ---------------------------------------------------------------- nested players

AnimationPlayer* AnimationPlayer::playerOfPart(const std::string& part)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return nullptr;
    if (AnimationPlayer* nested = sprite->getPlayer())
        return nested;
    // A part without a nested player gets one on the same data. The pause, resume, colour and
    // callback helpers below come through here too, so a callback or colour can be set before
    // anything is played in the part. Null comes back for a missing part or a failed creation.
    AnimationPlayer* nested = AnimationPlayer::create(getDataKey());
    if (!nested)
        return nullptr;
    nested->_parentPlayer = this;
    sprite->setInstancePlayer(nested);
    return nested;
}

// Returns the nested player even when its play call refuses, so a non-null result does not mean
// that something runs.
AnimationPlayer* AnimationPlayer::playInstanceAnime(const std::string& part, int loop)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->play(loop);
    return nested;
}

AnimationPlayer* AnimationPlayer::playInstanceAnime(const std::string& part, int startFrame, int endFrame, int loop)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->play(startFrame, endFrame, loop, true, false);
    return nested;
}

AnimationPlayer* AnimationPlayer::playInstanceAnime(const std::string& part, const std::string& startLabel,
                                                    const std::string& endLabel, int loop)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->play(startLabel, endLabel, loop, true, false);
    return nested;
}

AnimationPlayer* AnimationPlayer::playInstanceAnime(const std::string& part, const std::string& animation,
                                                    int startFrame, int endFrame, int loop, bool independent,
                                                    bool reverse)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->play(animation, startFrame, endFrame, loop, independent, reverse);
    return nested;
}

AnimationPlayer* AnimationPlayer::pauseInstanceAnime(const std::string& part)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->animePause();
    return nested;
}

AnimationPlayer* AnimationPlayer::pauseInstanceAnime(const std::string& part, int frame)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->animePause(frame);
    return nested;
}

AnimationPlayer* AnimationPlayer::pauseInstanceAnime(const std::string& part, const std::string& label)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->animePause(label);
    return nested;
}

AnimationPlayer* AnimationPlayer::resumeInstanceAnime(const std::string& part)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->animeResume();
    return nested;
}

AnimationPlayer* AnimationPlayer::resumeInstanceAnime(const std::string& part, int frame)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->animeResume(frame);
    return nested;
}

AnimationPlayer* AnimationPlayer::resumeInstanceAnime(const std::string& part, const std::string& label)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->animeResume(label);
    return nested;
}

AnimationPlayer* AnimationPlayer::setInstanceAnimeUserDataCallback(const std::string& part, UserDataCallback callback)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->setUserDataCallback(std::move(callback));
    return nested;
}

AnimationPlayer* AnimationPlayer::setInstanceAnimePlayEndCallback(const std::string& part, PlayEndCallback callback)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->setPlayEndCallback(std::move(callback));
    return nested;
}

AnimationPlayer* AnimationPlayer::setInstanceAnimeAlpha(const std::string& part, int alpha)
{
    AnimationPlayer* nested = playerOfPart(part);
    if (nested)
        nested->setAlpha(alpha);
    return nested;
}

AnimationPlayer* AnimationPlayer::setInstanceAnimeColor(const std::string& part, int r, int g, int b)
{
    AnimationPlayer* nested = playerOfPart(part);
    // Clamped before the cast to a byte, where 300 would otherwise wrap to 44 instead of giving
    // 255.
    if (nested)
        nested->setColor(engine::Color3B{static_cast<uint8_t>(std::clamp(r, 0, 255)),
                                         static_cast<uint8_t>(std::clamp(g, 0, 255)),
                                         static_cast<uint8_t>(std::clamp(b, 0, 255))});
    return nested;
}

// ---------------------------------------------------------------- nodes, cells and colours

void AnimationPlayer::addChildNode(const std::string& part, engine::Node* node, int z)
{
    addChildNodeByName(part, node, z, "");
}

void AnimationPlayer::addChildNodeByName(const std::string& part, engine::Node* node, int z, const std::string& name)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite || !node)
        return;
    if (name.empty())
        sprite->addChild(node, z);
    else
        sprite->addChild(node, z, name);
    // Both ends need cascading opacity for the node to fade along with the part.
    node->setCascadeOpacityEnabled(true);
    sprite->setCascadeOpacityEnabled(true);
}

// Also takes away the "label" and "number" children that the text and number functions add; those
// functions make new ones at their next call.
void AnimationPlayer::removeAllChildNode(const std::string& part)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return;
    // The nested player is a child too; it stays with the part.
    engine::RefPtr<ss::Player> nested(sprite->getInstancePlayer());
    std::vector<engine::Node*> children = sprite->getChildren();
    for (engine::Node* child : children) {
        if (child == nested.get())
            continue;
        // Part sprites of child parts hang below their parent's sprite and stay as well.
        if (dynamic_cast<ss::CustomSprite*>(child) &&
            static_cast<ss::CustomSprite*>(child)->getOwnerPlayer() == this)
            continue;
        child->removeFromParentAndCleanup(true);
    }
}

void AnimationPlayer::removeChildNodeByName(const std::string& part, const std::string& name)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (sprite)
        sprite->removeChildByName(name, true);
}

void AnimationPlayer::changeNullPart(const std::string& part)
{
    int index = indexOfPart(part);
    if (index < 0)
        return;
    ensureTables();
    // The value -2 makes adjustPartState clear the cell at each render, so the image stays off
    // while the animation plays on. The part's sprite and its children remain, which makes it a
    // place to hang nodes on. resetPartCell undoes it.
    _cellOverrideEx[static_cast<size_t>(index)] = -2;
    renderFrame(_frame);
}

AnimationPartSprite* AnimationPlayer::getNullPartSprite(const std::string& part)
{
    changeNullPart(part);
    return spriteOfPart(part);
}

void AnimationPlayer::movePart(const std::string& part, float x, float y) { movePart(indexOfPart(part), x, y); }

void AnimationPlayer::movePart(const std::string& part, const engine::Vec2& offset)
{
    movePart(indexOfPart(part), offset.x, offset.y);
}

// The offset is added to the animated position and replaces the one set before: 10 and then 5
// leaves the part 5 away, not 15. Zero puts it back on its animated path.
void AnimationPlayer::movePart(int partIndex, float x, float y)
{
    if (partIndex < 0 || partIndex >= getPartNum())
        return;
    ensureTables();
    _moveOffset[static_cast<size_t>(partIndex)] = engine::Vec2{x, y};
    renderFrame(_frame);
}

void AnimationPlayer::movePartClear(const std::string& part) { movePart(indexOfPart(part), 0, 0); }

void AnimationPlayer::setPartColor(const std::string& part, int r, int g, int b)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return;
    sprite->setPartColor(r, g, b);
    renderFrame(_frame);
}

void AnimationPlayer::setPartColorClear(const std::string& part) { setPartColor(part, 255, 255, 255); }

// Brings back images emptied by changeNullPart, along with the base class's own reset; offsets
// from movePart stay.
void AnimationPlayer::resetPartCell()
{
    std::fill(_cellOverrideEx.begin(), _cellOverrideEx.end(), -1);
    ss::Player::resetPartCell();
}

// Being const, it cannot drop stale tables, so it checks the root sprite itself and passes over
// entries that belong to earlier parts.
int AnimationPlayer::getCellOverride(int partIndex) const
{
    if (partSprite(0) == _tablesRoot.get() && partIndex >= 0 &&
        static_cast<size_t>(partIndex) < _cellOverrideEx.size() && _cellOverrideEx[static_cast<size_t>(partIndex)] == -2)
        return -2;
    return getPartCellOverride(partIndex);
}

bool AnimationPlayer::adjustsPartStates()
{
    // A part sprite changed (its colour or dimming among what may have): every part is looked at again.
    if (!partsUnchangedSinceLastRender()) {
        // Kept for the frames without a change: a dimmed part needs its opacity applied to each
        // new frame, and setPartOpacity notes a change, so this flag is worked out again after it.
        _anyPartDimmed = std::any_of(_sprites.begin(), _sprites.end(), [](const auto& sprite) {
            return sprite && static_cast<const AnimationPartSprite*>(sprite.get())->partOpacity != 255;
        });
        return true;
    }
    // Otherwise the colours stand; the moves, emptied images and dimming go over each frame afresh.
    return !_cellOverrideEx.empty() || _anyPartDimmed;
}

// Lays the game's changes over the state the animation gives for one part. Opacity is multiplied
// before it is divided: 200 with a part opacity of 128 gives about 100, while 128 / 255 in whole
// numbers would be 0.
void AnimationPlayer::adjustPartState(int partIndex, ss::PartState& state)
{
    const size_t i = static_cast<size_t>(partIndex);
    // Tables never made have nothing to drop or apply: most players move and empty no part.
    if (!_cellOverrideEx.empty()) {
        dropStaleTables();
        if (i < _cellOverrideEx.size()) {
            if (_cellOverrideEx[i] == -2)
                state.cell = -1;
            state.x += _moveOffset[i].x;
            state.y += _moveOffset[i].y;
        }
    }
    if (i >= _sprites.size() || !_sprites[i])
        return;
    // Every part sprite of this player is one of its own kind (createPartSprite).
    auto* sprite = static_cast<AnimationPartSprite*>(_sprites[i].get());
    // The frame's own opacity comes afresh each frame: the part's dimming goes over it every time.
    state.opacity = state.opacity * sprite->partOpacity / 255;
    // The colours the last render gave stand until a part sprite changes (setPartColor counts as a change).
    if (partsUnchangedSinceLastRender())
        return;
    auto channel = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    const engine::Color3B color{channel(sprite->partColorR), channel(sprite->partColorG), channel(sprite->partColorB)};
    if (sprite->getColor() != color)
        sprite->setColor(color);
}

std::optional<AnimationPlayer::CellRef> AnimationPlayer::getCellRef(const std::string& dataKey,
                                                                    const std::string& cellMap,
                                                                    const std::string& cell)
{
    const ss::DataEntry* entry = ss::ResourceManager::getInstance()->getEntry(dataKey);
    if (!entry || !entry->project)
        return std::nullopt;
    int index = entry->project->cellIndex(entry->project->cellMapIndex(cellMap), cell);
    if (index < 0)
        return std::nullopt;
    CellRef ref;
    // Points into the loaded project, so the reference is good as long as that data stays loaded.
    ref.cell = &entry->project->cells[static_cast<size_t>(index)];
    const size_t map = static_cast<size_t>(ref.cell->cellMapIndex);
    if (entry->textures && map < entry->textures->size())
        ref.texture = (*entry->textures)[map].get();
    ref.rect = engine::Rect(ref.cell->x, ref.cell->y, ref.cell->width, ref.cell->height);
    return ref;
}

bool AnimationPlayer::initSpriteWithCell(engine::Sprite* sprite, const std::string& dataKey,
                                         const std::string& cellMap, const std::string& cell, bool)
{
    if (!sprite)
        return false;
    std::optional<CellRef> ref = getCellRef(dataKey, cellMap, cell);
    if (!ref)
        return false;
    sprite->setTexture(ref->texture);
    sprite->setTextureRect(ref->rect);
    return true;
}

engine::Sprite* AnimationPlayer::createSprite(const std::string& dataKey, const std::string& cellMap,
                                              const std::string& cell, bool flag)
{
    // Tested first, so an unknown cell gives null and not a blank sprite.
    if (!getCellRef(dataKey, cellMap, cell))
        return nullptr;
    engine::Sprite* sprite = engine::Sprite::create();
    initSpriteWithCell(sprite, dataKey, cellMap, cell, flag);
    return sprite;
}

engine::Sprite* AnimationPlayer::createSpriteWithCell(const std::string& cellMap, const std::string& cell)
{
    return createSprite(getDataKey(), cellMap, cell, false);
}

// A replaced texture wins over the loaded one. The replacements are keyed by image path, not by
// map index, so one table fits players whose projects number their maps differently.
engine::Texture2D* AnimationPlayer::textureForCellMap(int cellMapIndex)
{
    if (!_cellMapTextures.empty()) {
        const ss::DataEntry* entry = ss::ResourceManager::getInstance()->getEntry(getDataKey());
        if (entry && cellMapIndex >= 0 && static_cast<size_t>(cellMapIndex) < entry->imagePaths.size()) {
            auto it = _cellMapTextures.find(entry->imagePaths[static_cast<size_t>(cellMapIndex)]);
            if (it != _cellMapTextures.end())
                return it->second.get();
        }
    }
    return ss::Player::textureForCellMap(cellMapIndex);
}

void AnimationPlayer::changeCellMapTexture(const std::string& cellMap, engine::Texture2D* texture)
{
    const ss::DataEntry* entry = ss::ResourceManager::getInstance()->getEntry(getDataKey());
    if (!entry || !entry->project)
        return;
    int index = entry->project->cellMapIndex(cellMap);
    if (index < 0 || static_cast<size_t>(index) >= entry->imagePaths.size())
        return;
    _cellMapTextures[entry->imagePaths[static_cast<size_t>(index)]] = texture;
    renderFrame(_frame);
}

// Goes down through the nested players present at the call. A nested player whose data has no such
// cell map is left unchanged, but its own nested players are still visited.
void AnimationPlayer::changeAllPlayerCellMapTexture(const std::string& cellMap, engine::Texture2D* texture)
{
    changeCellMapTexture(cellMap, texture);
    for (int i = 0; i < getPartNum(); ++i)
        if (AnimationPartSprite* sprite = partSprite(i))
            if (AnimationPlayer* nested = sprite->getPlayer())
                nested->changeAllPlayerCellMapTexture(cellMap, texture);
}

// Replaces the whole table, so earlier replacements that are missing from the new one end.
void AnimationPlayer::applyCellMapTexture(const CellMapTextureTable& table)
{
    _cellMapTextures = table;
    renderFrame(_frame);
}

// ---------------------------------------------------------------- texts

namespace {

// 0 is left or top, 2 right or bottom, and other values centre. The y axis points up, so top is 1:
// alignment 0, 0 gives (0, 1), and the text extends right and down from its position.
engine::Vec2 anchorOf(int hAlign, int vAlign)
{
    float x = hAlign == 0 ? 0.0f : hAlign == 2 ? 1.0f : 0.5f;
    float y = vAlign == 0 ? 1.0f : vAlign == 2 ? 0.0f : 0.5f;
    return engine::Vec2(x, y);
}

engine::TextHAlignment hAlignmentOf(int hAlign)
{
    return hAlign == 0 ? engine::TextHAlignment::LEFT
                       : hAlign == 2 ? engine::TextHAlignment::RIGHT : engine::TextHAlignment::CENTER;
}

engine::TextVAlignment vAlignmentOf(int vAlign)
{
    return vAlign == 0 ? engine::TextVAlignment::TOP
                       : vAlign == 2 ? engine::TextVAlignment::BOTTOM : engine::TextVAlignment::CENTER;
}

void styleLabel(engine::Label* label, const engine::Color3B& color, int hAlign, int vAlign)
{
    label->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
    label->setAnchorPoint(anchorOf(hAlign, vAlign));
    label->setAlignment(hAlignmentOf(hAlign), vAlignmentOf(vAlign));
}

} // namespace

namespace {
const char* const FONT_TRADITIONAL_CHINESE = "fonts/NotoSansTC-Bold.otf";
const char* const FONT_DEFAULT = "fonts/TT_SPSeurat-EB.ttf";

// The game's font files are art that may be absent (the desktop run, the tests): labels then
// measure with installed faces of the same kind instead of a made-up metric.
void mapGameFontsToInstalledFaces()
{
    for (const char* font : {FONT_TRADITIONAL_CHINESE, FONT_DEFAULT})
        if (!engine::FontMetrics::hasStandIn(font))
            engine::FontMetrics::setStandIn(font, engine::FontMetrics::installedBoldSansFaces());
}
} // namespace

std::string AnimationPlayer::getLanguageFont()
{
    mapGameFontsToInstalledFaces();
    return LocalizedManager::getInstance()->getLangId() == 3 ? FONT_TRADITIONAL_CHINESE : FONT_DEFAULT;
}

void AnimationPlayer::setSystemText(const std::string& part, const std::string& text, float size,
                                    const engine::Color3B& color, int hAlign, int vAlign)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return;
    // The old label goes and a new one is made, so font and size follow each call; setTTFText
    // keeps its label and updates it in place.
    if (engine::Node* old = sprite->getChildByName("label"))
        old->removeFromParentAndCleanup(true);
    engine::Label* label = engine::Label::createWithTTF(text, getLanguageFont(), size);
    if (!label)
        return;
    label->setName("label");
    sprite->addChild(label);
    label->setCascadeOpacityEnabled(true);
    sprite->setCascadeOpacityEnabled(true);
    styleLabel(label, color, hAlign, vAlign);
}

void AnimationPlayer::clearSystemText(const std::string& part)
{
    clearTTFText(part, "label");
}

engine::Label* AnimationPlayer::setTTFText(const std::string& part, const std::string& text, const std::string& font,
                                           float size, const engine::Color3B& color, int hAlign, int vAlign,
                                           const std::string& labelName)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return nullptr;
    mapGameFontsToInstalledFaces();
    // Found again by name, so repeated calls update one label. Font and size take effect when it
    // is made; colour, alignment and text on each call.
    auto* label = dynamic_cast<engine::Label*>(sprite->getChildByName(labelName));
    if (!label) {
        label = engine::Label::createWithTTF("", font, size);
        if (!label)
            return nullptr;
        label->setName(labelName);
        sprite->addChild(label);
        label->setCascadeOpacityEnabled(true);
        sprite->setCascadeOpacityEnabled(true);
    }
    styleLabel(label, color, hAlign, vAlign);
    label->setString(text);
    return label;
}

void AnimationPlayer::clearTTFText(const std::string& part, const std::string& labelName)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return;
    if (auto* label = dynamic_cast<engine::Label*>(sprite->getChildByName(labelName)))
        label->setString("");
}

// ---------------------------------------------------------------- numbers

NumberSprite* AnimationPlayer::numberOfPart(const std::string& part, int type, int alignment, unsigned flags,
                                            int minDigits)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    if (!sprite)
        return nullptr;
    // Takes the part's own picture away so that the digits stand in its place.
    changeNullPart(part);
    auto* number = dynamic_cast<NumberSprite*>(sprite->getChildByName("number"));
    if (!number) {
        number = NumberSprite::create();
        number->setName("number");
        sprite->addChild(number);
    }
    number->setCascadeOpacityEnabled(true);
    sprite->setCascadeOpacityEnabled(true);
    number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    number->setColor(engine::Color3B(255, 255, 255));
    number->setType(type);
    number->setFlags(flags);
    number->setMinDigits(minDigits);
    number->setAlignment(alignment, 2);
    return number;
}

NumberSprite* AnimationPlayer::setNumber(const std::string& part, int value, int type, int alignment, unsigned flags,
                                         int minDigits)
{
    NumberSprite* number = numberOfPart(part, type, alignment, flags, minDigits);
    if (!number)
        return nullptr;
    // Turns off a decimal mode that the overload with a decimal may have left on the shared
    // sprite.
    number->setDecimal(false);
    number->setNumber(value, 0, "", engine::Color3B(255, 255, 255));
    return number;
}

// Here the third argument is the decimal and the type follows it; in the overload above the type
// comes third.
NumberSprite* AnimationPlayer::setNumber(const std::string& part, int value, int decimal, int type, int alignment,
                                         unsigned flags, int minDigits)
{
    NumberSprite* number = numberOfPart(part, type, alignment, flags, minDigits);
    if (!number)
        return nullptr;
    number->setDecimalWithNumType(type);
    number->setNumber(value, decimal, "", engine::Color3B(255, 255, 255));
    return number;
}

NumberSprite* AnimationPlayer::setNumberDenom(const std::string& part, int value, int denominator, int type,
                                              int alignment)
{
    NumberSprite* number = numberOfPart(part, type, alignment, 0, 0);
    if (number)
        number->setNumberDenom(value, denominator, engine::Color3B(255, 255, 255));
    return number;
}

NumberSprite* AnimationPlayer::setMillisec(const std::string& part, int milliseconds, int type, int alignment,
                                           unsigned flags)
{
    NumberSprite* number = numberOfPart(part, type, alignment, flags, 0);
    if (number)
        number->setMillisec(milliseconds);
    return number;
}

// Null until one of the setters above has put a number on the part, and again after
// removeAllChildNode.
NumberSprite* AnimationPlayer::getNumberSprite(const std::string& part)
{
    AnimationPartSprite* sprite = spriteOfPart(part);
    return sprite ? dynamic_cast<NumberSprite*>(sprite->getChildByName("number")) : nullptr;
}

// ---------------------------------------------------------------- badges and gauges

void AnimationPlayer::setBadge(int count, const engine::Color3B& color)
{
    // A count below 1 gives an empty text, so 0 leaves the badge without a number; 3 shows as "3",
    // centred.
    setSystemText("text_anc_info", count < 1 ? std::string() : std::to_string(count), 24, color, 1, 1);
}

// Visibility is the caller's choice and does not follow from the count; it is set on this player's
// part, the number in the nested player.
void AnimationPlayer::setBadge(const std::string& part, int count, const engine::Color3B& color, bool visible)
{
    if (AnimationPlayer* nested = playerOfPart(part))
        nested->setBadge(count, color);
    setPartVisible(part, visible);
}


// The percentage is used as a frame number, so the gauge animation needs frames 0 to 100, one for
// each percent. A value of 130 becomes 100, and a shorter animation stops at its last frame: with
// 51 frames, 80 gives frame 50.
void AnimationPlayer::setGauge(int percent)
{
    ss::Player::animePause();
    _frame = std::clamp(percent, 0, 100);
    if (_anim)
        _frame = std::min(_frame, _anim->frameCount - 1);
}

void AnimationPlayer::setGauge(const std::string& part, int percent)
{
    if (AnimationPlayer* nested = playerOfPart(part))
        nested->setGauge(percent);
}
