#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A level of the dojo ladder and the clears it needs.
class EventDojoLevelMast
{
  public:
    /// Dojo level; the table's key.
    int dojoLevel = 0;
    /// Display name of the level.
    std::string dojoLevelName;
    /// Clears needed at the level.
    int clearCount = 0;

    EventDojoLevelMast() = default;
    virtual ~EventDojoLevelMast();

    /// Assigns every field, in field order.
    void set(const int& dojoLevel, const std::string& dojoLevelName, const int& clearCount);
    /// Reads each row of the "MastEventDojoLevel" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventDojoLevelMast*)>& callback);
    /// The values as "%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventDojoLevel" and the fields they fill, in reading order.
    static const MastTable<EventDojoLevelMast> TABLE;
};
