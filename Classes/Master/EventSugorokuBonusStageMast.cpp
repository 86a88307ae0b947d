/*
 * Maps weighted bonus stage rows of a board map from JSON to objects. make hands the reading to
 * MastReader, with TABLE naming the array and the member behind each key; set and toString work on
 * the members directly, without the table.
 */
#include "Master/EventSugorokuBonusStageMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventSugorokuBonusStageMast> FIELDS[] = {
    {"boardMapId", &EventSugorokuBonusStageMast::boardMapId},
    {"bonusStageId", &EventSugorokuBonusStageMast::bonusStageId},
    {"weight", &EventSugorokuBonusStageMast::weight},
    {"rewardCommodityId", &EventSugorokuBonusStageMast::rewardCommodityId},
    {"amount", &EventSugorokuBonusStageMast::amount},
};

} // namespace

constexpr MastTable<EventSugorokuBonusStageMast> EventSugorokuBonusStageMast::TABLE{"MastEventSugorokuBonusStage",
                                                                                FIELDS};

EventSugorokuBonusStageMast::~EventSugorokuBonusStageMast() = default;

void EventSugorokuBonusStageMast::set(const int& boardMapId, const int& bonusStageId, const int& weight,
                                      const int& rewardCommodityId, const int& amount)
{
    // The parameters are references and are read one by one, so arguments should not be fields of
    // this same row. With boardMapId 1 and bonusStageId 2, passing the two swapped stores 2 in
    // boardMapId, then reads that 2 back into bonusStageId.
    this->boardMapId = boardMapId;
    this->bonusStageId = bonusStageId;
    this->weight = weight;
    this->rewardCommodityId = rewardCommodityId;
    this->amount = amount;
}

void EventSugorokuBonusStageMast::make(const rapidjson::Value& source,
                                       const std::function<void(EventSugorokuBonusStageMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventSugorokuBonusStageMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d", boardMapId, bonusStageId, weight, rewardCommodityId, amount);
}
