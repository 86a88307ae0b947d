#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One place of a spotlight lottery's line-up.
class SpotlightGachaLineupMast
{
  public:
    int gachaId = 0;
    /// Place of the entry in the spotlight line-up.
    int number = 0;
    int pomuId = 0;
    /// 1 for a limited character.
    int limitedFlg = 0;

    SpotlightGachaLineupMast() = default;
    virtual ~SpotlightGachaLineupMast();

    /// Assigns every field, in field order.
    void set(const int& gachaId, const int& number, const int& pomuId, const int& limitedFlg);
    /// Reads each row of the "MastSpotlightGachaLineup" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(SpotlightGachaLineupMast*)>& callback);
    /// The values as "%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastSpotlightGachaLineup" and the fields they fill, in reading order.
    static const MastTable<SpotlightGachaLineupMast> TABLE;
};
