/*
 * Loads the non-player characters of events from JSON and prints them. FIELDS and TABLE describe
 * the row for make, and set and toString follow the same member order by hand.
 */
#include "Master/EventNpcMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventNpcMast> FIELDS[] = {
    {"eventId", &EventNpcMast::eventId},
    {"npcId", &EventNpcMast::npcId},
    {"npcName", &EventNpcMast::npcName},
    {"targetEventId", &EventNpcMast::targetEventId},
    {"eventType", &EventNpcMast::eventType},
};

} // namespace

constexpr MastTable<EventNpcMast> EventNpcMast::TABLE{"MastEventNpc", FIELDS};

EventNpcMast::~EventNpcMast() = default;

// Three of the five parameters are text, and npcName and targetEventId stand next to each other,
// so swapping them compiles unnoticed. eventId is the row's own event, while eventType goes with
// targetEventId.
void EventNpcMast::set(const std::string& eventId, const int& npcId, const std::string& npcName,
                       const std::string& targetEventId, const int& eventType)
{
    this->eventId = eventId;
    this->npcId = npcId;
    this->npcName = npcName;
    this->targetEventId = targetEventId;
    this->eventType = eventType;
}

void EventNpcMast::make(const rapidjson::Value& source, const std::function<void(EventNpcMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventNpcMast::toString() const
{
    return MastFormat::format("%s,%d,%s,%s,%d", eventId.c_str(), npcId, npcName.c_str(),
                              targetEventId.c_str(), eventType);
}
