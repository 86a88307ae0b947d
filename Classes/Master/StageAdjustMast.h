#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// How many lotted characters a stage leaves out of random picks.
class StageAdjustMast
{
  public:
    /// Stage id; one row per stage.
    int stageId = 0;
    /// How many of the lotted characters the stage holder leaves out of random picks.
    int adjAddPomuKind = 0;

    StageAdjustMast() = default;
    virtual ~StageAdjustMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& adjAddPomuKind);
    /// Reads each row of the "MastStageAdjust" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(StageAdjustMast*)>& callback);
    /// The values as "%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStageAdjust" and the fields they fill, in reading order.
    static const MastTable<StageAdjustMast> TABLE;
};
