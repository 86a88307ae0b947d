/*
 * Fills event tutorial rows from JSON by way of TABLE and FIELDS, or from arguments by way of set.
 * Nothing here interprets type, trigger, stage or nextId; they are carried as plain numbers for
 * the code that uses the row.
 */
#include "Master/EventTutorialMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventTutorialMast> FIELDS[] = {
    {"eventId", &EventTutorialMast::eventId},
    {"eventTutorialId", &EventTutorialMast::eventTutorialId},
    {"type", &EventTutorialMast::type},
    {"trigger", &EventTutorialMast::trigger},
    {"stage", &EventTutorialMast::stage},
    {"nextId", &EventTutorialMast::nextId},
};

} // namespace

constexpr MastTable<EventTutorialMast> EventTutorialMast::TABLE{"MastEventTutorial", FIELDS};

// Defined here rather than in the header. It is virtual, so deleting a row through a pointer to
// this class also runs the destructor of a derived one.
EventTutorialMast::~EventTutorialMast() = default;

void EventTutorialMast::set(const std::string& eventId, const int& eventTutorialId, const int& type,
                            const int& trigger, const int& stage, const int& nextId)
{
    this->eventId = eventId;
    this->eventTutorialId = eventTutorialId;
    this->type = type;
    this->trigger = trigger;
    this->stage = stage;
    this->nextId = nextId;
}

void EventTutorialMast::make(const rapidjson::Value& source,
                             const std::function<void(EventTutorialMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventTutorialMast::toString() const
{
    return MastFormat::format("%s,%d,%d,%d,%d,%d", eventId.c_str(), eventTutorialId, type, trigger, stage,
                              nextId);
}
