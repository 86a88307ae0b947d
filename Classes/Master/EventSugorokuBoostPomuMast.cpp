/*
 * Loads and prints the rows that pair an event and a character with a boost rate. The
 * key-to-member list in FIELDS drives make through TABLE, while set and toString repeat the same
 * order by hand.
 */
#include "Master/EventSugorokuBoostPomuMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventSugorokuBoostPomuMast> FIELDS[] = {
    {"eventId", &EventSugorokuBoostPomuMast::eventId},
    {"pomuId", &EventSugorokuBoostPomuMast::pomuId},
    {"boostRate", &EventSugorokuBoostPomuMast::boostRate},
};

} // namespace

constexpr MastTable<EventSugorokuBoostPomuMast> EventSugorokuBoostPomuMast::TABLE{"MastEventSugorokuBoostPomu",
                                                                              FIELDS};

// Declaring a destructor keeps the compiler from adding move operations, so even std::move on a
// row copies eventId.
EventSugorokuBoostPomuMast::~EventSugorokuBoostPomuMast() = default;

void EventSugorokuBoostPomuMast::set(const std::string& eventId, const int& pomuId, const int& boostRate)
{
    this->eventId = eventId;
    this->pomuId = pomuId;
    this->boostRate = boostRate;
}

void EventSugorokuBoostPomuMast::make(const rapidjson::Value& source,
                                      const std::function<void(EventSugorokuBoostPomuMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventSugorokuBoostPomuMast::toString() const
{
    return MastFormat::format("%s,%d,%d", eventId.c_str(), pomuId, boostRate);
}
