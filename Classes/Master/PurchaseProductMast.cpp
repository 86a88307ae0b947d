/*
 * Fills store product rows from JSON and passes on only those for this platform that are on offer.
 * FIELDS pairs each JSON key with a member, TABLE joins those pairs to the array name, and
 * makeCustom gives TABLE to the reader along with a filter.
 */
#include "Master/PurchaseProductMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PurchaseProductMast> FIELDS[] = {
    {"purchaseId", &PurchaseProductMast::purchaseId},
    {"productId", &PurchaseProductMast::productId},
    {"osType", &PurchaseProductMast::osType},
    {"tier", &PurchaseProductMast::tier},
    {"displayYen", &PurchaseProductMast::displayYen},
    {"shopType", &PurchaseProductMast::shopType},
    {"campaignType", &PurchaseProductMast::campaignType},
    {"originalYen", &PurchaseProductMast::originalYen},
    {"valid", &PurchaseProductMast::valid},
};

} // namespace

constexpr MastTable<PurchaseProductMast> PurchaseProductMast::TABLE{"MastPurchaseProduct", FIELDS};

PurchaseProductMast::~PurchaseProductMast() = default;

void PurchaseProductMast::set(const int& purchaseId, const std::string& productId, const int& osType,
                              const int& tier, const int& displayYen, const int& shopType,
                              const int& campaignType, const int& originalYen, const int& valid)
{
    this->purchaseId = purchaseId;
    this->productId = productId;
    this->osType = osType;
    this->tier = tier;
    this->displayYen = displayYen;
    this->shopType = shopType;
    this->campaignType = campaignType;
    this->originalYen = originalYen;
    this->valid = valid;
}

void PurchaseProductMast::makeCustom(const rapidjson::Value& source,
                                     const std::function<void(PurchaseProductMast*)>& callback)
{
    // Products of other platforms and products off offer never reach the shop.
    MastReader::make(source, TABLE, callback, [](const rapidjson::Value&, const PurchaseProductMast& row) {
        // The test looks at the row's own members, so a row whose osType or valid is still at its
        // default 0 is dropped. osType 2 with valid 1 passes, as does valid -1; osType 1 with
        // valid 1 fails.
        return row.osType == 2 && row.valid != 0;
    });
}

std::string PurchaseProductMast::toString() const
{
    // The %s takes a C string, hence c_str(). Format and arguments have to stay in step, eight of
    // each.
    return MastFormat::format("%d,%s,%d,%d,%d,%d,%d,%d", purchaseId, productId.c_str(), osType, tier,
                              displayYen, shopType, campaignType, originalYen);
}
