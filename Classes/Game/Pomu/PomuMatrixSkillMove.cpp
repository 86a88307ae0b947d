// Skills that move pieces: forward or backward along the flow (swapping with what they pass), and away off
// the board without a deletion.
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillPick.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr int SE_MOVE = 20;
constexpr int SE_MOVE_AWAY = 21;
// Frames of a mover's step reaction and of a pushed thing's slide back.
constexpr int MOVE_REACTION_FRAMES = 18;
constexpr int PUSHED_SLIDE_FRAMES = 10;

// Compares by address, so a list of Pomu* can be searched for a PomuBase* without a cast.
template <class T> bool listed(const std::vector<T*>& list, const PomuBase* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

// Adds the main player's own offset to the piece's position; a piece without a player counts by
// its position alone.
float nodeX(const PomuBase* p)
{
    const engine::Node* main = p->getMainPlayer();
    return p->getPosition().x + (main != nullptr ? main->getPosition().x : 0.0f);
}

// A delay below one frame plays the sound within this call; otherwise it goes through DelayFrame
// on the host node.
void playMoveAwaySoundLater(engine::Node* host, int frames)
{
    auto play = [] { AudioManager::getInstance()->playSE(SE_MOVE_AWAY, SE_MOVE_AWAY, true); };
    if (frames < 1)
        play();
    else
        CommonUtil::DelayFrame(host, play, frames);
}

} // namespace

// --- 101, 102: forward and backward ------------------------------------------------------------------------

void PomuMatrix::applySkillMoveFront(PomuCell* target, const Continuation& done, int count)
{
    applySkillMoveFrontBack(target, done, count, true);
}

void PomuMatrix::applySkillMoveBack(PomuCell* target, const Continuation& done, int count)
{
    applySkillMoveFrontBack(target, done, count, false);
}

// The cells are rearranged here, at once, before any effect step runs. The steps afterwards only
// animate pieces that already sit in their final cells, and the force function only has to put
// their nodes in place.
void PomuMatrix::applySkillMoveFrontBack(PomuCell* target, const Continuation& done, int count, bool front)
{
    setApplySkillCallback([this, done] { refreshGroup(done); });
    auto stepFrom = [front](PomuCell* c, bool firstFound) {
        return front ? c->getSkillTargetMoveFront(firstFound) : c->getSkillTargetMoveBack(firstFound);
    };
    Pomu* tapped = target != nullptr ? target->getPomu() : nullptr;
    std::vector<Pomu*> candidates;
    if (tapped != nullptr) {
        for (PomuCell* c : _cellList) {
            if (c == target)
                continue;
            Pomu* p = pomuskill::deletableNormalOf(c, tapped->getPomuId());
            if (p != nullptr && stepFrom(c, false) != nullptr)
                candidates.push_back(p);
        }
        // The shuffle is needed only when some candidates must be left out; if all fit, board
        // order stays. The tapped piece is put in front afterwards, so it moves first whatever the
        // shuffle did.
        if (count < static_cast<int>(candidates.size()))
            pomuskill::shuffleList(candidates);
        candidates.insert(candidates.begin(), tapped);
    }
    // Remembers the departure cells now, because the swaps below change what getPomuCell() returns
    // and the later sort needs the old indices. Each mover comes from the candidates, so its
    // lookup there finds an entry.
    std::map<const Pomu*, PomuCell*> start;
    for (Pomu* p : candidates)
        start[p] = p->getPomuCell();

    std::vector<Pomu*> movers;
    std::vector<PomuBase*> pushed;
    for (Pomu* piece : candidates) {
        // The limit counts pieces that really moved, not candidates tried: with a count of 3, up
        // to 4 movers including the tapped one. A candidate that earlier swaps have left unable to
        // step uses up no place, and the next one is tried.
        if (static_cast<int>(movers.size()) >= count + 1)
            break;
        // Read afresh for each candidate, since an earlier mover may have passed this piece and
        // shifted it to another cell.
        PomuCell* c = piece->getPomuCell();
        PomuCell* n = c != nullptr ? stepFrom(c, true) : nullptr;
        // Walks the piece cell by cell as far as it can go, handing each thing it passes to the
        // cell just left. A piece A in front of B and C gives B, A, C after one step and B, C, A
        // after two.
        while (n != nullptr) {
            // Taken before the swap, because afterwards this cell holds the mover.
            PomuBase* x = n->getInner();
            if (Pomu* passed = n->getPomu()) {
                c->setPomu(passed);
            } else {
                c->setPomu(nullptr);
                // Anything passed that is not a piece changes cells as an inner gimmick, detached
                // from its old cell before the other cell takes it.
                PomuGimmick* g = n->getInnerGimmick();
                n->setInnerGimmick(nullptr);
                c->setInnerGimmick(g);
            }
            n->setPomu(piece);
            // A piece pushed aside by an earlier mover may now move itself. Dropping it here, and
            // refusing movers in the check below, keeps the two lists disjoint, so nothing gets
            // both the step reaction and the slide.
            pushed.erase(std::remove(pushed.begin(), pushed.end(), piece), pushed.end());
            if (!listed(movers, piece))
                movers.push_back(piece);
            if (x != nullptr && !listed(movers, x) && !listed(pushed, x))
                pushed.push_back(x);
            c = n;
            n = stepFrom(n, true);
        }
    }
    // Orders the movers by departure index, highest first, along x on a turned board and along y
    // otherwise: start rows 2, 5 and 3 become 5, 3, 2. The last in this order carries the
    // completion.
    const bool turned = GameManager::getInstance()->getTurnedAround() != 0;
    std::sort(movers.begin(), movers.end(), [&start, turned](const Pomu* a, const Pomu* b) {
        const PomuCellIndex& ia = start[a]->getIndex();
        const PomuCellIndex& ib = start[b]->getIndex();
        return turned ? ia.x > ib.x : ia.y > ib.y;
    });

    // The step handler uses raw pointers from the sorted list; these counted references, captured
    // beside them and shared with the force function, keep the pieces alive until both closures
    // are gone.
    auto keepMovers = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(movers.begin(), movers.end());
    auto keepPushed = std::make_shared<std::vector<engine::RefPtr<PomuBase>>>(pushed.begin(), pushed.end());
    const SkillType skill = front ? 101 : 102;
    initApplySkill(
        [this, movers, keepMovers, keepPushed, skill, front](int type, int, int) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, movers);
                return;
            }
            // A further apply step after the skill has taken effect must not start the reactions
            // again.
            if (isSkillApplied())
                return;
            if (front)
                stopSelectableGuide(nullptr);
            for (size_t i = 0; i < movers.size(); ++i) {
                // All reactions start with the same delay and frame count, so one completion, on
                // the last mover, stands for the whole group.
                Continuation end = i + 1 == movers.size() ? Continuation([this] { applySkillCallback(); }) : nullptr;
                movers[i]->playActiveSkillAnime(skill, 0, end, 0, MOVE_REACTION_FRAMES);
            }
            // The applying status is entered only when there is a reaction whose end can report
            // back.
            if (!movers.empty())
                setSkillStatus(SKILL_STATUS_APPLYING);
            for (const engine::RefPtr<PomuBase>& p : *keepPushed)
                p->move(nullptr, PUSHED_SLIDE_FRAMES);
            AudioManager::getInstance()->playSE(SE_MOVE);
        },
        SKILL_STATUS_WAIT);
    // The cells already hold the final arrangement, so forcing the skill through means no more
    // than snapping the nodes to them.
    setApplySkillForceFunc([keepMovers, keepPushed] {
        for (const engine::RefPtr<Pomu>& p : *keepMovers)
            p->resetPosition();
        for (const engine::RefPtr<PomuBase>& p : *keepPushed)
            p->resetPosition();
    });
}

// --- 301 to 304: away off the board ------------------------------------------------------------------------

void PomuMatrix::applySkillMoveAwayCallback(const Continuation& done)
{
    // The refill comes first and the check for the game's end runs as its continuation, so that
    // check sees the board after filling; done is passed on to it.
    stopSelectableGuide(nullptr);
    pomuFill([this, done] { checkGameEnd(done); });
}

void PomuMatrix::onCompleteSkillMoveAway(Pomu* piece, const std::shared_ptr<int>& remaining)
{
    // Holds the piece until the queued task has run, since removing it from its cell may drop
    // another reference to it.
    engine::RefPtr<Pomu> keep(piece);
    // The removal runs as a task of the main-thread queue, after the reaction's completion has returned. The
    // skill ends with the last removal to run, whichever piece it is: reactions of different lengths may
    // finish out of departure order, and the refill must find every leaving cell empty.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, keep, remaining] {
        keep->removeFromCell();
        // With three pieces leaving, the count goes 3, 2, 1, 0 and only the third removal ends the
        // skill. It is decremented only in these main-thread tasks, so a plain int is enough.
        if (--*remaining == 0)
            applySkillCallback();
    });
}

// Common ending of the four away skills. The order of the leaving list is the departure order, so
// callers must arrange it first. The tapped piece is held separately because skill 304 does not
// have it among the leaving ones.
void PomuMatrix::playMoveAway(SkillType skill, const std::vector<Pomu*>& leaving, Pomu* tapped)
{
    auto keep = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(leaving.begin(), leaving.end());
    engine::RefPtr<Pomu> keepTapped(tapped);
    initApplySkill(
        [this, skill, leaving, keep, keepTapped](int type, int, int step) {
            // In skill 304 the tapped piece stays on the board, and these two step types play on
            // it alone rather than on the chain.
            if (skill == 304 && (type == 31 || type == 21)) {
                if (keepTapped != nullptr)
                    playSkillAnimeCommon(type, std::vector<Pomu*>{keepTapped.get()});
                return;
            }
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, leaving);
                return;
            }
            if (isSkillApplied() || leaving.empty())
                return;
            // One counter shared by all the completions of this departure; it starts at the full
            // number before the first reaction is started.
            auto remaining = std::make_shared<int>(static_cast<int>(leaving.size()));
            int delay = 0;
            int previousX = 0;
            for (size_t i = 0; i < leaving.size(); ++i) {
                Pomu* p = leaving[i];
                if (skill == 302) {
                    // A screen column leaves together.
                    const int x = static_cast<int>(nodeX(p));
                    if (i > 0 && x != previousX)
                        delay += step;
                    previousX = x;
                }
                p->playActiveSkillAnime(skill, 0, [this, p, remaining] { onCompleteSkillMoveAway(p, remaining); },
                                        delay, 0);
                if (skill == 302) {
                    playMoveAwaySoundLater(this, 0);
                } else {
                    // The sound gets the same delay as its piece, and the next piece leaves one
                    // step later: with a step of 4, at frames 0, 4, 8.
                    playMoveAwaySoundLater(this, delay);
                    delay += step;
                }
            }
            setSkillStatus(SKILL_STATUS_APPLYING);
        },
        SKILL_STATUS_WAIT);
    // Empties the cells directly, without reactions, the counter or the main-thread queue.
    setApplySkillForceFunc([keep] {
        for (const engine::RefPtr<Pomu>& p : *keep)
            p->removeFromCell();
    });
}

void PomuMatrix::applySkillMoveAway(PomuCell* target, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] { applySkillMoveAwayCallback(done); });
    Pomu* tapped = target != nullptr ? target->getPomu() : nullptr;
    std::vector<Pomu*> leaving;
    if (tapped != nullptr) {
        for (PomuCell* c : _cellList)
            if (c != target)
                if (Pomu* p = pomuskill::deletableNormalOf(c, tapped->getPomuId()))
                    leaving.push_back(p);
        // The tapped piece joins only after the cut to count, so chance can never drop it; it
        // leaves in addition to the chosen others.
        pomuskill::shuffleAndKeep(leaving, count);
        leaving.push_back(tapped);
        sortPomuList(leaving);
    }
    playMoveAway(301, leaving, tapped);
}

void PomuMatrix::applySkillMoveAwayNeighbor(PomuCell* target, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] { applySkillMoveAwayCallback(done); });
    Pomu* tapped = target != nullptr ? target->getPomu() : nullptr;
    std::vector<Pomu*> leaving;
    if (tapped != nullptr) {
        // The filter does not exclude the target itself, so the limit is one above count to leave
        // room for the tapped piece.
        for (PomuCell* c : target->getNearCell([](PomuCell* c) { return pomuskill::deletableNormal(c) != nullptr; },
                                               count + 1))
            if (c->getPomu() != nullptr)
                leaving.push_back(c->getPomu());
        // Skill 302 groups equal columns by comparing neighbours in this list, which works only if
        // it is sorted by the same nodeX.
        std::sort(leaving.begin(), leaving.end(), [](const Pomu* a, const Pomu* b) { return nodeX(a) < nodeX(b); });
    }
    playMoveAway(302, leaving, tapped);
}

std::vector<PomuCell*> PomuMatrix::applySkillMoveAwayExcept(int pomuId, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] { applySkillMoveAwayCallback(done); });
    std::vector<Pomu*> leaving;
    for (PomuCell* c : _cellList) {
        Pomu* p = pomuskill::deletableNormal(c);
        if (p != nullptr && p->getPomuId() != pomuId)
            leaving.push_back(p);
    }
    pomuskill::shuffleAndKeep(leaving, count);
    sortPomuList(leaving);
    // The cells are collected while the pieces still sit in them; after the departure the pieces
    // could no longer name them.
    std::vector<PomuCell*> cells;
    for (Pomu* p : leaving)
        cells.push_back(p->getPomuCell());
    playMoveAway(303, leaving, nullptr);
    return cells;
}

std::vector<PomuCell*> PomuMatrix::applySkillMoveAwayChain(PomuCell* target, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] { applySkillMoveAwayCallback(done); });
    std::vector<PomuCell*> chain;
    // The limit leaves room for the target's own cell at the head of the chain, which is then
    // taken off: a count of 3 asks for 4 cells and leaves 3. The chain is not sorted, so the
    // pieces depart in chain order.
    if (target != nullptr)
        chain = target->getChainCell(
            [target](PomuCell* c) { return c != target && pomuskill::deletableNormal(c) != nullptr; }, count + 1);
    if (!chain.empty() && chain.front() == target)
        chain.erase(chain.begin());
    std::vector<Pomu*> leaving;
    for (PomuCell* c : chain)
        leaving.push_back(c->getPomu());
    playMoveAway(304, leaving, target != nullptr ? target->getPomu() : nullptr);
    return chain;
}
