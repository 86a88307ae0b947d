/*
 * Loads commodity rows through a table that pairs JSON keys with int and string members; the
 * shared reader uses it on behalf of make(). Adding a column touches four places that must stay in
 * step: the field in the header, the key list, set() and the format in toString().
 */
#include "Master/CommodityMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<CommodityMast> FIELDS[] = {
    {"commodityId", &CommodityMast::commodityId},
    {"type", &CommodityMast::type},
    {"name", &CommodityMast::name},
    {"number", &CommodityMast::number},
    {"priceType", &CommodityMast::priceType},
    {"price", &CommodityMast::price},
    {"discountPrice", &CommodityMast::discountPrice},
    {"saleTarget", &CommodityMast::saleTarget},
    {"note", &CommodityMast::note},
};

} // namespace

constexpr MastTable<CommodityMast> CommodityMast::TABLE{"MastCommodity", FIELDS};

CommodityMast::~CommodityMast() = default;

void CommodityMast::set(const int& commodityId, const int& type, const std::string& name, const int& number,
                        const int& priceType, const int& price, const int& discountPrice,
                        const int& saleTarget, const std::string& note)
{
    this->commodityId = commodityId;
    this->type = type;
    this->name = name;
    this->number = number;
    this->priceType = priceType;
    this->price = price;
    this->discountPrice = discountPrice;
    this->saleTarget = saleTarget;
    this->note = note;
}

void CommodityMast::make(const rapidjson::Value& source, const std::function<void(CommodityMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string CommodityMast::toString() const
{
    // The nine specifiers match the nine arguments by position and type, with %s only for name and
    // note; a new field needs its specifier and its argument at the same place.
    return MastFormat::format("%d,%d,%s,%d,%d,%d,%d,%d,%s", commodityId, type, name.c_str(), number,
                              priceType, price, discountPrice, saleTarget, note.c_str());
}
