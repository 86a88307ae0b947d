/*
 * Turns JSON rows into exchange rate objects: make() hands the static table and the caller's
 * callback to the shared reader, which does the reading.
 */
#include "Master/CoinRateMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<CoinRateMast> FIELDS[] = {
    {"coinRateId", &CoinRateMast::coinRateId},
    {"ruby", &CoinRateMast::ruby},
    {"coin", &CoinRateMast::coin},
    {"campaignType", &CoinRateMast::campaignType},
};

} // namespace

constexpr MastTable<CoinRateMast> CoinRateMast::TABLE{"MastCoinRate", FIELDS};

CoinRateMast::~CoinRateMast() = default;

void CoinRateMast::set(const int& coinRateId, const int& ruby, const int& coin, const int& campaignType)
{
    this->coinRateId = coinRateId;
    this->ruby = ruby;
    this->coin = coin;
    this->campaignType = campaignType;
}

void CoinRateMast::make(const rapidjson::Value& source, const std::function<void(CoinRateMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string CoinRateMast::toString() const
{
    // For example, coinRateId 2, ruby 10, coin 500 and campaignType 0 give "2,10,500,0"; an
    // untouched row gives "0,0,0,0".
    return MastFormat::format("%d,%d,%d,%d", coinRateId, ruby, coin, campaignType);
}
