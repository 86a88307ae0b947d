// The companion roll: its footer button, the draw on the server, the animated scene of rolling companions
// and the result dialog of each companion slot.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/TutorialManager.h"
#include "Data/PlayerInfo.h"
#include "Data/RollingInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Event/PomukorogashiResultDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Http/HttpInfo.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

#include "engine/Sprite.h"

#include <array>
#include <vector>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

constexpr int TUTORIAL_ROLLING = 90301;
constexpr const char* ROLLING_SSBP = "ui/ui_rolling.ssbp";
constexpr const char* ROLLING_DATA_KEY = "ui_rolling";
constexpr int ROLLING_Z = 100;
// Playback step of the scene's players; 5.0 runs the same animation five times as fast as 1.0.
constexpr float STEP_NORMAL = 1.0f;
constexpr float STEP_FAST = 5.0f;
constexpr AudioManager::SE SE_ROLL_START = 58;
constexpr AudioManager::SE SE_ROLL_END = 59;
constexpr AudioManager::SE SE_CUT_IN = 60;
constexpr AudioManager::SE SE_OBJECT = 61;
constexpr AudioManager::SE SE_OBJECT_RARE = 62;
// The result kind whose picture stands for itself even on the skill lane.
constexpr int COMMODITY_EVENT_OBJECT = 911;
// The same key must be used to schedule and unschedule the watch, otherwise it would go on
// running.
constexpr const char* REQUEST_WATCH_KEY = "MapBaseWnd::rollingRequestWatch";

// One stretch of a rolling animation, from and to being its frames. Companions numbered below
// split use the "ch_0000_l" picture and the rest "ch_0000_r": with up to three of them, split 4
// turns all to the first and split 1 all to the second.
struct Segment
{
    int split;
    int from;
    int to;
};

// Roll-in and roll-out segments by the number of companions (index n - 1).
const std::array<std::vector<Segment>, 3> ROLL_IN = {{
    {{4, 0, 42}, {1, 43, 109}},
    {{4, 0, 39}, {2, 40, 47}, {1, 48, 119}},
    {{4, 0, 34}, {3, 35, 44}, {2, 45, 55}, {1, 56, 129}},
}};
// With two companions, frames 0 to 41 show both with the "r" picture, 42 to 49 the first with "l",
// and 50 to 69 both with "l". The roll-in goes through the splits in the opposite order.
const std::array<std::vector<Segment>, 3> ROLL_OUT = {{
    {{1, 0, 41}, {4, 42, 59}},
    {{1, 0, 41}, {2, 42, 49}, {4, 50, 69}},
    {{1, 0, 41}, {2, 42, 49}, {3, 50, 57}, {4, 58, 79}},
}};
// The part number of each lane.
constexpr int LANE_PART[3] = {2, 3, 1};
// Frames before a companion lane's sound, by number of companions and lane (0: no companion there).
constexpr int LANE_SOUND_DELAY[3][3] = {{140, 0, 0}, {130, 164, 0}, {124, 163, 41}};

// Returns an empty list when there is no player data, so callers needn't test for it.
std::vector<int> companions()
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    return me ? me->getMyPomuData().getMyPomuIdList() : std::vector<int>();
}

// Turns a count into a table index from 0 to 2: one companion gives 0, two give 1, and five are
// capped to 2. Zero also gives 0, so the tables can be read with no companions.
size_t companionIndex(size_t count)
{
    return count == 0 ? 0 : std::min<size_t>(count, 3) - 1;
}

} // namespace

// --- the button ---

int MapBaseWnd::createRollingButton()
{
    // The featured id is reset on every call, even when the button already exists and the method
    // returns early below.
    PlayerData* player = GameManager::getInstance()->getMyPlayerData();
    if (player)
        player->setFeaturedPomuId(-1);
    if (_rollingButton != 0)
        return _rollingButton;
    const int count = player ? static_cast<int>(player->getMyPomuData().getMyPomuIdList().size()) : 0;
    // Without companions or a map player no button is made, and the stored count stays 0 so that a
    // later call can try again.
    if (count == 0 || !_mapPlayer)
        return 0;
    const std::string part = rollingButtonPart();
    _mapPlayer->setPartVisible(part, true);
    _mapPlayer->enabledButton(part, true);
    makeButton(_mapPlayer, part, [this](AnimationPartSprite*) {
        // The part keeps its handler after the draw, so a tap is ignored once the count has been
        // cleared or while the map is locked.
        if (_rollingButton == 0 || !_tapable)
            return;
        rollingAnimation();
        // Each roll starts at normal speed. The scroll view's touch swallowing is switched off for
        // the scene and restored in rollingAfterProc.
        _rollingSpeedUp = false;
        if (_scrollView)
            _scrollView->setSwallowTouches(false);
    });
    _rollingButton = count;
    return _rollingButton;
}

// --- the draw ---

void MapBaseWnd::rollingAnimation()
{
    setTapable(false);
    setShopOpeningAllowed(false);
    if (TutorialManager::getInstance()->isPlaying())
        TutorialInfo::getInstance()->reqSetTutorialLog(TUTORIAL_ROLLING);
    // Badge updates pause for the whole scene; they resume after the last result dialog or when
    // the request fails.
    stopUpdateBadgeGiftBox();
    // Decides between the completion and the watch below: whichever comes first clears it, and the
    // other then does nothing.
    _rollingRequestPending = true;
    // A failed draw ends in the client's error dialog without the completion: the map is handed back then.
    schedule(
        [this](float) {
            // With an interval of 0 this is checked every frame until it is unscheduled.
            if (_rollingRequestPending && HttpInfo::getInstance()->isStopped())
                onRollingRequestFailed();
        },
        0, REQUEST_WATCH_KEY);
    // The response may arrive after the map is gone, so the weak handle is tested before any
    // member is touched through this.
    HttpInfo::getInstance()->reqDrawLotsRolling([this, alive = std::weak_ptr<bool>(getAliveHandle())](HttpData*) {
        if (alive.expired() || !_rollingRequestPending)
            return;
        _rollingRequestPending = false;
        unschedule(REQUEST_WATCH_KEY);
        AppsFlyerUtil::measurePomuRollingEvent();
        // The footer's companions are hidden because the same ones now appear in the rolling
        // scene.
        rollingPomuVisible(false);
        if (_mapPlayer)
            _mapPlayer->setPartVisible(rollingButtonPart(), false);
        // Marks the button as gone, which lets createRollingButton build it again later.
        _rollingButton = 0;
        AudioManager::getInstance()->playSE(SE_ROLL_START);
        rollingRollIn(0);
    });
}

void MapBaseWnd::onRollingRequestFailed()
{
    _rollingRequestPending = false;
    unschedule(REQUEST_WATCH_KEY);
    // Gives taps, shop and scrolling back. The button and its count were not touched yet, so the
    // player can roll again.
    rollingAfterProc();
    restartUpdateBadgeGiftBox();
    updateBadgeGiftBox();
}

// --- the scene ---

AnimationPlayer* MapBaseWnd::player_set()
{
    // The scene holds one player at a time. The old one loses its end callback before removal, so
    // it can't push the scene forward a second time.
    if (_rollingPlayer) {
        _rollingPlayer->setPlayEndCallback(nullptr);
        _rollingPlayer->removeFromParentAndCleanup(true);
        _rollingPlayer = nullptr;
    }
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    if (!resources->isDataKeyExists(ROLLING_DATA_KEY))
        resources->addData(ROLLING_SSBP);
    AnimationPlayer* player = AnimationPlayer::create(ROLLING_DATA_KEY);
    // The member is already null at this point, and callers take a null return as a sign to skip
    // to their next step.
    if (!player)
        return nullptr;
    addChild(player, ROLLING_Z);
    _rollingPlayer = player;
    // Every step of the scene gets a new player, so the current speed has to be applied to it
    // again.
    player_speed_set(player);
    return player;
}

void MapBaseWnd::player_speed_set(AnimationPlayer* player)
{
    if (player)
        player->setStep(_rollingSpeedUp ? STEP_FAST : STEP_NORMAL);
}

void MapBaseWnd::rollingPomuChangeDirectionAndPlay(AnimationPlayer* player, const std::string& label, int split,
                                                   int from, int to, const Continuation& end)
{
    // Without a player the stretch counts as finished at once, so the roll still reaches its
    // results.
    if (!player) {
        if (end)
            end();
        return;
    }
    player->setPlayEndCallback([end](ss::Player*) {
        if (end)
            end();
    });
    player->play(label, from, to, 1);
    const std::vector<int> ids = companions();
    // At most three companions have a part in the animation; further ones are ignored.
    for (size_t k = 1; k <= std::min<size_t>(ids.size(), 3); ++k) {
        const std::string part = partName("ch_dummy_%d", static_cast<int>(k));
        // The previous picture is removed first, otherwise the new one would be drawn together
        // with it.
        player->removeAllChildNode(part);
        // With split 2 and three companions, the first gets the "l" picture and the second and
        // third the "r" one.
        const char* facing = static_cast<int>(k) < split ? "ch_0000_l" : "ch_0000_r";
        if (engine::Sprite* sprite = Pomu::makePomuSprite(facing, ids[k - 1]))
            player->addChildNode(part, sprite, 0);
    }
    player->animeResume(from);
    player_speed_set(player);
}

void MapBaseWnd::rollingRollIn(size_t segment)
{
    const std::vector<int> ids = companions();
    const std::vector<Segment>& segments = ROLL_IN[companionIndex(ids.size())];
    // Past the last stretch the cut-in follows. With three companions that is the call with
    // segment 4, after stretches 0 to 3.
    if (segment >= segments.size()) {
        rollingCutIn();
        return;
    }
    const Segment& step = segments[segment];
    const std::string label = partName("ch_rolling_map/rolling_start_%d", static_cast<int>(companionIndex(ids.size()) + 1));
    // A new player is made for each stretch, and its end callback calls this method with the next
    // index.
    rollingPomuChangeDirectionAndPlay(player_set(), label, step.split, step.from, step.to,
                                      whileAlive([this, segment] { rollingRollIn(segment + 1); }));
}

void MapBaseWnd::fillRollingLanes(AnimationPlayer* player)
{
    if (!player)
        return;
    const std::vector<int> ids = companions();
    for (size_t lane = 0; lane < 3; ++lane) {
        // Lanes follow the order of the companions, but their parts are numbered differently: the
        // first companion stands in part 2, the second in 3 and the third in 1.
        AnimationPlayer* character = nestedPlayer(player, partName("anm_rolling_ch_rolling_ch_%d", LANE_PART[lane]));
        if (!character)
            continue;
        character->removeAllChildNode("ch_dummy_l");
        if (lane < ids.size()) {
            if (engine::Sprite* sprite = Pomu::makePomuSprite("ch_0000_l", ids[lane]))
                character->addChildNode("ch_dummy_l", sprite, 0);
            continue;
        }
        // A lane without a companion has both figure and shadow replaced by an empty dummy, so no
        // lone shadow remains.
        CommonUtil::ChangeRefEmpty(character, "ch_dummy_l", "ui_dummy_common");
        CommonUtil::ChangeRefEmpty(character, "ch_shadow", "ui_dummy_common");
    }
}

void MapBaseWnd::rollingCutIn()
{
    AudioManager::getInstance()->playSE(SE_CUT_IN);
    AnimationPlayer* in = player_set();
    // If a player can't be created, here or in the callback below, the scene jumps on to the
    // collecting step instead of stopping with the map locked.
    if (!in) {
        rollingCollect();
        return;
    }
    fillRollingLanes(in);
    // The middle part starts when the cut-in ends and needs its own player, so the lanes have to
    // be filled again.
    in->setPlayEndCallback([this](ss::Player*) {
        AnimationPlayer* middle = player_set();
        if (!middle) {
            rollingCollect();
            return;
        }
        fillRollingLanes(middle);
        middle->setPlayEndCallback([this](ss::Player*) { rollingCollect(); });
        middle->ss::Player::play("anm_rolling_cut/rolling_cut_middle", 1, 0);
        player_speed_set(middle);
    });
    in->ss::Player::play("anm_rolling_cut/rolling_cut_in", 1, 0);
    player_speed_set(in);
}

void MapBaseWnd::rollingCollect()
{
    const std::vector<int> ids = companions();
    const size_t count = std::min<size_t>(ids.size(), 3);
    AnimationPlayer* player = player_set();
    if (!player) {
        rollingRollOut(0);
        return;
    }
    fillRollingLanes(player);
    // The roll-out starts when this animation ends; the pictures and sounds set up below run
    // alongside it.
    player->setPlayEndCallback([this](ss::Player*) { rollingRollOut(0); });
    player->ss::Player::play(partName("anm_rolling_get/rolling_get_%d", static_cast<int>(companionIndex(ids.size()) + 1)),
                             1, 0);
    player_speed_set(player);

    const PlayerInfo* info = PlayerInfo::getInstance();
    const std::vector<RollingResult> results = info->getRollingResult();
    const int skillLane = info->getRollingSkillLane();
    RollingInfo* objects = RollingInfo::getInstance();
    for (size_t lane = 0; lane < 3; ++lane) {
        const int part = LANE_PART[lane];
        const std::string objectPart = partName("ui_rolling_object_dummy_%d", part);
        const std::string getPart = partName("object_get_dummy_%d", part);
        AnimationPlayer* get = nestedPlayer(player, getPart);
        // A lane beyond the drawn results gets null. The pointer refers to the local copy of the
        // results and is used within this loop alone.
        const RollingResult* result = lane < results.size() ? &results[lane] : nullptr;
        const bool skill = static_cast<int>(lane) == skillLane;
        const char* picture = nullptr;
        // The skill lane shows the rare picture unless its result is of the kind
        // COMMODITY_EVENT_OBJECT. Other lanes show their own result, or the picture given without
        // a result when they have no companion or nothing was drawn.
        if (skill)
            picture = result && result->commodityId == COMMODITY_EVENT_OBJECT ? objects->getRollingItemPath(*result)
                                                                               : "ui_rolling_object_rare";
        else if (lane < count && result)
            picture = objects->getRollingItemPath(*result);
        else
            picture = objects->getRollingItemPath();
        if (picture) {
            player->setPartCell(objectPart, "ui_rolling_object", picture);
            if (get)
                get->setPartCell("ui_rolling_object_dummy", "ui_rolling_object", picture);
        }
        if (get)
            get->ss::Player::play(skill ? "anm_rolling_object/object_get_rare" : "anm_rolling_object/object_get_normal",
                                  1, 0);
        // Lanes without a companion stay silent. This test also keeps count - 1 below from
        // underflowing when there are no companions.
        if (lane >= count)
            continue;
        // With three companions the delays are 124, 163 and 41 frames, so the third lane is heard
        // first; with two they are 130 and 164.
        const int delay = LANE_SOUND_DELAY[count - 1][lane];
        const AudioManager::SE se = skill ? SE_OBJECT_RARE : SE_OBJECT;
        // Captures the sound alone and not the window, since playing it needs nothing else.
        CommonUtil::DelayFrame(this, [se] { AudioManager::getInstance()->playSE(se); }, delay);
    }
}

void MapBaseWnd::rollingRollOut(size_t segment)
{
    const std::vector<int> ids = companions();
    const std::vector<Segment>& segments = ROLL_OUT[companionIndex(ids.size())];
    // Segment 0 is the cut-out and the stretches of the table start at 1, which is why the index
    // below is one less.
    if (segment == 0) {
        AnimationPlayer* cut = player_set();
        if (cut) {
            cut->setPlayEndCallback([this](ss::Player*) {
                AudioManager::getInstance()->playSE(SE_ROLL_END);
                rollingRollOut(1);
            });
            cut->ss::Player::play("anm_rolling_cut/rolling_cut_out", 1, 0);
            player_speed_set(cut);
            return;
        }
        // Without a player the end sound still plays and the first stretch starts at once, as it
        // would after the cut-out.
        AudioManager::getInstance()->playSE(SE_ROLL_END);
        segment = 1;
    }
    const size_t index = segment - 1;
    if (index >= segments.size()) {
        // The last player is handed over rather than removed, so its final picture stays behind
        // the result dialogs.
        openRollingResult(0, _rollingPlayer);
        return;
    }
    const Segment& step = segments[index];
    const std::string label = partName("ch_rolling_map/rolling_end_%d", static_cast<int>(companionIndex(ids.size()) + 1));
    rollingPomuChangeDirectionAndPlay(player_set(), label, step.split, step.from, step.to,
                                      whileAlive([this, segment] { rollingRollOut(segment + 1); }));
}

// --- results and hand-back ---

void MapBaseWnd::openRollingResult(int slot, AnimationPlayer* player)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const std::vector<int> slots = me ? me->getMyPomuData().getSlots() : std::vector<int>();
    // Stops at the first empty slot or at the end of the list. With two filled slots followed by a
    // 0, dialogs open for slots 0 and 1, and the call for slot 2 hands the map back.
    if (slot >= 0 && static_cast<size_t>(slot) < slots.size() && slots[static_cast<size_t>(slot)] != 0) {
        // The reference is held by the close callback, so the player stays valid while the dialog
        // is open even if it is removed from the scene.
        engine::RefPtr<AnimationPlayer> keep(player);
        openDialogToFront(PomukorogashiResultDialog::createWithIndex(slot),
                          [this, slot, keep](EResultCode) { openRollingResult(slot + 1, keep.get()); });
        return;
    }
    rollingAfterProc();
    if (player) {
        player->setPlayEndCallback(nullptr);
        player->removeFromParentAndCleanup(true);
        // The member is cleared only if it still points to the player just removed, so a newer one
        // is not lost.
        if (player == _rollingPlayer)
            _rollingPlayer = nullptr;
    }
    restartUpdateBadgeGiftBox();
    updateBadgeGiftBox();
}

void MapBaseWnd::rollingPomuVisible(bool visible)
{
    AnimationPartSprite* stand = _footerPlayer ? _footerPlayer->spriteOfPart(FOOTER_POMU_PART) : nullptr;
    if (!stand)
        return;
    // The children are switched and not the part itself, so the stand stays as it is.
    for (engine::Node* child : stand->getChildren())
        child->setVisible(visible);
}

// Undoes what the button and rollingAnimation changed: companions, taps, shop, scrolling and
// speed. Both the normal end and a failed request pass through here, while the badge updates are
// restarted by the callers.
void MapBaseWnd::rollingAfterProc()
{
    rollingPomuVisible(true);
    setTapable(true);
    setShopOpeningAllowed(true);
    if (_scrollView)
        _scrollView->setSwallowTouches(true);
    _rollingSpeedUp = false;
}
