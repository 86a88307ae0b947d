/*
 * Runs four board gimmicks that give something up when hit: a countdown box, a candy box, a sweets
 * box and a coin cookie. A hit arrives through deleteGimmick; the boxes store a completion
 * callback first and then start a delayed motion whose end fires it, so the board changes only
 * after the picture has played. The countdown box and the sweets box finish by having the cell
 * swap in their content, while the candy box clears its cell. Between hits, per-move steps change
 * the count or the id, and getAnmName and changePartCell turn that state into motions and part
 * pictures.
 */
#include "Game/Gimmick/PomuGimmickBox.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Data/GimmickInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"

#include "engine/Random.h"

#include <cstdio>

namespace {

constexpr int POMU_ID_INVALID = 0;
// The id a box carries whatever its count. isBox() compares with the same number written out, so
// the two have to change together.
constexpr int BOX = 221;
constexpr int BOX_RAN_OUT = 231;
constexpr int COUNT_DOWN_FRAMES = 30;
const char* const BOX_DATA = "gi_00221";

// These ids are placed and drawn as special pieces through Pomu, not as gimmicks, so both the
// opening and the preview picture branch on this test.
bool isSuperPomuKind(GimmickId id)
{
    return (id >= 10001 && id <= 10003) || id == 20000;
}

std::string numberCell(int n)
{
    // 24 bytes is an exact fit: 12 characters of prefix, up to 11 for the longest int and the
    // terminator. A longer prefix needs a larger buffer, or snprintf cuts the name short.
    char cell[24];
    std::snprintf(cell, sizeof cell, "ui_num_56_w_%d", n);
    return cell;
}

} // namespace

// --- countdown box -----------------------------------------------------------------------------------------

GimmickId PomuGimmickBox::convertGimmickId(GimmickId id)
{
    // The draw yields 221 to 229 and goes round again, so a random box gets its countdown from the
    // same branch as a fixed one. A drawn 901 to 905 matches no branch on the second pass and is
    // returned unchanged.
    if (id == 220)
        return convertGimmickId(221 + static_cast<GimmickId>(engine::random() % 9));
    if (id == 900)
        return convertGimmickId(901 + static_cast<GimmickId>(engine::random() % 5));
    // The count exists only in the incoming id, so it has to be saved before the id collapses to
    // 221. Id 225 gives _countdown 5 and returns 221.
    if (id >= 221 && id <= 229) {
        _countdown = id - 220;
        return BOX;
    }
    return id;
}

bool PomuGimmickBox::isFillableOnDeleted() const
{
    // An opened box leaves its content in the cell, so the cell must not be refilled. Ids drawn
    // from 900 are not boxes and keep the base rule.
    return !isBox() && PomuGimmick::isFillableOnDeleted();
}

bool PomuGimmickBox::isDeletableOnNeighborPomuDeletedNormal(int pomuId, const PomuCell* deletedCell,
                                                            const PomuCell* gimmickCell) const
{
    return isBox() || PomuGimmick::isDeletableOnNeighborPomuDeletedNormal(pomuId, deletedCell, gimmickCell);
}

void PomuGimmickBox::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    if (!isBox()) {
        PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
        return;
    }
    const GimmickId inside = getStoredInsideGimmickId();
    // A special piece cannot go through changeGimmick, which ends in replaceGimmick on the cell.
    if (isSuperPomuKind(inside)) {
        changeSuperPomu(inside, delayFrames, std::move(fn));
        return;
    }
    changeGimmick(inside, delayFrames, std::move(fn));
}

void PomuGimmickBox::changeGimmick(GimmickId id, int delayFrames, std::function<void()> fn)
{
    // Stored before the motion starts, because the motion's end handler below runs whatever sits
    // under FID_ON_CHANGE.
    storeCallback(
        [this, id, fn = std::move(fn)] {
            // The cell takes the box off the board as it puts the content in.
            keepAliveThisFrame();
            // The box may have lost its cell while the motion played. There is nothing to swap
            // then, but fn still has to run or the caller would wait forever.
            if (_cell == nullptr) {
                if (fn)
                    fn();
                return;
            }
            _cell->replaceGimmick(id, fn, getPomuId());
        },
        FID_ON_CHANGE);
    // Drops the end handler of an earlier motion, so that it cannot fire in the middle of the
    // opening.
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            playPomuAnime(DELETE, [this](engine::Node*) {
                clearMainPlayEndCallback();
                doCallback(FID_ON_CHANGE);
            });
            playDeleteSE(getGimmickId(), 0, 3);
        },
        delayFrames);
}

void PomuGimmickBox::playCountDown(std::function<void()> fn)
{
    const int was = _countdown;
    // Lowered before the motion is started, because the layout for type 76 draws _countdown + 1 as
    // the old number and _countdown as the new one. Going from 3 to 2, it shows 3 and 2.
    _countdown = was - 1;
    std::function<void()> last;
    if (was > 1) {
        last = [this, fn = std::move(fn)] {
            playAnime(STOP, 1);
            if (fn)
                fn();
        };
    } else {
        // Overwrites the stored content at once, so the delayed deleteGimmick below reads 231 and
        // opens into that instead of the original content. Reached when the count was 1 or less.
        setStoredInsideGimmickId(BOX_RAN_OUT);
        last = [this, fn = std::move(fn)] { deleteGimmick(fn, 0); };
    }
    clearMainPlayEndCallback();
    playAnime(GIMMICK_76, 1);
    CommonUtil::DelayFrame(this, std::move(last), COUNT_DOWN_FRAMES);
}

void PomuGimmickBox::attachNotice(engine::Node* node)
{
    if (node == nullptr)
        return;
    // The list holds its own reference, so the pointer stays valid even if the node is never
    // parented or leaves its parent. Each entry needs one matching release.
    node->retain();
    _notices.push_back(node);
}

void PomuGimmickBox::changePartCell(EAnimeType type)
{
    if (!isBox() || _mainPlayer == nullptr)
        return;
    switch (static_cast<int>(type)) {
    case 0: {
        engine::Sprite* number = _mainPlayer->createSpriteWithCell(BOX_DATA, numberCell(_countdown));
        _mainPlayer->addChildNode("count", number, 0);
        attachNotice(number);
        break;
    }
    case 76: {
        AnimationPlayer* down = AnimationPlayer::create(BOX_DATA);
        if (down->hasData() && down->isAnimeExist("gi_00221_count/down"))
            down->play("gi_00221_count/down", 1);
        down->setPartCell("ui_num_56_w_9", BOX_DATA, numberCell(_countdown + 1));
        down->setPartCell("ui_num_56_w_8", BOX_DATA, numberCell(_countdown));
        if (engine::Node* part = _mainPlayer->spriteOfPart("count")) {
            // Cancels the offset of the part the player is hung on: a part at (10, 4) gives (-10,
            // -4), which puts the motion back on the box's own origin.
            down->setPosition(-part->getPosition());
            _mainPlayer->addChildNode("count", down, 0);
        }
        attachNotice(down);
        break;
    }
    case 4: {
        _mainPlayer->setPartCell("ui_num_56_w_9", BOX_DATA, numberCell(_countdown));
        _mainPlayer->setPartCell("ui_num_56_w_10", BOX_DATA, numberCell(_countdown));
        const GimmickId inside = getStoredInsideGimmickId();
        // The two factories return different pointer types, and the cast to Node gives the
        // conditional a common one.
        engine::Node* picture =
            isSuperPomuKind(inside)
                ? static_cast<engine::Node*>(Pomu::createWithSuperPomuIdForImageOnly(inside, getPomuId()))
                : PomuGimmick::createWithGimmickForImageOnly(inside, getPomuId());
        CommonUtil::ReplaceRef(_mainPlayer, "gi_img_1", picture);
        attachNotice(picture);
        break;
    }
    default:
        _mainPlayer->setPartCell("ui_num_56_w_9", BOX_DATA, numberCell(_countdown));
        break;
    }
}

const std::string& PomuGimmickBox::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE && isBox())
        return formatAnmName("gi_%05d_del/del", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// --- candy box ---------------------------------------------------------------------------------------------

void PomuGimmickCandyBox::changeGimmick(std::function<void()> fn)
{
    const GimmickId id = getGimmickId();
    // 3401 maps to itself yet still goes through switchGimmick, so fn is handed on for a box that
    // never changes too.
    const GimmickId next = id == 3403 ? 3402 : id == 3402 ? 3403 : id;
    switchGimmick(next, std::move(fn), 15);
}

void PomuGimmickCandyBox::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The order matters: the event needs the player's position while the box is still in place,
    // the cell is cleared before fn so the caller finds it free, and leaving the parent comes last
    // because it can drop the final reference.
    deleteCommonPreProcWith([this, fn = std::move(fn)] {
        keepAliveThisFrame();
        dispatchDeleteMissionEvent(3401, POMU_ID_INVALID, POMU_ID_INVALID, _mainPlayer->getPosition(), true);
        clearCell();
        if (fn)
            fn();
        removeFromParent();
    });
    playDeleteSE(getGimmickId(), delayFrames, 3);
    deleteProc(delayFrames, false);
}

void PomuGimmickCandyBox::decrementCountOnDeleteFromCell()
{
    takeMissionCount(3401);
}

const std::string& PomuGimmickCandyBox::getAnmName(EAnimeType type, int& loop)
{
    // The motion is chosen by the id held at the time of the call: 3402 gives
    // gi_03402_return/return_1, 3403 gives gi_03403_change/change_1.
    if (type == ANIME_SWITCH)
        return formatAnmName(getGimmickId() == 3402 ? "gi_%05d_return/return_1" : "gi_%05d_change/change_1",
                             getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}

// --- sweets box --------------------------------------------------------------------------------------------

GimmickId PomuGimmickSweetsBox::convertGimmickId(GimmickId id)
{
    if (id == 5105)
        return 5102 + static_cast<GimmickId>(engine::random() % 3);
    return id;
}

void PomuGimmickSweetsBox::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // The content ids do not follow the box ids in numeric order: 5103 holds 401 and 5104 holds
    // 301. Keep this in step with the cycle in changeGimmick.
    switch (getGimmickId()) {
    case 5102:
        openBox(201, delayFrames, std::move(fn));
        return;
    case 5103:
        openBox(401, delayFrames, std::move(fn));
        return;
    case 5104:
        openBox(301, delayFrames, std::move(fn));
        return;
    default:
        PomuGimmick::deleteGimmick(std::move(fn), delayFrames);
        return;
    }
}

void PomuGimmickSweetsBox::openBox(GimmickId insideId, int delayFrames, std::function<void()> fn)
{
    const bool ongoing = !TutorialManager::getInstance()->isPlaying() && isMissionOngoing();
    // An outer content cannot go over the cell's own outer gimmick: the box opens empty.
    const bool noObject =
        GimmickInfo::isOuterGimmick(insideId) && _cell != nullptr && _cell->getOuterGimmick() != nullptr;
    // The motion is fixed at the moment of the hit, so a mission that ends during the delay does
    // not alter it. noObject affects only this choice; the callback still passes insideId to the
    // cell.
    const EAnimeType motion = noObject  ? static_cast<EAnimeType>(ongoing ? 73 : 72)
                              : ongoing ? DELETE_SUPER
                                        : DELETE;
    storeCallback(
        [this, insideId, fn = std::move(fn)] {
            keepAliveThisFrame();
            dispatchDeleteMissionEvent(5101, POMU_ID_INVALID, POMU_ID_INVALID, _mainPlayer->getPosition(),
                                       true);
            // Counted before the swap and before the null check, so a box that has lost its cell
            // still counts for the mission.
            decrementCountOnDeleteFromCell();
            if (_cell == nullptr) {
                if (fn)
                    fn();
                return;
            }
            _cell->changeSweetsBoxGimmick(insideId, fn);
        },
        FID_ON_CHANGE);
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this, motion] {
            playPomuAnime(motion, [this](engine::Node*) {
                clearMainPlayEndCallback();
                doCallback(FID_ON_CHANGE);
            });
            playDeleteSE(getGimmickId(), 0, 3);
        },
        delayFrames);
}

void PomuGimmickSweetsBox::changeGimmick(std::function<void()> fn)
{
    const GimmickId id = getGimmickId();
    // The cycle is 5102, 5103, 5104 and back to 5102.
    const GimmickId next = id == 5102 ? 5103 : id == 5103 ? 5104 : id == 5104 ? 5102 : 5103;
    switchGimmick(next, std::move(fn), 1);
}

void PomuGimmickSweetsBox::decrementCountOnDeleteFromCell()
{
    takeMissionCount(5101);
}

const std::string& PomuGimmickSweetsBox::getAnmName(EAnimeType type, int& loop)
{
    switch (static_cast<int>(type)) {
    case 4:
        return formatAnmName("gi_%05d_del/del_1", getGimmickId());
    case 5:
        return formatAnmName("gi_%05d_del/del_2", getGimmickId());
    case 72:
        return formatAnmName("gi_%05d_del/del_1_noobject", getGimmickId());
    case 73:
        return formatAnmName("gi_%05d_del/del_2_noobject", getGimmickId());
    default:
        return PomuGimmick::getAnmName(type, loop);
    }
}

// --- fortune cookie ----------------------------------------------------------------------------------------

void PomuGimmickFortuneCookie::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    GameData* play = GameManager::getInstance()->getGameData();
    _rare = false;
    // A chance of 400 in 10000, or 4 percent. The count is tested first, so no random number is
    // drawn once a win is recorded, and recording it immediately stops a second cookie from
    // winning. This must come before deleteFromCell, since getAnmName reads _rare to pick the
    // motion.
    if (play->getGimmickWinningCount() == 0 && engine::random() % 10000 < 400) {
        _rare = true;
        play->addGimmickWinningCount();
    }
    play->addGimmickCoin(_rare ? RARE_COINS : COINS);
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmickFortuneCookie::decrementCountOnDeleteFromCell()
{
    takeMissionCount(getGimmickId());
}

const std::string& PomuGimmickFortuneCookie::getAnmName(EAnimeType type, int& loop)
{
    if (type == DELETE)
        return formatAnmName(_rare ? "gi_%05d_del_rare/del_1" : "gi_%05d_del_normal/del_1", getGimmickId());
    if (type == DELETE_SUPER)
        return formatAnmName(_rare ? "gi_%05d_del_rare/del_2" : "gi_%05d_del_normal/del_2", getGimmickId());
    return PomuGimmick::getAnmName(type, loop);
}
