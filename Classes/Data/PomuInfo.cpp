/*
 * Holds the character master tables and answers lookups on them, builds skill texts, and keeps the
 * companion mission state read from server replies. The Add methods fill the tables from JSON, and
 * the lookups then hand out raw pointers to the rows, which must not be used after clearAllMaster.
 * A skill text joins a skill row with the growth row that fits the character's level and swaps its
 * tags for numbers. Mission replies touch none of the tables.
 */
#include "Data/PomuInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/GardeningInfo.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuLevelupCostMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "Master/PomugamiLetterTextMast.h"

#include <cmath>
#include <cstdio>

namespace {

// Writes a value without decimals when its tenths digit is 0, else with one decimal: 2.5 gives
// tenfold 25, last digit 5, so "2.5"; 3.0 gives 30, last digit 0, so "3".
std::string formatEffectValue(float value)
{
    char text[64];
    const double v = value;
    // Outside data: a value no integer can hold is written whole rather than converted.
    if (!(std::fabs(v) < 1e9)) {
        // The negated test also sends NaN here, since every comparison with NaN is false. The
        // largest float has 39 digits, so the buffer is big enough.
        std::snprintf(text, sizeof(text), "%.0f", v);
        return text;
    }
    // The tenths test stays in float: a float tenth such as 2.1f lies just below 2.1, and widened to double
    // its tenfold would truncate to 20 and lose the ".1"; the float product rounds back to 21.
    const float tenfold = value * 10.0f;
    if (static_cast<long long>(tenfold) % 10 < 1)
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(v));
    else
        std::snprintf(text, sizeof(text), "%0.1f", v);
    return text;
}

// Replaces the first occurrence of the tag only; a tag the note lacks changes neither the note nor
// the positions.
void replaceTag(std::string& note, const char* tag, const std::string& value, PomuInfo::NotePositionMap* positions)
{
    const std::string tagText = tag;
    const std::size_t at = note.find(tagText);
    if (at == std::string::npos)
        return;
    note.replace(at, tagText.size(), value);
    if (!positions)
        return;
    // Places recorded earlier that lie behind this tag move with the text. In "effect_val:
    // probability%", probability becomes "25" at 12; replacing effect_val by "3" then shifts by 1
    // - 10 = -9, so 12 becomes 3, as in "3: 25%".
    const int shift = static_cast<int>(value.size()) - static_cast<int>(tagText.size());
    for (auto& [name, place] : *positions) {
        (void)name;
        if (place.first > static_cast<int>(at))
            place.first += shift;
    }
    // emplace keeps an entry that already exists for the tag, so the caller must pass a map
    // without places from another note.
    positions->emplace(tagText, std::make_pair(static_cast<int>(at), static_cast<int>(value.size())));
}

} // namespace

PomuInfo* PomuInfo::getInstance()
{
    GameManager* manager = GameManager::getExistingInstance();
    return manager ? manager->getPomuInfo() : nullptr;
}

PomuInfo::PomuInfo() = default;
PomuInfo::~PomuInfo() = default;

// Empties the five tables only; the mission state and the event boost values stay.
void PomuInfo::clearAllMaster()
{
    _pomus.clear();
    _levelupCosts.clear();
    _skills.clear();
    _skillGrowths.clear();
    _letters.clear();
}

void PomuInfo::AddPomuMastFromJson(const rapidjson::Value& masterData)
{
    PomuMast::make(masterData, [this](PomuMast* row) { _pomus.add(row->pomuId, row); });
}

void PomuInfo::AddPomuSkillMastFromJson(const rapidjson::Value& masterData)
{
    PomuSkillMast::make(masterData, [this](PomuSkillMast* row) { _skills.add(row->skillId, row); });
}

void PomuInfo::AddPomuLevelupCostMastFromJson(const rapidjson::Value& masterData)
{
    // Costs are grouped by grade, so one key holds the rows of several levels.
    PomuLevelupCostMast::make(masterData,
                              [this](PomuLevelupCostMast* row) { _levelupCosts.add(row->pomuGrade, row); });
}

void PomuInfo::AddPomuSkillGrowthMastFromJson(const rapidjson::Value& masterData)
{
    PomuSkillGrowthMast::make(masterData,
                              [this](PomuSkillGrowthMast* row) { _skillGrowths.add(row->skillGrowthId, row); });
}

void PomuInfo::AddPomugamiLetterTextMastFromJson(const rapidjson::Value& masterData)
{
    PomugamiLetterTextMast::make(
        masterData, [this](PomugamiLetterTextMast* row) { _letters.add(row->pomugamiLetterId, row); });
}

// Needs the character rows loaded first, since originals are looked up in the same table. A row
// whose original is absent keeps its texts as they are.
void PomuInfo::initOriginalPomuTextMast()
{
    for (const auto& [pomuId, row] : _pomus) {
        (void)pomuId;
        if (row->originalPomuId == 0)
            continue;
        const PomuMast* original = _pomus.find(row->originalPomuId);
        if (original)
            row->fillOriginalTexts(*original);
    }
}

const PomuMast* PomuInfo::GetPomuMast(int pomuId) const
{
    return _pomus.find(pomuId);
}

const PomuSkillMast* PomuInfo::GetPomuSkillMast(int skillId) const
{
    return _skills.find(skillId);
}

const PomugamiLetterTextMast* PomuInfo::GetPomugamiLetterTextMast(int pomugamiLetterId) const
{
    return _letters.find(pomugamiLetterId);
}

int PomuInfo::getMaxPomuId() const
{
    // The keys ascend, so the last is the largest; an empty table has no last element to read.
    return _pomus.empty() ? 0 : _pomus.rbegin()->first;
}

std::vector<const PomuMast*> PomuInfo::getPomuMastVec() const
{
    std::vector<const PomuMast*> rows;
    rows.reserve(_pomus.size());
    for (const auto& entry : _pomus)
        rows.push_back(entry.second.get());
    return rows;
}

int PomuInfo::getActiveSkillType(int skillId) const
{
    const PomuSkillMast* skill = GetPomuSkillMast(skillId);
    return skill ? skill->type : 0;
}

int PomuInfo::getNumSkillTarget(int skillId) const
{
    // An unknown skill is passed on as type 0.
    return PomuSkillManager::getInstance()->getNumSkillTarget(getActiveSkillType(skillId));
}

// Goes from the character to its grade and then to that grade's list, so characters of the same
// grade share their costs.
const PomuLevelupCostMast* PomuInfo::getPomuLevelupCostMast(int pomuId, int level) const
{
    const PomuMast* pomu = GetPomuMast(pomuId);
    if (!pomu)
        return nullptr;
    const LevelupCostList* costs = _levelupCosts.find(pomu->pomuGrade);
    if (!costs)
        return nullptr;
    for (const auto& cost : *costs) {
        if (cost->level == level)
            return cost.get();
    }
    return nullptr;
}

// Scans the whole list, so the row order does not matter for distinct required levels. With rows
// requiring 1, 10 and 20, level 15 picks the row of 10; below level 1 none fits and the result is
// null.
const PomuSkillGrowthMast* PomuInfo::getPomuSkillGrowthMast(int skillGrowthId, int level) const
{
    const SkillGrowthList* growths = _skillGrowths.find(skillGrowthId);
    if (!growths)
        return nullptr;
    const PomuSkillGrowthMast* best = nullptr;
    for (const auto& growth : *growths) {
        if (growth->requiredLevel > level)
            continue;
        if (!best || growth->requiredLevel > best->requiredLevel)
            best = growth.get();
    }
    return best;
}

const PomuSkillGrowthMast* PomuInfo::getNextLevelSkillGrowthMast(const PomuSkillGrowthMast* row) const
{
    return getSkillGrowthMastBeside(row, +1);
}

const PomuSkillGrowthMast* PomuInfo::getPrevLevelSkillGrowthMast(const PomuSkillGrowthMast* row) const
{
    return getSkillGrowthMastBeside(row, -1);
}

// Steps by the row's own skill level, not by requiredLevel: from level 3 a step of -1 looks for
// level 2. At either end of the list no row matches and the result is null.
const PomuSkillGrowthMast* PomuInfo::getSkillGrowthMastBeside(const PomuSkillGrowthMast* row, int levelStep) const
{
    if (!row)
        return nullptr;
    const SkillGrowthList* growths = _skillGrowths.find(row->skillGrowthId);
    if (!growths)
        return nullptr;
    for (const auto& growth : *growths) {
        if (growth->level == row->level + levelStep)
            return growth.get();
    }
    return nullptr;
}

bool PomuInfo::isDelivered(int pomuId) const
{
    const PomuMast* pomu = GetPomuMast(pomuId);
    return pomu && GameManager::getInstance()->getRealCurrentTimeInMillisec() >= pomu->deliverDate;
}

int PomuInfo::getFormationId(int pomuId) const
{
    const PomuMast* pomu = GetPomuMast(pomuId);
    if (!pomu || pomu->formationId < 1)
        return 1;
    return pomu->formationId;
}

int PomuInfo::getPomuLv1Score(int& maxLevel, int pomuId) const
{
    maxLevel = 0;
    const PomuMast* pomu = GetPomuMast(pomuId);
    if (!pomu)
        return 0;
    maxLevel = pomu->maxLv;
    return pomu->baseScore;
}

// Adds the amounts of all cells in the character's gardening tree, whether grown or not. With base
// score 100, growth 5, maximum level 10 and cells adding 2 levels and 30 points, the level becomes
// 12 and the score 100 + 30 + 5 * 11 = 185. Without a tree both additions are 0.
int PomuInfo::getPomuMaxScore(int& scoreBonus, int& maxLevel, int pomuId) const
{
    scoreBonus = 0;
    maxLevel = 0;
    const PomuMast* pomu = GetPomuMast(pomuId);
    if (!pomu)
        return 0;
    maxLevel = pomu->maxLv;
    const GardeningInfo* gardening = GameManager::getInstance()->getGardeningInfo();
    if (const auto* tree = gardening ? gardening->GetGardeningTreeMast(pomu->gardeningTreeId) : nullptr) {
        for (const auto& cell : *tree) {
            if (cell->commodityId == 1202)
                maxLevel += cell->amount;
            else if (cell->commodityId == 1201)
                scoreBonus += cell->amount;
        }
    }
    // The base score already covers level 1, so growth counts one level fewer than the maximum,
    // which must include the gardening levels by now.
    return pomu->baseScore + scoreBonus + pomu->growthScore * (maxLevel - 1);
}

std::string PomuInfo::convertSkillNote(int skillId, int skillGrowthId, int level) const
{
    return convertSkillNote(GetPomuSkillMast(skillId), getPomuSkillGrowthMast(skillGrowthId, level), nullptr);
}

std::string PomuInfo::convertSkillNote(const PomuSkillMast* skill, const PomuSkillGrowthMast* growth,
                                       NotePositionMap* positions)
{
    if (!skill)
        return {};
    std::string note = skill->note;
    // Without a growth row the text goes back with its tags still in it.
    if (!growth)
        return note;
    replaceTag(note, FIELD_PROBABILITY, std::to_string(growth->probability), positions);
    // The longer tag first, so "effect_val" never eats the start of "effect_val2".
    replaceTag(note, FIELD_EFFECT_VAL2, formatEffectValue(growth->effectVal2), positions);
    replaceTag(note, FIELD_EFFECT_VAL, formatEffectValue(growth->effectVal), positions);
    return note;
}

// The latest values are always stored; the shown pair follows only when latestOnly is false, so
// until then the two can differ.
void PomuInfo::setOtomoPomuMissionFromJson(const rapidjson::Value& reply, bool latestOnly)
{
    const int missionId = JsonUtil::ExtractInt(reply, "otomoPomuMissionId", 0);
    const int currentCount = JsonUtil::ExtractInt(reply, "currentCount", 0);
    _afterOtomoPomuMissionId = missionId;
    _afterOtomoPomuMissionCurrentCount = currentCount;
    // The current count is the fallback, so a reply without this key keeps it, while a missing end
    // date becomes 0.
    _otomoPomuDelCount = JsonUtil::ExtractInt(reply, "otomoPomuDelCount", _otomoPomuDelCount);
    _otomoPomuMissionEndDate = JsonUtil::ExtractDate(reply, "otomoPomuMissionEndDate", 0);
    _isOtomoPomuMissionNormalMapValid = JsonUtil::ExtractInt(reply, "otomoPomuMissionNormalMapValid", 1) != 0;
    // Cleared first, so achievements of an earlier reply do not pile up or remain when the new
    // list is empty.
    _justAchievedOtomoPomuMissionIds.clear();
    JsonUtil::Every(reply, "justAchievedOtomoPomuMissionList", [this](const rapidjson::Value& row) {
        _justAchievedOtomoPomuMissionIds.push_back(JsonUtil::ExtractInt(row, "otomoPomuMissionId", 0));
    });
    if (latestOnly)
        return;
    _otomoPomuMissionId = missionId;
    _otomoPomuMissionCurrentCount = currentCount;
}

void PomuInfo::setOtomoPomuDelCountDoubleFromJson(const rapidjson::Value& reply)
{
    // The key is tested first because the fallback of 0 would otherwise wipe the stored date.
    if (JsonUtil::FindMember(reply, "otomoPomuDelCountDouble"))
        _otomoPomuDelCountDoubleDate = JsonUtil::ExtractDate(reply, "otomoPomuDelCountDouble", 0);
}
