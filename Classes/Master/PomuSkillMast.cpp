#include "Master/PomuSkillMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PomuSkillMast> FIELDS[] = {
    {"skillId", &PomuSkillMast::skillId},
    {"name", &PomuSkillMast::name},
    {"note", &PomuSkillMast::note},
    {"type", &PomuSkillMast::type},
    {"commodityId", &PomuSkillMast::commodityId},
};

} // namespace

constexpr MastTable<PomuSkillMast> PomuSkillMast::TABLE{"MastPomuSkill", FIELDS};

PomuSkillMast::~PomuSkillMast() = default;

void PomuSkillMast::set(const int& skillId, const std::string& name, const std::string& note, const int& type,
                        const int& commodityId)
{
    this->skillId = skillId;
    this->name = name;
    this->note = note;
    this->type = type;
    this->commodityId = commodityId;
}

void PomuSkillMast::make(const rapidjson::Value& source, const std::function<void(PomuSkillMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PomuSkillMast::toString() const
{
    return MastFormat::format("%d,%s,%s,%d,%d", skillId, name.c_str(), note.c_str(), type, commodityId);
}
