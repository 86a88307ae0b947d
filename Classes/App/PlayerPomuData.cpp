/*
 * Fills one character record from server JSON and resolves its skill rows from the master data in
 * PomuInfo. Reading a row ends by relinking the skill pointers, which depend on both the character
 * id and the skill level. The two maximum checks look the rows up again instead of using those
 * pointers.
 */
#include "App/PlayerPomuData.h"

#include "Core/JsonUtil.h"
#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"

namespace {

// A level without a growth row counts as the last one, so missing master data reads as "maxed",
// not as upgradable.
bool isLastLevel(int skillGrowthId, int level)
{
    const PomuInfo* pomus = PomuInfo::getInstance();
    const PomuSkillGrowthMast* row = pomus->getPomuSkillGrowthMast(skillGrowthId, level);
    return row == nullptr || pomus->getNextLevelSkillGrowthMast(row) == nullptr;
}

} // namespace

void PlayerPomuData::set(const rapidjson::Value& row)
{
    pomuId = JsonUtil::ExtractInt(row, "pomuId", pomuId);
    level = JsonUtil::ExtractInt(row, "level", level);
    skillLevel = JsonUtil::ExtractInt(row, "skillLevel", skillLevel);
    companionSlotIndex = JsonUtil::ExtractInt(row, "myPomuIndex", companionSlotIndex);
    boostTargetFlag = JsonUtil::ExtractInt(row, "boostTargetFlag", boostTargetFlag ? 1 : 0) != 0;
    addLimitLevel = JsonUtil::ExtractInt(row, "addLimitLevel", addLimitLevel);
    bonusScore = JsonUtil::ExtractInt(row, "addScore", bonusScore);
    // Must follow the reads of pomuId and skillLevel, the lookup keys; code that changes either
    // field directly has to relink too.
    linkSkillMast();
}

void PlayerPomuData::linkSkillMast()
{
    const PomuInfo* pomus = PomuInfo::getInstance();
    const PomuMast* row = pomus->GetPomuMast(pomuId);
    // An unknown id nulls both pointers, so no row of a previous character stays behind.
    activeSkill = row ? pomus->GetPomuSkillMast(row->activeSkillId) : nullptr;
    skillGrowth = row ? pomus->getPomuSkillGrowthMast(row->activeSkillGrowthId, skillLevel) : nullptr;
}

bool PlayerPomuData::isActiveSkillMax() const
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return row == nullptr || isLastLevel(row->activeSkillGrowthId, skillLevel);
}

// Uses the same skillLevel as the active skill but another growth table, so the two checks can
// differ.
bool PlayerPomuData::isMapSkillMax() const
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    return row == nullptr || isLastLevel(row->mapSkillGrowthId, skillLevel);
}
