// Gather skills: pieces of one kind are pulled from across the board into the cells around a centre, so the
// centre's group grows. The board model takes the new arrangement at once; the effect steps show the travel.
#include "Game/Pomu/PomuMatrix.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuSkillPick.h"

#include "engine/RefPtr.h"

#include <algorithm>
#include <memory>

namespace {

// Every gather skill shows its pieces with the reactions of skill 111.
constexpr SkillType GATHER_REACTION = 111;
constexpr int SE_GATHER = 21;
constexpr int GATHER_MOVE_FRAMES = 20;
// Displaced pieces start 15 frames after the gathered ones and travel for 17, so they end at frame
// 32, after the gathered pieces' 20. The skill's end therefore hangs on the displaced pieces
// whenever there are some.
constexpr int DISPLACED_DELAY_FRAMES = 15;
constexpr int DISPLACED_MOVE_FRAMES = 17;

template <class T> bool listed(const std::vector<T*>& list, const T* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The centre and every cell linked to it, walls ignored, holding a deletable ordinary piece of the kind.
engine::RefPtr<PomuGroup> centreGroup(PomuCell* centre, int kind)
{
    engine::RefPtr<PomuGroup> group = PomuGroup::create();
    // The centre goes in whatever it holds, so it can't be picked as a source even when its own
    // piece is of another kind than the one gathered.
    group->add(centre);
    group->scanCellChain(
        centre, [kind](PomuCell* c) { return pomuskill::deletableNormalOf(c, kind) != nullptr; }, false);
    return group;
}

} // namespace

void PomuMatrix::applySkillGatherPomu(PomuCell* centre, const Continuation& done, int count)
{
    const Pomu* p = centre != nullptr ? centre->getPomu() : nullptr;
    applySkillGatherPomu(centre, done, count, p != nullptr ? p->getPomuId() : -1);
}

// Builds the source list for one kind, nearest to the centre first. Pieces already linked to the
// centre are left out, since moving them would not make its group grow. A null centre gives an
// empty list, and the skill then runs its steps without moving a piece.
void PomuMatrix::applySkillGatherPomu(PomuCell* centre, const Continuation& done, int count, int kind)
{
    std::vector<PomuCell*> sources;
    if (centre != nullptr) {
        engine::RefPtr<PomuGroup> group = centreGroup(centre, kind);
        for (PomuCell* c : _cellList)
            if (pomuskill::deletableNormalOf(c, kind) != nullptr && !group->contains(c))
                sources.push_back(c);
        // With more candidates than the count, the shuffle varies which of several equally distant
        // pieces is taken; the sort below compares distance alone.
        if (count < static_cast<int>(sources.size()))
            pomuskill::shuffleList(sources);
        std::sort(sources.begin(), sources.end(), [centre](const PomuCell* a, const PomuCell* b) {
            return a->getDistance(centre) < b->getDistance(centre);
        });
    }
    applySkillGatherPomu(centre, done, count, sources, kind);
}

void PomuMatrix::applySkillGatherPomuOther(PomuCell* centre, const Continuation& done, int count)
{
    const Pomu* p = centre != nullptr ? centre->getPomu() : nullptr;
    int kind = -1;
    if (p != nullptr) {
        const int own = p->getPomuId();
        std::vector<int> ids = StageInfo::getInstance()->getAppearPomuId();
        // Draws kinds at random without repeats: a rejected kind leaves the local copy, so the
        // loop ends after at most one try per kind. If none passes the check, kind stays -1.
        while (!ids.empty()) {
            const size_t i = pomuskill::pickIndex(ids.size());
            if (ids[i] != own && checkSkillTargetGather(centre, own, ids[i])) {
                kind = ids[i];
                break;
            }
            ids.erase(ids.begin() + static_cast<long>(i));
        }
    }
    applySkillGatherPomu(centre, done, count, kind);
}

PomuCell* PomuMatrix::applySkillGatherPomuRandom(int pomuId, const Continuation& done, int count)
{
    PomuCell* centre =
        findMatrixRandom([this, pomuId](PomuCell* c) { return checkSkillTargetGather(c, pomuId, pomuId); });
    applySkillGatherPomu(centre, done, count, pomuId);
    return centre;
}

// Pulls in pieces of any kind but the centre's own. The sources stay in shuffled order, with no
// sort by distance, and kind -1 is passed on because the gathered pieces share no single kind.
void PomuMatrix::applySkillGatherRandomPomu(PomuCell* centre, const Continuation& done, int count)
{
    std::vector<PomuCell*> sources;
    const Pomu* p = centre != nullptr ? centre->getPomu() : nullptr;
    if (p != nullptr) {
        const int own = p->getPomuId();
        for (PomuCell* c : _cellList) {
            const Pomu* q = pomuskill::deletableNormal(c);
            if (q != nullptr && q->getPomuId() != own)
                sources.push_back(c);
        }
        pomuskill::shuffleList(sources);
    }
    applySkillGatherPomu(centre, done, count, sources, -1);
}

// The shared end of the gather skills. It swaps pieces between cells right away, then registers
// the steps that animate the pieces it moved. The order of the sources decides which are served
// first.
void PomuMatrix::applySkillGatherPomu(PomuCell* centre, const Continuation& done, int count,
                                      const std::vector<PomuCell*>& sources, int kind)
{
    engine::RefPtr<Pomu> centrePiece(centre != nullptr ? centre->getPomu() : nullptr);
    setApplySkillCallback([this, done, centrePiece] {
        // The centre's own reaction has no end of its own; it rests again before the board moves on.
        if (centrePiece != nullptr && centrePiece->isActiveSkillPlaying()) {
            centrePiece->doSkillCallback();
            centrePiece->playPomuStop();
        }
        // A piece pulled into an empty cell leaves its old cell empty, so the board is refilled
        // before the game end is checked, and done is passed on to that check.
        pomuFill([this, done] { checkGameEnd(done); });
    });
    std::vector<Pomu*> gathered;
    std::vector<Pomu*> displaced;
    if (centre != nullptr) {
        // For kind 4, a cell with a deletable 7 qualifies and one with a 4 does not; an empty cell
        // qualifies unless it is a goal cell. The gathered list is read by reference, so pieces
        // just brought in are not pushed out again when the kind is -1.
        auto isDestination = [kind, &gathered](PomuCell* c) {
            const Pomu* p = pomuskill::deletableNormal(c);
            if (p != nullptr)
                return p->getPomuId() != kind && !listed(gathered, p);
            return c->getInner() == nullptr && !c->isGoalTypeCell();
        };
        std::vector<PomuCell*> destinations;
        for (PomuCell* source : sources) {
            // The next set of cells is requested only once the current one is used up, so the
            // cells around the centre fill from the inside outwards.
            if (destinations.empty()) {
                destinations = centre->getNearestNeighborCell(isDestination);
                if (destinations.empty())
                    break;
            }
            auto nearest = std::min_element(destinations.begin(), destinations.end(),
                                            [source](const PomuCell* a, const PomuCell* b) {
                                                return a->getDistance(source) < b->getDistance(source);
                                            });
            PomuCell* dest = *nearest;
            // A swap must bring the piece closer: a source at distance 3 may take a cell at
            // distance 2, but a source at 2 may not. A skipped source leaves the cell available
            // for the next one.
            if (dest->getDistance(centre) >= source->getDistance(centre))
                continue;
            destinations.erase(nearest);
            Pomu* moving = source->getPomu();
            Pomu* sent = dest->getPomu();
            dest->setPomu(moving);
            source->setPomu(sent);
            gathered.push_back(moving);
            // A piece can be pushed aside more than once; it is listed once so that it plays a
            // single reaction.
            if (sent != nullptr && !listed(displaced, static_cast<const Pomu*>(sent)))
                displaced.push_back(sent);
            if (static_cast<int>(gathered.size()) >= count)
                break;
        }
    }

    // These references keep the pieces alive for as long as the steps are registered, which also
    // keeps the raw pointers captured beside them valid.
    auto keepGathered = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(gathered.begin(), gathered.end());
    auto keepDisplaced = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(displaced.begin(), displaced.end());
    initApplySkill(
        [this, centrePiece, gathered, displaced, keepGathered, keepDisplaced](int type, int subType, int) {
            if (type == SKILL_STEP_CENTRE) {
                if (centrePiece != nullptr)
                    centrePiece->playActiveSkillAnime(GATHER_REACTION, subType, nullptr, 0, 0);
                for (Pomu* p : gathered)
                    p->playPomuStop();
                return;
            }
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, gathered);
                return;
            }
            if (isSkillApplied())
                return;
            // Just one reaction carries the end callback. With three gathered and two displaced
            // pieces, it is that of the second displaced one; with none displaced, that of the
            // third gathered one.
            for (size_t i = 0; i < gathered.size(); ++i) {
                Continuation end = i + 1 == gathered.size() && displaced.empty()
                    ? Continuation([this] { applySkillCallback(); })
                    : nullptr;
                gathered[i]->playActiveSkillAnime(GATHER_REACTION, 0, end, 0, GATHER_MOVE_FRAMES);
            }
            AudioManager::getInstance()->playSE(SE_GATHER);
            if (!displaced.empty())
                CommonUtil::DelayFrame(
                    this,
                    [this, keepDisplaced] {
                        for (size_t i = 0; i < keepDisplaced->size(); ++i) {
                            Continuation end = i + 1 == keepDisplaced->size()
                                ? Continuation([this] { applySkillCallback(); })
                                : nullptr;
                            (*keepDisplaced)[i]->playActiveSkillAnime(GATHER_REACTION, 0, end, 0,
                                                                      DISPLACED_MOVE_FRAMES);
                        }
                        AudioManager::getInstance()->playSE(SE_GATHER);
                    },
                    DISPLACED_DELAY_FRAMES);
            // When nothing moved, no reaction will call back, so the status is left as it was.
            if (!gathered.empty() || !displaced.empty())
                setSkillStatus(SKILL_STATUS_APPLYING);
        },
        SKILL_STATUS_WAIT);
    // The cells already hold the final arrangement, so a forced run skips the travel and only
    // resets the positions of the moved pieces.
    setApplySkillForceFunc([keepGathered, keepDisplaced] {
        for (const engine::RefPtr<Pomu>& p : *keepGathered)
            p->resetPosition();
        for (const engine::RefPtr<Pomu>& p : *keepDisplaced)
            p->resetPosition();
    });
}
