/*
 * Loads the rule changes tied to single cells of a stage, using TABLE to tell the reader the JSON
 * array and the member for each key; set and toString keep to that same member order.
 */
#include "Master/StageRuleChangeMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<StageRuleChangeMast> FIELDS[] = {
    {"stageId", &StageRuleChangeMast::stageId},
    {"leftIndex", &StageRuleChangeMast::leftIndex},
    {"rightIndex", &StageRuleChangeMast::rightIndex},
    {"ruleChangeType", &StageRuleChangeMast::ruleChangeType},
    {"ruleChangeId", &StageRuleChangeMast::ruleChangeId},
    {"ruleChangeLevel", &StageRuleChangeMast::ruleChangeLevel},
};

} // namespace

constexpr MastTable<StageRuleChangeMast> StageRuleChangeMast::TABLE{"MastStageRuleChange", FIELDS};

StageRuleChangeMast::~StageRuleChangeMast() = default;

void StageRuleChangeMast::set(const int& stageId, const int& leftIndex, const int& rightIndex,
                              const int& ruleChangeType, const int& ruleChangeId, const int& ruleChangeLevel)
{
    this->stageId = stageId;
    this->leftIndex = leftIndex;
    this->rightIndex = rightIndex;
    this->ruleChangeType = ruleChangeType;
    this->ruleChangeId = ruleChangeId;
    this->ruleChangeLevel = ruleChangeLevel;
}

void StageRuleChangeMast::make(const rapidjson::Value& source,
                               const std::function<void(StageRuleChangeMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StageRuleChangeMast::toString() const
{
    // The values come out in the order set takes them, so 12,3,4,1,7,2 reads as stageId 12,
    // leftIndex 3, rightIndex 4, ruleChangeType 1, ruleChangeId 7 and ruleChangeLevel 2.
    return MastFormat::format("%d,%d,%d,%d,%d,%d", stageId, leftIndex, rightIndex, ruleChangeType,
                              ruleChangeId, ruleChangeLevel);
}
