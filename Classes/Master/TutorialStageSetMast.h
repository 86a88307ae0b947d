#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// What stands on one cell of a tutorial stage's fixed board.
class TutorialStageSetMast
{
  public:
    int tutorialId = 0;
    /// What is set on the cell (a `GimmickId`).
    int gimmickId = 0;
    /// Lotted kind index, as in `StageSetMast`.
    int pomuIndex = 0;
    /// Boss set on the cell.
    int bossId = 0;
    /// Parameter of the gimmick.
    int value = 0;
    int leftIndex = 0;
    int rightIndex = 0;
    int type = 0;

    TutorialStageSetMast() = default;
    virtual ~TutorialStageSetMast();

    /// Assigns every field, in field order.
    void set(const int& tutorialId, const int& gimmickId, const int& pomuIndex, const int& bossId,
             const int& value, const int& leftIndex, const int& rightIndex, const int& type);
    /// Reads each row of the "MastTutorialStageSet" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(TutorialStageSetMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastTutorialStageSet" and the fields they fill, in reading order.
    static const MastTable<TutorialStageSetMast> TABLE;
};
