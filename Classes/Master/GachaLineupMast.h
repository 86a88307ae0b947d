#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One character of a lottery's line-up.
class GachaLineupMast
{
  public:
    int gachaId = 0;
    /// Character in the line-up.
    int pomuId = 0;
    /// Date from which the character leaves the line-up.
    long long outOfLineupDate = 0;
    int weight = 0;
    /// 1 when the entry shows a badge.
    int badgeFlg = 0;
    /// Display text of the entry's rate (a text, not a number).
    std::string rate;
    int order = 0;

    GachaLineupMast() = default;
    virtual ~GachaLineupMast();

    /// Assigns every field, in field order.
    void set(const int& gachaId, const int& pomuId, const long long& outOfLineupDate, const int& weight,
             const int& badgeFlg, const std::string& rate, const int& order);
    /// Reads each row of the "MastGachaLineup" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(GachaLineupMast*)>& callback);
    /// The values as "%d,%d,%lld,%d,%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastGachaLineup" and the fields they fill, in reading order.
    static const MastTable<GachaLineupMast> TABLE;
};
