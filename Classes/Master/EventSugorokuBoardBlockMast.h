#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One block (square) of a board map, with its kind and reward.
class EventSugorokuBoardBlockMast
{
  public:
    /// Board map the block belongs to.
    int boardMapId = 0;
    int blockId = 0;
    int blockType = 0;
    /// Reward commodity of the block.
    int rewardCommodityId = 0;
    int paramId = 0;
    /// Display text of the block.
    std::string text;
    int amount = 0;

    EventSugorokuBoardBlockMast() = default;
    virtual ~EventSugorokuBoardBlockMast();

    /// Assigns every field, in field order.
    void set(const int& boardMapId, const int& blockId, const int& blockType, const int& rewardCommodityId,
             const int& paramId, const std::string& text, const int& amount);
    /// Reads each row of the "MastEventSugorokuBoardBlock" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(EventSugorokuBoardBlockMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastEventSugorokuBoardBlock" and the fields they fill, in reading order.
    static const MastTable<EventSugorokuBoardBlockMast> TABLE;
};
