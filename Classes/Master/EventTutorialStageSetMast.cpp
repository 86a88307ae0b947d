/*
 * Carries the rows that set up a tutorial stage's board between JSON and objects. FIELDS pairs
 * nine keys with nine members, TABLE adds the array's name, and make gives both to MastReader. The
 * index and id values are stored as they come, with no range check in set, so code that uses them
 * to index a board must check them itself.
 */
#include "Master/EventTutorialStageSetMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventTutorialStageSetMast> FIELDS[] = {
    {"eventId", &EventTutorialStageSetMast::eventId},
    {"eventTutorialId", &EventTutorialStageSetMast::eventTutorialId},
    {"gimmickId", &EventTutorialStageSetMast::gimmickId},
    {"pomuIndex", &EventTutorialStageSetMast::pomuIndex},
    {"bossId", &EventTutorialStageSetMast::bossId},
    {"value", &EventTutorialStageSetMast::value},
    {"leftIndex", &EventTutorialStageSetMast::leftIndex},
    {"rightIndex", &EventTutorialStageSetMast::rightIndex},
    {"type", &EventTutorialStageSetMast::type},
};

} // namespace

constexpr MastTable<EventTutorialStageSetMast> EventTutorialStageSetMast::TABLE{"MastEventTutorialStageSet",
                                                                            FIELDS};

EventTutorialStageSetMast::~EventTutorialStageSetMast() = default;

// After eventId come eight ints that the compiler cannot tell apart. Keep to the order of the
// declaration: leftIndex goes before rightIndex, and type comes last although other rows place it
// earlier.
void EventTutorialStageSetMast::set(const std::string& eventId, const int& eventTutorialId,
                                    const int& gimmickId, const int& pomuIndex, const int& bossId,
                                    const int& value, const int& leftIndex, const int& rightIndex,
                                    const int& type)
{
    this->eventId = eventId;
    this->eventTutorialId = eventTutorialId;
    this->gimmickId = gimmickId;
    this->pomuIndex = pomuIndex;
    this->bossId = bossId;
    this->value = value;
    this->leftIndex = leftIndex;
    this->rightIndex = rightIndex;
    this->type = type;
}

void EventTutorialStageSetMast::make(const rapidjson::Value& source,
                                     const std::function<void(EventTutorialStageSetMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventTutorialStageSetMast::toString() const
{
    // Nine conversions match nine arguments by position; adding a field means extending the format
    // and the argument list together, at the same place.
    return MastFormat::format("%s,%d,%d,%d,%d,%d,%d,%d,%d", eventId.c_str(), eventTutorialId, gimmickId,
                              pomuIndex, bossId, value, leftIndex, rightIndex, type);
}
