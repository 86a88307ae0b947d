#include "Master/PackPurchaseProductCommodityMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PackPurchaseProductCommodityMast> FIELDS[] = {
    {"purchaseId", &PackPurchaseProductCommodityMast::purchaseId},
    {"order", &PackPurchaseProductCommodityMast::order},
    {"commodityId", &PackPurchaseProductCommodityMast::commodityId},
    {"amount", &PackPurchaseProductCommodityMast::amount},
    {"paramId", &PackPurchaseProductCommodityMast::paramId},
};

} // namespace

constexpr MastTable<PackPurchaseProductCommodityMast> PackPurchaseProductCommodityMast::TABLE{
    "MastPackPurchaseProductCommodity", FIELDS};

PackPurchaseProductCommodityMast::~PackPurchaseProductCommodityMast() = default;

void PackPurchaseProductCommodityMast::set(const int& purchaseId, const int& order, const int& commodityId,
                                           const int& amount, const int& paramId)
{
    this->purchaseId = purchaseId;
    this->order = order;
    this->commodityId = commodityId;
    this->amount = amount;
    this->paramId = paramId;
}

void PackPurchaseProductCommodityMast::make(
    const rapidjson::Value& source, const std::function<void(PackPurchaseProductCommodityMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PackPurchaseProductCommodityMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d", purchaseId, order, commodityId, amount, paramId);
}
