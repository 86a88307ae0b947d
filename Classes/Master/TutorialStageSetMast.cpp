/*
 * Loads the cells of tutorial boards from JSON and prints them. TABLE joins the array name with
 * the key-to-member list, and make hands it to the shared reader with the caller's callback, so
 * this code keeps no rows itself.
 */
#include "Master/TutorialStageSetMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The cell keys are "leftIndex" and "rightIndex", without the "initial" prefix that the wall
// table's keys carry, so the lists cannot be copied across unchanged.
constexpr MastField<TutorialStageSetMast> FIELDS[] = {
    {"tutorialId", &TutorialStageSetMast::tutorialId},
    {"gimmickId", &TutorialStageSetMast::gimmickId},
    {"pomuIndex", &TutorialStageSetMast::pomuIndex},
    {"bossId", &TutorialStageSetMast::bossId},
    {"value", &TutorialStageSetMast::value},
    {"leftIndex", &TutorialStageSetMast::leftIndex},
    {"rightIndex", &TutorialStageSetMast::rightIndex},
    {"type", &TutorialStageSetMast::type},
};

} // namespace

constexpr MastTable<TutorialStageSetMast> TutorialStageSetMast::TABLE{"MastTutorialStageSet", FIELDS};

TutorialStageSetMast::~TutorialStageSetMast() = default;

void TutorialStageSetMast::set(const int& tutorialId, const int& gimmickId, const int& pomuIndex,
                               const int& bossId, const int& value, const int& leftIndex,
                               const int& rightIndex, const int& type)
{
    this->tutorialId = tutorialId;
    this->gimmickId = gimmickId;
    this->pomuIndex = pomuIndex;
    this->bossId = bossId;
    this->value = value;
    this->leftIndex = leftIndex;
    this->rightIndex = rightIndex;
    this->type = type;
}

void TutorialStageSetMast::make(const rapidjson::Value& source,
                                const std::function<void(TutorialStageSetMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string TutorialStageSetMast::toString() const
{
    // The last value printed is type; a default row gives eight zeros separated by commas.
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d", tutorialId, gimmickId, pomuIndex, bossId, value,
                              leftIndex, rightIndex, type);
}
