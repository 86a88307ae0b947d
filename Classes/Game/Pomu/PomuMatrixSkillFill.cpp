// Skills that act through the refill: the fill-fix skill forces the character's kind into the next refilled
// ordinary pieces, the space drop pops entries of the stage's fill list into empty cells.
#include "Game/Pomu/PomuMatrix.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuSkillPick.h"

namespace {

constexpr int SE_POP = 63;
constexpr int POP_SOUND_DELAY_FRAMES = 10;
// Steps of this subType are not the space drop's.
constexpr int SUBTYPE_IGNORED = 99;

// A doughnut (501 to 504) or a fluffy doughnut (5001) is a cover: a piece pops up under it.
bool needsPieceUnder(GimmickId id) { return (id >= 501 && id <= 504) || id == 5001; }

} // namespace

void PomuMatrix::applySkillFillPomuFix(int pomuId, const Continuation& done, int count)
{
    _fillFixPomuId = pomuId;
    _fillFixCount = count;
    // The header's counter shows what is left when the skill ends; refills of the skill's own move may
    // already have used some.
    setApplySkillCallback([this, done] {
        EventManager::dispatchPlaySkillFillPomuFixNumEvent(_fillFixPomuId, _fillFixCount, false);
        if (done)
            done();
    });
    initApplySkill([this](int type, int, int) { playSkillAnimeCommon(type); }, SKILL_STATUS_APPLIED);
}

void PomuMatrix::applySkillSpaceDropPomu(int, const Continuation& done, int count)
{
    setApplySkillCallback([this, done] { refreshGroup(done); });
    std::vector<PomuCell*> shuffled = _cellList;
    pomuskill::shuffleList(shuffled);
    std::vector<PomuCell*> targets;
    for (PomuCell* c : shuffled) {
        if (static_cast<int>(targets.size()) >= count)
            break;
        if (c->isSpace())
            targets.push_back(c);
    }
    auto held = std::make_shared<SkillPieces>();
    const Continuation popped = skillPieceDone(held);
    initApplySkillAwaiting(
        held,
        [this, targets, held, popped](int type, int subType, int) {
            if (subType == SUBTYPE_IGNORED)
                return;
            if (type != SKILL_STEP_APPLY) {
                playSkillAnimeCommon(type);
                return;
            }
            if (isSkillApplied())
                return;
            if (targets.empty()) {
                playSkillAnimeCommon(SKILL_STEP_END);
                return;
            }
            // Marked applied at once: a second apply step would pop a second set into the filled cells.
            setSkillStatus(SKILL_STATUS_APPLIED);
            makeFillPomuList();
            std::vector<FillPomu> entries;
            for (size_t i = 0; i < targets.size(); ++i)
                entries.push_back(*getFillPomu(true));
            StageInfo* stage = StageInfo::getInstance();
            for (size_t i = 0; i < targets.size(); ++i) {
                const FillPomu& e = entries[i];
                if (PomuBase* made =
                        popUp(targets[i], e.gimmickId, stage->getRandomLottedPomuId(), e.value, popped))
                    held->appearing.emplace_back(made);
                if (!needsPieceUnder(e.gimmickId))
                    continue;
                popUpPomu(targets[i], 1, stage->getRandomLottedPomuId(), popped);
                if (PomuBase* under = targets[i]->getPomu())
                    held->appearing.emplace_back(under);
            }
            CommonUtil::DelayFrame(
                this, [] { AudioManager::getInstance()->playSE(SE_POP, SE_POP, true); }, POP_SOUND_DELAY_FRAMES);
        },
        SKILL_STATUS_WAIT);
}
