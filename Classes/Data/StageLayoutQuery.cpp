/*
 * Answers each question by scanning the row lists it is handed, keeping nothing between calls. A
 * null list counts as an empty one in each method. The row pointers that come back still belong to
 * the caller's lists, so they must not outlive those rows. gimmickIds goes beyond its arguments:
 * it asks GameManager for the boss rows, and it takes its walls from wallInitRows.
 */
#include "Data/StageLayoutQuery.h"

#include "App/GameManager.h"
#include "Data/BossInfo.h"
#include "Master/BossAddGimmickMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"

#include <algorithm>

namespace {

// Gimmicks whose value names a further gimmick id.
bool isValueGimmick(int gimmickId)
{
    // Both ends belong to the range: 220 and 229 pass, 219 and 230 do not.
    return gimmickId >= 220 && gimmickId <= 229;
}

} // namespace

std::vector<const StageSetMast*> StageLayoutQuery::setRows(const SetList* sets, int phase,
                                                           const std::function<bool(int)>& filter)
{
    std::vector<const StageSetMast*> rows;
    if (!sets)
        return rows;
    for (const auto& row : *sets) {
        // The phase is tested first, so the filter sees only gimmicks of the wanted phase. The
        // emptiness test must precede the call, because calling an empty std::function throws.
        if (row->phase == phase && (!filter || filter(row->gimmickId)))
            rows.push_back(row.get());
    }
    return rows;
}

std::vector<const StageSetWallMast*> StageLayoutQuery::wallInitRows(const SetWallList* walls)
{
    std::vector<const StageSetWallMast*> rows;
    if (!walls)
        return rows;
    for (const auto& row : *walls) {
        if (row->phase == 1)
            rows.push_back(row.get());
    }
    return rows;
}

const StageRuleChangeMast* StageLayoutQuery::ruleChangeRow(const RuleChangeList* rows, int leftIndex,
                                                           int rightIndex)
{
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->leftIndex == leftIndex && row->rightIndex == rightIndex)
            return row.get();
    }
    return nullptr;
}

int StageLayoutQuery::maxPomuIndex(const MissionList* missions, const SetList* sets)
{
    // Starting at 0 gives the answer for empty lists and keeps a negative position from becoming
    // the result.
    int maxIndex = 0;
    if (missions) {
        for (const auto& row : *missions)
            maxIndex = std::max(maxIndex, row->pomuId);
    }
    if (sets) {
        for (const auto& row : *sets) {
            // Positions 3, 999 and 7 give 7; without this test one random row would make 999 the
            // maximum.
            if (row->pomuIndex != RANDOM_POMU_INDEX)
                maxIndex = std::max(maxIndex, row->pomuIndex);
        }
    }
    return maxIndex;
}

bool StageLayoutQuery::hasBossMission(const MissionList* missions)
{
    if (!missions)
        return false;
    return std::any_of(missions->begin(), missions->end(),
                       [](const auto& row) { return row->gimmickId == BOSS_GIMMICK_ID; });
}

std::set<int> StageLayoutQuery::gimmickIds(const SetList* sets, const SetWallList* walls,
                                           const AddGimmickList* added)
{
    std::set<int> ids;
    const BossInfo* bosses = GameManager::getInstance()->getBossInfo();
    if (sets) {
        for (const auto& row : *sets) {
            ids.insert(row->gimmickId);
            // A row with bossId 0 has no boss to look up. Without BossInfo just the bosses'
            // gimmicks are left out, and the row's own ids still count.
            if (row->bossId != 0 && bosses) {
                if (const BossInfo::AddGimmickList* bossRows = bosses->GetBossAddGimmickMast(row->bossId)) {
                    for (const auto& bossRow : *bossRows) {
                        ids.insert(bossRow->gimmickId);
                        // Gimmick 225 with value 31 adds both 225 and 31; with value 0 it adds 225
                        // alone. The named id is not followed any further.
                        if (isValueGimmick(bossRow->gimmickId) && bossRow->value > 0)
                            ids.insert(bossRow->value);
                    }
                }
            }
            if (isValueGimmick(row->gimmickId) && row->value > 0)
                ids.insert(row->value);
        }
    }
    for (const StageSetWallMast* wall : wallInitRows(walls))
        ids.insert(wall->gimmickId);
    if (added) {
        for (const auto& row : *added) {
            ids.insert(row->gimmickId);
            if (isValueGimmick(row->gimmickId) && row->value > 0)
                ids.insert(row->value);
        }
    }
    return ids;
}
