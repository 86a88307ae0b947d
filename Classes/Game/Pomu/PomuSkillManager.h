#pragma once

/// The rules of the characters' active skills. Holds no state of its own.
class PomuSkillManager
{
  public:
    /// The process-wide manager, made on first use and never destroyed.
    static PomuSkillManager* getInstance();
    virtual ~PomuSkillManager();

    /// How many tapped target pieces a skill type needs: 1 for the targeted types, else 0.
    [[nodiscard]] int getNumSkillTarget(int skillType) const;

  private:
    PomuSkillManager() = default;
};
