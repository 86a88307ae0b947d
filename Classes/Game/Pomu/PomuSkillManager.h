#pragma once

#include "Game/Pomu/PomuBase.h"

#include <vector>

class PlayerPomuData;
class PomuMatrix;

/// Why a skill cannot be used on a stage.
enum UnusableSkillError : int {
    SKILL_USABLE = 0,
    SKILL_TYPE_UNKNOWN = 1,
    /// The skill is refused on a stage with a boss mission.
    SKILL_REFUSED_ON_BOSS_STAGE = 2,
    /// The stage has no gimmick the skill could delete.
    SKILL_NO_DELETABLE_GIMMICK = 3,
};

/// The rules of the characters' active skills: whether a skill exists, may be used on a stage, finds
/// something to act on now, and accepts a tapped target. Holds no state of its own.
class PomuSkillManager
{
  public:
    /// The process-wide manager, made on first use and never destroyed.
    static PomuSkillManager* getInstance();
    virtual ~PomuSkillManager();

    [[nodiscard]] bool isSkillTypeExist(SkillType type) const;
    /// How many tapped target pieces a skill type needs: 1 for the targeted types, else 0.
    [[nodiscard]] int getNumSkillTarget(int skillType) const;
    /// Whether the skill may be used on the stage in the phase; `error` says why not (SKILL_USABLE when it may).
    [[nodiscard]] bool isUsableActiveSkill(int stageId, int missionPhase, int skillId, bool bossMission,
                                           UnusableSkillError& error) const;
    /// The same for the play in progress: its stage, phase and boss mission.
    [[nodiscard]] bool isUsableActiveSkill(int skillId, UnusableSkillError& error) const;
    /// The same for a stage about to start: every phase, the stage's boss mission.
    [[nodiscard]] bool isUsableActiveSkill(int stageId, int skillId, UnusableSkillError& error) const;
    /// The board offers the owner's skill something to act on now.
    [[nodiscard]] bool checkSkillUse(const PomuMatrix* board, const PlayerPomuData* owner) const;
    /// The tapped piece is a valid target of the owner's skill.
    [[nodiscard]] bool checkSkillTarget(const PomuMatrix* board, const PomuBase* tapped,
                                        const PlayerPomuData* owner) const;
    /// The pomu id is one the skill type acts on (types 5 and 6).
    [[nodiscard]] bool isEqualSkillTargetPomuId(SkillType type, int pomuId) const;

  private:
    PomuSkillManager() = default;
    [[nodiscard]] static const std::vector<int>* targetList(SkillType type);
};
