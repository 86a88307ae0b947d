/*
 * Reads from JSON the rows that tie a mission group to an event and sub-event, using a key table
 * that make() passes to the shared reader.
 */
#include "Master/EventAllAreaMissionGroupOpenMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// eventId is text while the other two are ints; the type of the member pointer carries that
// difference into the table.
constexpr MastField<EventAllAreaMissionGroupOpenMast> FIELDS[] = {
    {"eventId", &EventAllAreaMissionGroupOpenMast::eventId},
    {"eventSubId", &EventAllAreaMissionGroupOpenMast::eventSubId},
    {"eventAllAreaMissionGroup", &EventAllAreaMissionGroupOpenMast::eventAllAreaMissionGroup},
};

} // namespace

constexpr MastTable<EventAllAreaMissionGroupOpenMast> EventAllAreaMissionGroupOpenMast::TABLE{
    "MastEventAllAreaMissionGroupOpen", FIELDS};

EventAllAreaMissionGroupOpenMast::~EventAllAreaMissionGroupOpenMast() = default;

void EventAllAreaMissionGroupOpenMast::set(const std::string& eventId, const int& eventSubId,
                                           const int& eventAllAreaMissionGroup)
{
    this->eventId = eventId;
    this->eventSubId = eventSubId;
    this->eventAllAreaMissionGroup = eventAllAreaMissionGroup;
}

void EventAllAreaMissionGroupOpenMast::make(
    const rapidjson::Value& source, const std::function<void(EventAllAreaMissionGroupOpenMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventAllAreaMissionGroupOpenMast::toString() const
{
    // An eventId of "ev1" with eventSubId 2 and group 4 prints as "ev1,2,4".
    return MastFormat::format("%s,%d,%d", eventId.c_str(), eventSubId, eventAllAreaMissionGroup);
}
