#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// An item of the board-game event exchanged for coins.
class EventSugorokuItemExchangeCoinMast
{
  public:
    std::string eventId;
    int commodityId = 0;
    /// Amount of the exchange.
    int amount = 0;

    EventSugorokuItemExchangeCoinMast() = default;
    virtual ~EventSugorokuItemExchangeCoinMast();

    /// Assigns every field, in field order.
    void set(const std::string& eventId, const int& commodityId, const int& amount);
    /// Reads each row of the "MastEventSugorokuItemExchangeCoin" array of `source` into a new row and hands
    /// it to `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventSugorokuItemExchangeCoinMast*)>& callback);
    /// The values as "%s,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventSugorokuItemExchangeCoin" and the fields they fill, in reading order.
    static const MastTable<EventSugorokuItemExchangeCoinMast> TABLE;
};
