/*
 * Builds boost rows from the "MastEventAreaBoostPomu" JSON array by way of a static key-to-member
 * table, and offers direct assignment and a comma-separated dump of the same six values.
 */
#include "Master/EventAreaBoostPomuMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventAreaBoostPomuMast> FIELDS[] = {
    {"eventId", &EventAreaBoostPomuMast::eventId},
    {"pomuId", &EventAreaBoostPomuMast::pomuId},
    {"boostRate", &EventAreaBoostPomuMast::boostRate},
    {"dispOrder", &EventAreaBoostPomuMast::dispOrder},
    {"nextBoostFlg", &EventAreaBoostPomuMast::nextBoostFlg},
    {"boostAgainFlg", &EventAreaBoostPomuMast::boostAgainFlg},
};

} // namespace

// FIELDS has to stand above this definition, which ties the list to the name of the JSON array
// that make() reads.
constexpr MastTable<EventAreaBoostPomuMast> EventAreaBoostPomuMast::TABLE{"MastEventAreaBoostPomu", FIELDS};

EventAreaBoostPomuMast::~EventAreaBoostPomuMast() = default;

void EventAreaBoostPomuMast::set(const std::string& eventId, const int& pomuId, const int& boostRate,
                                 const int& dispOrder, const int& nextBoostFlg, const int& boostAgainFlg)
{
    // The this-> prefix is needed because the parameters hide the members of the same name.
    this->eventId = eventId;
    this->pomuId = pomuId;
    this->boostRate = boostRate;
    this->dispOrder = dispOrder;
    this->nextBoostFlg = nextBoostFlg;
    this->boostAgainFlg = boostAgainFlg;
}

void EventAreaBoostPomuMast::make(const rapidjson::Value& source,
                                  const std::function<void(EventAreaBoostPomuMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventAreaBoostPomuMast::toString() const
{
    // Both flags are ints and print as numbers, so a row can end in "1,0".
    return MastFormat::format("%s,%d,%d,%d,%d,%d", eventId.c_str(), pomuId, boostRate, dispOrder,
                              nextBoostFlg, boostAgainFlg);
}
