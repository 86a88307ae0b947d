/*
 * Decides whether an active skill may be used, in two stages. The isUsableActiveSkill overloads
 * judge a skill from stage data alone and report a reason for refusal. During play, checkSkillUse
 * asks whether the board offers the skill anything to do, and checkSkillTarget whether one given
 * piece is a valid choice. For skills that need a tapped piece the first simply tries the second
 * on each cell. Both reach the skill type from the owner through the helpers at the top.
 */
#include "Game/Pomu/PomuSkillManager.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerPomuData.h"
#include "Data/GimmickInfo.h"
#include "Data/PomuInfo.h"
#include "Data/StageInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Master/PomuMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageSetMast.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool oneOf(SkillType t, std::initializer_list<SkillType> types)
{
    return std::find(types.begin(), types.end(), t) != types.end();
}

// A missing owner or a kind without a master row gives skill id 0.
int skillIdOf(const PlayerPomuData* owner)
{
    const PomuMast* row = owner != nullptr ? PomuInfo::getInstance()->GetPomuMast(owner->pomuId) : nullptr;
    return row != nullptr ? row->activeSkillId : 0;
}

SkillType typeOf(const PlayerPomuData* owner) { return PomuInfo::getInstance()->getActiveSkillType(skillIdOf(owner)); }

// A piece the skill may move or change: an ordinary piece that nothing holds.
bool isOrdinary(const PomuBase* p) { return p != nullptr && p->getGimmickId() == 1; }

// Without a score-up mark, which is what -1 means; null gives false.
bool isPlain(const PomuBase* p) { return p != nullptr && p->getSkillScoreUpPomuId() == -1; }

// The owner's own kind of piece, free to be deleted.
bool isOwn(const PomuBase* p, int owner)
{
    return p != nullptr && p->isDeletable(nullptr) && p->getGimmickId() == 1 && p->isEqualPomuId(owner);
}

std::vector<PomuCell*> neighboursOf(const PomuCell* cell) { return cell->getNeighborCellList(nullptr, true); }

// Stops at the first neighbour that passes; a cell without neighbours gives false.
bool anyNeighbour(const PomuCell* cell, const std::function<bool(const PomuCell*)>& test)
{
    for (const PomuCell* n : neighboursOf(cell))
        if (test(n))
            return true;
    return false;
}

} // namespace

PomuSkillManager* PomuSkillManager::getInstance()
{
    // Created on first use and never deleted, so it stays valid during shutdown.
    static PomuSkillManager* instance = new PomuSkillManager();
    return instance;
}

PomuSkillManager::~PomuSkillManager() = default;

// A new skill type must be entered here as well as in the switches below, or isUsableActiveSkill
// refuses it as unknown.
bool PomuSkillManager::isSkillTypeExist(SkillType type) const
{
    return oneOf(type, {1, 2, 3, 4, 5, 6, 11, 101, 102, 111, 112, 113, 114, 201, 202, 203, 204, 211, 301, 302, 303,
                        304, 401, 402, 451, 501, 511, 521});
}

// Takes a skill type, whereas the PomuInfo method of the same name, used in checkSkillUse, is
// given a skill id. Unknown types also give 0.
int PomuSkillManager::getNumSkillTarget(int skillType) const
{
    // The player taps the piece these skills act on.
    switch (skillType) {
    case 2: case 3: case 101: case 102: case 111: case 112: case 114: case 202: case 211:
    case 301: case 302: case 304: case 401: case 402: case 451:
        return 1;
    default:
        return 0;
    }
}

// The lists are static, so the returned pointer stays valid; types without a fixed list give null.
const std::vector<int>* PomuSkillManager::targetList(SkillType type)
{
    static const std::vector<int> TYPE_5 = {63, 64, 65};
    static const std::vector<int> TYPE_6 = {105, 106, 107};
    if (type == 5)
        return &TYPE_5;
    if (type == 6)
        return &TYPE_6;
    return nullptr;
}

// Type 5 with id 64 gives true. A type without a list gives false for every id, so this says
// nothing about skills that have other rules.
bool PomuSkillManager::isEqualSkillTargetPomuId(SkillType type, int pomuId) const
{
    const std::vector<int>* list = targetList(type);
    return list != nullptr && std::find(list->begin(), list->end(), pomuId) != list->end();
}

// Tests run in a fixed order, unknown type, then boss mission, then gimmicks, and the first
// refusal sets the error. It is written on every path, so callers need not preset it.
bool PomuSkillManager::isUsableActiveSkill(int stageId, int missionPhase, int skillId, bool bossMission,
                                           UnusableSkillError& error) const
{
    const GameManager* manager = GameManager::getInstance();
    const GameManager::StageSetList* layout = manager->getStageSetMast(stageId);
    const std::vector<const StageAddGimmickMast*> added = manager->getStageAddGimmickMast(stageId, missionPhase);
    const SkillType type = PomuInfo::getInstance()->getActiveSkillType(skillId);
    if (!isSkillTypeExist(type)) {
        error = SKILL_TYPE_UNKNOWN;
        return false;
    }
    error = SKILL_USABLE;
    if (type == 11 || type == 401 || type == 402) {
        if (bossMission) {
            error = SKILL_REFUSED_ON_BOSS_STAGE;
            return false;
        }
    }
    // Only the two gimmick-deleting types depend on the stage's contents; the rest are usable from
    // here on.
    if (type != 401 && type != 402)
        return true;
    // Type 401 accepts gimmicks that can be deleted in general, type 402 only those its narrower
    // chocolate test names.
    auto deletable = [type](int gimmickId) {
        return type == 401 ? GimmickInfo::isDeletableGimmick(gimmickId)
                           : GimmickInfo::isChocolateDeleteSkillTargetGimmick(gimmickId);
    };
    // One matching gimmick is enough, either in the stage's layout, which may be absent, or among
    // those added for the mission phase.
    if (layout != nullptr)
        for (const auto& row : *layout)
            if (row != nullptr && deletable(row->gimmickId))
                return true;
    for (const StageAddGimmickMast* row : added)
        if (row != nullptr && deletable(row->gimmickId))
            return true;
    error = SKILL_NO_DELETABLE_GIMMICK;
    return false;
}

// Uses the stage, mission phase and boss rule of the current play.
bool PomuSkillManager::isUsableActiveSkill(int skillId, UnusableSkillError& error) const
{
    const GameData* play = GameManager::getInstance()->getGameData();
    return isUsableActiveSkill(play->getLastStageId(), play->getMissionPhase(), skillId,
                               play->getGameRule().hasBossMission(), error);
}

// For a stage that need not be in play: phase 0, with the boss mission looked up by stage id.
bool PomuSkillManager::isUsableActiveSkill(int stageId, int skillId, UnusableSkillError& error) const
{
    return isUsableActiveSkill(stageId, 0, skillId, GameManager::getInstance()->hasBossMission(stageId), error);
}

bool PomuSkillManager::checkSkillUse(const PomuMatrix* board, const PlayerPomuData* owner) const
{
    if (board == nullptr || owner == nullptr)
        return false;
    const int ownId = owner->pomuId;
    // Usable when at least one piece on the board would be accepted as the tapped one. A change to
    // checkSkillTarget therefore also changes when these skills are offered.
    if (PomuInfo::getInstance()->getNumSkillTarget(skillIdOf(owner)) == 1)
        return board->checkSkillUse([this, board, owner](const PomuCell* c) {
            return c->getPomu() != nullptr && checkSkillTarget(board, c->getPomu(), owner);
        });
    // Skills without a tapped piece need at least one deletable piece of the owner's kind on the
    // board; the cases below add to this condition and never replace it.
    if (!board->checkSkillUse([ownId](const PomuCell* c) { return isOwn(c->getPomu(), ownId); }))
        return false;
    const SkillType type = typeOf(owner);
    switch (type) {
    case 1:
        return board->checkSkillUse([ownId](const PomuCell* c) {
            const Pomu* p = c->getPomu();
            return isOrdinary(p) && p->isEqualPomuId(ownId) && isPlain(p);
        });
    case 4:
        // Any kind will do here, as long as one ordinary piece is still without a mark.
        return board->checkSkillUse([](const PomuCell* c) { return isOrdinary(c->getPomu()) && isPlain(c->getPomu()); });
    case 5:
    case 6:
        return board->checkSkillUse([this, type](const PomuCell* c) {
            const Pomu* p = c->getPomu();
            return isOrdinary(p) && isPlain(p) && isEqualSkillTargetPomuId(type, p->getPomuId());
        });
    case 113:
        return board->checkSkillUse([board, ownId](const PomuCell* c) {
            return board->checkSkillTargetGather(c, ownId, ownId);
        });
    // Needs a deletable ordinary piece of another kind, anywhere on the board.
    case 201:
        return board->checkSkillUse([ownId](const PomuCell* c) {
            const Pomu* p = c->getPomu();
            return isOrdinary(p) && p->isDeletable(nullptr) && !p->isEqualPomuId(ownId);
        });
    // Stricter than 201: the piece of another kind must lie next to one of the owner's own.
    case 203:
        return board->checkSkillUse([ownId](const PomuCell* c) {
            return isOwn(c->getPomu(), ownId) && anyNeighbour(c, [ownId](const PomuCell* n) {
                       const Pomu* p = n->getPomu();
                       return isOrdinary(p) && p->isDeletable(nullptr) && !p->isEqualPomuId(ownId);
                   });
        });
    case 204:
        return board->checkSkillUse([board, ownId](const PomuCell* c) {
            return board->checkSkillTargetChangeChain(c, ownId);
        });
    case 521: return board->checkSkillUse([](const PomuCell* c) { return c->isSpace(); });
    // For the remaining types the owner's piece found above is enough.
    default: return true;
    }
}

bool PomuSkillManager::checkSkillTarget(const PomuMatrix* board, const PomuBase* tapped,
                                        const PlayerPomuData* owner) const
{
    if (board == nullptr || tapped == nullptr || owner == nullptr)
        return false;
    // A piece that has left the board has no cell and cannot be a target.
    PomuCell* z = tapped->getPomuCell();
    if (z == nullptr)
        return false;
    const int ownId = owner->pomuId;
    const SkillType type = typeOf(owner);
    // The argument may be something other than a Pomu, so the cell is asked for its piece; this
    // may be null, which isOrdinary turns into false.
    const Pomu* piece = z->getPomu();
    const bool own = isOwn(tapped, ownId);
    switch (type) {
    case 1: return isOrdinary(piece) && piece->isEqualPomuId(ownId) && isPlain(piece);
    // The tapped piece's own mark does not matter; what counts is a neighbour that can still be
    // marked.
    case 2:
        return own && anyNeighbour(z, [](const PomuCell* n) {
                   return isOrdinary(n->getPomu()) && isPlain(n->getPomu());
               });
    case 3: return own && isPlain(tapped);
    case 4: return isOrdinary(piece) && isPlain(piece);
    case 5:
    case 6: return isOrdinary(piece) && isEqualSkillTargetPomuId(type, piece->getPomuId()) && isPlain(piece);
    case 11: return true;
    // The same question, with the same argument, by which applySkillMoveFrontBack picks its
    // candidates.
    case 101: return own && z->getSkillTargetMoveFront(false) != nullptr;
    case 102: return own && z->getSkillTargetMoveBack(false) != nullptr;
    case 111: return board->checkSkillTargetGather(z, ownId, ownId);
    case 112:
    case 114:
        // One gatherable kind is enough. With kinds 1, 2 and 3 in the stage and an owner of kind
        // 2, only 1 and 3 are tried.
        for (int kind : StageInfo::getInstance()->getAppearPomuId())
            if (kind != ownId && board->checkSkillTargetGather(z, ownId, kind))
                return true;
        return false;
    // These types set no condition on the single piece; what they need from the board is judged in
    // checkSkillUse.
    case 113:
    case 201:
    case 203:
    case 204: return true;
    case 202:
    case 304: return board->checkSkillTargetChangeChain(z, ownId);
    case 211:
    case 301:
    case 451: return own;
    // Neighbours of any kind count, the owner's included, if they can be deleted.
    case 302:
        return own && anyNeighbour(z, [](const PomuCell* n) {
                   return n->getPomu() != nullptr && n->getPomu()->isDeletable(nullptr);
               });
    case 303: return tapped->isDeletable(nullptr) && tapped->getGimmickId() == 1 && !tapped->isEqualPomuId(ownId);
    case 401: {
        if (!own)
            return false;
        // Outer gimmicks are refused only when they can never be deleted, while inner ones must be
        // deletable now. The tapped cell's own outer gimmick counts too.
        auto open = [](const PomuGimmick* outer) { return outer != nullptr && !outer->isNeverDeletable(); };
        return open(z->getOuterGimmick()) || anyNeighbour(z, [&open](const PomuCell* n) {
                   const PomuGimmick* inner = n->getInnerGimmick();
                   return (inner != nullptr && inner->isDeletable(nullptr)) || open(n->getOuterGimmick());
               });
    }
    // Looks only at inner gimmicks of the neighbouring cells; outer ones and the tapped cell
    // itself play no part.
    case 402:
        return own && anyNeighbour(z, [](const PomuCell* n) {
                   const PomuGimmick* inner = n->getInnerGimmick();
                   return inner != nullptr && GimmickInfo::isChocolateGimmick(inner->getGimmickId());
               });
    case 501:
    case 511: return true;
    // Independent of the tapped piece: some cell of the board must be a space.
    case 521: return board->checkSkillUse([](const PomuCell* c) { return c->isSpace(); });
    // An unknown type accepts no piece, whereas the default in checkSkillUse lets it pass.
    default: return false;
    }
}
