#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// What stands on one cell of a stage's board at the start of a phase.
class StageSetMast
{
  public:
    /// Stage id; the stage holder keeps a list per stage.
    int stageId = 0;
    /// What is set on the cell: a `GimmickId`.
    int gimmickId = 0;
    /// For a character piece, which of the stage's lotted characters: a position from 0 in the list of lotted
    /// characters of the play; 999 stands for a random pick among them.
    int pomuIndex = 0;
    /// Boss set on the cell (`BossMast`).
    int bossId = 0;
    /// Parameter of the gimmick (its meaning depends on the gimmick kind).
    int value = 0;
    int initialLeftIndex = 0;
    int initialRightIndex = 0;
    /// Phase the row belongs to.
    int phase = 0;

    StageSetMast() = default;
    virtual ~StageSetMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& gimmickId, const int& pomuIndex, const int& bossId,
             const int& value, const int& initialLeftIndex, const int& initialRightIndex, const int& phase);
    /// Reads each row of the "MastStageSet" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(StageSetMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStageSet" and the fields they fill, in reading order.
    static const MastTable<StageSetMast> TABLE;
};
