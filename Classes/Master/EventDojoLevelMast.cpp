/*
 * Loads dojo levels with their names and clear counts from the "MastEventDojoLevel" JSON array by
 * means of a static field table, and can assign or print a single level.
 */
#include "Master/EventDojoLevelMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventDojoLevelMast> FIELDS[] = {
    {"dojoLevel", &EventDojoLevelMast::dojoLevel},
    {"dojoLevelName", &EventDojoLevelMast::dojoLevelName},
    {"clearCount", &EventDojoLevelMast::clearCount},
};

} // namespace

constexpr MastTable<EventDojoLevelMast> EventDojoLevelMast::TABLE{"MastEventDojoLevel", FIELDS};

EventDojoLevelMast::~EventDojoLevelMast() = default;

void EventDojoLevelMast::set(const int& dojoLevel, const std::string& dojoLevelName, const int& clearCount)
{
    this->dojoLevel = dojoLevel;
    this->dojoLevelName = dojoLevelName;
    this->clearCount = clearCount;
}

void EventDojoLevelMast::make(const rapidjson::Value& source,
                              const std::function<void(EventDojoLevelMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventDojoLevelMast::toString() const
{
    // c_str() supplies the character pointer that %s expects; level 2 named "Novice" with 5 clears
    // gives "2,Novice,5".
    return MastFormat::format("%d,%s,%d", dojoLevel, dojoLevelName.c_str(), clearCount);
}
