/*
 * Loads a lottery's line-up entries through TABLE and prints them for diagnostics. Two members are
 * not plain ints: outOfLineupDate is 64 bits wide and rate is a string, so set and toString treat
 * them differently.
 */
#include "Master/GachaLineupMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<GachaLineupMast> FIELDS[] = {
    {"gachaId", &GachaLineupMast::gachaId},
    {"pomuId", &GachaLineupMast::pomuId},
    {"outOfLineupDate", &GachaLineupMast::outOfLineupDate},
    {"weight", &GachaLineupMast::weight},
    {"badgeFlg", &GachaLineupMast::badgeFlg},
    {"rate", &GachaLineupMast::rate},
    {"order", &GachaLineupMast::order},
};

} // namespace

constexpr MastTable<GachaLineupMast> GachaLineupMast::TABLE{"MastGachaLineup", FIELDS};

GachaLineupMast::~GachaLineupMast() = default;

void GachaLineupMast::set(const int& gachaId, const int& pomuId, const long long& outOfLineupDate,
                          const int& weight, const int& badgeFlg, const std::string& rate, const int& order)
{
    this->gachaId = gachaId;
    this->pomuId = pomuId;
    this->outOfLineupDate = outOfLineupDate;
    this->weight = weight;
    this->badgeFlg = badgeFlg;
    this->rate = rate;
    this->order = order;
}

void GachaLineupMast::make(const rapidjson::Value& source,
                           const std::function<void(GachaLineupMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string GachaLineupMast::toString() const
{
    // The date needs %lld because it is a long long; %d would not match its width. rate is printed
    // as its text, so nothing is rounded here.
    return MastFormat::format("%d,%d,%lld,%d,%d,%s,%d", gachaId, pomuId, outOfLineupDate, weight, badgeFlg,
                              rate.c_str(), order);
}
