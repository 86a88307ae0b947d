#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The effect of a skill at one skill level.
class PomuSkillGrowthMast
{
  public:
    /// Growth group id (a character's "activeSkillGrowthId" or "mapSkillGrowthId").
    int skillGrowthId = 0;
    /// Skill level the row stands for.
    int level = 0;
    /// Lowest level at which the row applies; for a given level the holder takes the row of the group with
    /// the greatest "requiredLevel" not above it.
    int requiredLevel = 0;
    float effectVal = 0.0f;
    /// Success chance in percent.
    int probability = 0;
    float effectVal2 = 0.0f;

    PomuSkillGrowthMast() = default;
    virtual ~PomuSkillGrowthMast();

    /// Assigns every field, in field order.
    void set(const int& skillGrowthId, const int& level, const int& requiredLevel, const float& effectVal,
             const int& probability, const float& effectVal2);
    /// Reads each row of the "MastPomuSkillGrowth" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PomuSkillGrowthMast*)>& callback);
    /// The values as "%d,%d,%d,%f,%d,%f", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPomuSkillGrowth" and the fields they fill, in reading order.
    static const MastTable<PomuSkillGrowthMast> TABLE;
};
