// Change skills: pieces of other kinds take the character's (or the tapped piece's) kind, or the tapped piece
// becomes a special piece or a coin. The new kind waits in the piece until its change reaction shows it.
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillPick.h"

#include "engine/RefPtr.h"

#include <map>
#include <memory>

namespace {

constexpr int SE_CHANGE = 65;
// Used both for the coins credited when 211 fails and for the coin the piece turns into, so the
// two amounts stay equal.
constexpr int COIN_VALUE = 5;
// Where the mission count effect of skill 211 starts when its step names no piece position.
const engine::Vec2 MISSION_EFFECT_FALLBACK(-217.0f, -393.0f);

using PieceRefs = std::vector<engine::RefPtr<Pomu>>;

// The listeners capture raw piece pointers. Holding this shared list beside them keeps the pieces
// alive until the listener and the force step are dropped.
std::shared_ptr<PieceRefs> keepAll(const std::vector<Pomu*>& pieces)
{
    return std::make_shared<PieceRefs>(pieces.begin(), pieces.end());
}

// The kind a change skill assigned becomes the piece's kind without its animation.
void adoptPendingPomuId(Pomu* p)
{
    // -1 means that no change is waiting, so a piece without one is left as it is.
    if (p == nullptr || p->getPendingPomuId() == -1)
        return;
    p->setPomuId(p->getPendingPomuId(), p->getGimmickId());
    p->setPendingPomuId(-1);
    p->playPomuStop();
}

// The piece's own position plus the offset of its main player, or no offset when it has none.
engine::Vec2 nodePosition(const PomuBase* p)
{
    const engine::Node* main = p->getMainPlayer();
    return p->getPosition() + (main != nullptr ? main->getPosition() : engine::Vec2());
}

// Below one frame the sound plays at once, otherwise it waits on the host node.
void playChangeSoundLater(engine::Node* host, int frames)
{
    if (frames < 1) {
        AudioManager::getInstance()->playSE(SE_CHANGE, SE_CHANGE, true);
        return;
    }
    CommonUtil::DelayFrame(host, [] { AudioManager::getInstance()->playSE(SE_CHANGE, SE_CHANGE, true); }, frames);
}

} // namespace

// All pieces start together and only the last one carries the skill's end. With APPLYING set, the
// window's end step leaves the finish to that completion. An empty list has no such piece, so the
// status stays as it was and a waiting skill is finished by the end step itself.
void PomuMatrix::playChangeReactions(SkillType skill, const std::vector<Pomu*>& pieces)
{
    for (size_t i = 0; i < pieces.size(); ++i) {
        Continuation end = i + 1 == pieces.size() ? Continuation([this] { applySkillCallback(); }) : nullptr;
        pieces[i]->playActiveSkillAnime(skill, 0, end, 0, 0);
    }
    if (!pieces.empty())
        setSkillStatus(SKILL_STATUS_APPLYING);
    AudioManager::getInstance()->playSE(SE_CHANGE);
}

// --- 201: the most numerous other kind -------------------------------------------------------------------

void PomuMatrix::applySkillChangeMostPomu(int pomuId, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] { refreshGroup(done); });
    std::map<int, int> counts;
    every([&counts, pomuId](PomuBase* p) {
        if (p->getGimmickId() == 1 && p->isDeletable(nullptr) && p->getPomuId() != pomuId)
            ++counts[p->getPomuId()];
    });
    std::vector<int> most;
    int best = 0;
    // Collects every kind that shares the highest count. With counts 2:5, 4:7, 6:7 the list goes
    // from [2] to [4] and then [4, 6], and one of these is picked below.
    for (const auto& [id, n] : counts) {
        if (n > best) {
            best = n;
            most.clear();
        }
        if (n == best)
            most.push_back(id);
    }
    std::vector<Pomu*> changing;
    if (!most.empty()) {
        const int picked = most[pomuskill::pickIndex(most.size())];
        for (PomuCell* c : _cellList)
            if (Pomu* p = pomuskill::deletableNormalOf(c, picked))
                changing.push_back(p);
        pomuskill::shuffleAndKeep(changing, count);
    }
    // Assigned before any animation, so the force step can still bring in the new kind if the
    // apply step never comes.
    for (Pomu* p : changing)
        p->setPendingPomuId(pomuId);
    auto keep = keepAll(changing);
    // Every apply step replays the change: a piece already changed only plays its change again.
    initApplySkill(
        [this, changing, keep](int type, int, int) {
            if (type == SKILL_STEP_APPLY)
                playChangeReactions(201, changing);
            else
                playSkillAnimeCommon(type, changing);
        },
        SKILL_STATUS_WAIT);
    // Runs when the end step finds the skill still in WAIT. It leaves the status alone, so
    // playSkillAnimeCommon goes on to end the skill right after it.
    setApplySkillForceFunc([keep] {
        for (const engine::RefPtr<Pomu>& p : *keep)
            adoptPendingPomuId(p.get());
    });
}

// --- 202, 204: a chain from a piece of the kind ------------------------------------------------------------

std::vector<PomuCell*> PomuMatrix::applySkillChangeChain(PomuCell* target, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] {
        refreshGroup();
        if (done)
            done();
    });
    std::vector<PomuCell*> chain;
    Pomu* tapped = target != nullptr ? target->getPomu() : nullptr;
    if (tapped != nullptr) {
        const int kind = tapped->getPomuId();
        // The loops below treat the first entry as the tapped piece, which keeps its kind, hence
        // count + 1: a count of 3 asks for 4 cells, of which 3 change.
        chain = target->getChainCell(
            [kind](PomuCell* c) {
                const Pomu* p = pomuskill::deletableNormal(c);
                return p != nullptr && p->getPomuId() != kind;
            },
            count + 1);
    }
    std::vector<Pomu*> changing;
    for (PomuCell* c : chain)
        if (c->getPomu() != nullptr)
            changing.push_back(c->getPomu());
    // tapped is not null here: without a tapped piece the chain is empty and the loop does not
    // run.
    for (size_t i = 1; i < changing.size(); ++i)
        changing[i]->setPendingPomuId(tapped->getPomuId());
    auto keep = keepAll(changing);
    initApplySkill(
        [this, changing, keep](int type, int subType, int step) {
            // These two steps concern the tapped piece alone, so they get a list of just the first
            // entry, or an empty one.
            if (type == 31 || type == 21) {
                playSkillAnimeCommon(type, std::vector<Pomu*>(changing.begin(), changing.begin() + (changing.empty() ? 0 : 1)));
                return;
            }
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, changing);
                return;
            }
            // A null predicate accepts every object, so busy pieces are included here, unlike in
            // the common step 11.
            stopSelectableGuide(nullptr);
            int delay = 0;
            // The change runs along the chain, one piece each step frames: with a step of 6, three
            // pieces start at 0, 6 and 12, each with its sound. The tapped piece plays with sub
            // type -1 and no completion.
            for (size_t i = 0; i < changing.size(); ++i) {
                if (i == 0) {
                    changing[i]->playActiveSkillAnime(202, -1, nullptr, delay, 0);
                } else {
                    Continuation end =
                        i + 1 == changing.size() ? Continuation([this] { applySkillCallback(); }) : nullptr;
                    changing[i]->playActiveSkillAnime(202, subType, end, delay, 0);
                }
                playChangeSoundLater(this, delay);
                delay += step;
            }
            // Only a piece beside the tapped one carries the skill's end.
            if (changing.size() > 1)
                setSkillStatus(SKILL_STATUS_APPLYING);
        },
        SKILL_STATUS_WAIT);
    // Starts at 1 because the tapped piece was never given a pending kind.
    setApplySkillForceFunc([keep] {
        for (size_t i = 1; i < keep->size(); ++i)
            adoptPendingPomuId((*keep)[i].get());
    });
    return chain;
}

std::vector<PomuCell*> PomuMatrix::applySkillChangeChainRandom(int pomuId, const Continuation& done, int count)
{
    // pomuId only selects the start cell; the chain then takes the kind of the piece there and
    // plays as 202. A null start gives an empty chain, and the end step finishes the skill.
    PomuCell* start = findMatrixRandom([this, pomuId](PomuCell* c) { return checkSkillTargetChangeChain(c, pomuId); });
    return applySkillChangeChain(start, done, count);
}

// --- 203: the neighbours of the character's pieces ---------------------------------------------------------

std::vector<PomuCell*> PomuMatrix::applySkillIncrease(int pomuId, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] {
        refreshGroup();
        if (done)
            done();
    });
    std::vector<Pomu*> own = deletableNormalPomuList(pomuId);
    std::vector<PomuCell*> cells;
    // A cell beside two of the character's pieces is met twice. It is listed once, or it would
    // take up two places of the count and its piece would play the change twice.
    for (Pomu* p : own)
        for (PomuCell* n : p->getPomuCell()->getNeighborCellList(nullptr, true)) {
            const Pomu* other = pomuskill::deletableNormal(n);
            if (other != nullptr && other->getPomuId() != pomuId
                && std::find(cells.begin(), cells.end(), n) == cells.end())
                cells.push_back(n);
        }
    pomuskill::shuffleAndKeep(cells, count);
    std::vector<Pomu*> changing;
    for (PomuCell* c : cells) {
        // Needs no null check: each listed cell passed deletableNormal above and nothing has moved
        // since.
        c->getPomu()->setPendingPomuId(pomuId);
        changing.push_back(c->getPomu());
    }
    auto keep = keepAll(changing);
    // Steps 22 and 23 also play on the character's own pieces, so these must be kept alive too,
    // though only the neighbours change.
    auto keepOwn = keepAll(own);
    initApplySkill(
        [this, changing, own, keep, keepOwn](int type, int, int) {
            switch (type) {
            case 23:
                for (Pomu* p : own)
                    p->playPomuPushed();
                playSkillAnimeCommon(23, changing);
                return;
            case 22: playSkillAnimeCommon(22, own); return;
            case SKILL_STEP_APPLY: playChangeReactions(203, changing); return;
            default: playSkillAnimeCommon(type, changing);
            }
        },
        SKILL_STATUS_WAIT);
    setApplySkillForceFunc([keep] {
        for (const engine::RefPtr<Pomu>& p : *keep)
            adoptPendingPomuId(p.get());
    });
    return cells;
}

// --- 211: a special piece or a coin ------------------------------------------------------------------------

void PomuMatrix::applySkillChangeDrumOrCoin(PomuCell* target, const Continuation& done, bool success)
{
    if (success) {
        setApplySkillCallback([this, done] { checkGameEnd(done); });
    } else {
        // On failure the board is filled before the game end is checked, and done goes through
        // both.
        setApplySkillCallback([this, done] { pomuFill([this, done] { checkGameEnd(done); }); });
        GameManager::getInstance()->getGameData()->addSkillCoin(COIN_VALUE);
    }
    engine::RefPtr<Pomu> tapped(target != nullptr ? target->getPomu() : nullptr);
    // The change and its mission report; the change's completion ends the skill.
    auto change = [this, tapped, success](const engine::Vec2& missionAt) {
        if (tapped == nullptr) {
            applySkillCallback();
            return;
        }
        // Read before the change, because the mission report needs the kind the piece had.
        const int pomuId = tapped->getPomuId();
        // The change takes over from the piece's reaction, which ends here.
        if (tapped->isActiveSkillPlaying())
            tapped->doSkillCallback();
        if (success)
            tapped->changeRandom([this] { applySkillCallback(); });
        else
            tapped->changeCoin(COIN_VALUE, [this] { applySkillCallback(); });
        EventManager::dispatchDeleteMissionEvent(1, pomuId, 0, missionAt, true);
    };
    std::vector<Pomu*> alone;
    if (tapped != nullptr)
        alone.push_back(tapped.get());
    initApplySkill(
        [this, tapped, alone, change](int type, int subType, int step) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, alone);
                return;
            }
            // The change reports to the missions, so it must not be repeated like the replayed
            // reactions of 201. Without a piece the status stays WAIT and the end step finishes
            // the skill.
            if (isSkillApplied() || tapped == nullptr)
                return;
            tapped->playActiveSkillAnime(211, subType, nullptr, 0, 0);
            // Set before the change, which may be delayed: an end step arriving meanwhile must not
            // finish the skill. Set afterwards, it could also overwrite FINISHED if the change
            // completed at once.
            setSkillStatus(SKILL_STATUS_APPLYING);
            // The position is reset first, so that the mission effect starts from where the piece
            // then stands. Sub type 0 uses the fixed point instead.
            auto snapAndChange = [tapped, subType, change] {
                tapped->resetPosition();
                change(subType != 0 ? nodePosition(tapped.get()) : MISSION_EFFECT_FALLBACK);
            };
            if (step < 1)
                snapAndChange();
            else
                CommonUtil::DelayFrame(this, snapAndChange, step);
        },
        SKILL_STATUS_WAIT);
    setApplySkillForceFunc([this, tapped, change] {
        if (tapped == nullptr)
            return;
        // Unlike the other force steps this one starts an animation. APPLYING makes
        // playSkillAnimeCommon return after it, so that the change's completion ends the skill.
        // The early return above keeps WAIT, and the skill then ends at once.
        setSkillStatus(SKILL_STATUS_APPLYING);
        change(nodePosition(tapped.get()));
    });
}
