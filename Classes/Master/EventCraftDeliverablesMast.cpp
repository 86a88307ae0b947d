/*
 * Creates deliverable level rows from the "MastEventCraftDeliverables" JSON array by handing a
 * static field table to the shared reader; assignment and text output work on the members
 * directly.
 */
#include "Master/EventCraftDeliverablesMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventCraftDeliverablesMast> FIELDS[] = {
    {"eventId", &EventCraftDeliverablesMast::eventId},
    {"deliverablesLv", &EventCraftDeliverablesMast::deliverablesLv},
    {"deliverablesName", &EventCraftDeliverablesMast::deliverablesName},
    {"craftCount", &EventCraftDeliverablesMast::craftCount},
};

} // namespace

constexpr MastTable<EventCraftDeliverablesMast> EventCraftDeliverablesMast::TABLE{"MastEventCraftDeliverables",
                                                                              FIELDS};

EventCraftDeliverablesMast::~EventCraftDeliverablesMast() = default;

void EventCraftDeliverablesMast::set(const std::string& eventId, const int& deliverablesLv,
                                     const std::string& deliverablesName, const int& craftCount)
{
    this->eventId = eventId;
    this->deliverablesLv = deliverablesLv;
    this->deliverablesName = deliverablesName;
    this->craftCount = craftCount;
}

void EventCraftDeliverablesMast::make(const rapidjson::Value& source,
                                      const std::function<void(EventCraftDeliverablesMast*)>& callback)
{
    // Only the table and the callback are passed on, so a change of JSON key or array name is made
    // in FIELDS or TABLE and this call stays as it is.
    MastReader::make(source, TABLE, callback);
}

std::string EventCraftDeliverablesMast::toString() const
{
    // The name is inserted as it stands, so a comma inside it looks like a separator in the
    // output.
    return MastFormat::format("%s,%d,%s,%d", eventId.c_str(), deliverablesLv, deliverablesName.c_str(),
                              craftCount);
}
