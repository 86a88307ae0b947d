/*
 * Reads calendar events from JSON and prints them. Loading goes through TABLE like a plain key
 * table, but makeCustom adds a per-row step that fills extraId from eventId when the source gives
 * no text for it. That fallback belongs to loading alone: set stores the extraId it is given, even
 * when it is empty.
 */
#include "Master/EventMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventMast> FIELDS[] = {
    {"eventId", &EventMast::eventId},
    {"eventName", &EventMast::eventName},
    {"startDate", &EventMast::startDate},
    {"endDate", &EventMast::endDate},
    {"extraId", &EventMast::extraId},
    {"eventButtonFlag", &EventMast::eventButtonFlag},
    {"dispOrder", &EventMast::dispOrder},
};

} // namespace

constexpr MastTable<EventMast> EventMast::TABLE{"MastEvent", FIELDS};

EventMast::~EventMast() = default;

void EventMast::set(const std::string& eventId, const std::string& eventName, const long long& startDate,
                    const long long& endDate, const std::string& extraId, const int& eventButtonFlag,
                    const int& dispOrder)
{
    this->eventId = eventId;
    this->eventName = eventName;
    this->startDate = startDate;
    this->endDate = endDate;
    this->extraId = extraId;
    this->eventButtonFlag = eventButtonFlag;
    this->dispOrder = dispOrder;
}

void EventMast::makeCustom(const rapidjson::Value& source, const std::function<void(EventMast*)>& callback)
{
    MastReader::make(source, TABLE, callback, [](const rapidjson::Value& object, EventMast& row) {
        // The one key whose default is another key's value.
        const rapidjson::Value* extraId = JsonUtil::FindMember(object, "extraId");
        // The null test comes first so that a missing key is not dereferenced. A row with eventId
        // "ev1" and no extraId ends up with "ev1" in both; with extraId "x1" it keeps "x1". The
        // copy relies on eventId having been read already.
        if (!extraId || !JsonUtil::ReadText(*extraId))
            row.extraId = row.eventId;
        // Returned whether or not the fallback was used, so a missing extraId does not change the
        // result of this step.
        return true;
    });
}

std::string EventMast::toString() const
{
    return MastFormat::format("%s,%s,%lld,%lld,%s,%d,%d", eventId.c_str(), eventName.c_str(), startDate,
                              endDate, extraId.c_str(), eventButtonFlag, dispOrder);
}
