#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A character skill: name, description and what it does on the board.
class PomuSkillMast
{
  public:
    /// Skill id; the table's key.
    int skillId = 0;
    std::string name;
    /// Description text; it holds placeholders that the character holder fills from the skill growth row
    /// ("probability", "effectVal", "effectVal2").
    std::string note;
    /// Skill type (`SkillType`): what the skill does on the board.
    int type = 0;
    /// Commodity linked to the skill.
    int commodityId = 0;

    PomuSkillMast() = default;
    virtual ~PomuSkillMast();

    /// Assigns every field, in field order.
    void set(const int& skillId, const std::string& name, const std::string& note, const int& type,
             const int& commodityId);
    /// Reads each row of the "MastPomuSkill" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(PomuSkillMast*)>& callback);
    /// The values as "%d,%s,%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPomuSkill" and the fields they fill, in reading order.
    static const MastTable<PomuSkillMast> TABLE;
};
