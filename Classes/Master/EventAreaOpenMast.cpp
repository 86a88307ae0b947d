/*
 * Fills rows that link an event and sub-event to a map from the "MastEventAreaOpen" JSON array,
 * using a static field table for loading and hand-written code for assignment and text output.
 */
#include "Master/EventAreaOpenMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventAreaOpenMast> FIELDS[] = {
    {"eventId", &EventAreaOpenMast::eventId},
    {"eventSubId", &EventAreaOpenMast::eventSubId},
    {"index", &EventAreaOpenMast::index},
    {"mapId", &EventAreaOpenMast::mapId},
};

} // namespace

constexpr MastTable<EventAreaOpenMast> EventAreaOpenMast::TABLE{"MastEventAreaOpen", FIELDS};

EventAreaOpenMast::~EventAreaOpenMast() = default;

// Unlike eventSubId and mapId, index is text, so a number must be converted to a string before the
// call.
void EventAreaOpenMast::set(const std::string& eventId, const int& eventSubId, const std::string& index,
                            const int& mapId)
{
    this->eventId = eventId;
    this->eventSubId = eventSubId;
    this->index = index;
    this->mapId = mapId;
}

void EventAreaOpenMast::make(const rapidjson::Value& source,
                             const std::function<void(EventAreaOpenMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventAreaOpenMast::toString() const
{
    // Event "e1", sub-event 2, index "5" and map 9 give "e1,2,5,9".
    return MastFormat::format("%s,%d,%s,%d", eventId.c_str(), eventSubId, index.c_str(), mapId);
}
