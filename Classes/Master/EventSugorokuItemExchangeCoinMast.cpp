/*
 * Binds the event, commodity and amount of an exchange row to their JSON keys, so that make can
 * leave the reading to MastReader.
 */
#include "Master/EventSugorokuItemExchangeCoinMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The quoted names are the keys of the data and the pointers are the C++ side, so renaming a
// member must leave its string as it is.
constexpr MastField<EventSugorokuItemExchangeCoinMast> FIELDS[] = {
    {"eventId", &EventSugorokuItemExchangeCoinMast::eventId},
    {"commodityId", &EventSugorokuItemExchangeCoinMast::commodityId},
    {"amount", &EventSugorokuItemExchangeCoinMast::amount},
};

} // namespace

constexpr MastTable<EventSugorokuItemExchangeCoinMast> EventSugorokuItemExchangeCoinMast::TABLE{
    "MastEventSugorokuItemExchangeCoin", FIELDS};

EventSugorokuItemExchangeCoinMast::~EventSugorokuItemExchangeCoinMast() = default;

void EventSugorokuItemExchangeCoinMast::set(const std::string& eventId, const int& commodityId,
                                            const int& amount)
{
    // The string copy comes first because it is the one step that can throw; a failure there
    // leaves the row unchanged.
    this->eventId = eventId;
    this->commodityId = commodityId;
    this->amount = amount;
}

void EventSugorokuItemExchangeCoinMast::make(
    const rapidjson::Value& source, const std::function<void(EventSugorokuItemExchangeCoinMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventSugorokuItemExchangeCoinMast::toString() const
{
    return MastFormat::format("%s,%d,%d", eventId.c_str(), commodityId, amount);
}
