/*
 * Builds campaign reward rows from JSON and prints them. make passes the key table to the reader
 * and the rows come out through the callback; set and toString reach the same four members without
 * the table.
 */
#include "Master/EventRealGiftCpPurchaseRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventRealGiftCpPurchaseRewardMast> FIELDS[] = {
    {"eventId", &EventRealGiftCpPurchaseRewardMast::eventId},
    {"packSaleId", &EventRealGiftCpPurchaseRewardMast::packSaleId},
    {"commodityId", &EventRealGiftCpPurchaseRewardMast::commodityId},
    {"limitPurchaseCnt", &EventRealGiftCpPurchaseRewardMast::limitPurchaseCnt},
};

} // namespace

constexpr MastTable<EventRealGiftCpPurchaseRewardMast> EventRealGiftCpPurchaseRewardMast::TABLE{
    "MastEventRealGiftCpPurchaseReward", FIELDS};

// Defined here and not in the header, which gives the class's virtual destructor a single
// out-of-line definition.
EventRealGiftCpPurchaseRewardMast::~EventRealGiftCpPurchaseRewardMast() = default;

void EventRealGiftCpPurchaseRewardMast::set(const std::string& eventId, const std::string& packSaleId,
                                            const int& commodityId, const int& limitPurchaseCnt)
{
    this->eventId = eventId;
    this->packSaleId = packSaleId;
    this->commodityId = commodityId;
    this->limitPurchaseCnt = limitPurchaseCnt;
}

void EventRealGiftCpPurchaseRewardMast::make(
    const rapidjson::Value& source, const std::function<void(EventRealGiftCpPurchaseRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventRealGiftCpPurchaseRewardMast::toString() const
{
    // Both ids are text and need c_str(), since %s takes a character pointer and not a
    // std::string. A row set with "ev1", "p1", 10, 3 prints as "ev1,p1,10,3".
    return MastFormat::format("%s,%s,%d,%d", eventId.c_str(), packSaleId.c_str(), commodityId,
                              limitPurchaseCnt);
}
