/*
 * Describes how a board map's row is loaded, filled by hand and printed. The loading path runs
 * from make through TABLE to the FIELDS entries, while set and toString spell out the same four
 * values themselves and must be kept in step.
 */
#include "Master/EventSugorokuBoardMapMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventSugorokuBoardMapMast> FIELDS[] = {
    {"eventId", &EventSugorokuBoardMapMast::eventId},
    {"boardMapId", &EventSugorokuBoardMapMast::boardMapId},
    {"openDelayDay", &EventSugorokuBoardMapMast::openDelayDay},
    {"openDelayHour", &EventSugorokuBoardMapMast::openDelayHour},
};

} // namespace

// Being constexpr, the table is built at compile time, so it is ready even for code that runs
// during the start-up initialization of other source files.
constexpr MastTable<EventSugorokuBoardMapMast> EventSugorokuBoardMapMast::TABLE{"MastEventSugorokuBoardMap",
                                                                            FIELDS};

EventSugorokuBoardMapMast::~EventSugorokuBoardMapMast() = default;

void EventSugorokuBoardMapMast::set(const std::string& eventId, const int& boardMapId,
                                    const int& openDelayDay, const int& openDelayHour)
{
    this->eventId = eventId;
    this->boardMapId = boardMapId;
    this->openDelayDay = openDelayDay;
    this->openDelayHour = openDelayHour;
}

void EventSugorokuBoardMapMast::make(const rapidjson::Value& source,
                                     const std::function<void(EventSugorokuBoardMapMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventSugorokuBoardMapMast::toString() const
{
    return MastFormat::format("%s,%d,%d,%d", eventId.c_str(), boardMapId, openDelayDay, openDelayHour);
}
