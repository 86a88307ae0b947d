/*
 * Loads the craft item amounts required per deliverable level from the "MastEventCraftCondition"
 * JSON array, with the field table steering the reader and separate methods for assigning and
 * printing a row.
 */
#include "Master/EventCraftConditionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventCraftConditionMast> FIELDS[] = {
    {"eventId", &EventCraftConditionMast::eventId},
    {"deliverablesLv", &EventCraftConditionMast::deliverablesLv},
    {"craftItemId", &EventCraftConditionMast::craftItemId},
    {"gimmickId", &EventCraftConditionMast::gimmickId},
    {"amount", &EventCraftConditionMast::amount},
};

} // namespace

constexpr MastTable<EventCraftConditionMast> EventCraftConditionMast::TABLE{"MastEventCraftCondition", FIELDS};

EventCraftConditionMast::~EventCraftConditionMast() = default;

// The four ints are stored as given, with no range check, so the caller must pass them in the
// declared order.
void EventCraftConditionMast::set(const std::string& eventId, const int& deliverablesLv,
                                  const int& craftItemId, const int& gimmickId, const int& amount)
{
    this->eventId = eventId;
    this->deliverablesLv = deliverablesLv;
    this->craftItemId = craftItemId;
    this->gimmickId = gimmickId;
    this->amount = amount;
}

void EventCraftConditionMast::make(const rapidjson::Value& source,
                                   const std::function<void(EventCraftConditionMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventCraftConditionMast::toString() const
{
    // For event "e1", level 2, item 5, gimmick 0 and amount 30 the result is "e1,2,5,0,30".
    return MastFormat::format("%s,%d,%d,%d,%d", eventId.c_str(), deliverablesLv, craftItemId, gimmickId,
                              amount);
}
