/*
 * Plays the hits and the final removal of gimmicks that lose their contents piece by piece: a
 * parfait portrait with one character per slot, and cookie cans that let numbered cookies fly out.
 * A hit that leaves something goes through playDamage, the last one through deleteGimmick, and
 * both feed one routine that queues timed steps as an action sequence. The main player only runs
 * an empty delete motion, while the code shows, hides and plays the nested parts. The portrait and
 * assortment cans reuse the plain can's sequence and override part names, textures, cookie order
 * and layout.
 */
#include "Game/Gimmick/PomuGimmickCookieCan.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/PomuCell.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>

namespace {

constexpr int POMU_ID_INVALID = 0;
constexpr int PARFAIT_MISSION = 3201;
constexpr int PARFAIT_HIT_SE = 3201;
constexpr int PARFAIT_LAST_SE = 1321;
// The parfait's hit shows for this long before a parfait goes.
constexpr float PARFAIT_HIT_FRAMES = 4.0f;
// Frames between two hits of one move, and before the first one.
constexpr float STEP_FRAMES = 3.0f;

// Delays in this code are counted in frames, while the engine's actions take seconds.
float frames(float n)
{
    return CommonUtil::FrameToSec(n);
}

// The pattern must hold exactly one int conversion, since one int is all that is passed. Output
// beyond 95 characters is cut off.
std::string format(const char* fmt, int a)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

} // namespace

// --- parfait portrait --------------------------------------------------------------------------------------

bool PomuGimmickParfaitPortrait::initWithGimmickId(GimmickId id, int pomuId, GimmickId insideId)
{
    StageInfo* stage = StageInfo::getInstance();
    // Asked first: the size builds the add-at-tap list when the play has none yet.
    const int size = stage->getRandomLottedPomuIdSize();
    _pomuIds = stage->getAddPomuIdsAtTap();
    // Fits the list to the lot size by dropping ids from the end or padding with 0, which stands
    // for no character. It is done before the shuffle, so the padding can land in any slot. A size
    // of 0 or less keeps the list as it is.
    if (size > 0)
        _pomuIds.resize(static_cast<size_t>(size), 0);
    if (pomuId != 999 && _pomuIds.size() >= 2) {
        // Each parfait forks its own draw of the play's seeded engine: parfaits of one layout differ, and a
        // play replays under its seed.
        std::mt19937 shuffler = engine::forkRandomEngine();
        std::shuffle(_pomuIds.begin(), _pomuIds.end(), shuffler);
    }
    _slots.assign(SLOT_COUNT, 0);
    // The id tells how many parfaits stand: 3203 gives 3, and ids outside the range are clamped to
    // between 1 and SLOT_COUNT. Standing slots hold 0 and the remaining ones -1.
    const int parfaits = std::clamp(id - 3200, 1, SLOT_COUNT);
    for (int i = parfaits; i < SLOT_COUNT; ++i)
        _slots[static_cast<size_t>(i)] = -1;
    _hitPomuId = POMU_ID_INVALID;
    // The base init comes last, so that a layout made during it already finds _pomuIds and _slots
    // filled, which changePartCell reads.
    return PomuGimmick::initWithGimmickId(id, pomuId, insideId);
}

bool PomuGimmickParfaitPortrait::isSlotStanding(int slot) const
{
    // Out-of-range slots count as gone, so callers may pass -1 without a check of their own.
    return slot >= 0 && slot < static_cast<int>(_slots.size()) && _slots[static_cast<size_t>(slot)] >= 0;
}

int PomuGimmickParfaitPortrait::getStandingCount() const
{
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](int s) { return s >= 0; }));
}

bool PomuGimmickParfaitPortrait::isDeleteTarget() const
{
    // With one parfait left the next hit is the last, so it has to take the deleteGimmick path
    // with its mission event and cell clearing, not playDamage. An empty portrait also answers
    // true.
    return getStandingCount() < 2;
}

bool PomuGimmickParfaitPortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId,
                                                                        const PomuCell* deletedCell,
                                                                        const PomuCell*) const
{
    if (deletedCell == nullptr)
        return false;
    bool beside = false;
    // The portrait can cover several cells, so the deleted cell may touch any of them.
    for (PomuCell* own : getPomuCellList()) {
        if (own == nullptr)
            continue;
        const std::vector<PomuCell*> around = own->getNeighborCellList(nullptr, true);
        beside = beside || std::find(around.begin(), around.end(), deletedCell) != around.end();
    }
    if (!beside)
        return false;
    for (int n = 0; n < SLOT_COUNT; ++n) {
        const int character = n < static_cast<int>(_pomuIds.size()) ? _pomuIds[static_cast<size_t>(n)] : 0;
        // A slot matches only while its parfait stands, so a character whose parfait is gone no
        // longer reacts. The test against 0 keeps padded slots from matching a pomuId of 0.
        if (isSlotStanding(n) && character != 0 && character == pomuId)
            return true;
    }
    return false;
}

void PomuGimmickParfaitPortrait::playDamage(int, int delayFrames, PomuCell*)
{
    // A stored callback means the final removal is under way; another hit would stop its actions
    // and the callback would be lost.
    if (isCallbackPending())
        return;
    int slot = -1;
    // The lowest standing slot of the hit character is taken first. With no character recorded the
    // loop is skipped, and a random standing slot is drawn below.
    for (int n = 0; n < SLOT_COUNT && _hitPomuId != POMU_ID_INVALID; ++n) {
        if (isSlotStanding(n) && n < static_cast<int>(_pomuIds.size()) &&
            _pomuIds[static_cast<size_t>(n)] == _hitPomuId) {
            slot = n;
            break;
        }
    }
    if (slot == -1) {
        std::vector<int> standing;
        for (int n = 0; n < SLOT_COUNT; ++n)
            if (isSlotStanding(n))
                standing.push_back(n);
        // Nothing left to take: a hit of an empty portrait must not turn into its final run.
        if (standing.empty())
            return;
        // Forked from the seeded engine like the draw at setup, so a replay takes the same
        // parfait.
        std::mt19937 shuffler = engine::forkRandomEngine();
        std::shuffle(standing.begin(), standing.end(), shuffler);
        slot = standing.front();
    }
    playDeleteParfait(slot, delayFrames, [this](engine::Node*) { playPomuStop(); });
}

void PomuGimmickParfaitPortrait::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The callback is stored before the motion because deleteActionCallback comes at the motion's
    // end. Inside it, keepAliveThisFrame must come first: clearing the cell and leaving the parent
    // can both drop references to this object.
    deleteCommonPreProcWith([this, fn = std::move(fn)] {
        keepAliveThisFrame();
        dispatchDeleteMissionEvent(PARFAIT_MISSION, getPomuId(), getBossId(), _mainPlayer->getPosition(),
                                   true);
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    });
    playDeleteParfait(-1, delayFrames, [this](engine::Node* player) { deleteActionCallback(player); });
}

void PomuGimmickParfaitPortrait::playDeleteParfait(int slot, int delayFrames, PlayEndCallback done)
{
    bool final = false;
    // Slot -1 asks for the final run and picks the first standing parfait. If none stands, slot
    // stays -1 and valid is false, yet the last motion and done still run, so the removal
    // completes.
    if (slot == -1) {
        for (int n = 0; n < SLOT_COUNT && slot == -1; ++n)
            if (isSlotStanding(n))
                slot = n;
        final = true;
    }
    // A sequence still waiting from an earlier hit is dropped, since two of them would fight over
    // the same parts.
    stopAllActions();
    clearMainPlayEndCallback();
    // A delete motion already showing is left running, so quick hits in a row do not flash back to
    // the resting picture.
    if (getCurrentAnimeType() != DELETE)
        playAnime(STOP, 1);
    const bool valid = isSlotStanding(slot);
    if (valid) {
        // The counters drop at once, before the delay, while the slot itself is marked gone only
        // in stepB. The parfait must still count as standing during the hit phase, or
        // setParfaitPartVisible would skip it.
        setTargetMax(getTargetMax() - 1);
        _targetCount = std::max(0, _targetCount - 1);
        _hitPomuId = POMU_ID_INVALID;
    }
    auto stepB = [this, slot, final, valid, done] {
        if (final) {
            playAnime(DELETE, 1);
            // Must run before the slot is set to -1 below, because it shows delete parts for
            // standing slots only and the last parfait needs its own.
            setParfaitPartVisible(true);
            setMainPlayEndCallback(done);
            AudioManager::getInstance()->playGimmickSE(PARFAIT_LAST_SE, 0, true);
        }
        int lastFrame = 0;
        if (valid) {
            _slots[static_cast<size_t>(slot)] = -1;
            // Part names count from 1 and slots from 0, so slot 0 is sweets1.
            _mainPlayer->setPartVisible(format("gi_03201_sweets_sweets%d_hit_1", slot + 1), false);
            const std::string part = format("gi_03201_sweets_sweets%d_del_1", slot + 1);
            _mainPlayer->setPartVisible(part, true);
            AnimationPlayer* nested = _mainPlayer->playInstanceAnime(
                part, format("gi_03201_sweets/sweets%d_del", slot + 1), 0, -1, 1, true, false);
            // The wait ends on the nested motion's last frame: 20 frames give 19. A missing or
            // empty motion gives 0, so done still comes.
            if (nested != nullptr && nested->getMaxFrame() > 0)
                lastFrame = nested->getMaxFrame() - 1;
        }
        // In the final run done is tied to the main player's motion end; going on would call it a
        // second time.
        if (final)
            return;
        CommonUtil::DelayFrame(
            this,
            [this, done] {
                clearMainPlayEndCallback();
                if (done)
                    done(nullptr);
            },
            lastFrame);
    };
    // With delayFrames 6 the hit picture appears after 6 + 3 = 9 frames and stepB runs 4 frames
    // later, at 13.
    std::vector<engine::FiniteTimeAction*> steps;
    if (delayFrames > 0)
        steps.push_back(engine::DelayTime::create(frames(static_cast<float>(delayFrames))));
    steps.push_back(engine::DelayTime::create(frames(STEP_FRAMES)));
    steps.push_back(engine::CallFunc::create([this] {
        playAnime(DELETE, 1);
        setParfaitPartVisible(false);
        AudioManager::getInstance()->playGimmickSE(PARFAIT_HIT_SE, 0, true);
    }));
    steps.push_back(engine::DelayTime::create(frames(PARFAIT_HIT_FRAMES)));
    steps.push_back(engine::CallFunc::create(stepB));
    runAction(engine::Sequence::create(steps));
}

void PomuGimmickParfaitPortrait::setParfaitPartVisible(bool deleting)
{
    for (const char* part :
         {"gi_03201_del_base_hit_1", "gi_03201_del_cover_hit_1", "gi_03201_del_cover2_hit_1"})
        _mainPlayer->setPartVisible(part, !deleting);
    // The second set of delete parts is shown only while the parfait mission is running and no
    // tutorial plays; otherwise the first set is used. Both are set on each call, so the unused
    // one is hidden.
    const bool ongoing = !TutorialManager::getInstance()->isPlaying() &&
                         PomuBase::isMissionOngoing(PARFAIT_MISSION, getPomuId());
    for (const char* part :
         {"gi_03201_del_base_del_1", "gi_03201_del_cover_del_1", "gi_03201_del_cover2_del_1"})
        _mainPlayer->setPartVisible(part, deleting && !ongoing);
    for (const char* part :
         {"gi_03201_del_base_del_2", "gi_03201_del_cover_del_2", "gi_03201_del_cover2_del_2"})
        _mainPlayer->setPartVisible(part, deleting && ongoing);
    for (int n = 0; n < SLOT_COUNT; ++n) {
        // Parts of parfaits already taken are left alone, so that a later hit does not bring them
        // back.
        if (!isSlotStanding(n))
            continue;
        _mainPlayer->setPartVisible(format("gi_03201_sweets_sweets%d_hit_1", n + 1), !deleting);
        _mainPlayer->setPartVisible(format("gi_03201_sweets_sweets%d_del_1", n + 1), deleting);
    }
}

void PomuGimmickParfaitPortrait::changeTextureFunc(AnimationPlayer* player, int slot)
{
    // A slot beyond the list falls back to 0, the same no-character value used for padding.
    const int character =
        slot >= 0 && slot < static_cast<int>(_pomuIds.size()) ? _pomuIds[static_cast<size_t>(slot)] : 0;
    CommonUtil::changePomuCell(player, character);
}

void PomuGimmickParfaitPortrait::changePartCell(EAnimeType)
{
    for (int n = 0; n < SLOT_COUNT; ++n) {
        for (const char* format_ : {"gi_03201_sweets_sweets%d_stop_1", "gi_03201_sweets_sweets%d_hit_1",
                                    "gi_03201_sweets_sweets%d_del_1"}) {
            // Stop, hit and delete pictures of a slot all get the same character, so the face does
            // not change between phases. The nested player is paused first and runs again only
            // when playDeleteParfait starts it.
            if (AnimationPlayer* nested = _mainPlayer->playerOfPart(format(format_, n + 1))) {
                nested->animePause();
                changeTextureFunc(nested, n);
            }
        }
        _mainPlayer->setPartVisible(format("gi_03201_sweets_sweets%d_stop_1", n + 1), isSlotStanding(n));
    }
}

const std::string& PomuGimmickParfaitPortrait::getAnmName(EAnimeType type, int& loop)
{
    // One empty motion serves all parfait counts, which is why the id is written out instead of
    // formatted in.
    if (type == DELETE)
        return formatAnmName("gi_03201_del_null/all_null");
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickParfaitPortrait::decrementCountOnDeleteFromCell()
{
    takeMissionCount(PARFAIT_MISSION);
}

// --- cookie can --------------------------------------------------------------------------------------------

bool PomuGimmickCookieCan::isDeletableOnNeighborPomuDeletedNormal(int, const PomuCell*, const PomuCell*) const
{
    return true;
}

std::string PomuGimmickCookieCan::part(const std::string& stem, const char* tail) const
{
    // For id 2301, stem del_base and tail hit_1 give gi_02301_del_base_hit_1. Subclasses change
    // the separator here, and cookiePart follows along.
    return format("gi_%05d_", getGimmickId()) + stem + "_" + tail;
}

std::string PomuGimmickCookieCan::cookiePart(int cookie, const char* tail) const
{
    return part(format("cookie_%02d", cookie), tail);
}

int PomuGimmickCookieCan::getFirstTakenCookie() const
{
    // Cookies leave in ascending order. With a capacity of 10 and 7 remaining, 1 to 3 are gone and
    // 4 is next.
    return getCookieCapacity() - getRemainingCount() + 1;
}

std::string PomuGimmickCookieCan::getFlyingCookieData() const
{
    return resolveSsbpDataKey(getGimmickId());
}

void PomuGimmickCookieCan::showCount(AnimationPlayer* player, int value)
{
    // Null is accepted because callers pass the result of playerOfPart straight in. The value is
    // padded to two digits, as in cookie_num_07.
    if (player != nullptr)
        player->setPartCell(getCountPart(), "", format("cookie_num_%02d", value));
}

void PomuGimmickCookieCan::playDamage(int hits, int delayFrames, PomuCell*)
{
    // As long as the removal's callback is pending, a further hit must not replace its sequence.
    if (isCallbackPending())
        return;
    playDeleteCookie(hits, delayFrames, [this](engine::Node*) { playPomuStop(); });
}

void PomuGimmickCookieCan::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteCommonPreProcWith([this, fn = std::move(fn)] {
        keepAliveThisFrame();
        dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(),
                                   true);
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    });
    // The last hit takes all the remaining cookies at once, however many hits it carried.
    playDeleteCookie(getRemainingCount(), delayFrames,
                     [this](engine::Node* player) { deleteActionCallback(player); });
}

void PomuGimmickCookieCan::playDeleteCookie(int count, int delayFrames, PlayEndCallback done)
{
    stopAllActions();
    clearMainPlayEndCallback();
    if (getCurrentAnimeType() != DELETE)
        playAnime(STOP, 1);
    // Read before the counters are lowered below, so the numbering starts from the state this hit
    // found.
    const int first = getFirstTakenCookie();
    std::vector<engine::FiniteTimeAction*> steps;
    if (delayFrames > 0)
        steps.push_back(engine::DelayTime::create(frames(static_cast<float>(delayFrames))));
    // The first step always runs, so the delete motion and its completion come even when nothing is taken.
    const int taken = std::max(count, 0);
    // Wait and motion belong to one sequence, so a later stopAllActions cancels the whole hit, not
    // just part of it.
    steps.push_back(engine::CallFunc::create([this, first, taken, done] {
        setMainPlayEndCallback(done);
        playAnime(DELETE, 1);
        if (taken > 0)
            playDeleteCookie(first);
    }));
    // Cookies leave 3 frames apart. Taking 3 from cookie 4 on releases 4, 5 and 6 at 0, 3 and 6
    // frames after the delay.
    for (int i = 1; i < taken; ++i) {
        steps.push_back(engine::DelayTime::create(frames(STEP_FRAMES)));
        steps.push_back(engine::CallFunc::create([this, cookie = first + i] { playDeleteCookie(cookie); }));
    }
    setTargetMax(getTargetMax() - taken);
    _targetCount = std::max(0, _targetCount - taken);
    runAction(engine::Sequence::create(steps));
}

void PomuGimmickCookieCan::playDeleteCookie(int cookie)
{
    // A queued step may arrive after another motion has replaced the delete motion; its parts are
    // then no longer the ones on show.
    if (getCurrentAnimeType() != DELETE)
        return;
    if (hidesTakenCookie())
        _mainPlayer->setPartVisible(cookiePart(cookie, "hit_1"), false);
    if (engine::Node* parent = getParent()) {
        // The flying cookie is a child of the can's parent, so it finishes its flight even when
        // the can is removed meanwhile, and takes itself out at the end of its motion. Without a
        // parent only the flight is skipped.
        AnimationPlayer* flying = AnimationPlayer::create(getFlyingCookieData());
        parent->addChild(flying, calcLocalZOrder(15000));
        engine::Vec2 offset(0, 0);
        getPartOffset(_mainPlayer, format("cookie_set_%d", cookie).c_str(), offset);
        // Adds up the can, its player and the part to get a position in the parent's space: (100,
        // 200) + (0, 5) + (12, -3) gives (112, 202).
        flying->setPosition(getPosition() + _mainPlayer->getPosition() + offset);
        decorateCookie(flying, cookie);
        char motion[64];
        std::snprintf(motion, sizeof motion, "gi_%05d_cookie/%02d_del", getGimmickId(), cookie);
        playOnPlayer(flying, motion, [flying] { flying->removeFromParent(); });
    }
    if (!isLastCookie(cookie)) {
        // While cookies are left, only the number on the cover changes. The cover is a nested
        // player during the delete motion, so the number is set there and not on the main player.
        showCount(_mainPlayer->playerOfPart(part("del_cover", "hit_1")), getCountAfter(cookie));
        return;
    }
    // From here on the can itself breaks: it is lifted in drawing order and its hit parts give way
    // to the delete parts.
    updateLocalZOrder(15000);
    _mainPlayer->setPartVisible(part("del_base", "hit_1"), false);
    _mainPlayer->setPartVisible(part("del_cover", "hit_1"), false);
    const bool ongoing = isMissionOngoing() && !TutorialManager::getInstance()->isPlaying();
    const char* variant = ongoing ? "del_2" : "del_1";
    for (const char* stem : {"del_base", "del_cover"}) {
        const std::string shown = part(stem, variant);
        _mainPlayer->setPartVisible(shown, true);
        char motion[64];
        std::snprintf(motion, sizeof motion, "gi_%05d_%s/%s", getGimmickId(), stem, variant);
        _mainPlayer->playInstanceAnime(shown, motion, 0, -1, 1, true, false);
    }
    playDeleteSE(getGimmickId(), 0, 3);
}

void PomuGimmickCookieCan::showHitCookies(int shown)
{
    for (const char* stem : {"del_base", "del_cover"}) {
        const std::string hit = part(stem, "hit_1");
        _mainPlayer->setPartVisible(hit, true);
        _mainPlayer->playInstanceAnime(hit, 0);
    }
    const int capacity = getCookieCapacity();
    // The highest numbers are the ones still inside: a capacity of 15 with 4 shown lights 12 to
    // 15. With 0 shown the loop does not run.
    for (int n = capacity + 1 - shown; n <= capacity; ++n) {
        const std::string hit = cookiePart(n, "hit_1");
        _mainPlayer->setPartVisible(hit, true);
        _mainPlayer->playInstanceAnime(hit, 1);
    }
}

void PomuGimmickCookieCan::changePartCell(EAnimeType type)
{
    const int remaining = std::max(getRemainingCount(), 0);
    if (type == DELETE) {
        showHitCookies(remaining);
        return;
    }
    // Matches getFirstTakenCookie: with a capacity of 10 and 7 remaining, 1 to 3 are hidden.
    // Clamping remaining to 0 keeps the loop within the capacity.
    for (int n = 1; n <= getCookieCapacity() - remaining; ++n)
        _mainPlayer->setPartVisible(cookiePart(n, "stop_1"), false);
    if (isImageOnly()) {
        _mainPlayer->setPartVisible("cookie_num_base", false);
        _mainPlayer->setPartVisible(getCountPart(), false);
        return;
    }
    showCount(_mainPlayer, remaining);
}

const std::string& PomuGimmickCookieCan::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE)
        return formatAnmName("gi_%05d_del_null/all_null", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// --- portrait cookie can -----------------------------------------------------------------------------------

bool PomuGimmickCookieCanPortrait::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell*,
                                                                          const PomuCell*) const
{
    return isEqualPomuId(pomuId);
}

std::string PomuGimmickCookieCanPortrait::part(const std::string& stem, const char* tail) const
{
    return format("gi_%05d_", getGimmickId()) + stem + ":" + tail;
}

void PomuGimmickCookieCanPortrait::showCount(AnimationPlayer* player, int value)
{
    // The number cells come from the gi_02301 data, whatever the can's own id is.
    if (player != nullptr)
        player->setPartCell(getCountPart(), "gi_02301", format("cookie_num_%02d", value));
}

void PomuGimmickCookieCanPortrait::changeTextureFunc(AnimationPlayer* player)
{
    CommonUtil::changePomuCell(player, getPomuId());
}

void PomuGimmickCookieCanPortrait::decorateCookie(AnimationPlayer* player, int cookie)
{
    // Only the highest-numbered cookie carries the character's face. As cookies leave in ascending
    // order, it is the last one out.
    if (cookie == getCookieCapacity())
        changeTextureFunc(player);
}

void PomuGimmickCookieCanPortrait::changePartCell(EAnimeType type)
{
    // The base layout runs first and settles which parts are visible; the face is then put on the
    // hit, stop and delete pictures of the last cookie.
    PomuGimmickCookieCan::changePartCell(type);
    for (const char* tail : {"hit_1", "stop_1", "del_1"})
        changeTextureFunc(_mainPlayer->playerOfPart(cookiePart(getCookieCapacity(), tail)));
}

// --- assortment cookie can ---------------------------------------------------------------------------------

bool PomuGimmickAssortmentCookieCan::assortment(int cookies)
{
    // Returns true when the can is full after the call. Adding 8 to an empty can makes it half
    // full and returns false; adding 7 more fills it, returns true and leaves a total of 15. A can
    // that is already full ignores the cookies.
    if (_fill == FULL)
        return true;
    const bool wasHalf = _fill == HALF;
    _fill = _fill == EMPTY ? HALF : FULL;
    _total += cookies;
    setTargetMax(_total);
    return wasHalf;
}

void PomuGimmickAssortmentCookieCan::updateCookie()
{
    if (_fill == HALF)
        playAnime(GROWTH, 1);
    else if (_fill == FULL)
        playAnime(static_cast<EAnimeType>(56), 1);
}

int PomuGimmickAssortmentCookieCan::getCookiePercent() const
{
    switch (_fill) {
    case FULL:
        // Integer division rounds down: 7 left of 30 gives 23. The total is checked first to avoid
        // dividing by zero.
        return _total > 0 ? std::max(getRemainingCount(), 0) * 100 / _total : 0;
    case HALF:
        return 50;
    default:
        return isImageOnly() ? 100 : 0;
    }
}

int PomuGimmickAssortmentCookieCan::getFirstTakenCookie() const
{
    const int shown = getShownCookies();
    // The can has 15 cookie pictures. 16 lies past the last one when nothing is shown, 4 shown
    // cookies start at 12, and 15 or more start at 1.
    if (shown < 1)
        return 16;
    if (shown < 15)
        return 16 - shown;
    return 1;
}

const std::string& PomuGimmickAssortmentCookieCan::getAnmName(EAnimeType type, int& loop)
{
    switch (static_cast<int>(type)) {
    case 56:
        return formatAnmName("gi_05350_in/in_sample_1");
    case 55:
        return formatAnmName("gi_05350_in/in_sample");
    default:
        return PomuGimmickCookieCan::getAnmName(type, loop);
    }
}

void PomuGimmickAssortmentCookieCan::changePartCell(EAnimeType type)
{
    // The growth motion keeps the part visibility it finds, so the layout below must not touch it.
    if (type == GROWTH)
        return;
    // Clamped because the can may hold more cookies than its 15 pictures.
    const int shown = std::clamp(getShownCookies(), 0, 15);
    if (type == DELETE) {
        showHitCookies(shown);
        return;
    }
    for (int n = 1; n <= 15; ++n) {
        // Half full shows a fixed handful; otherwise the last `shown` cookies are in the can.
        const bool inCan = _fill == HALF ? (n <= 6 || n == 9 || n == 10) : n >= 16 - shown && shown > 0;
        _mainPlayer->setPartVisible(cookiePart(n, "stop_1"), inCan);
    }
    if (isImageOnly()) {
        _mainPlayer->setPartVisible("cookie_num_base", false);
        _mainPlayer->setPartVisible(getCountPart(), false);
        return;
    }
    // The number appears only on a full can; before that the remaining count is not shown.
    _mainPlayer->setPartVisible(getCountPart(), _fill == FULL);
    if (_fill == FULL)
        showCount(_mainPlayer, std::max(getRemainingCount(), 0));
}
