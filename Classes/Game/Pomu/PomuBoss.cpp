/*
 * Runs the 99999 piece, which occupies four cells: its own, the left front, the right front and
 * the front one. A move is a chain of callbacks: lift-up, the caller's mover, a slide alongside
 * the board's refill, then the landing. Animations share one play-end slot, _mainPlayEnd, which
 * the handlers empty before going on. While that slot is empty and the boss rests, update starts
 * idle animations at random.
 */
#include "Game/Pomu/PomuBoss.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/ResourcesManager.h"
#include "Data/BossInfo.h"
#include "Game/Pomu/PomuCell.h"
#include "Master/BossMast.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"

const char* const PomuBoss::DATA_KEY = "gi_99999";
const char* const PomuBoss::TEXTURE_CELL_MAP = "gi_99999_dummy";

namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float CRUSH_SECONDS = 0.33f;
const char* const TAP_BEGIN_EVENT = "event_MatrixTapBegin";
const char* const MOVE_FILL_END_EVENT = "event_BossMoveFillEnd";

} // namespace

PomuBoss::PomuBoss() : _events(std::make_unique<EventManager>()) {}

PomuBoss::~PomuBoss() = default;

// Returns null when init fails. The result is autoreleased, so a caller that keeps it must retain
// it or add it to a parent.
PomuBoss* PomuBoss::createWithBossId(int bossId)
{
    auto* b = new PomuBoss();
    if (!b->initWithBossId(bossId)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

PomuBoss* PomuBoss::createWithBossIdForImageOnly(int bossId)
{
    auto* b = new PomuBoss();
    if (!b->initWithBossIdForImageOnly(bossId)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool PomuBoss::initWithBossId(int bossId)
{
    const BossMast* row = BossInfo::getInstance()->GetBossMast(bossId);
    // An unknown boss id does not fail here: hit points and move frequency both become 0.
    _hitPoint = row != nullptr ? row->hitPoint : 0;
    _moveFreq = row != nullptr ? row->moveFreq : 0;
    _moveCount = _moveFreq;
    _isMoveing = false;
    _hitInThisMove = false;
    _comboHits = 0;
    if (!initWithVariables(99999, bossId))
        return false;
    // A tap without damage in the move before it ends the combo.
    _events->addListener(TAP_BEGIN_EVENT, [this](engine::EventCustom*) {
        // One tap uses up the flag. A hit carries the combo past the next tap begin; a second tap
        // begin without a new hit sets it to 0.
        if (_hitInThisMove)
            _hitInThisMove = false;
        else
            _comboHits = 0;
    });
    return true;
}

bool PomuBoss::initWithBossIdForImageOnly(int bossId)
{
    _imageOnly = true;
    if (!initWithVariables(99999, bossId))
        return false;
    // A picture needs no idle animation, so updates stop; this path also reads no master row and
    // registers no tap listener.
    unscheduleUpdate();
    return true;
}

// Stops at 0 and stays there until move() restores _moveFreq: with a frequency of 3 it goes 3, 2,
// 1, 0, 0.
void PomuBoss::decrementMoveCount()
{
    if (_moveCount > 0)
        --_moveCount;
}

// The boss's own cells come first, then the ring around them, 14 entries at most (4 + 1 + 4 + 4 +
// 1). Near the board's edge the list is shorter, and without a cell it is empty.
std::vector<PomuCell*> PomuBoss::getHitCellList() const
{
    std::vector<PomuCell*> out;
    PomuCell* m = getPomuCell();
    if (m == nullptr)
        return out;
    PomuCell* l = m->getLeftFront();
    PomuCell* r = m->getRightFront();
    PomuCell* f = m->getFront();
    for (PomuCell* c : {m, l, r, f})
        if (c != nullptr)
            out.push_back(c);
    auto ring = [&out](PomuCell* from, std::initializer_list<PomuCell*> cells) {
        if (from == nullptr)
            return;
        // A linked cell may still not be adjacent, so isNeighboring has to agree before it counts.
        for (PomuCell* c : cells)
            if (c != nullptr && from->isNeighboring(c))
                out.push_back(c);
    };
    ring(m, {m->getBack()});
    if (l != nullptr)
        ring(l, {l->getBack(), l->getLeftBack(), l->getLeftFront(), l->getFront()});
    if (r != nullptr)
        ring(r, {r->getBack(), r->getRightBack(), r->getRightFront(), r->getFront()});
    if (f != nullptr)
        ring(f, {f->getFront()});
    return out;
}

void PomuBoss::popUp(std::function<void()> fn)
{
    resetPosition();
    // The slot is emptied before fn runs, so a play-end callback that fn installs is kept.
    _mainPlayEnd = [this, fn = std::move(fn)](engine::Node*) {
        _mainPlayEnd = nullptr;
        playPomuStop();
        if (fn)
            fn();
    };
    playAnime(APPEAR, 1);
    updateLocalZOrder(10000);
}

// Overwrites the play-end slot, so a completion still waiting there does not run.
void PomuBoss::playDamage()
{
    _mainPlayEnd = [this](engine::Node*) {
        _mainPlayEnd = nullptr;
        playPomuStop();
    };
    playAnime(DELETE, 1);
}

void PomuBoss::playDamage(int, int, PomuCell*) { playDamage(); }

void PomuBoss::playDamageLoop()
{
    // Calling this again during the loop must not restart it from its first frame.
    if (_currentAnimeType == DELETE_SUPER)
        return;
    _mainPlayEnd = nullptr;
    playPomuAnimeLoop(DELETE_SUPER);
}

// The chain goes on only when mover calls the function it is given; until the landing ends,
// _isMoveing stays true and holds back idle animations.
void PomuBoss::move(Mover mover, std::function<void()> onMoved, std::function<void()> onDone)
{
    _moveCount = _moveFreq;
    _isMoveing = true;
    storeCallback(
        [this, onDone = std::move(onDone)] {
            _isMoveing = false;
            playPomuStop();
            if (onDone)
                onDone();
        },
        FID_ON_MOVE);
    auto landed = [this] { doCallback(FID_ON_MOVE); };
    playLiftUp([this, mover = std::move(mover), onMoved = std::move(onMoved), landed]() {
        auto moved = [this, onMoved, landed] {
            {
                std::lock_guard<std::mutex> guard(_landingLock);
                // Two things must finish before the landing: the refill and the slide. The count
                // and the listener are set up before onMoved, since a fill end reported during
                // that call would otherwise be lost and the boss would never land.
                _landingCount = 2;
            }
            _events->addOneTimeListener(MOVE_FILL_END_EVENT,
                                        [this, landed](engine::EventCustom*) { checkAndPlayLanding(landed); });
            if (onMoved)
                onMoved();
            playMove([this, landed] { checkAndPlayLanding(landed); });
        };
        if (mover)
            mover(moved);
        else
            moved();
    });
}

void PomuBoss::playLiftUp(std::function<void()> fn)
{
    _mainPlayEnd = [this, fn = std::move(fn)](engine::Node*) {
        _mainPlayEnd = nullptr;
        if (fn)
            fn();
    };
    // 25 and 26 have no name in EAnimeType; getAnmName maps them to the lift and landing
    // animations.
    playAnime(static_cast<EAnimeType>(25), 1);
}

void PomuBoss::playMove(std::function<void()> fn)
{
    // The target is read when the slide starts, so the new cell must be set by then. Only the main
    // player slides, which is why the button is repositioned afterwards.
    _mainPlayer->runAction(engine::Sequence::create(engine::MoveTo::create(SLIDE_SECONDS, calcPosition()),
                                                    engine::CallFunc::create([this, fn = std::move(fn)] {
                                                        resetButtonPosition();
                                                        if (fn)
                                                            fn();
                                                    }),
                                                    nullptr));
}

// The first call takes the count from 2 to 1 and does nothing more; the second reaches 0 and
// lands. Further calls find 0 and are ignored. The lock is released before the landing starts.
void PomuBoss::checkAndPlayLanding(std::function<void()> fn)
{
    bool land = false;
    {
        std::lock_guard<std::mutex> guard(_landingLock);
        if (_landingCount > 0) {
            --_landingCount;
            land = _landingCount == 0;
        }
    }
    if (land)
        playLanding(std::move(fn));
}

void PomuBoss::playLanding(std::function<void()> fn)
{
    _mainPlayEnd = [this, fn = std::move(fn)](engine::Node*) {
        _mainPlayEnd = nullptr;
        if (fn)
            fn();
    };
    playAnime(static_cast<EAnimeType>(26), 1);
    // The boss comes down on whatever filled its new cells meanwhile.
    CommonUtil::Delay(
        this,
        [this] {
            PomuCell* m = getPomuCell();
            if (m == nullptr)
                return;
            for (PomuCell* c : {m, m->getLeftFront(), m->getRightFront(), m->getFront()})
                if (c != nullptr)
                    c->bossDeletePomu();
        },
        CRUSH_SECONDS);
}

void PomuBoss::playPomuTap(EAnimeType type)
{
    _mainPlayEnd = nullptr;
    playPomuAnimeLoop(type);
    makeButton();
}

void PomuBoss::clearCell()
{
    PomuCell* c = getPomuCell();
    if (c == nullptr)
        return;
    // Cells that already hold another boss are left alone.
    for (PomuCell* f : {c, c->getRightFront(), c->getLeftFront(), c->getFront()})
        if (f != nullptr && f->getBoss() == this)
            f->setBoss(nullptr);
}

bool PomuBoss::isDeletable(const PomuCell*) const { return false; }

// Leaves loop unchanged. Types not listed give an empty name, and APPEAR shares the wait
// animation. The reference is to a member that the next call overwrites.
const std::string& PomuBoss::getAnmName(EAnimeType type, int&)
{
    switch (static_cast<int>(type)) {
    case 0:
    case 16: _anmName = "gi_99999_wait/boss_stop"; break;
    case 1:
    case 2: _anmName = "gi_99999_wait/boss_wait"; break;
    case 4: _anmName = "gi_99999_hit/boss_hit"; break;
    case 5: _anmName = "gi_99999_hit/boss_hit_loop"; break;
    case 11: _anmName = "gi_99999_wait/boss_glow"; break;
    case 25: _anmName = "gi_99999_move/boss_move_1"; break;
    case 26: _anmName = "gi_99999_move/boss_move_2"; break;
    case 27: _anmName = "gi_99999_wait/boss_dark"; break;
    default: _anmName.clear(); break;
    }
    return _anmName;
}

void PomuBoss::decrementCountOnDeleteFromCell()
{
    GameManager::getInstance()->getGameData()->decrementBossCount(getBossId());
}

void PomuBoss::setSsbpData(EAnimeType)
{
    if (_mainPlayer == nullptr || _mainPlayer->getDataKey() == DATA_KEY)
        return;
    bindData(_mainPlayer, DATA_KEY);
    // The picture is swapped only after a successful bind, and a player already bound returns
    // above, so this does not repeat for every animation.
    if (_mainPlayer->getDataKey() != DATA_KEY)
        return;
    // A boss without its own picture keeps the placeholder cells.
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getBossTexture(getBossId()))
        _mainPlayer->changeCellMapTexture(TEXTURE_CELL_MAP, texture);
}

void PomuBoss::update(float dt)
{
    if (!_imageOnly && _currentAnimeType == STOP && !_isMoveing && _mainPlayEnd == nullptr) {
        const int wait = GameManager::getInstance()->getGameData()->getWaitParam();
        const int r = wait > 0 ? engine::random() % wait : 0;
        // Two remainders out of wait start the animation: with 120, about 2 updates in 120. With 1
        // or less the result is 0 and the boss never idles.
        if (r == 1 || r == 2) {
            _mainPlayEnd = [this](engine::Node*) {
                _mainPlayEnd = nullptr;
                playPomuStop();
            };
            playAnime(WAIT, 1);
        }
    }
    PomuBase::update(dt);
}
