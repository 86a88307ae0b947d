#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// An exchange between two craft items.
class EventCraftExchangeMast
{
  public:
    std::string eventId;
    /// Exchange id within the event.
    int index = 0;
    int fromCraftItemId = 0;
    int toCraftItemId = 0;
    int fromAmount = 0;
    int toAmount = 0;
    int dispOrder = 0;

    EventCraftExchangeMast() = default;
    virtual ~EventCraftExchangeMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& index, const int& fromCraftItemId,
             const int& toCraftItemId, const int& fromAmount, const int& toAmount, const int& dispOrder);
    /// Reads each row of the "MastEventCraftExchange" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventCraftExchangeMast*)>& callback);
    /// The values as "%s,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventCraftExchange" and the fields they fill, in reading order.
    static const MastTable<EventCraftExchangeMast> TABLE;
};
