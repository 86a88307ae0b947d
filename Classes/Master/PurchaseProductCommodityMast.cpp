#include "Master/PurchaseProductCommodityMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PurchaseProductCommodityMast> FIELDS[] = {
    {"purchaseId", &PurchaseProductCommodityMast::purchaseId},
    {"commodityId", &PurchaseProductCommodityMast::commodityId},
    {"amount", &PurchaseProductCommodityMast::amount},
};

} // namespace

constexpr MastTable<PurchaseProductCommodityMast> PurchaseProductCommodityMast::TABLE{
    "MastPurchaseProductCommodity", FIELDS};

PurchaseProductCommodityMast::~PurchaseProductCommodityMast() = default;

void PurchaseProductCommodityMast::set(const int& purchaseId, const int& commodityId, const int& amount)
{
    this->purchaseId = purchaseId;
    this->commodityId = commodityId;
    this->amount = amount;
}

void PurchaseProductCommodityMast::make(const rapidjson::Value& source,
                                        const std::function<void(PurchaseProductCommodityMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PurchaseProductCommodityMast::toString() const
{
    return MastFormat::format("%d,%d,%d", purchaseId, commodityId, amount);
}
