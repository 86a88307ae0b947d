/*
 * Applies a stage's rule changes as cells are hit and phases are reached. gameStartInit must run
 * first, since both checks use the stage id and armed rows it stores. Each check finds the
 * matching master row and calls apply, which records the level. Cell and phase rows share that one
 * list of levels, so a level applied by either is closed to the other.
 */
#include "Data/RuleChangeInfo.h"

#include "App/GameManager.h"
#include "Data/StageInfo.h"

#include <algorithm>

namespace {

constexpr int TYPE_ORDERED_HITS = 2;
constexpr int TYPE_PHASE = 3;

} // namespace

RuleChangeInfo* RuleChangeInfo::getInstance()
{
    static RuleChangeInfo* instance = new RuleChangeInfo();
    return instance;
}

void RuleChangeInfo::gameStartInit(int stageId)
{
    _stageId = stageId;
    // Clearing comes before the null check, so a stage without rows does not keep the last play's
    // state.
    clearData();
    const auto* rows = GameManager::getInstance()->getStageRuleChangeMast(stageId);
    if (!rows)
        return;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // The stored position is the index in the stage's full list, the same numbering positionOf
        // returns.
        if ((*rows)[i]->ruleChangeType == TYPE_ORDERED_HITS)
            _armedRows.push_back({*(*rows)[i], i, false});
    }
}

void RuleChangeInfo::clearData()
{
    _appliedLevels.clear();
    _armedRows.clear();
}

bool RuleChangeInfo::isApplied(int level) const
{
    return std::find(_appliedLevels.begin(), _appliedLevels.end(), level) != _appliedLevels.end();
}

void RuleChangeInfo::apply(const StageRuleChangeMast& row)
{
    StageInfo::getInstance()->constructAddPomuIdsAtTap(row.ruleChangeId);
    _appliedLevels.push_back(row.ruleChangeLevel);
}

std::size_t RuleChangeInfo::positionOf(const StageRuleChangeMast& row) const
{
    const auto* rows = GameManager::getInstance()->getStageRuleChangeMast(_stageId);
    if (rows) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            // Compares addresses, so `row` must be the holder's own element, not a copy.
            if ((*rows)[i].get() == &row)
                return i;
        }
    }
    return static_cast<std::size_t>(-1);
}

void RuleChangeInfo::checkRuleChangeIndex(int leftIndex, int rightIndex)
{
    auto* manager = GameManager::getInstance();
    if (!manager->existRuleChange(_stageId))
        return;
    const StageRuleChangeMast* row = manager->GetStageRuleChangeMast(_stageId, leftIndex, rightIndex);
    if (!row || isApplied(row->ruleChangeLevel))
        return;
    switch (row->ruleChangeType) {
    case 0:
    case 1:
        break;
    case TYPE_ORDERED_HITS: {
        // The cells of a level count only when hit in the order of their rows.
        const std::size_t position = positionOf(*row);
        for (ArmedRow& armed : _armedRows) {
            if (armed.triggered || armed.row.ruleChangeLevel != row->ruleChangeLevel)
                continue;
            if (armed.position != position)
                return;
            // The loop goes on, so the change applies only when no untriggered row of the level
            // remains. With rows at positions 3 and 4, hitting 3 marks it and returns at 4;
            // hitting 4 then ends the loop and applies. Hitting 4 first returns at 3 with nothing
            // marked, and a wrong hit never undoes progress.
            armed.triggered = true;
        }
        break;
    }
    default:
        // Phase rows end here too; checkRuleChangePhase handles them.
        return;
    }
    apply(*row);
}

void RuleChangeInfo::checkRuleChangePhase(int phase)
{
    auto* manager = GameManager::getInstance();
    if (!manager->existRuleChange(_stageId))
        return;
    const auto* rows = manager->getStageRuleChangeMast(_stageId);
    for (const auto& row : *rows) {
        if (row->ruleChangeType != TYPE_PHASE || row->ruleChangeLevel != phase)
            continue;
        if (!isApplied(row->ruleChangeLevel))
            apply(*row);
        // The first row for the phase ends the search, even if its level was already applied.
        return;
    }
}
