#pragma once
// My record of one of my characters: its level, skill level and bonus, its
// companion slot, and the master rows of its skills at my skill level.

#include "Core/RapidJsonConfig.h"

class PomuSkillGrowthMast;
class PomuSkillMast;

class PlayerPomuData
{
  public:
    virtual ~PlayerPomuData() = default;

    /// Reads one "playerPomu" element (also a draw result element): "pomuId", "level", "skillLevel",
    /// "myPomuIndex", "boostTargetFlag", "addLimitLevel", "addScore"; then links the skill rows.
    /// Missing keys keep the record's values.
    void set(const rapidjson::Value& row);
    /// Looks up the active skill row and the growth row of my skill level from the character holder.
    void linkSkillMast();

    /// True when the active skill's growth has no level above my skill level.
    [[nodiscard]] bool isActiveSkillMax() const;
    /// True when the map skill's growth has no level above my skill level.
    [[nodiscard]] bool isMapSkillMax() const;

    int pomuId = 0;
    int level = 1;
    int skillLevel = 1;
    /// Score added to the level score ("addScore").
    int bonusScore = 0;
    /// My companion slot holding the character ("myPomuIndex"), -1 when it is not a companion.
    int companionSlotIndex = -1;
    /// Set while an event boosts the character.
    bool boostTargetFlag = false;
    /// Levels added above the character's maximum level.
    int addLimitLevel = 0;
    /// The active skill's row (owned by the character holder), or null.
    const PomuSkillMast* activeSkill = nullptr;
    /// The active skill's growth row at my skill level (owned by the character holder), or null.
    const PomuSkillGrowthMast* skillGrowth = nullptr;
};
