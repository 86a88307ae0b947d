/*
 * Binds four JSON keys to the int members of a reward row, so that make() needs no parsing code of
 * its own and only passes the table on to the shared reader.
 */
#include "Master/BoxGachaBonusRewardMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<BoxGachaBonusRewardMast> FIELDS[] = {
    {"gachaId", &BoxGachaBonusRewardMast::gachaId},
    {"commodityId", &BoxGachaBonusRewardMast::commodityId},
    {"paramId", &BoxGachaBonusRewardMast::paramId},
    {"amount", &BoxGachaBonusRewardMast::amount},
};

} // namespace

constexpr MastTable<BoxGachaBonusRewardMast> BoxGachaBonusRewardMast::TABLE{"MastBoxGachaBonusReward", FIELDS};

BoxGachaBonusRewardMast::~BoxGachaBonusRewardMast() = default;

// All four parameters are ints, so the compiler accepts arguments in a wrong order; a call must
// keep gachaId, commodityId, paramId, amount.
void BoxGachaBonusRewardMast::set(const int& gachaId, const int& commodityId, const int& paramId,
                                  const int& amount)
{
    this->gachaId = gachaId;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
}

void BoxGachaBonusRewardMast::make(const rapidjson::Value& source,
                                   const std::function<void(BoxGachaBonusRewardMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string BoxGachaBonusRewardMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d", gachaId, commodityId, paramId, amount);
}
