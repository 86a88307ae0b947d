/*
 * Maps the talk steps of an event tutorial, including their text, focus scale and position, from
 * JSON to objects. One FIELDS list mixes strings, ints and floats, since each entry takes its type
 * from the member it points to. make reads by that list, and set and toString follow the same
 * order by hand.
 */
#include "Master/EventTutorialTextMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventTutorialTextMast> FIELDS[] = {
    {"eventId", &EventTutorialTextMast::eventId},
    {"eventTutorialId", &EventTutorialTextMast::eventTutorialId},
    {"seq", &EventTutorialTextMast::seq},
    {"text", &EventTutorialTextMast::text},
    {"animeType", &EventTutorialTextMast::animeType},
    {"pomugamiType", &EventTutorialTextMast::pomugamiType},
    {"type", &EventTutorialTextMast::type},
    {"focusScaleX", &EventTutorialTextMast::focusScaleX},
    {"focusScaleY", &EventTutorialTextMast::focusScaleY},
    {"pomugamiPositionX", &EventTutorialTextMast::pomugamiPositionX},
    {"pomugamiPositionY", &EventTutorialTextMast::pomugamiPositionY},
};

} // namespace

constexpr MastTable<EventTutorialTextMast> EventTutorialTextMast::TABLE{"MastEventTutorialText", FIELDS};

EventTutorialTextMast::~EventTutorialTextMast() = default;

void EventTutorialTextMast::set(const std::string& eventId, const int& eventTutorialId, const int& seq,
                                const std::string& text, const int& animeType, const int& pomugamiType,
                                const int& type, const float& focusScaleX, const float& focusScaleY,
                                const int& pomugamiPositionX, const int& pomugamiPositionY)
{
    this->eventId = eventId;
    this->eventTutorialId = eventTutorialId;
    this->seq = seq;
    // The second string copy of this method. If it throws, eventId, eventTutorialId and seq
    // already hold the new values while the rest of the row is still the old one.
    this->text = text;
    this->animeType = animeType;
    this->pomugamiType = pomugamiType;
    this->type = type;
    this->focusScaleX = focusScaleX;
    this->focusScaleY = focusScaleY;
    this->pomugamiPositionX = pomugamiPositionX;
    this->pomugamiPositionY = pomugamiPositionY;
}

void EventTutorialTextMast::make(const rapidjson::Value& source,
                                 const std::function<void(EventTutorialTextMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventTutorialTextMast::toString() const
{
    // The two scales use %f, which prints six decimals: 1.5 appears as 1.500000, and smaller
    // differences are lost in the output. A comma inside text looks the same as a separator.
    return MastFormat::format("%s,%d,%d,%s,%d,%d,%d,%f,%f,%d,%d", eventId.c_str(), eventTutorialId, seq,
                              text.c_str(), animeType, pomugamiType, type, focusScaleX, focusScaleY,
                              pomugamiPositionX, pomugamiPositionY);
}
