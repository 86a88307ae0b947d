/*
 * Loads craft item exchanges from the "MastEventCraftExchange" JSON array through a static field
 * table, and gives each row a direct setter and a comma-separated text form.
 */
#include "Master/EventCraftExchangeMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventCraftExchangeMast> FIELDS[] = {
    {"eventId", &EventCraftExchangeMast::eventId},
    {"index", &EventCraftExchangeMast::index},
    {"fromCraftItemId", &EventCraftExchangeMast::fromCraftItemId},
    {"toCraftItemId", &EventCraftExchangeMast::toCraftItemId},
    {"fromAmount", &EventCraftExchangeMast::fromAmount},
    {"toAmount", &EventCraftExchangeMast::toAmount},
    {"dispOrder", &EventCraftExchangeMast::dispOrder},
};

} // namespace

constexpr MastTable<EventCraftExchangeMast> EventCraftExchangeMast::TABLE{"MastEventCraftExchange", FIELDS};

EventCraftExchangeMast::~EventCraftExchangeMast() = default;

// Both item ids come first and both amounts after them, not item and amount in pairs. Trading 10
// of item 3 for 1 of item 4 is passed as 3, 4, 10, 1.
void EventCraftExchangeMast::set(const std::string& eventId, const int& index, const int& fromCraftItemId,
                                 const int& toCraftItemId, const int& fromAmount, const int& toAmount,
                                 const int& dispOrder)
{
    this->eventId = eventId;
    this->index = index;
    this->fromCraftItemId = fromCraftItemId;
    this->toCraftItemId = toCraftItemId;
    this->fromAmount = fromAmount;
    this->toAmount = toAmount;
    this->dispOrder = dispOrder;
}

void EventCraftExchangeMast::make(const rapidjson::Value& source,
                                  const std::function<void(EventCraftExchangeMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventCraftExchangeMast::toString() const
{
    // With event "e1", index 1 and display order 2, that same exchange prints as
    // "e1,1,3,4,10,1,2".
    return MastFormat::format("%s,%d,%d,%d,%d,%d,%d", eventId.c_str(), index, fromCraftItemId, toCraftItemId,
                              fromAmount, toAmount, dispOrder);
}
