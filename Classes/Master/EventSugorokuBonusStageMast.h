#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A bonus stage of a board map, drawn by weight.
class EventSugorokuBonusStageMast
{
  public:
    int boardMapId = 0;
    int bonusStageId = 0;
    /// Draw weight of the bonus stage.
    int weight = 0;
    int rewardCommodityId = 0;
    int amount = 0;

    EventSugorokuBonusStageMast() = default;
    virtual ~EventSugorokuBonusStageMast();

    /// Assigns every field, in field order.
    void set(const int& boardMapId, const int& bonusStageId, const int& weight, const int& rewardCommodityId,
             const int& amount);
    /// Reads each row of the "MastEventSugorokuBonusStage" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventSugorokuBonusStageMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventSugorokuBonusStage" and the fields they fill, in reading order.
    static const MastTable<EventSugorokuBonusStageMast> TABLE;
};
