#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One character in the box of a box lottery.
class BoxGachaLineupMast
{
  public:
    int gachaId = 0;
    /// Place in the box.
    int order = 0;
    int pomuId = 0;

    BoxGachaLineupMast() = default;
    virtual ~BoxGachaLineupMast();

    /// Assigns every field, in field order.
    void set(const int& gachaId, const int& order, const int& pomuId);
    /// Reads each row of the "MastBoxGachaLineup" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(BoxGachaLineupMast*)>& callback);
    /// The values as "%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastBoxGachaLineup" and the fields they fill, in reading order.
    static const MastTable<BoxGachaLineupMast> TABLE;
};
