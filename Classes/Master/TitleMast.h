#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A title a player can show on the profile.
class TitleMast
{
  public:
    /// Title id; the table's key.
    int titleId = 0;
    /// Display text of the title.
    std::string titleName;
    int type = 0;
    /// Target of the title's condition.
    int target = 0;

    TitleMast() = default;
    virtual ~TitleMast();

    /// Assigns every field, in field order.
    void set(const int& titleId, const std::string& titleName, const int& type, const int& target);
    /// Reads each row of the "MastTitle" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(TitleMast*)>& callback);
    /// The values as "%d,%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastTitle" and the fields they fill, in reading order.
    static const MastTable<TitleMast> TABLE;
};
