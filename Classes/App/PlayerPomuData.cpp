#include "App/PlayerPomuData.h"

#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"

namespace {

bool isLastLevel(int skillGrowthId, int level)
{
    const PomuInfo* pomus = PomuInfo::getInstance();
    const PomuSkillGrowthMast* row = pomus->getPomuSkillGrowthMast(skillGrowthId, level);
    return row == nullptr || pomus->getNextLevelSkillGrowthMast(row) == nullptr;
}

} // namespace

bool PlayerPomuData::isActiveSkillMax() const
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return row == nullptr || isLastLevel(row->activeSkillGrowthId, skillLevel);
}

bool PlayerPomuData::isMapSkillMax() const
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return row == nullptr || isLastLevel(row->mapSkillGrowthId, skillLevel);
}
