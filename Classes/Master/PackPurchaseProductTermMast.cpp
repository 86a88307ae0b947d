#include "Master/PackPurchaseProductTermMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PackPurchaseProductTermMast> FIELDS[] = {
    {"packSaleId", &PackPurchaseProductTermMast::packSaleId},
    {"startDate", &PackPurchaseProductTermMast::startDate},
    {"endDate", &PackPurchaseProductTermMast::endDate},
    {"limitCount", &PackPurchaseProductTermMast::limitCount},
    {"noticeStatus", &PackPurchaseProductTermMast::noticeStatus},
    {"failCount", &PackPurchaseProductTermMast::failCount},
    {"packName", &PackPurchaseProductTermMast::packName},
};

} // namespace

constexpr MastTable<PackPurchaseProductTermMast> PackPurchaseProductTermMast::TABLE{"MastPackPurchaseProductTerm",
                                                                                FIELDS};

PackPurchaseProductTermMast::~PackPurchaseProductTermMast() = default;

void PackPurchaseProductTermMast::set(const std::string& packSaleId, const long long& startDate,
                                      const long long& endDate, const int& limitCount,
                                      const int& noticeStatus, const int& failCount,
                                      const std::string& packName)
{
    this->packSaleId = packSaleId;
    this->startDate = startDate;
    this->endDate = endDate;
    this->limitCount = limitCount;
    this->noticeStatus = noticeStatus;
    this->failCount = failCount;
    this->packName = packName;
}

void PackPurchaseProductTermMast::make(const rapidjson::Value& source,
                                       const std::function<void(PackPurchaseProductTermMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PackPurchaseProductTermMast::toString() const
{
    return MastFormat::format("%s,%lld,%lld,%d,%d,%d,%s", packSaleId.c_str(), startDate, endDate, limitCount,
                              noticeStatus, failCount, packName.c_str());
}
