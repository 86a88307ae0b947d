#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A friend-invite event.
class EventInviteMast
{
  public:
    /// Invite event id (text).
    std::string eventId;
    std::string eventName;
    /// Start of the invite event.
    long long startDate = 0;
    /// Invite count of the event.
    int inviteCount = 0;

    EventInviteMast() = default;
    virtual ~EventInviteMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const std::string& eventName, const long long& startDate,
             const int& inviteCount);
    /// Reads each row of the "MastEventInvite" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(EventInviteMast*)>& callback);
    /// The values as "%s,%s,%lld,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventInvite" and the fields they fill, in reading order.
    static const MastTable<EventInviteMast> TABLE;
};
