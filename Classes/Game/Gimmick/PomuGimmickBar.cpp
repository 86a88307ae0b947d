/*
 * Runs two kinds of multi-cell bar, cracker and cream eclair, in which each covered cell holds its
 * own segment object. Segments find each other through a shared first cell, from which barCells
 * walks one diagonal. A cracker segment is deleted on its own, and playPop throws small crackers
 * onto other cells. An eclair segment first loses its cream; a segment that then finds no creams
 * left asks the first segment to delete them all. The flags for the whole eclair live on that
 * first segment, so the first cell must be set before the eclair can act as one.
 */
#include "Game/Gimmick/PomuGimmickBar.h"

#include "Core/CommonUtil.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <cstdio>

namespace {

// Bars on both diagonals take the thrown cracker's data and motion from 5211.
constexpr int CRACKER_DATA = 5211;
constexpr int CRACKER_THROW_FRAMES = 25;
constexpr int CRACKER_LAND_FRAMES = 43;
constexpr int CREAM_GONE_FRAMES = 40;
constexpr int CREAM_NEXT_FRAMES = 10;

float frames(int n)
{
    return CommonUtil::FrameToSec(static_cast<float>(n));
}

// The cells of a bar from its first cell along one diagonal.
std::vector<PomuCell*> barCells(PomuCell* first, int length, bool rightFront)
{
    // A null first cell gives an empty list, and the walk also ends at a null neighbour, so the
    // result can be shorter than length.
    std::vector<PomuCell*> out;
    for (PomuCell* c = first; c != nullptr && static_cast<int>(out.size()) < length;
         c = rightFront ? c->getRightFront() : c->getLeftFront())
        out.push_back(c);
    return out;
}

// Motion names shared by the segments of both bars; empty when the type has none of its own.
const char* segmentMotion(int type)
{
    // Each format takes two numbers, file id and segment variant. On a null return the cracker bar
    // falls back to the base class's name, the eclair to an empty one.
    switch (type) {
    case 0:
    case 1:
    case 16:
    case 58:
    case 76:
        return "gi_%05d_wait_%d/wait";
    case 2:
        return "gi_%05d_appear_%d/appear";
    case 4:
        return "gi_%05d_del_%d/del_1";
    case 11:
    case 51:
        return "gi_%05d_wait_%d/glow";
    case 27:
        return "gi_%05d_wait_%d/dark";
    default:
        return nullptr;
    }
}

std::string dataKey(int id)
{
    char key[16];
    std::snprintf(key, sizeof key, "gi_%05d", id);
    return key;
}

} // namespace

// --- kaminari okoshi ---------------------------------------------------------------------------------------

bool PomuGimmickKaminariOkoshi::initWithGimmickId(GimmickId id, int pomuId, GimmickId value)
{
    _segmentVariant = value + 1;
    if (id >= 5221 && id <= 5228) {
        // 5221 gives 2 cells and 5228 gives 9; all lengths on one diagonal share one animation
        // file.
        _length = id - 5219;
        _isRightFront = true;
        _animFileId = 5221;
    } else if (id >= 5211 && id <= 5218) {
        _length = id - 5209;
        _animFileId = 5211;
    } else {
        _length = 1;
        _animFileId = id;
    }
    return PomuGimmick::initWithGimmickId(id, pomuId, value);
}

bool PomuGimmickKaminariOkoshi::initWithGimmickForImageOnly(GimmickId id, int pomuId)
{
    // Without this, the default -1 would make dataKey return gi_-0001.
    _animFileId = id;
    return PomuGimmick::initWithGimmickForImageOnly(id, pomuId);
}

bool PomuGimmickKaminariOkoshi::isDeletable(const PomuCell*) const
{
    return !(isOuterBlocking() && !isOuterBlockingButDeletable());
}

std::vector<PomuCell*> PomuGimmickKaminariOkoshi::getKaminariOkoshiCellList() const
{
    return barCells(_firstCell, _length, _isRightFront);
}

void PomuGimmickKaminariOkoshi::removalStep()
{
    dispatchDeleteMissionEvent(getGimmickId(), getPomuId(), getBossId(), _mainPlayer->getPosition(), true);
    // The segment is hidden, not removed from its parent, so actions on this node, such as the
    // throws in playPop, can still run.
    _mainPlayer->setVisible(false);
    clearCell();
    doWaitCallback();
}

void PomuGimmickKaminariOkoshi::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    if (!isSegment()) {
        PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
        return;
    }
    // _isPopReady goes to deleteForPop here and to popOntoTwoCells in playPop, which ties the hit
    // to the later pop.
    deleteForPop(
        std::move(fn), delayFrames, [this] { removalStep(); }, _isPopReady);
}

void PomuGimmickKaminariOkoshi::playPop(std::function<void()> fn)
{
    popOntoTwoCells(std::move(fn), _isPopReady, [this](int i, PomuCell* target, engine::Node* layer) {
        // Each throw is timed on this node: launch at frame 25, landing at 25 + 43 = 68, where a
        // real small cracker replaces the target cell's gimmick. Until then the flying one is only
        // an effect player that removes itself when its motion ends. Each throw hands over its own
        // doWaitCallback.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(frames(CRACKER_THROW_FRAMES)),
            engine::CallFunc::create([this, i, target, layer] {
                AnimationPlayer* cracker =
                    makeEffectPlayer(CRACKER_DATA, layer, getPosition() + _mainPlayer->getPosition());
                char motion[32];
                std::snprintf(motion, sizeof motion, "gi_%05d_pop/pop_%d", CRACKER_DATA, i);
                playOnPlayer(cracker, motion, [cracker] { cracker->removeFromParent(); });
                cracker->runAction(
                    engine::MoveTo::create(frames(FLY_FRAMES), target->getIndex().getPosition()));
            }),
            engine::DelayTime::create(frames(CRACKER_LAND_FRAMES)), engine::CallFunc::create([this, target] {
                target->replaceGimmick(
                    SMALL_CRACKER, [this] { doWaitCallback(); }, 0);
            }),
            nullptr));
    });
}

const std::string& PomuGimmickKaminariOkoshi::getAnmName(EAnimeType type, int& loop)
{
    // A middle segment of 5223 asked for type 2 gets gi_05221_appear_2/appear.
    const char* motion = isSegment() ? segmentMotion(static_cast<int>(type)) : nullptr;
    if (motion == nullptr)
        return PomuGimmick::getAnmName(type, loop);
    return formatAnmName(motion, _animFileId, _segmentVariant);
}

void PomuGimmickKaminariOkoshi::setSsbpData(EAnimeType type)
{
    if (type == DELETE_OVER) {
        bindData(_effectPlayer, "ch_puzzle");
        return;
    }
    bindData(_mainPlayer, dataKey(_animFileId));
    bindData(_fgPlayer, dataKey(_animFileId));
}

// --- cream eclair ------------------------------------------------------------------------------------------

bool PomuGimmickCreamEclair::initWithGimmickId(GimmickId id, int pomuId, GimmickId value)
{
    _segmentVariant = value + 1;
    if (id >= 2112 && id <= 2119) {
        _length = id - 2110;
        _isRightFront = true;
    } else {
        _length = id - 2100;
    }
    // The cream is created only after the base init succeeds, since it takes its position from
    // _mainPlayer.
    if (!PomuGimmick::initWithGimmickId(id, pomuId, value))
        return false;
    _creamPlayer = AnimationPlayer::create(dataKey(2100));
    addChild(_creamPlayer, 1);
    _creamPlayer->setPosition(_mainPlayer->getPosition());
    return true;
}

std::vector<PomuCell*> PomuGimmickCreamEclair::getCreamEclairCellList() const
{
    return barCells(_firstCell, _length, _isRightFront);
}

PomuGimmickCreamEclair* PomuGimmickCreamEclair::firstSegment() const
{
    return _firstCell != nullptr ? dynamic_cast<PomuGimmickCreamEclair*>(_firstCell->getInnerGimmick())
                                 : nullptr;
}

int PomuGimmickCreamEclair::getAllCreamCount() const
{
    int creams = 0;
    // Cells that no longer hold an eclair segment fail the cast and add nothing. With no first
    // cell the sum is 0.
    for (PomuCell* c : getCreamEclairCellList())
        if (const auto* segment = dynamic_cast<const PomuGimmickCreamEclair*>(c->getInnerGimmick()))
            creams += segment->_creamCount;
    return creams;
}

bool PomuGimmickCreamEclair::isDeleteTarget() const
{
    return getAllCreamCount() == 0;
}

void PomuGimmickCreamEclair::setDeleteTarget()
{
    PomuGimmick::setDeleteTarget();
    // The count drops when the cream is targeted, before it visibly goes. Targeting a three-cell
    // eclair segment by segment takes the sum from 3 to 0, and only at 0 does isDeleteTarget turn
    // true.
    if (_creamCount > 0)
        _creamCount = 0;
}

void PomuGimmickCreamEclair::resetTargetedCount()
{
    PomuGimmick::resetTargetedCount();
    // Only a targeted cream is restored; one already taken must not come back into the sum.
    if (!_isCreamGone)
        _creamCount = 1;
}

void PomuGimmickCreamEclair::updateLocalZOrder(int base)
{
    PomuGimmick::updateLocalZOrder(base);
    // The null test matters because playDeleteCream drops _creamPlayer while the segment lives on.
    if (_creamPlayer != nullptr && _mainPlayer != nullptr)
        _creamPlayer->setLocalZOrder(_mainPlayer->getLocalZOrder() + 1);
}

void PomuGimmickCreamEclair::resetPosition()
{
    PomuGimmick::resetPosition();
    if (_creamPlayer != nullptr && _mainPlayer != nullptr)
        _creamPlayer->setPosition(_mainPlayer->getPosition());
}

void PomuGimmickCreamEclair::playCreamAnime(EAnimeType type)
{
    if (_creamPlayer == nullptr)
        return;
    const char* motion = nullptr;
    // Type 17 has a motion here but none in segmentMotion; types 0, 4, 16, 58 and 76 are the
    // reverse. Unlisted types leave the cream's current motion running.
    switch (static_cast<int>(type)) {
    case 1:
        motion = "gi_02100_wait/wait";
        break;
    case 2:
        motion = "gi_02100_appear/appear";
        break;
    case 11:
    case 51:
        motion = "gi_02100_wait/glow";
        break;
    case 17:
        motion = "gi_02100_wait/lock";
        break;
    case 27:
        motion = "gi_02100_wait/dark";
        break;
    default:
        return;
    }
    _creamPlayer->setPlayEndCallback(nullptr);
    _creamPlayer->setWaitFrameNum(0);
    if (_creamPlayer->hasData() && _creamPlayer->isAnimeExist(motion))
        _creamPlayer->play(motion, 1);
}

void PomuGimmickCreamEclair::playPomuAnime(EAnimeType type, int loop, int startFrame, int endFrame)
{
    playCreamAnime(type);
    PomuGimmick::playPomuAnime(type, loop, startFrame, endFrame);
}

void PomuGimmickCreamEclair::playPomuTap(EAnimeType type)
{
    playCreamAnime(type);
    // The tap glows only the cream.
    if (type != TAP)
        PomuGimmick::playPomuTap(type);
}

const std::string& PomuGimmickCreamEclair::getAnmName(EAnimeType type, int&)
{
    if (type == DELETE_OVER)
        return formatAnmName("ef_del_over/ef_del_over_01");
    const char* motion = segmentMotion(static_cast<int>(type));
    if (motion == nullptr) {
        _anmName.clear();
        return _anmName;
    }
    return formatAnmName(motion, _isRightFront ? 2111 : 2101, _segmentVariant);
}

void PomuGimmickCreamEclair::setSsbpData(EAnimeType type)
{
    if (type == DELETE_OVER) {
        bindData(_effectPlayer, "ch_puzzle");
        return;
    }
    const std::string key = dataKey(_isRightFront ? 2111 : 2101);
    bindData(_mainPlayer, key);
    bindData(_fgPlayer, key);
}

void PomuGimmickCreamEclair::decrementCountOnDeleteFromCell()
{
    PomuGimmickCreamEclair* first = firstSegment();
    // The flag sits on the first segment, so when two segments are hit together and both see a sum
    // of 0, only one takes the count.
    if (first == nullptr || getAllCreamCount() != 0 || first->_missionTaken)
        return;
    first->_missionTaken = true;
    takeMissionCount(MISSION_ID);
}

void PomuGimmickCreamEclair::playDamage(int, int, PomuCell*)
{
    // A set _pending means the delayed playDeleteCream is already under way and will take the
    // cream itself.
    if (!_pending)
        playDeleteCream();
}

void PomuGimmickCreamEclair::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    if (_isCreamGone) {
        if (fn)
            fn();
        return;
    }
    deleteCommonPreProcWith(std::move(fn));
    playDeleteCream(delayFrames, [this](engine::Node* player) { deleteActionCallback(player); });
}

void PomuGimmickCreamEclair::callPending()
{
    // The member is emptied before the call, so a callback runs at most once and may set a new one
    // without losing it. The explicit nullptr is needed because a moved-from std::function has an
    // unspecified value.
    PlayEndCallback fn = std::move(_pending);
    _pending = nullptr;
    if (fn)
        fn(nullptr);
}

void PomuGimmickCreamEclair::playDeleteCream(int delayFrames, PlayEndCallback fn)
{
    _pending = std::move(fn);
    stopAllActions();
    clearMainPlayEndCallback();
    if (getCurrentAnimeType() != DELETE)
        playAnime(STOP, 1);
    auto afterCream = [this] {
        // With delayFrames 5 the cream goes at frame 5 and this check runs at 45; if creams
        // remain, the callback follows at 55 and the segment stays in its cell.
        if (getAllCreamCount() > 0) {
            CommonUtil::DelayFrame(
                this, [this] { callPending(); }, CREAM_NEXT_FRAMES);
            return;
        }
        if (PomuGimmickCreamEclair* first = firstSegment())
            first->playDeleteAllEclair();
        else
            playDeleteEclair();
    };
    CommonUtil::DelayFrame(
        this,
        [this, afterCream] {
            // A cream that is already gone leaves no motion to wait for, so the check runs at
            // once.
            if (_isCreamGone) {
                afterCream();
                return;
            }
            playDeleteCream();
            CommonUtil::DelayFrame(this, afterCream, CREAM_GONE_FRAMES);
        },
        delayFrames);
}

void PomuGimmickCreamEclair::playDeleteCream()
{
    if (_isCreamGone || _creamPlayer == nullptr)
        return;
    _isCreamGone = true;
    _creamCount = 0;
    // The player stays a child and plays its last motion to the end.
    AnimationPlayer* cream = _creamPlayer;
    _creamPlayer = nullptr;
    cream->setPlayEndCallback(nullptr);
    if (cream->hasData() && cream->isAnimeExist("gi_02100_del/del_1"))
        cream->play("gi_02100_del/del_1", 1);
}

void PomuGimmickCreamEclair::playDeleteAllEclair()
{
    // Several segments can get here after the last cream, and the flag lets only the first call
    // through. The others' callbacks still run when their own delete motion ends.
    if (_wholeDeleteStarted)
        return;
    _wholeDeleteStarted = true;
    std::vector<PomuGimmickCreamEclair*> segments;
    // The segments are gathered before any starts, so one that ends at once and clears its cell
    // cannot disturb the lookup.
    for (PomuCell* c : getCreamEclairCellList())
        if (auto* segment = dynamic_cast<PomuGimmickCreamEclair*>(c->getInnerGimmick()))
            segments.push_back(segment);
    for (PomuGimmickCreamEclair* segment : segments)
        segment->playDeleteEclair();
}

void PomuGimmickCreamEclair::playDeleteEclair()
{
    if (_isEclairDeleting) {
        callPending();
        return;
    }
    _isEclairDeleting = true;
    // Read now: the other segments may have left their cells when this one ends.
    engine::Vec2 at = _mainPlayer->getPosition();
    if (isFirstSegment()) {
        const std::vector<PomuCell*> cells = getCreamEclairCellList();
        const auto* last = cells.size() >= 2
                               ? dynamic_cast<PomuGimmickCreamEclair*>(cells.back()->getInnerGimmick())
                               : nullptr;
        // With the first segment at (0, 0) and the last at (200, 100), the mission event is raised
        // at (100, 50), the middle of the bar.
        if (last != nullptr)
            at = (at + last->getMainPlayer()->getPosition()) * 0.5f;
    }
    playPomuAnime(DELETE, [this, at](engine::Node*) {
        // callPending and removeFromParent may drop the last reference, so the object is held
        // beyond this callback.
        keepAliveThisFrame();
        clearMainPlayEndCallback();
        // isFirstSegment compares _firstCell with _cell, so it is asked before clearCell.
        if (isFirstSegment())
            dispatchDeleteMissionEvent(MISSION_ID, 0, 0, at, true);
        clearCell();
        callPending();
        removeFromParent();
    });
}
