/*
 * Holds the current trade offers in memory and refills them from a server reply. A refill finds
 * the reply's array first, then drops the old offers and appends one new object per row, so list
 * order is reply order. The list owns its offers through unique_ptr: a pointer taken from it ends
 * with the next clear or successful refill.
 */
#include "Data/PomukatuInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/ReplyArray.h"

PomukatuInfo* PomukatuInfo::getInstance()
{
    return GameManager::getInstance()->getPomukatuInfo();
}

PomukatuInfo::PomukatuInfo() = default;
PomukatuInfo::~PomukatuInfo() = default;

void PomukatuInfo::clearPomukatuLineUpList()
{
    _lineUp.clear();
}

void PomukatuInfo::addPomukatuLineUpData(int commodityId, int paramId, int availableCount, int ticketCost,
                                         int ownCount, int dispOrder)
{
    auto data = std::make_unique<PomukatuLineUpData>();
    data->set(commodityId, paramId, availableCount, ticketCost, ownCount, dispOrder);
    _lineUp.push_back(std::move(data));
}

bool PomukatuInfo::setPomukatuLineUpListFromJson(const rapidjson::Value& reply)
{
    using Kind = ReplyArray::EKind;
    const rapidjson::Value* list = ReplyArray::rows(reply, "pomuActivityLineUp",
                                                    {{"commodityId", Kind::INT, false},
                                                     {"paramId", Kind::INT, false},
                                                     {"availableCount", Kind::INT, false},
                                                     {"ticketCost", Kind::INT, false},
                                                     {"ownCount", Kind::INT, false},
                                                     {"dispOrder", Kind::INT, false}});
    if (!list)
        return false;
    // Clears only once the array is found, so a reply without it leaves the earlier offers
    // standing.
    clearPomukatuLineUpList();
    for (const rapidjson::Value& row : list->GetArray()) {
        // All six arguments are int, so the compiler would not notice two swapped; keep them in
        // the parameter order.
        addPomukatuLineUpData(
            JsonUtil::ExtractInt(row, "commodityId", 0), JsonUtil::ExtractInt(row, "paramId", 0),
            JsonUtil::ExtractInt(row, "availableCount", 0), JsonUtil::ExtractInt(row, "ticketCost", 0),
            JsonUtil::ExtractInt(row, "ownCount", 0), JsonUtil::ExtractInt(row, "dispOrder", 0));
    }
    return true;
}
