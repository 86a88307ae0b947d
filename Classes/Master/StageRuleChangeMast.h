#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A rule change bound to one cell of a stage.
class StageRuleChangeMast
{
  public:
    int stageId = 0;
    int leftIndex = 0;
    int rightIndex = 0;
    /// Kind of rule change.
    int ruleChangeType = 0;
    /// Id of the rule change (the rule-change holder).
    int ruleChangeId = 0;
    /// Level of the rule change.
    int ruleChangeLevel = 0;

    StageRuleChangeMast() = default;
    virtual ~StageRuleChangeMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& leftIndex, const int& rightIndex, const int& ruleChangeType,
             const int& ruleChangeId, const int& ruleChangeLevel);
    /// Reads each row of the "MastStageRuleChange" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(StageRuleChangeMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStageRuleChange" and the fields they fill, in reading order.
    static const MastTable<StageRuleChangeMast> TABLE;
};
