/*
 * Reads pairs of event and character id from the "MastEventCollabPomu" JSON array through a
 * two-entry field table, and can also assign or print a pair.
 */
#include "Master/EventCollabPomuMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventCollabPomuMast> FIELDS[] = {
    {"eventId", &EventCollabPomuMast::eventId},
    {"pomuId", &EventCollabPomuMast::pomuId},
};

} // namespace

constexpr MastTable<EventCollabPomuMast> EventCollabPomuMast::TABLE{"MastEventCollabPomu", FIELDS};

EventCollabPomuMast::~EventCollabPomuMast() = default;

void EventCollabPomuMast::set(const std::string& eventId, const int& pomuId)
{
    this->eventId = eventId;
    this->pomuId = pomuId;
}

void EventCollabPomuMast::make(const rapidjson::Value& source,
                               const std::function<void(EventCollabPomuMast*)>& callback)
{
    // A row holds one character, so an event with three characters takes three rows in the array.
    MastReader::make(source, TABLE, callback);
}

std::string EventCollabPomuMast::toString() const
{
    return MastFormat::format("%s,%d", eventId.c_str(), pomuId);
}
