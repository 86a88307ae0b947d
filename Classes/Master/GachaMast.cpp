/*
 * Joins the lottery definitions of the "MastGacha" array to their objects. make lets MastReader
 * walk the rows with TABLE, and set and toString handle the same eleven values in the same order
 * without it. The period, limit and commodity ids are just stored; no rule about them is applied
 * here.
 */
#include "Master/GachaMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<GachaMast> FIELDS[] = {
    {"gachaId", &GachaMast::gachaId},
    {"gachaType", &GachaMast::gachaType},
    {"gachaRateId", &GachaMast::gachaRateId},
    {"name", &GachaMast::name},
    {"beginDate", &GachaMast::beginDate},
    {"endDate", &GachaMast::endDate},
    {"normalCommodityId", &GachaMast::normalCommodityId},
    {"gachapoCommodityId", &GachaMast::gachapoCommodityId},
    {"firstCommodityId", &GachaMast::firstCommodityId},
    {"limit", &GachaMast::limit},
    {"availableTime", &GachaMast::availableTime},
};

} // namespace

constexpr MastTable<GachaMast> GachaMast::TABLE{"MastGacha", FIELDS};

GachaMast::~GachaMast() = default;

// beginDate and endDate are neighbours of one type, and nothing here checks that the first is the
// earlier, so the caller must pass them in order.
void GachaMast::set(const int& gachaId, const int& gachaType, const int& gachaRateId, const std::string& name,
                    const long long& beginDate, const long long& endDate, const int& normalCommodityId,
                    const int& gachapoCommodityId, const int& firstCommodityId, const int& limit,
                    const int& availableTime)
{
    this->gachaId = gachaId;
    this->gachaType = gachaType;
    this->gachaRateId = gachaRateId;
    // If this copy throws, the three ids before it are already replaced while the dates and later
    // values are still the old ones.
    this->name = name;
    this->beginDate = beginDate;
    this->endDate = endDate;
    this->normalCommodityId = normalCommodityId;
    this->gachapoCommodityId = gachapoCommodityId;
    this->firstCommodityId = firstCommodityId;
    this->limit = limit;
    this->availableTime = availableTime;
}

void GachaMast::make(const rapidjson::Value& source, const std::function<void(GachaMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string GachaMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%s,%lld,%lld,%d,%d,%d,%d,%d", gachaId, gachaType, gachaRateId,
                              name.c_str(), beginDate, endDate, normalCommodityId, gachapoCommodityId,
                              firstCommodityId, limit, availableTime);
}
