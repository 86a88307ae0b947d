/*
 * Loads tutorial rows from JSON through a key-to-member list that TABLE passes to the shared
 * reader, and prints a row as text.
 */
#include "Master/TutorialMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<TutorialMast> FIELDS[] = {
    {"tutorialId", &TutorialMast::tutorialId},
    {"type", &TutorialMast::type},
    {"trigger", &TutorialMast::trigger},
    {"stage", &TutorialMast::stage},
    {"nextId", &TutorialMast::nextId},
};

} // namespace

constexpr MastTable<TutorialMast> TutorialMast::TABLE{"MastTutorial", FIELDS};

TutorialMast::~TutorialMast() = default;

// Five int parameters stand side by side, so two swapped arguments compile without a warning;
// callers must keep the field order.
void TutorialMast::set(const int& tutorialId, const int& type, const int& trigger, const int& stage,
                       const int& nextId)
{
    this->tutorialId = tutorialId;
    this->type = type;
    this->trigger = trigger;
    this->stage = stage;
    this->nextId = nextId;
}

void TutorialMast::make(const rapidjson::Value& source, const std::function<void(TutorialMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string TutorialMast::toString() const
{
    // The order here is written out separately from the key list, so a reordering there does not
    // carry over.
    return MastFormat::format("%d,%d,%d,%d,%d", tutorialId, type, trigger, stage, nextId);
}
