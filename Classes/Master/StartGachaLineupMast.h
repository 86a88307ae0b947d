#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One character of the start lottery that a new player draws from.
class StartGachaLineupMast
{
  public:
    int gachaId = 0;
    int pomuId = 0;
    int order = 0;

    StartGachaLineupMast() = default;
    virtual ~StartGachaLineupMast();

    /// Assigns every field, in field order.
    void set(const int& gachaId, const int& pomuId, const int& order);
    /// Reads each row of the "MastStartGachaLineup" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(StartGachaLineupMast*)>& callback);
    /// The values as "%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStartGachaLineup" and the fields they fill, in reading order.
    static const MastTable<StartGachaLineupMast> TABLE;
};
