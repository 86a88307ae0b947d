/*
 * Runs sweets that turn hits into new items on the board. A filling maker keeps its level in its
 * gimmick id: a hit moves it one id up, and reaching the full id arms playPop, which throws the
 * items and puts the maker back to its empty id. Subclasses choose the target, the piece kind and
 * what land does to the cell. Hit and pop share one wait counter, so the caller's callback depends
 * on the expected number of doWaitCallback reports. The dorayaki portrait maker goes another way:
 * its deletion puts a portrait into its own cell.
 */
#include "Game/Gimmick/PomuGimmickMaker.h"

#include "Core/CommonUtil.h"
#include "Core/TutorialManager.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/StageSetMast.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

#include <cstdio>

namespace {

// The flying item reaches its cell after this many frames.
constexpr float THROW_FRAMES = 41.0f;
constexpr int RANDOM_LOTTED = 999;
constexpr int DORAYAKI_PORTRAIT = 4501;
constexpr int DORAYAKI_MAKER_Z = 9990;

// Where the soft cream maker aims during a tutorial, throw by throw.
const PomuCellIndex TUTORIAL_SOFT_CREAM_CELLS[5] = {
    PomuCellIndex(3, 0), PomuCellIndex(0, 0), PomuCellIndex(0, 3), PomuCellIndex(8, 6), PomuCellIndex(8, 8)};

// The makers' own idle and appear motions; null for the other types. `endless` tells the idle ones.
const char* makerMotion(int type, bool& endless)
{
    // Written on each call, so callers get false for types without a motion. Types 2 and 76 share
    // the motion name but leave the caller's loop count alone.
    endless = type == 0 || type == 1 || type == 16;
    if (endless || type == 2 || type == 76)
        return "gi_%05d_wait/wait";
    return nullptr;
}

std::string dataKey(int id)
{
    char key[16];
    std::snprintf(key, sizeof key, "gi_%05d", id);
    return key;
}

} // namespace

// --- filling makers ----------------------------------------------------------------------------------------

bool PomuGimmickFillingMaker::isDeletable(const PomuCell*) const
{
    // Refusing hits when full keeps the id from rising past the full level while the maker waits
    // for its pop.
    return !isFull() && !isOuterBlocking();
}

const std::string& PomuGimmickFillingMaker::getAnmName(EAnimeType type, int& loop)
{
    bool endless = false;
    if (const char* motion = makerMotion(static_cast<int>(type), endless)) {
        if (endless)
            loop = 0;
        return formatAnmName(motion, getGimmickId());
    }
    return PomuGimmick::getAnmName(type, loop);
}

void PomuGimmickFillingMaker::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    // A hit waits for one thing, the end of the act, so a single doWaitCallback releases fn.
    _popWaitCount = 1;
    storeWaitCallback(std::move(fn), _popWaitCount);
    CommonUtil::DelayFrame(
        this,
        [this] {
            playPomuAnime(ANIME_ACT, [this](engine::Node*) {
                clearMainPlayEndCallback();
                // The level is the id; the maker's character stays through the change.
                const int pomuId = getPomuId();
                // Runs before setPomuId, so getGimmickId() on the next line already gives the
                // raised id.
                init(getGimmickId() + 1);
                setPomuId(pomuId, getGimmickId());
                if (isFull())
                    _isPopReady = true; // it holds the act's last frame until its pop
                else
                    playPomuAnimeLoop(WAIT);
                // Reported last, so fn finds the new level and the pop flag in place.
                doWaitCallback();
            });
        },
        delayFrames);
}

PomuCell* PomuGimmickFillingMaker::takeTarget(int)
{
    PomuMatrix* board = getMatrix();
    return board != nullptr ? board->getGimmickChangeableCell(nullptr) : nullptr;
}

void PomuGimmickFillingMaker::playPop(std::function<void()> fn)
{
    // A maker that is not armed answers at once, so the caller need not check before asking for a
    // pop.
    if (!_isPopReady) {
        if (fn)
            fn();
        return;
    }
    _isPopReady = false;
    const int pops = getPopCount();
    // The extra one is the maker's own return to the empty id; the others are reports from the
    // throws. Three pops with two waits each give 3 * 2 + 1 = 7, three jelly pops 3 + 1 = 4. A
    // throw that reports too seldom would leave fn waiting.
    _popWaitCount = (throwsJelly() ? pops : pops * getThrowWaits()) + 1;
    storeWaitCallback(
        [this, fn = std::move(fn)] {
            keepAliveThisFrame();
            if (fn)
                fn();
        },
        _popWaitCount);
    // These motions and the throws below run side by side. The id stays full until the back motion
    // ends, and throwFlying builds its file and motion names from it, so the throws have to start
    // before then.
    playPomuAnime(ANIME_ACT, [this](engine::Node*) {
        playPomuAnime(ANIME_BACK, [this](engine::Node*) {
            clearMainPlayEndCallback();
            const int pomuId = getPomuId();
            init(getEmptyId());
            setPomuId(pomuId, getGimmickId());
            playPomuAnimeLoop(WAIT);
            doWaitCallback();
        });
    });
    CommonUtil::DelayFrame(
        this,
        [this, pops] {
            for (int i = 1; i <= pops; ++i) {
                if (throwsJelly())
                    throwJelly();
                else
                    throwFlying(i);
            }
        },
        getPopDelayFrames());
}

void PomuGimmickFillingMaker::throwFlying(int i)
{
    PomuCell* target = takeTarget(i);
    if (target == nullptr) {
        // A throw without a target still gives the reports playPop counted for it; otherwise the
        // pop would not finish.
        for (int n = 0; n < getThrowWaits(); ++n)
            doWaitCallback();
        return;
    }
    PomuMatrix* board = getMatrix();
    engine::Node* layer = board != nullptr ? board->getEffectLayer() : nullptr;
    if (layer == nullptr)
        layer = getParent() != nullptr ? getParent() : this;
    // The flying item is drawn from the full maker's file.
    AnimationPlayer* item = AnimationPlayer::create(dataKey(getGimmickId()));
    item->setPosition(getPosition() + _mainPlayer->getPosition());
    layer->addChild(item);
    // Drawn once and used for both the flying item's look and the landing, so the two show the
    // same piece; 0 leaves the look alone.
    const int pomuKind = drawPomuKind();
    if (pomuKind != 0)
        CommonUtil::changePomuCell(item, pomuKind);
    char motion[40];
    std::snprintf(motion, sizeof motion, "gi_%05d_pop/pop_%d", getGimmickId(), getPopMotion(i));
    // The item is removed when its motion ends; its flight and landing belong to the maker, so a short
    // motion does not cut them off.
    playOnPlayer(item, motion, [this, item] {
        item->removeFromParent();
        doWaitCallback();
    });
    item->runAction(
        engine::MoveTo::create(CommonUtil::FrameToSec(THROW_FRAMES), target->getIndex().getPosition()));
    // Waits the same THROW_FRAMES as the item's move, so the cell changes as the item arrives. The
    // item's motion gives one report, and land gives another only where the subclass calls done,
    // so getThrowWaits has to match the subclass's land.
    runAction(engine::Sequence::create(engine::DelayTime::create(CommonUtil::FrameToSec(THROW_FRAMES)),
                                       engine::CallFunc::create([this, target, pomuKind] {
                                           land(target, pomuKind, [this] { doWaitCallback(); });
                                       }),
                                       nullptr));
}

void PomuGimmickFillingMaker::throwJelly()
{
    PomuMatrix* board = getMatrix();
    PomuCell* target = board != nullptr ? board->getOuterGimmickChangeableCell() : nullptr;
    if (target == nullptr) {
        doWaitCallback();
        return;
    }
    const int pomuKind = drawPomuKind();
    // Nothing flies here, so a jelly throw gives one report whether or not it found a cell. land
    // gets a null done and must not call it on this path.
    runAction(engine::CallFunc::create([this, target, pomuKind] {
        land(target, pomuKind, nullptr);
        doWaitCallback();
    }));
}

void PomuGimmickCaramelMaker::land(PomuCell* target, int, std::function<void()>)
{
    target->replaceGimmick(1322, nullptr, 0);
}

void PomuGimmickIceMaker::land(PomuCell* target, int, std::function<void()>)
{
    target->replaceGimmick(1302, nullptr, 0);
}

void PomuGimmickMacaronMaker::land(PomuCell* target, int, std::function<void()>)
{
    target->changePomuMacaron(nullptr);
}

PomuCell* PomuGimmickSoftCreamMaker::takeTarget(int i)
{
    if (!TutorialManager::getInstance()->isPlaying())
        return PomuGimmickFillingMaker::takeTarget(i);
    PomuMatrix* board = getMatrix();
    if (board == nullptr || i < 1 || i > 5)
        return nullptr;
    // Throws count from 1: throw 1 aims at (3, 0), throw 4 at (8, 6). A number outside 1 to 5 got
    // no target above, and throwFlying then only settles its reports.
    const PomuCellIndex& at = TUTORIAL_SOFT_CREAM_CELLS[i - 1];
    return board->findMatrix(at.x, at.y);
}

void PomuGimmickSoftCreamMaker::land(PomuCell* target, int, std::function<void()>)
{
    target->replaceGimmick(5360, nullptr, 0);
}

int PomuGimmickChocolatePortraitMaker::drawPomuKind()
{
    return StageInfo::getInstance()->getRandomLottedPomuId();
}

void PomuGimmickChocolatePortraitMaker::land(PomuCell* target, int pomuKind, std::function<void()>)
{
    target->replaceGimmick(601, nullptr, pomuKind);
}

int PomuGimmickMacaronPortraitMaker::drawPomuKind()
{
    return StageInfo::getInstance()->getRandomLottedPomuId();
}

void PomuGimmickMacaronPortraitMaker::land(PomuCell* target, int pomuKind, std::function<void()>)
{
    target->changePomuMacaronPortrait(pomuKind, nullptr);
}

void PomuGimmickDrumMaker::land(PomuCell* target, int, std::function<void()> done)
{
    // The drum's kind is the maker's kind, its hundreds: read from the id it has when the drum lands, which
    // is the full id while the pop's motions outlast the flight, and the empty id of the same kind otherwise.
    const GimmickId kind = getGimmickId() / 100;
    // An id of 4203 gives kind 42 and drum 10003; kinds other than 41 and 42 give 10001.
    const GimmickId drum = kind == 41 ? 10002 : kind == 42 ? 10003 : 10001;
    // done is handed on, so the pop also waits for the drum change.
    target->changeDrum(drum, std::move(done));
}

void PomuGimmickJellyMaker::land(PomuCell* target, int, std::function<void()>)
{
    target->addGimmickJelly(301, nullptr);
}

void PomuGimmickCoffeeJellyMaker::land(PomuCell* target, int, std::function<void()>)
{
    target->addGimmickJelly(2901, nullptr);
}

int PomuGimmickJellyPortraitMaker::drawPomuKind()
{
    const int pomuId = getPomuId();
    // A maker without a piece id of its own (0) asks with RANDOM_LOTTED instead.
    return StageInfo::getInstance()->getLottedPomuId(pomuId != 0 ? pomuId : RANDOM_LOTTED);
}

void PomuGimmickJellyPortraitMaker::land(PomuCell* target, int pomuKind, std::function<void()>)
{
    target->addGimmick(1201, pomuKind, nullptr);
}

// --- spreading makers --------------------------------------------------------------------------------------

const std::string& PomuGimmickCottonCandyMaker::getAnmName(EAnimeType type, int& loop)
{
    bool endless = false;
    if (const char* motion = makerMotion(static_cast<int>(type), endless)) {
        if (endless)
            loop = 0;
        return formatAnmName(motion, getGimmickId());
    }
    return PomuGimmick::getAnmName(type, loop);
}

// --- dorayaki portrait maker -------------------------------------------------------------------------------

void PomuGimmickDorayakiPortraitMaker::setUniqueStageInfo(const StageSetMast* row)
{
    if (row != nullptr)
        setPomuId(StageInfo::getInstance()->getLottedPomuId(row->pomuIndex), getGimmickId());
}

void PomuGimmickDorayakiPortraitMaker::changePartCell(EAnimeType)
{
    CommonUtil::changePomuCell(_mainPlayer, getPomuId());
}

void PomuGimmickDorayakiPortraitMaker::deleteGimmick(std::function<void()> fn, int delayFrames)
{
    deleteFromCell(std::move(fn), delayFrames, false, 3);
}

void PomuGimmickDorayakiPortraitMaker::deleteProc(int frames, bool)
{
    // The old end callback is dropped before the current motion is stopped, so it cannot run in
    // the middle of the deletion. After the delay the act and the delete motion play in turn.
    clearMainPlayEndCallback();
    playAnime(STOP, 1);
    CommonUtil::DelayFrame(
        this,
        [this] {
            updateLocalZOrder(DORAYAKI_MAKER_Z);
            playPomuAnime(ANIME_ACT, [this](engine::Node*) {
                playPomuAnime(DELETE, [this](engine::Node* player) {
                    clearMainPlayEndCallback();
                    deleteActionCallback(player);
                });
            });
        },
        frames);
}

void PomuGimmickDorayakiPortraitMaker::deleteActionCallback(engine::Node*)
{
    keepAliveThisFrame();
    if (_cell == nullptr) {
        // With no cell to hold a portrait, the deletion is still reported, so whoever waits for it
        // can go on.
        doCallback(FID_ON_DELETING);
        return;
    }
    // The portrait inherits the maker's piece id, and the deletion is reported from the
    // replacement's callback. The maker gives up its place here while its own code is still
    // running, hence keepAliveThisFrame first.
    _cell->replaceGimmick(
        DORAYAKI_PORTRAIT, [this] { doCallback(FID_ON_DELETING); }, getPomuId());
}

const std::string& PomuGimmickDorayakiPortraitMaker::getAnmName(EAnimeType type, int& loop)
{
    bool endless = false;
    if (const char* motion = makerMotion(static_cast<int>(type), endless)) {
        if (endless)
            loop = 0;
        return formatAnmName(motion, getGimmickId());
    }
    return PomuGimmick::getAnmName(type, loop);
}
