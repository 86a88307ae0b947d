/*
 * Describes a lineup row as a list of JSON keys and member pointers; make() gives that list to the
 * shared reader, while set() fills a row without JSON.
 */
#include "Master/BoxGachaLineupMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<BoxGachaLineupMast> FIELDS[] = {
    {"gachaId", &BoxGachaLineupMast::gachaId},
    {"order", &BoxGachaLineupMast::order},
    {"pomuId", &BoxGachaLineupMast::pomuId},
};

} // namespace

constexpr MastTable<BoxGachaLineupMast> BoxGachaLineupMast::TABLE{"MastBoxGachaLineup", FIELDS};

BoxGachaLineupMast::~BoxGachaLineupMast() = default;

void BoxGachaLineupMast::set(const int& gachaId, const int& order, const int& pomuId)
{
    // The parameters hide the fields of the same name, so this-> is what reaches the row.
    this->gachaId = gachaId;
    this->order = order;
    this->pomuId = pomuId;
}

void BoxGachaLineupMast::make(const rapidjson::Value& source,
                              const std::function<void(BoxGachaLineupMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string BoxGachaLineupMast::toString() const
{
    return MastFormat::format("%d,%d,%d", gachaId, order, pomuId);
}
