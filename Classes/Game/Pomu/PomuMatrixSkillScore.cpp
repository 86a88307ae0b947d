// Skills that leave the board's arrangement alone: score-up marks, moves, coins and the consolation score.
// Their effect on the play is made when they are applied; the effect steps only show it.
#include "Game/Pomu/PomuMatrix.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Game/Pomu/PomuSkillPick.h"
#include "Game/Pomu/ScoreCount.h"

#include "engine/RefPtr.h"

#include <memory>

namespace {

// The moves skill's and the consolation score's display types in "event_AddMoves" and "event_AddScore".
constexpr int ADD_MOVES_SKILL = 4;
constexpr int ADD_SCORE_SKILL = 1;
// Frames between the consolation score and the flying score-ups from the character's pieces.
constexpr int SCORE_SKILL_FLY_FRAMES = 22;
constexpr int COINS_PER_PIECE = 10;
constexpr int SE_COIN = 41;
// The subType of the step on which the consolation score shows.
constexpr int SUBTYPE_SHOW = 99;

// A mark of -1 stands for no score-up; a null piece counts as not markable, so callers need no
// test of their own.
bool unmarked(const Pomu* p) { return p != nullptr && p->getSkillScoreUpPomuId() == -1; }

// Builds the shared list of pieces whose reactions are awaited. The same object must go to both
// skillPieceDone and initApplySkillAwaiting, so that completions and waiting refer to one list.
std::shared_ptr<PomuMatrix::SkillPieces> holdPieces(const std::vector<Pomu*>& pieces)
{
    auto held = std::make_shared<PomuMatrix::SkillPieces>();
    held->reacting.assign(pieces.begin(), pieces.end());
    return held;
}

// Sums the piece's position and that of its main player, if it has one, in both axes.
engine::Vec2 nodePosition(const PomuBase* p)
{
    const engine::Node* main = p->getMainPlayer();
    return p->getPosition() + (main != nullptr ? main->getPosition() : engine::Vec2());
}

} // namespace

// --- score-up ----------------------------------------------------------------------------------------------

std::vector<Pomu*> PomuMatrix::markScoreUp(const std::function<bool(const Pomu*)>& accept, int mark)
{
    std::vector<Pomu*> marked;
    for (PomuCell* c : _cellList) {
        Pomu* p = c->getPomu();
        // A piece that already carries a mark keeps it and is not returned, so it neither changes
        // its score-up nor reacts a second time.
        if (p == nullptr || p->getGimmickId() != 1 || !unmarked(p) || !accept(p))
            continue;
        // The mark is set here, before any effect step, so the score-up holds even if the effect
        // is cut short.
        p->setSkillScoreUpPomuId(mark);
        marked.push_back(p);
    }
    return marked;
}

// Takes the list by value because it sorts it. The marks are already made, so the skill starts as
// applied and goes to applying only while reactions run.
void PomuMatrix::playScoreUpMarked(SkillType skill, std::vector<Pomu*> marked)
{
    sortPomuList(marked);
    // Captured beside the raw pointers to keep the marked pieces alive for the steps.
    auto keep = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(marked.begin(), marked.end());
    initApplySkill(
        [this, skill, marked, keep](int type, int subType, int step) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, marked);
                return;
            }
            int delay = 0;
            for (size_t i = 0; i < marked.size(); ++i) {
                // Delays grow along the list, so the last piece starts last and carries the
                // completion: four pieces with a step of 3 start at 0, 3, 6 and 9.
                Continuation end = i + 1 == marked.size() ? Continuation([this] { applySkillCallback(); }) : nullptr;
                marked[i]->playActiveSkillAnime(skill, subType, end, delay, 0);
                delay += step;
            }
            if (!marked.empty())
                setSkillStatus(SKILL_STATUS_APPLYING);
        },
        SKILL_STATUS_APPLIED);
}

// The same id serves as filter and as mark: the pieces of this kind are marked with their own
// kind.
void PomuMatrix::applySkillBaseScoreUp(int pomuId, const Continuation& done)
{
    setApplySkillCallback(done);
    playScoreUpMarked(1, markScoreUp([pomuId](const Pomu* p) { return p->getPomuId() == pomuId; }, pomuId));
}

// Accepts pieces of every kind, yet the mark is still the id passed in, not the piece's own.
void PomuMatrix::applySkillBaseScoreUpAll(int pomuId, const Continuation& done)
{
    setApplySkillCallback(done);
    playScoreUpMarked(4, markScoreUp([](const Pomu*) { return true; }, pomuId));
}

// The skill type picks the kinds to mark: type 5, for instance, accepts 63, 64 and 65. A type
// without a target list marks nothing.
void PomuMatrix::applySkillBaseScoreUpSpecialPomu(int pomuId, SkillType type, const Continuation& done)
{
    setApplySkillCallback(done);
    const PomuSkillManager* rules = PomuSkillManager::getInstance();
    playScoreUpMarked(type, markScoreUp(
                                [rules, type](const Pomu* p) {
                                    return rules->isEqualSkillTargetPomuId(type, p->getPomuId());
                                },
                                pomuId));
}

void PomuMatrix::applySkillBaseScoreUpNeighbor(PomuCell* target, const Continuation& done)
{
    setApplySkillCallback(done);
    engine::RefPtr<Pomu> tapped(target != nullptr ? target->getPomu() : nullptr);
    std::vector<Pomu*> marked;
    if (tapped != nullptr) {
        // The neighbours are marked with the tapped piece's kind, whatever their own.
        const int mark = tapped->getPomuId();
        for (PomuCell* n : target->getNeighborCellList(nullptr, true)) {
            Pomu* p = pomuskill::deletableNormal(n);
            if (p == nullptr || !unmarked(p))
                continue;
            p->setSkillScoreUpPomuId(mark);
            marked.push_back(p);
        }
    }
    auto held = holdPieces(marked);
    // The tapped piece reacts too, so it must be in the held list before the completion is made
    // from it. It is added without getting a mark here.
    if (tapped != nullptr)
        held->reacting.push_back(tapped);
    const Continuation reacted = skillPieceDone(held);
    initApplySkillAwaiting(
        held,
        [this, tapped, marked, reacted](int type, int, int) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, marked);
                return;
            }
            // Every reaction reports through the same completion, instead of only the last as in
            // playScoreUpMarked. The tapped piece is told apart by subtype -1, the neighbours by
            // 0.
            if (tapped != nullptr)
                tapped->playActiveSkillAnime(2, -1, reacted, 0, 0);
            for (Pomu* p : marked)
                p->playActiveSkillAnime(2, 0, reacted, 0, 0);
        },
        SKILL_STATUS_APPLIED);
}

void PomuMatrix::applySkillBaseScoreUpOne(PomuCell* target, const Continuation& done)
{
    setApplySkillCallback(done);
    engine::RefPtr<Pomu> tapped(target != nullptr ? target->getPomu() : nullptr);
    // Marks the piece with its own kind, replacing any mark it had; the test for an existing mark
    // is not made here.
    if (tapped != nullptr)
        tapped->setSkillScoreUpPomuId(tapped->getPomuId());
    std::vector<Pomu*> alone;
    if (tapped != nullptr)
        alone.push_back(tapped.get());
    auto held = holdPieces(alone);
    const Continuation reacted = skillPieceDone(held);
    initApplySkillAwaiting(
        held,
        [this, tapped, alone, reacted](int type, int subType, int) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, alone);
                return;
            }
            if (tapped != nullptr)
                tapped->playActiveSkillAnime(3, subType, reacted, 0, 0);
        },
        SKILL_STATUS_APPLIED);
}

// --- moves and the consolation score ----------------------------------------------------------------------

std::vector<Pomu*> PomuMatrix::deletableNormalPomuList(int pomuId) const
{
    // Keeps the order of the cell list and is empty when no piece of the kind can be deleted.
    std::vector<Pomu*> out;
    for (PomuCell* c : _cellList)
        if (Pomu* p = pomuskill::deletableNormalOf(c, pomuId))
            out.push_back(p);
    return out;
}

// The listed pieces only play the effect; the number of moves comes from the argument and does not
// depend on how many pieces there are.
void PomuMatrix::applySkillMoveUp(int pomuId, const Continuation& done, int moves)
{
    setApplySkillCallback(done);
    std::vector<Pomu*> listed = deletableNormalPomuList(pomuId);
    auto keep = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(listed.begin(), listed.end());
    initApplySkill(
        [this, listed, keep, moves](int type, int, int) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, listed);
                return;
            }
            if (isSkillApplied())
                return;
            EventManager::dispatchAddMovesEvent(moves, ADD_MOVES_SKILL);
            // Set right after the event, so that a repeated apply step stops at the test above and
            // the moves are not announced twice.
            setSkillStatus(SKILL_STATUS_APPLIED);
        },
        SKILL_STATUS_WAIT);
    // Sends the same event as the apply step, for a skill that is forced through before that step
    // has come.
    setApplySkillForceFunc([moves] { EventManager::dispatchAddMovesEvent(moves, ADD_MOVES_SKILL); });
}

void PomuMatrix::applySkillFailureScoreUp(int pomuId, const Continuation& done, int score)
{
    setApplySkillCallback(done);
    // The score is counted at once, while the events below only carry the amount for display; an
    // effect that is skipped loses no points.
    GameManager::getInstance()->getScoreCount()->addPomuScore(pomuId, score);
    std::vector<Pomu*> listed = deletableNormalPomuList(pomuId);
    auto keep = std::make_shared<std::vector<engine::RefPtr<Pomu>>>(listed.begin(), listed.end());
    initApplySkill(
        [this, listed, keep, score](int type, int subType, int) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, listed);
                return;
            }
            // Apply steps with another subtype do nothing here, and the status change below keeps
            // a second showing step from repeating the event.
            if (subType != SUBTYPE_SHOW || isSkillApplied())
                return;
            EventManager::dispatchAddScoreEvent(score, ADD_SCORE_SKILL);
            // The positions are read when the delay is over, not now, and the captured list keeps
            // the pieces alive until then. The status below is set without waiting for this.
            CommonUtil::DelayFrame(
                this,
                [keep] {
                    for (const engine::RefPtr<Pomu>& p : *keep)
                        EventManager::dispatchPlayAddScoreSkillEvent(nodePosition(p.get()));
                },
                SCORE_SKILL_FLY_FRAMES);
            setSkillStatus(SKILL_STATUS_APPLIED);
        },
        SKILL_STATUS_WAIT);
    // Forcing shows the total only; no score-ups fly from the pieces.
    setApplySkillForceFunc([score] { EventManager::dispatchAddScoreEvent(score, ADD_SCORE_SKILL); });
}

// --- coins -------------------------------------------------------------------------------------------------

int PomuMatrix::applySkillGetCoin(int pomuId, const Continuation& done, int count)
{
    setApplySkillCallback(done);
    std::vector<Pomu*> listed = deletableNormalPomuList(pomuId);
    // The cut must come before the sum, because the coins depend on how many pieces stay in the
    // list.
    pomuskill::shuffleAndKeep(listed, count);
    // Pays by piece: a limit of 5 with only 3 matching pieces gives 30 coins, and no matching
    // piece gives 0. The sum is credited now and the effect only shows it.
    const int coins = COINS_PER_PIECE * static_cast<int>(listed.size());
    GameManager::getInstance()->getGameData()->addSkillCoin(coins);
    auto held = holdPieces(listed);
    const Continuation reacted = skillPieceDone(held);
    initApplySkillAwaiting(
        held,
        [this, listed, reacted](int type, int, int) {
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type, listed);
                return;
            }
            for (Pomu* piece : listed) {
                // The piece runs its own completion, so it is alive for it.
                piece->playActiveSkillAnime(
                    501, 0,
                    [piece, reacted] {
                        // Stops the piece's play before reporting, so the piece is already at rest
                        // when the last report lets the skill go on.
                        piece->playPomuStop();
                        reacted();
                    },
                    0, 0);
                // Each piece shows its own share, so the shares on screen add up to the credited
                // sum.
                piece->playGetCoin(COINS_PER_PIECE);
            }
            AudioManager::getInstance()->playSE(SE_COIN);
        },
        SKILL_STATUS_APPLIED);
    return coins;
}
