#include "Master/PackPurchaseProductMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PackPurchaseProductMast> FIELDS[] = {
    {"packSaleId", &PackPurchaseProductMast::packSaleId},
    {"purchaseId", &PackPurchaseProductMast::purchaseId},
    {"eventId", &PackPurchaseProductMast::eventId},
    {"osType", &PackPurchaseProductMast::osType},
};

} // namespace

constexpr MastTable<PackPurchaseProductMast> PackPurchaseProductMast::TABLE{"MastPackPurchaseProduct", FIELDS};

PackPurchaseProductMast::~PackPurchaseProductMast() = default;

void PackPurchaseProductMast::set(const std::string& packSaleId, const int& purchaseId,
                                  const std::string& eventId, const int& osType)
{
    this->packSaleId = packSaleId;
    this->purchaseId = purchaseId;
    this->eventId = eventId;
    this->osType = osType;
}

void PackPurchaseProductMast::makeCustom(const rapidjson::Value& source,
                                         const std::function<void(PackPurchaseProductMast*)>& callback)
{
    // Pack products of other platforms never reach the shop.
    MastReader::make(
        source, TABLE, callback,
        [](const rapidjson::Value&, const PackPurchaseProductMast& row) { return row.osType == 2; });
}

std::string PackPurchaseProductMast::toString() const
{
    return MastFormat::format("%s,%d,%s,%d", packSaleId.c_str(), purchaseId, eventId.c_str(), osType);
}
