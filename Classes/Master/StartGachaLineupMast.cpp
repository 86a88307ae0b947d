/*
 * Loads start lottery rows from JSON through a key-to-member list that TABLE passes to the shared
 * reader; set fills a row by hand and toString prints it.
 */
#include "Master/StartGachaLineupMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<StartGachaLineupMast> FIELDS[] = {
    {"gachaId", &StartGachaLineupMast::gachaId},
    {"pomuId", &StartGachaLineupMast::pomuId},
    {"order", &StartGachaLineupMast::order},
};

} // namespace

// Being constexpr, the table is initialised at compile time and is usable before dynamic
// initialisers run.
constexpr MastTable<StartGachaLineupMast> StartGachaLineupMast::TABLE{"MastStartGachaLineup", FIELDS};

StartGachaLineupMast::~StartGachaLineupMast() = default;

void StartGachaLineupMast::set(const int& gachaId, const int& pomuId, const int& order)
{
    this->gachaId = gachaId;
    this->pomuId = pomuId;
    this->order = order;
}

void StartGachaLineupMast::make(const rapidjson::Value& source,
                                const std::function<void(StartGachaLineupMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StartGachaLineupMast::toString() const
{
    // A row with values 1, 20 and 3 prints as "1,20,3".
    return MastFormat::format("%d,%d,%d", gachaId, pomuId, order);
}
