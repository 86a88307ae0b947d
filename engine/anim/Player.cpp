/*
 * Turns animation data into a tree of part sprites and plays it, frame by frame. A player takes a
 * project from ResourceManager, selects an animation, builds one sprite per part of its pack, and
 * then advances on update() or, when nested in another player's part, follows the parent's frame.
 * Walking frames fires the user-data callbacks, and the frame reached is then rendered once, or
 * skipped when the parts still show it. Callbacks may restart or replace the playback at any
 * point, so code that runs one compares _playGeneration and _anim afterwards. In lenient mode a
 * missing animation, label or part is added to a copy of the project that players share.
 */
#include "engine/anim/Player.h"

#include "engine/Log.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace ss {

namespace {
// getPartName returns a reference, so the empty answer needs a string that outlives the call.
const std::string EMPTY;
// A huge dt (a stalled frame) must not walk millions of frames.
constexpr int MAX_FRAMES_PER_UPDATE = 100000;

// Players retained until a walk over them is done. The walks share one buffer, each using the stretch it pushed
// (walks nest, as nested players show theirs, so stretches come and go last in, first out), and a walk allocates
// nothing once the buffer has grown. Main thread only, as the players.
class HeldPlayers {
public:
    // The stretch starts at the buffer's present end: with 3 players held by outer walks, this
    // one's first player is at index 3.
    HeldPlayers() : _begin(buffer().size()) {}
    ~HeldPlayers()
    {
        std::vector<Player*>& players = buffer();
        while (players.size() > _begin) {
            // Taken off the buffer before the release: releasing may delete the player, and
            // whatever its destruction runs must find the buffer already consistent.
            Player* player = players.back();
            players.pop_back();
            player->release();
        }
    }
    HeldPlayers(const HeldPlayers&) = delete;
    HeldPlayers& operator=(const HeldPlayers&) = delete;

    /// Only before the walk: a nested walk pushes after this one's stretch.
    void hold(Player* player)
    {
        player->retain();
        buffer().push_back(player);
        ++_count;
    }
    [[nodiscard]] size_t size() const { return _count; }
    // By index: a nested walk may grow (and move) the buffer.
    [[nodiscard]] Player* operator[](size_t i) const { return buffer()[_begin + i]; }

private:
    static std::vector<Player*>& buffer()
    {
        static auto* players = new std::vector<Player*>(); // never freed: players may outlive static destruction
        return *players;
    }

    // An index, not a pointer or iterator, which would dangle once a nested walk makes the buffer
    // grow.
    size_t _begin;
    size_t _count = 0;
};
} // namespace

// The player comes back autoreleased, so a caller that keeps it must retain it or add it to a
// parent. A key that is not loaded still gives a player, just one without data, because initPlayer
// does not pass on setData's result.
Player* Player::create(const std::string& dataKey)
{
    auto* player = new Player();
    if (!player->initPlayer(dataKey)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

bool Player::initPlayer(const std::string& dataKey)
{
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    if (!dataKey.empty())
        setData(dataKey);
    return true;
}

// Part sprites and nested players are reference counted and may outlive this player, so their raw
// pointers back to it are cut here.
Player::~Player()
{
    for (auto& sprite : _sprites) {
        if (!sprite)
            continue;
        sprite->countChangesIn(nullptr); // a sprite kept elsewhere must not count into the gone player
        if (sprite->getInstancePlayer())
            sprite->getInstancePlayer()->_parentPlayer = nullptr;
    }
}

void Player::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
}

// On failure the present data, parts and animation stay as they were. On success with new data
// nothing is selected, so play() or selectAnimation() has to follow.
bool Player::setData(const std::string& dataKey)
{
    ResourceManager* manager = ResourceManager::getInstance();
    if (!manager->ensureData(dataKey)) {
        engine::log("ss: player data key \"%s\" is not loaded", dataKey.c_str());
        return false;
    }
    const DataEntry* entry = manager->getEntry(dataKey);
    // The same key with the same loaded project keeps the parts and the running animation. A
    // player that has moved to a lenient view, or whose data was loaded anew, goes through the
    // full reset.
    if (dataKey == _dataKey && _project && !_ownsProject && entry->project == _project)
        return true;
    clearParts();
    _dataKey = dataKey;
    _project = entry->project;
    _textures = entry->textures;
    _ownsProject = false;
    _packIndex = _animeIndex = -1;
    _anim = nullptr;
    _animeName.clear();
    _playing = false;
    return true;
}

// Nested players and sprites are detached before removal, since someone else may still hold them
// and they must not reach back into this player. The sprites and the two override lists run in
// parallel by part index, so they are emptied together.
void Player::clearParts()
{
    for (auto& sprite : _sprites) {
        if (!sprite)
            continue;
        if (Player* nested = sprite->getInstancePlayer())
            nested->_parentPlayer = nullptr;
        sprite->countChangesIn(nullptr);
        sprite->removeFromParentAndCleanup(true);
    }
    _sprites.clear();
    _visibleOverride.clear();
    _cellOverride.clear();
    _shown.valid = false;
    // Forces showFollowers to search again; the remembered part indices belong to the sprites just
    // dropped.
    _nestedPartsAt = NESTED_PARTS_UNKNOWN;
}

namespace {

// Lenient mode adds placeholders to a player's own view of its project. A view never changes once made:
// players whose lookups made the same additions in the same order share one, so the hundredth piece that
// needs a placeholder costs a lookup where it cost a copy of the whole project. The views between a file's
// project and a player's stay here, for the next player that makes the same lookups, until their base goes.
struct DerivedView {
    std::weak_ptr<ProjectData> base; // expired when the base went (its address may be reused)
    std::shared_ptr<ProjectData> view;
};

constexpr size_t MAX_DERIVED_VIEWS = 4096;

// A view's base and the change made to it; looked up by a view of the change, so a lookup copies nothing.
struct ViewKey {
    const ProjectData* base = nullptr;
    std::string change;
};

struct ViewKeyLess {
    using is_transparent = void;

    // Compares ViewKey and ViewLookup in any mix, by base address and then by text, which lets
    // find() take a ViewLookup without building a string.
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const
    {
        if (a.base != b.base)
            return std::less<const ProjectData*>()(a.base, b.base);
        return std::string_view(a.change) < std::string_view(b.change);
    }
};

struct ViewLookup {
    const ProjectData* base = nullptr;
    std::string_view change;
};

std::map<ViewKey, DerivedView, ViewKeyLess>& derivedViews()
{
    static std::map<ViewKey, DerivedView, ViewKeyLess> views;
    return views;
}

// The name of a lenient change: its parts one to a line. Built in one buffer kept for the next change (a change
// only looks its view up, or copies the name into a new view's key, before the next one is named).
const std::string& changeName(std::initializer_list<std::string_view> parts)
{
    // For example {"label", "0", "2", "start"} becomes four lines. The separator keeps {"ab", "c"}
    // and {"a", "bc"} from giving the same name. The returned reference holds this text only until
    // the next call.
    static std::string name;
    name.clear();
    bool first = true;
    for (std::string_view part : parts) {
        if (!first)
            name += '\n';
        name.append(part);
        first = false;
    }
    return name;
}

// Sweeping costs a pass over the whole map, so it waits until the map has doubled since the last
// sweep: with 300 views left, the next one comes at 600, and never below 256.
void dropStaleViews()
{
    static size_t pruneAt = 256;
    auto& views = derivedViews();
    if (views.size() < pruneAt)
        return;
    for (auto it = views.begin(); it != views.end();)
        it = it->second.base.expired() ? views.erase(it) : std::next(it);
    // Players keep their own views; only the sharing with later players is lost.
    if (views.size() > MAX_DERIVED_VIEWS)
        views.clear();
    pruneAt = std::max<size_t>(256, views.size() * 2);
}

} // namespace

// Moves the player to a copy of its project that has the change in it, leaving the project it
// shared untouched. apply runs only when no such view exists yet, so the change text must name
// everything apply depends on; otherwise two different changes would share one view. Pointers and
// references taken from the old project must be fetched again after this call.
void Player::changeProject(const std::string& change, const std::function<void(ProjectData&)>& apply)
{
    if (!_project)
        return;
    auto& views = derivedViews();
    auto it = views.find(ViewLookup{_project.get(), change});
    std::shared_ptr<ProjectData> view;
    // The map is keyed by a raw address, which a new project may get after the old one is freed.
    // Locking the weak pointer proves that the entry was made for this very project.
    if (it != views.end() && it->second.base.lock() == _project)
        view = it->second.view;
    if (!view) {
        // May erase the entry that it points to, so the iterator is not used past this line.
        dropStaleViews();
        view = std::make_shared<ProjectData>(*_project);
        apply(*view);
        // The new view can itself be the base of the next change, so adding label A and then B
        // makes a chain of two views, and a player adding them in the same order finds both.
        views[ViewKey{_project.get(), change}] = DerivedView{_project, view};
    }
    _project = std::move(view);
    _ownsProject = true;
    resolveAnimationPointer();
}

// _anim points into the project and goes stale when the project is swapped, while the pack and
// animation indices stay good. Whoever changes either has to call this.
void Player::resolveAnimationPointer()
{
    _anim = nullptr;
    if (!_project || _packIndex < 0 || _packIndex >= static_cast<int>(_project->packs.size()))
        return;
    const AnimePack& pack = _project->packs[static_cast<size_t>(_packIndex)];
    if (_animeIndex >= 0 && _animeIndex < static_cast<int>(pack.animations.size()))
        _anim = &pack.animations[static_cast<size_t>(_animeIndex)];
}

bool Player::hasAnimation(const std::string& animeName) const
{
    int pack = 0, anime = 0;
    return _project && _project->findAnimation(animeName, pack, anime);
}

bool Player::selectAnimation(const std::string& animeName)
{
    if (!_project)
        return false;
    int pack = -1, anime = -1;
    if (!_project->findAnimation(animeName, pack, anime)) {
        if (!isLenientMode() || animeName.empty())
            return false;
        const std::string_view full(animeName);
        const auto slash = full.find('/');
        // Only the first slash divides: "ui/button/idle" is animation "button/idle" in pack "ui",
        // and a plain "idle" goes into pack "placeholder".
        const std::string_view packName = slash == std::string_view::npos ? "placeholder" : full.substr(0, slash);
        const std::string_view name = slash == std::string_view::npos ? full : full.substr(slash + 1);
        changeProject(changeName({"anime", packName, name}), [&](ProjectData& project) {
            // Once for the project: the players after the first share the view it made.
            engine::log("ss: animation \"%s\" missing in \"%s\"; using a placeholder", animeName.c_str(),
                        _dataKey.c_str());
            project.addPlaceholderAnimation(std::string(packName), std::string(name));
        });
        if (!_project->findAnimation(packName, name, pack, anime))
            return false;
    }
    // Sprites belong to a pack's parts, so another animation of the same pack keeps them, along
    // with the visibility and cell overrides.
    if (pack != _packIndex)
        clearParts();
    _packIndex = pack;
    _animeIndex = anime;
    resolveAnimationPointer();
    // Built in place: the name's own buffer is reused from animation to animation.
    _animeName.assign(_project->packs[static_cast<size_t>(pack)].name).append(1, '/').append(_anim->name);
    ensurePartSprites();
    return true;
}

// Only adds sprites, for the parts beyond those that already have one, so it is cheap to call
// before each render and after a placeholder part was added.
void Player::ensurePartSprites()
{
    const AnimePack* pack = getPack();
    if (!pack)
        return;
    const size_t count = pack->parts.size();
    // A whole part set at once, with room for the few placeholder parts lenient lookups add one by one.
    if (count > _sprites.capacity()) {
        // Grows by doubling when parts trickle in: an empty player needing 1 part reserves 4, and
        // one with 4 sprites needing a fifth reserves 8.
        const size_t room = std::max(count, _sprites.empty() ? size_t{4} : _sprites.size() * 2);
        _sprites.reserve(room);
        _visibleOverride.reserve(room);
        _cellOverride.reserve(room);
    }
    for (size_t i = _sprites.size(); i < count; ++i) {
        const PartInfo& part = pack->parts[i];
        CustomSprite* sprite = createPartSprite();
        sprite->countChangesIn(&_partChanges);
        sprite->setPartIndex(static_cast<int>(i));
        sprite->setOwnerPlayer(this);
        sprite->setName(part.name);
        sprite->setCascadeOpacityEnabled(true);
        sprite->setCascadeColorEnabled(true);
        // Sprites are made in index order, so a parent is found only when its index is lower than
        // the part's own. Any other index, such as -1, hangs the part directly on the player.
        engine::Node* parent = part.parent >= 0 && static_cast<size_t>(part.parent) < _sprites.size()
                                   ? static_cast<engine::Node*>(_sprites[static_cast<size_t>(part.parent)].get())
                                   : static_cast<engine::Node*>(this);
        parent->addChild(sprite, static_cast<int>(i));
        _sprites.emplace_back(sprite);
        // -1 means no override, in this list and the next.
        _visibleOverride.push_back(-1);
        _cellOverride.push_back(-1);
        if (part.type == PartType::INSTANCE) {
            // The nested player starts from this player's present view of the project,
            // placeholders included. Its own selectAnimation builds its parts in turn, so
            // instances within instances are made recursively.
            Player* nested = createNestedPlayer();
            nested->_dataKey = _dataKey;
            nested->_project = _project;
            nested->_textures = _textures;
            nested->_ownsProject = false;
            nested->_parentPlayer = this;
            nested->_instanceOfPart = true;
            nested->_instance = part.instance;
            if (nested->selectAnimation(part.refAnime)) {
                int last = nested->_anim->frameCount - 1;
                nested->_rangeStart = std::clamp(part.instance.startFrame, 0, last);
                nested->_rangeEnd = part.instance.endFrame < 0 ? -1 : std::clamp(part.instance.endFrame, 0, last);
                nested->_step = part.instance.reverse ? -part.instance.speed : part.instance.speed;
                // With 30 frames, a start of 5 and no end frame, a forward instance starts at 5
                // and a reversed one at 29.
                int end = nested->_rangeEnd < 0 ? last : nested->_rangeEnd;
                nested->startPlayback(part.instance.reverse ? end : nested->_rangeStart, part.instance.loopNum);
                nested->renderFrame(nested->_frame);
            }
            sprite->setInstancePlayer(nested);
        }
    }
}

CustomSprite* Player::createPartSprite() { return CustomSprite::create(); }

Player* Player::createNestedPlayer() { return Player::create(); }

// Does nothing here. renderFrame calls it only when adjustsPartStates() is true, on its own copy
// of the state and after the overrides, so a change made here wins over both.
void Player::adjustPartState(int, PartState&) {}

engine::Texture2D* Player::textureForCellMap(int cellMapIndex)
{
    if (!_textures || cellMapIndex < 0 || cellMapIndex >= static_cast<int>(_textures->size()))
        return nullptr;
    return (*_textures)[static_cast<size_t>(cellMapIndex)].get();
}

// Plays the full length of the animation, dropping any range or instance override set before, but
// leaves _step as it is. The start frame is clamped, so 50 in a 30-frame animation starts at 29.
// User data of the start frame is not fired here but on the next update or parent frame.
bool Player::play(const std::string& animeName, int loop, int startFrame)
{
    if (!selectAnimation(animeName))
        return false;
    _instance.overrideFlag = false;
    _rangeStart = 0;
    _rangeEnd = -1;
    startPlayback(std::clamp(startFrame, 0, _anim->frameCount - 1), loop);
    renderFrame(_frame);
    return true;
}

void Player::startPlayback(int frame, int loop)
{
    _frame = frame;
    _frameCarry = 0;
    // 0 means looping without end, and negative counts are taken as that.
    _loop = loop < 0 ? 0 : loop;
    _loopCount = 0;
    _playing = true;
    _paused = false;
    _checkFirstUserData = true;
    // Tells a walk or update further up the call stack that a callback started another playback,
    // so it stops instead of going on with its old range.
    ++_playGeneration;
}

// Works out the frame from the parent's frame alone, not from what was shown before, so the parent
// may jump or go backwards. With range 10 to 19, step 1 and parent frame 25, two passes are done
// and the offset is 5: frame 15, or 14 in reverse. With a loop count of 2 it rests on 19, or on 10
// in reverse.
void Player::followParentFrame(int parentFrame)
{
    if (!_anim)
        return;
    const int last = _anim->frameCount - 1;
    int start = 0, end = last;
    if (_instance.overrideFlag) {
        start = std::clamp(_instance.startFrame, 0, last);
        end = std::clamp(_instance.endFrame, start, last);
    } else {
        start = std::clamp(_rangeStart, 0, last);
        end = _rangeEnd < 0 ? last : std::clamp(_rangeEnd, start, last);
    }
    // A negative step and a reversed override cancel out and play forwards.
    const bool reverse = (_step < 0) != (_instance.overrideFlag && _instance.reverse);
    const double time = std::floor(std::max(0, parentFrame) * static_cast<double>(std::fabs(_step)));
    const int64_t length = end - start + 1;
    // Converting a double too large for int64_t is undefined, so an infinite or huge time counts
    // as 0.
    const int64_t elapsed = std::isfinite(time) && time < 1e15 ? static_cast<int64_t>(time) : 0;
    const int64_t passes = elapsed / length;
    const int offset = static_cast<int>(elapsed % length);
    const bool reached = _loop != 0 && passes >= _loop;
    const int frame = reached ? (reverse ? start : end) : (reverse ? end - offset : start + offset);
    _loopCount = reached ? _loop : static_cast<int>(passes);
    _frameCarry = 0;
    const bool changed = frame != _frame;
    _frame = frame;
    const unsigned generation = _playGeneration;
    // Only the frame landed on fires its user data; frames the parent's step jumped over do not.
    if (changed || _checkFirstUserData) {
        _checkFirstUserData = false;
        checkUserData(_frame);
        if (generation != _playGeneration || !_anim)
            return; // a callback started another playback
    }
    showFrame(_frame);
    if (!reached) {
        _playing = true; // the parent went back before the last pass
        return;
    }
    // _playing goes false in finishPlay, so the end callback comes once, however long the parent
    // stays past the last pass.
    if (_playing)
        finishPlay();
}

void Player::update(float dt)
{
    if (!_anim || followsParent())
        return;
    // A callback may drop the last owner of this player; it stays alive until the update is done.
    engine::RefPtr<Player> keep(this);
    // A player that does not advance still passes through showFrame, because an outside change to
    // a part or a texture swap may call for a new render.
    if (showHeldFrame())
        return;
    const int last = _anim->frameCount - 1;
    int start = std::clamp(_rangeStart, 0, last);
    int end = _rangeEnd < 0 ? last : std::clamp(_rangeEnd, start, last);
    unsigned generation = _playGeneration;
    // At 60 fps with a step of 0.5, a dt of 0.05 s is 1.5 frames. The sign of the step is passed
    // separately as the direction.
    double frames = static_cast<double>(dt) * _anim->fps * std::fabs(_step);
    bool ended = walkFrames(frames, start, end, _step < 0);
    // setData in a callback clears _anim without raising the generation, so both are tested.
    if (generation != _playGeneration || !_anim)
        return; // a callback started another playback
    showFrame(_frame);
    // Comes last, so the end callback finds the final frame shown and may start a new playback
    // that nothing here then overwrites.
    if (ended)
        finishPlay();
}

bool Player::showHeldFrame()
{
    if (isAdvancing())
        return false;
    if (_checkFirstUserData) {
        _checkFirstUserData = false;
        checkUserData(_frame);
    }
    showFrame(_frame);
    return true;
}

// Steps one frame at a time so that each frame passed fires its user data. Returns true only when
// the last loop is done; false also covers a callback having started another playback.
bool Player::walkFrames(double frames, int start, int end, bool reverse)
{
    unsigned generation = _playGeneration;
    if (_checkFirstUserData) {
        _checkFirstUserData = false;
        checkUserData(_frame);
        if (generation != _playGeneration)
            return false;
    }
    // The fraction left over is carried to the next update: a carry of 0.7 plus 1.5 frames gives
    // two steps and leaves about 0.2. A negative or non-finite amount adds nothing.
    double position = _frameCarry + (std::isfinite(frames) && frames > 0 ? frames : 0);
    double whole = std::floor(position);
    _frameCarry = position - whole;
    int steps = whole > MAX_FRAMES_PER_UPDATE ? MAX_FRAMES_PER_UPDATE : static_cast<int>(whole);
    for (int i = 0; i < steps; ++i) {
        if (!reverse) {
            if (_frame < end) {
                // A frame before the range jumps to its start: from 2 with range 10 to 19 the next
                // frame is 10. A frame past the end counts as the end of a pass.
                _frame = std::max(_frame + 1, start);
            } else {
                ++_loopCount;
                if (loopReached()) {
                    // The last pass rests on its final frame instead of wrapping, and that frame's
                    // user data is not fired a second time.
                    _frame = end;
                    _frameCarry = 0;
                    return true;
                }
                _frame = start;
            }
        } else {
            if (_frame > start) {
                _frame = std::min(_frame - 1, end);
            } else {
                ++_loopCount;
                if (loopReached()) {
                    _frame = start;
                    _frameCarry = 0;
                    return true;
                }
                _frame = end;
            }
        }
        checkUserData(_frame);
        if (generation != _playGeneration)
            return false;
    }
    return false;
}

void Player::checkUserData(int frame)
{
    if (!_anim || !_userDataCallback)
        return;
    auto it = _anim->userData.find(frame);
    if (it == _anim->userData.end())
        return;
    // The callback may replace the animation: work on a copy of this frame's entries.
    std::vector<UserData> entries = it->second;
    engine::RefPtr<Player> keep(this);
    for (const UserData& entry : entries) {
        // Read again for each entry, since a call may replace the callback or clear it; the copy
        // keeps the running one alive meanwhile. The entry pointer passed on is good only during
        // the call, as it points into the local list.
        UserDataCallback callback = _userDataCallback;
        if (!callback)
            return;
        callback(this, &entry);
    }
}

void Player::finishPlay()
{
    // Cleared before the callback, so that a play() made inside it stays in force.
    _playing = false;
    if (!_playEndCallback)
        return;
    engine::RefPtr<Player> keep(this);
    PlayEndCallback callback = _playEndCallback;
    callback(this);
}

// Seeks and renders at once without firing user data for the new frame itself, and playback, if
// running, goes on from there.
void Player::setFrameNo(int frame)
{
    if (!_anim)
        return;
    _frame = std::clamp(frame, 0, _anim->frameCount - 1);
    _frameCarry = 0;
    renderFrame(_frame);
}

void Player::renderFrame(int frame)
{
    if (!_anim)
        return;
    ensurePartSprites();
    const size_t count = _sprites.size();
    frame = std::clamp(frame, 0, _anim->frameCount - 1);
    // States lie frame after frame, one per part: with 3 parts, frame 4 starts at index 12. This
    // needs exactly one sprite per part, which is why ensurePartSprites comes first. The states
    // and the cells below point into the present project, so it must not be swapped during the
    // loop.
    const PartState* states = _anim->states.data() + static_cast<size_t>(frame) * count;
    // Has to be taken before the loop, while _shown still describes the previous render.
    _partsUnchanged = _shown.valid && _shown.partChanges == _partChanges && _shown.parts == count;
    const std::vector<Cell>& cells = _project->cells;
    // Most parts draw from one cell map: its texture is asked for again only when the map changes.
    int textureMap = -1;
    engine::Texture2D* mapTexture = nullptr;
    const bool adjust = adjustsPartStates();
    for (size_t i = 0; i < count; ++i) {
        PartState state = states[i];
        if (_visibleOverride[i] >= 0)
            state.visible = _visibleOverride[i] != 0;
        if (_cellOverride[i] >= 0)
            state.cell = _cellOverride[i];
        if (adjust)
            adjustPartState(static_cast<int>(i), state);
        const Cell* cell =
            state.cell >= 0 && static_cast<size_t>(state.cell) < cells.size() ? &cells[static_cast<size_t>(state.cell)] : nullptr;
        if (cell && cell->cellMapIndex != textureMap) {
            textureMap = cell->cellMapIndex;
            mapTexture = textureForCellMap(textureMap);
        }
        _sprites[i]->applyState(state, _alpha, cell, cell ? mapTexture : nullptr);
    }
    // Recorded after the loop, because applying states raises _partChanges itself; an earlier
    // count would make isShown fail each time.
    _shown = ShownFrame{_anim, _project.get(), frame, _alpha, count, ResourceManager::getTextureSwapCount(),
                        _partChanges, true};
    // After the record, since a follower's callback may render this player again, and that newer
    // record must not be overwritten.
    showFollowers(frame);
}

// True when rendering this frame would leave the parts as they are. Everything the picture depends
// on is compared, including the texture swap count, as a swapped texture changes the image without
// touching any part.
bool Player::isShown(int frame) const
{
    // The part sprites count every change into _partChanges, this player's own as anyone else's.
    if (!_shown.valid || _shown.partChanges != _partChanges || _shown.frame != frame || _shown.anim != _anim ||
        _shown.project != _project.get() || _shown.alpha != _alpha || _shown.parts != _sprites.size() ||
        _shown.textureSwaps != ResourceManager::getTextureSwapCount())
        return false;
    const AnimePack* pack = getPack();
    return pack && pack->parts.size() == _sprites.size() && shownFrameReusable();
}

void Player::showFrame(int frame)
{
    if (!_anim)
        return;
    frame = std::clamp(frame, 0, _anim->frameCount - 1);
    // The parts can be skipped but the followers cannot: they may still have user data to fire or
    // a last pass to finish.
    if (isShown(frame))
        showFollowers(frame);
    else
        renderFrame(frame);
}

void Player::showFollowers(int frame)
{
    // The parts with a nested player, found again only when some part sprite got or lost one.
    if (_nestedPartsAt != CustomSprite::getInstancePlayerChanges() || _nestedPartsOf != _sprites.size()) {
        _nestedParts.clear();
        for (size_t i = 0; i < _sprites.size(); ++i)
            if (_sprites[i] && _sprites[i]->getInstancePlayer())
                _nestedParts.push_back(static_cast<uint32_t>(i));
        _nestedPartsAt = CustomSprite::getInstancePlayerChanges();
        _nestedPartsOf = _sprites.size();
    }
    if (_nestedParts.empty())
        return;
    // Nested players that follow this one show the frame this frame maps to. Held, and found again
    // after each: a user-data callback of one may rebuild this player's parts.
    HeldPlayers followers;
    for (uint32_t i : _nestedParts) {
        Player* nested = _sprites[i]->getInstancePlayer();
        if (nested && nested->followsParent())
            followers.hold(nested);
    }
    for (size_t i = 0; i < followers.size(); ++i) {
        Player* nested = followers[i];
        // An earlier follower's callback may have rebuilt the parts, which clears _parentPlayer,
        // or stopped this one from following, so both are checked again.
        if (nested->_parentPlayer == this && nested->followsParent())
            nested->followParentFrame(frame);
    }
}

int Player::getMaxFrame() const { return _anim ? _anim->frameCount : 0; }

int Player::getFps() const { return _anim ? _anim->fps : 0; }

engine::Size Player::getCanvasSize() const
{
    return _anim ? engine::Size{_anim->canvasWidth, _anim->canvasHeight} : engine::Size{0, 0};
}

engine::Size Player::getCanvasSize(const std::string& animeName) const
{
    int pack = 0, anime = 0;
    if (!_project || !_project->findAnimation(animeName, pack, anime))
        return engine::Size{0, 0};
    const AnimationData& a = _project->packs[static_cast<size_t>(pack)].animations[static_cast<size_t>(anime)];
    return engine::Size{a.canvasWidth, a.canvasHeight};
}

int Player::getLabelToFrame(const std::string& label)
{
    if (!_anim)
        return -1;
    int frame = _anim->labelToFrame(label);
    // Only a placeholder animation makes up labels, and they sit at frame 0; in a real one a
    // missing label keeps its negative result.
    if (frame >= 0 || !_anim->placeholder || label.empty())
        return frame;
    // The label has to go into the copy that changeProject makes, and _anim still points into the
    // project before it, so the animation is addressed by index.
    const size_t pack = static_cast<size_t>(_packIndex), anime = static_cast<size_t>(_animeIndex);
    changeProject(changeName({"label", std::to_string(pack), std::to_string(anime), label}),
                  [&](ProjectData& project) { project.packs[pack].animations[anime].labels[label] = 0; });
    return 0;
}

int Player::getPartNum() const
{
    const AnimePack* pack = getPack();
    return pack ? static_cast<int>(pack->parts.size()) : 0;
}

// Not const: an unknown name in a placeholder animation adds the part and its sprite, so the
// functions that look a part up by name can also change the project view.
int Player::indexOfPart(const std::string& partName)
{
    const AnimePack* pack = getPack();
    if (!pack)
        return -1;
    int index = pack->partIndex(partName);
    if (index >= 0 || !_anim || !_anim->placeholder || partName.empty())
        return index;
    const int packIndex = _packIndex;
    changeProject(changeName({"part", std::to_string(packIndex), partName}),
                  [&](ProjectData& project) { project.addPlaceholderPart(packIndex, partName); });
    ensurePartSprites();
    // Asked for again, as the pack found above belongs to the project before the change.
    return getPack()->partIndex(partName);
}

const std::string& Player::getPartName(int partIndex) const
{
    const PartInfo* part = getPartInfo(partIndex);
    return part ? part->name : EMPTY;
}

const PartInfo* Player::getPartInfo(int partIndex) const
{
    const AnimePack* pack = getPack();
    if (!pack || partIndex < 0 || partIndex >= static_cast<int>(pack->parts.size()))
        return nullptr;
    return &pack->parts[static_cast<size_t>(partIndex)];
}

// A negative frame means the current one. The result has the visibility and cell overrides in it,
// but neither what adjustPartState does nor the player's alpha.
bool Player::getPartState(PartState& out, const std::string& partName, int frame)
{
    int index = indexOfPart(partName);
    if (index < 0 || !_anim)
        return false;
    const size_t count = getPack()->parts.size();
    int f = std::clamp(frame < 0 ? _frame : frame, 0, _anim->frameCount - 1);
    out = _anim->states[static_cast<size_t>(f) * count + static_cast<size_t>(index)];
    if (static_cast<size_t>(index) < _visibleOverride.size()) {
        if (_visibleOverride[static_cast<size_t>(index)] >= 0)
            out.visible = _visibleOverride[static_cast<size_t>(index)] != 0;
        if (_cellOverride[static_cast<size_t>(index)] >= 0)
            out.cell = _cellOverride[static_cast<size_t>(index)];
    }
    return true;
}

// The pointers lead into the animation data of the present project, so they must not be kept
// across a change of data. The frame is neither clamped nor defaulted: one without user data gives
// an empty list.
std::vector<const UserData*> Player::getPartUserData(const std::string& partName, int frame)
{
    std::vector<const UserData*> result;
    if (!_anim)
        return result;
    auto it = _anim->userData.find(frame);
    if (it == _anim->userData.end())
        return result;
    for (const UserData& entry : it->second)
        if (entry.partName == partName)
            result.push_back(&entry);
    return result;
}

void Player::setPartVisible(const std::string& partName, bool visible) { setPartVisible(indexOfPart(partName), visible); }

// The override holds for each frame and animation of the pack until resetPartVisible or until the
// parts are cleared. An index out of range, such as the -1 of an unknown name, is ignored.
void Player::setPartVisible(int partIndex, bool visible)
{
    if (partIndex < 0 || partIndex >= static_cast<int>(_visibleOverride.size()))
        return;
    _visibleOverride[static_cast<size_t>(partIndex)] = visible ? 1 : 0;
    renderFrame(_frame);
}

void Player::resetPartVisible()
{
    std::fill(_visibleOverride.begin(), _visibleOverride.end(), -1);
    renderFrame(_frame);
}

bool Player::setPartCell(const std::string& partName, const std::string& cellMapName, const std::string& cellName)
{
    int part = indexOfPart(partName);
    if (part < 0 || !_project)
        return false;
    int cell = _project->cellIndex(cellMapName, cellName);
    if (cell < 0)
        return false;
    return setPartCell(part, cell);
}

// A cell index of -1 is accepted and removes the override, giving the part back the cell its
// animation sets.
bool Player::setPartCell(int partIndex, int cellIndex)
{
    if (partIndex < 0 || partIndex >= static_cast<int>(_cellOverride.size()))
        return false;
    if (!_project || cellIndex < -1 || cellIndex >= static_cast<int>(_project->cells.size()))
        return false;
    _cellOverride[static_cast<size_t>(partIndex)] = cellIndex;
    renderFrame(_frame);
    return true;
}

void Player::resetPartCell()
{
    std::fill(_cellOverride.begin(), _cellOverride.end(), -1);
    renderFrame(_frame);
}

// -1 stands both for a part without an override and for an index out of range.
int Player::getPartCellOverride(int partIndex) const
{
    if (partIndex < 0 || partIndex >= static_cast<int>(_cellOverride.size()))
        return -1;
    return _cellOverride[static_cast<size_t>(partIndex)];
}

// The player keeps its own reference and drops it when the parts are cleared, so a caller holding
// the sprite across a change of pack or data must retain it.
CustomSprite* Player::getPartSprite(int partIndex) const
{
    if (partIndex < 0 || partIndex >= static_cast<int>(_sprites.size()))
        return nullptr;
    return _sprites[static_cast<size_t>(partIndex)].get();
}

CustomSprite* Player::getPartSprite(const std::string& partName) { return getPartSprite(indexOfPart(partName)); }

Player* Player::getInstancePlayer(const std::string& partName)
{
    CustomSprite* sprite = getPartSprite(partName);
    return sprite ? sprite->getInstancePlayer() : nullptr;
}

// Values are clamped, so 300 becomes 255. The alpha is multiplied into each part's opacity in
// applyState, which is why a render has to follow.
void Player::setAlpha(int alpha)
{
    _alpha = std::clamp(alpha, 0, 255);
    renderFrame(_frame);
}

// Points into the present project's cells, so look it up again after a change of data.
const Cell* Player::getCell(int cellIndex) const
{
    if (!_project || cellIndex < 0 || cellIndex >= static_cast<int>(_project->cells.size()))
        return nullptr;
    return &_project->cells[static_cast<size_t>(cellIndex)];
}

} // namespace ss
