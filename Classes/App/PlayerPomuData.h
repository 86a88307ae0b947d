#pragma once
// My record of one of my characters: its level and bonus, its companion slot and
// the growth row of its active skill at my skill level.

class PomuSkillGrowthMast;

class PlayerPomuData
{
  public:
    virtual ~PlayerPomuData() = default;

    /// True when the active skill's growth has no level above my skill level.
    [[nodiscard]] bool isActiveSkillMax() const;
    /// True when the map skill's growth has no level above my skill level.
    [[nodiscard]] bool isMapSkillMax() const;

    int pomuId = 0;
    int level = 1;
    int skillLevel = 1;
    /// Score added to the level score.
    int bonusScore = 0;
    /// My companion slot holding the character, -1 when it is not a companion.
    int companionSlotIndex = -1;
    /// The active skill's growth row at my skill level (owned by the character holder), or null.
    const PomuSkillGrowthMast* skillGrowth = nullptr;
};
