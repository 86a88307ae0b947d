/*
 * Ties the three keys of a festival boost row to its members and builds rows from JSON. FIELDS
 * feeds TABLE and make hands TABLE to the reader, while set and toString name the same members by
 * hand, so a new column has to be added in all of these places.
 */
#include "Master/EventFesBoostPomuMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventFesBoostPomuMast> FIELDS[] = {
    {"eventId", &EventFesBoostPomuMast::eventId},
    {"boostId", &EventFesBoostPomuMast::boostId},
    {"pomuId", &EventFesBoostPomuMast::pomuId},
};

} // namespace

// Constant-initialized from FIELDS, so it is ready before any dynamic initializer runs.
constexpr MastTable<EventFesBoostPomuMast> EventFesBoostPomuMast::TABLE{"MastEventFesBoostPomu", FIELDS};

EventFesBoostPomuMast::~EventFesBoostPomuMast() = default;

void EventFesBoostPomuMast::set(const std::string& eventId, const int& boostId, const int& pomuId)
{
    this->eventId = eventId;
    this->boostId = boostId;
    this->pomuId = pomuId;
}

void EventFesBoostPomuMast::make(const rapidjson::Value& source,
                                 const std::function<void(EventFesBoostPomuMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventFesBoostPomuMast::toString() const
{
    return MastFormat::format("%s,%d,%d", eventId.c_str(), boostId, pomuId);
}
