#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A term of a festival event with its name, start and stage.
class EventFesDetailMast
{
  public:
    std::string eventId;
    /// Festival term (`EventInfo::EFestTerm`, 1 to 3).
    int fesTermId = 0;
    /// Display name of the term.
    std::string fesName;
    /// Start of the term; a term lasts until the start of the next row of its event.
    long long startDate = 0;
    /// Stage of the term.
    int stageId = 0;
    /// Display name of the stage.
    std::string dispStageName;

    EventFesDetailMast() = default;
    virtual ~EventFesDetailMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& fesTermId, const std::string& fesName,
             const long long& startDate, const int& stageId, const std::string& dispStageName);
    /// Reads each row of the "MastEventFesDetail" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventFesDetailMast*)>& callback);
    /// The values as "%s,%d,%s,%lld,%d,%s", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventFesDetail" and the fields they fill, in reading order.
    static const MastTable<EventFesDetailMast> TABLE;
};
