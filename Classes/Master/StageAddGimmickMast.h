#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One entry of a stage's fill list: what the refills of a phase may bring besides ordinary pieces.
class StageAddGimmickMast
{
  public:
    int stageId = 0;
    /// Gimmick (or piece) kind that can come in with refills.
    int gimmickId = 0;
    /// Lotted kind index, as in `StageSetMast`.
    int pomuIndex = 0;
    /// Parameter of the gimmick.
    int value = 0;
    /// Weight of the row in the refill lottery.
    int addWeight = 0;
    /// Limit on how many of it are added.
    int limitCount = 0;
    /// Phase the row belongs to.
    int phase = 0;

    StageAddGimmickMast() = default;
    virtual ~StageAddGimmickMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& gimmickId, const int& pomuIndex, const int& value,
             const int& addWeight, const int& limitCount, const int& phase);
    /// Reads each row of the "MastStageAddGimmick" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(StageAddGimmickMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStageAddGimmick" and the fields they fill, in reading order.
    static const MastTable<StageAddGimmickMast> TABLE;
};
