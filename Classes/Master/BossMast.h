#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A boss: its graphics, hit points and how often it moves.
class BossMast
{
  public:
    /// Boss id; the table's key.
    int bossId = 0;
    /// Resource id of the boss's graphics.
    int resourceId = 0;
    /// Hit points; on a stage with a boss mission each flag score is the sum of the hit points of the stage's
    /// mission bosses.
    int hitPoint = 0;
    /// How often the boss moves.
    int moveFreq = 0;
    std::string bossName;

    BossMast() = default;
    virtual ~BossMast();

    /// Assigns every field, in field order.
    void set(const int& bossId, const int& resourceId, const int& hitPoint, const int& moveFreq,
             const std::string& bossName);
    /// Reads each row of the "MastBoss" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(BossMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastBoss" and the fields they fill, in reading order.
    static const MastTable<BossMast> TABLE;
};
