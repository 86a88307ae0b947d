#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One mission counter of a stage.
class StageMissionMast
{
  public:
    int stageId = 0;
    /// Mission number within the stage.
    int stageMissionId = 0;
    /// What must be cleared: 1 pieces of one character kind, 11 or 21 Pomuling pieces, 99999 a boss, other
    /// values gimmicks.
    int gimmickId = 0;
    /// For gimmick id 1: which lotted kind (0-based index into the stage's lotted kinds), not a character id.
    int pomuId = 0;
    /// Boss to defeat (`BossMast`).
    int bossId = 0;
    /// How many must be cleared.
    int count = 0;
    /// Phase of the mission; a boss mission of phase 2 or more counts only while the great flag can be
    /// challenged.
    int phase = 0;

    StageMissionMast() = default;
    virtual ~StageMissionMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& stageMissionId, const int& gimmickId, const int& pomuId,
             const int& bossId, const int& count, const int& phase);
    /// Reads each row of the "MastStageMission" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(StageMissionMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStageMission" and the fields they fill, in reading order.
    static const MastTable<StageMissionMast> TABLE;
};
