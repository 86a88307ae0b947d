#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A wall between two neighbouring cells of a stage's board.
class StageSetWallMast
{
  public:
    int stageId = 0;
    int gimmickId = 0;
    /// First cell: left index.
    int initialLeftIndex1 = 0;
    /// First cell: right index.
    int initialRightIndex1 = 0;
    /// Second cell: left index.
    int initialLeftIndex2 = 0;
    /// Second cell: right index.
    int initialRightIndex2 = 0;
    /// Phase the row belongs to.
    int phase = 0;
    /// 1: the wall is there from the start (the start-of-stage wall list takes only rows with 1).
    int setType = 0;

    StageSetWallMast() = default;
    virtual ~StageSetWallMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& gimmickId, const int& initialLeftIndex1,
             const int& initialRightIndex1, const int& initialLeftIndex2, const int& initialRightIndex2,
             const int& phase, const int& setType);
    /// Reads each row of the "MastStageSetWall" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(StageSetWallMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStageSetWall" and the fields they fill, in reading order.
    static const MastTable<StageSetWallMast> TABLE;
};
