/*
 * Turns the JSON rows of a spotlight lottery's line-up into objects: FIELDS ties keys to members,
 * TABLE adds the array name, and make passes TABLE to the reader with the caller's callback.
 */
#include "Master/SpotlightGachaLineupMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The strings are the keys used in the data, so renaming a member must leave its string alone.
constexpr MastField<SpotlightGachaLineupMast> FIELDS[] = {
    {"gachaId", &SpotlightGachaLineupMast::gachaId},
    {"number", &SpotlightGachaLineupMast::number},
    {"pomuId", &SpotlightGachaLineupMast::pomuId},
    {"limitedFlg", &SpotlightGachaLineupMast::limitedFlg},
};

} // namespace

constexpr MastTable<SpotlightGachaLineupMast> SpotlightGachaLineupMast::TABLE{"MastSpotlightGachaLineup", FIELDS};

SpotlightGachaLineupMast::~SpotlightGachaLineupMast() = default;

void SpotlightGachaLineupMast::set(const int& gachaId, const int& number, const int& pomuId,
                                   const int& limitedFlg)
{
    this->gachaId = gachaId;
    this->number = number;
    this->pomuId = pomuId;
    this->limitedFlg = limitedFlg;
}

void SpotlightGachaLineupMast::make(const rapidjson::Value& source,
                                    const std::function<void(SpotlightGachaLineupMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string SpotlightGachaLineupMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d", gachaId, number, pomuId, limitedFlg);
}
