#include "Master/PomuSkillGrowthMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PomuSkillGrowthMast> FIELDS[] = {
    {"skillGrowthId", &PomuSkillGrowthMast::skillGrowthId},
    {"level", &PomuSkillGrowthMast::level},
    {"requiredLevel", &PomuSkillGrowthMast::requiredLevel},
    {"effectVal", &PomuSkillGrowthMast::effectVal},
    {"probability", &PomuSkillGrowthMast::probability},
    {"effectVal2", &PomuSkillGrowthMast::effectVal2},
};

} // namespace

constexpr MastTable<PomuSkillGrowthMast> PomuSkillGrowthMast::TABLE{"MastPomuSkillGrowth", FIELDS};

PomuSkillGrowthMast::~PomuSkillGrowthMast() = default;

void PomuSkillGrowthMast::set(const int& skillGrowthId, const int& level, const int& requiredLevel,
                              const float& effectVal, const int& probability, const float& effectVal2)
{
    this->skillGrowthId = skillGrowthId;
    this->level = level;
    this->requiredLevel = requiredLevel;
    this->effectVal = effectVal;
    this->probability = probability;
    this->effectVal2 = effectVal2;
}

void PomuSkillGrowthMast::make(const rapidjson::Value& source,
                               const std::function<void(PomuSkillGrowthMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PomuSkillGrowthMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%f,%d,%f", skillGrowthId, level, requiredLevel, effectVal,
                              probability, effectVal2);
}
