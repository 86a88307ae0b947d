#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// The coins a character of one grade costs to raise to a level.
class PomuLevelupCostMast
{
  public:
    int pomuGrade = 0;
    /// Character level the cost row is for.
    int level = 0;
    /// Coins the level-up costs.
    int levelupCoin = 0;

    PomuLevelupCostMast() = default;
    virtual ~PomuLevelupCostMast();

    /// Assigns every field, in field order.
    void set(const int& pomuGrade, const int& level, const int& levelupCoin);
    /// Reads each row of the "MastPomuLevelupCost" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PomuLevelupCostMast*)>& callback);
    /// The values as "%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPomuLevelupCost" and the fields they fill, in reading order.
    static const MastTable<PomuLevelupCostMast> TABLE;
};
