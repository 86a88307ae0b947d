#pragma once
// My record of one of my characters: its level and bonus, its companion slot and
// the growth row of its active skill at my skill level.

class PomuSkillGrowthMast;

class PlayerPomuData
{
  public:
    virtual ~PlayerPomuData() = default;

    int pomuId = 0;
    int level = 1;
    /// Skill growth points ("skillLevel"); the growth rows of both skills are looked up by it.
    int skillLevel = 1;
    /// Score added to the level score ("addScore").
    int bonusScore = 0;
    /// Levels added above the character's maximum level ("addLimitLevel").
    int addLimitLevel = 0;
    /// My companion slot holding the character, -1 when it is not a companion.
    int companionSlotIndex = -1;
    /// The active skill's growth row at my skill level (owned by the character holder), or null.
    const PomuSkillGrowthMast* skillGrowth = nullptr;
};
