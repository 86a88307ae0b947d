/*
 * Connects stage rows of a board map to their JSON array: make reads through TABLE, set takes the
 * values as arguments, and toString prints them.
 */
#include "Master/EventSugorokuStageMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventSugorokuStageMast> FIELDS[] = {
    {"eventId", &EventSugorokuStageMast::eventId},
    {"boardMapId", &EventSugorokuStageMast::boardMapId},
    {"number", &EventSugorokuStageMast::number},
    {"stageId", &EventSugorokuStageMast::stageId},
};

} // namespace

constexpr MastTable<EventSugorokuStageMast> EventSugorokuStageMast::TABLE{"MastEventSugorokuStage", FIELDS};

EventSugorokuStageMast::~EventSugorokuStageMast() = default;

// Three ints stand side by side here, so the compiler accepts them in a wrong order; a caller that
// swaps number and stageId gets a row with the two exchanged.
void EventSugorokuStageMast::set(const std::string& eventId, const int& boardMapId, const int& number,
                                 const int& stageId)
{
    this->eventId = eventId;
    this->boardMapId = boardMapId;
    this->number = number;
    this->stageId = stageId;
}

void EventSugorokuStageMast::make(const rapidjson::Value& source,
                                  const std::function<void(EventSugorokuStageMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventSugorokuStageMast::toString() const
{
    return MastFormat::format("%s,%d,%d,%d", eventId.c_str(), boardMapId, number, stageId);
}
