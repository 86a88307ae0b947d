/*
 * Reads friend-invite events from JSON into row objects by way of a key table, and offers a
 * by-hand setter and a one-line text form over the same four members.
 */
#include "Master/EventInviteMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventInviteMast> FIELDS[] = {
    {"eventId", &EventInviteMast::eventId},
    {"eventName", &EventInviteMast::eventName},
    {"startDate", &EventInviteMast::startDate},
    {"inviteCount", &EventInviteMast::inviteCount},
};

} // namespace

constexpr MastTable<EventInviteMast> EventInviteMast::TABLE{"MastEventInvite", FIELDS};

EventInviteMast::~EventInviteMast() = default;

// Both texts come first and have the same type, so swapping id and name compiles. Swapping
// startDate and inviteCount compiles too, through an implicit conversion that can cut the date
// down to an int.
void EventInviteMast::set(const std::string& eventId, const std::string& eventName,
                          const long long& startDate, const int& inviteCount)
{
    this->eventId = eventId;
    this->eventName = eventName;
    this->startDate = startDate;
    this->inviteCount = inviteCount;
}

void EventInviteMast::make(const rapidjson::Value& source,
                           const std::function<void(EventInviteMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventInviteMast::toString() const
{
    return MastFormat::format("%s,%s,%lld,%d", eventId.c_str(), eventName.c_str(), startDate, inviteCount);
}
