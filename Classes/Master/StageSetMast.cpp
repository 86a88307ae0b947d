/*
 * Loads the rows that say what a stage is set up with and at which left and right index, by
 * handing the reader TABLE, whose FIELDS entries link each JSON key to its member.
 */
#include "Master/StageSetMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<StageSetMast> FIELDS[] = {
    {"stageId", &StageSetMast::stageId},
    {"gimmickId", &StageSetMast::gimmickId},
    {"pomuIndex", &StageSetMast::pomuIndex},
    {"bossId", &StageSetMast::bossId},
    {"value", &StageSetMast::value},
    {"initialLeftIndex", &StageSetMast::initialLeftIndex},
    {"initialRightIndex", &StageSetMast::initialRightIndex},
    {"phase", &StageSetMast::phase},
};

} // namespace

constexpr MastTable<StageSetMast> StageSetMast::TABLE{"MastStageSet", FIELDS};

// Declaring a destructor keeps the compiler from generating move operations, so moving a row
// copies its eight ints.
StageSetMast::~StageSetMast() = default;

// The two indexes are the sixth and seventh arguments, after value and before phase; swapping them
// compiles and would mirror the position.
void StageSetMast::set(const int& stageId, const int& gimmickId, const int& pomuIndex, const int& bossId,
                       const int& value, const int& initialLeftIndex, const int& initialRightIndex,
                       const int& phase)
{
    this->stageId = stageId;
    this->gimmickId = gimmickId;
    this->pomuIndex = pomuIndex;
    this->bossId = bossId;
    this->value = value;
    this->initialLeftIndex = initialLeftIndex;
    this->initialRightIndex = initialRightIndex;
    this->phase = phase;
}

void StageSetMast::make(const rapidjson::Value& source, const std::function<void(StageSetMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StageSetMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d", stageId, gimmickId, pomuIndex, bossId, value,
                              initialLeftIndex, initialRightIndex, phase);
}
