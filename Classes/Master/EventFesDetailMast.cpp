/*
 * Maps festival term rows from JSON to objects and prints them. Loading goes from make through
 * TABLE to the members listed in FIELDS; set fills the same members from arguments and does not
 * touch the table.
 */
#include "Master/EventFesDetailMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Text, int and long long members share one array, so the type of the member pointer is what tells
// one kind of column from another.
constexpr MastField<EventFesDetailMast> FIELDS[] = {
    {"eventId", &EventFesDetailMast::eventId},
    {"fesTermId", &EventFesDetailMast::fesTermId},
    {"fesName", &EventFesDetailMast::fesName},
    {"startDate", &EventFesDetailMast::startDate},
    {"stageId", &EventFesDetailMast::stageId},
    {"dispStageName", &EventFesDetailMast::dispStageName},
};

} // namespace

constexpr MastTable<EventFesDetailMast> EventFesDetailMast::TABLE{"MastEventFesDetail", FIELDS};

EventFesDetailMast::~EventFesDetailMast() = default;

void EventFesDetailMast::set(const std::string& eventId, const int& fesTermId, const std::string& fesName,
                             const long long& startDate, const int& stageId, const std::string& dispStageName)
{
    this->eventId = eventId;
    this->fesTermId = fesTermId;
    this->fesName = fesName;
    this->startDate = startDate;
    this->stageId = stageId;
    this->dispStageName = dispStageName;
}

void EventFesDetailMast::make(const rapidjson::Value& source,
                              const std::function<void(EventFesDetailMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventFesDetailMast::toString() const
{
    // startDate needs %lld because it is a long long; with %d the conversion would no longer match
    // its argument. The names go in unescaped, so a comma inside fesName looks like a column
    // break.
    return MastFormat::format("%s,%d,%s,%lld,%d,%s", eventId.c_str(), fesTermId, fesName.c_str(), startDate,
                              stageId, dispStageName.c_str());
}
