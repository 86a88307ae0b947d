/*
 * Fills wall rows from JSON and prints them. The key-to-member list feeds TABLE, and make gives
 * TABLE to the shared reader, so loading a row goes through the list and not through set. A new
 * field therefore has to be added to the list, to set and to toString separately.
 */
#include "Master/StageSetWallMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Each entry pairs a JSON key with a member; all eight members are int, so a key paired with the
// wrong one still compiles.
constexpr MastField<StageSetWallMast> FIELDS[] = {
    {"stageId", &StageSetWallMast::stageId},
    {"gimmickId", &StageSetWallMast::gimmickId},
    {"initialLeftIndex1", &StageSetWallMast::initialLeftIndex1},
    {"initialRightIndex1", &StageSetWallMast::initialRightIndex1},
    {"initialLeftIndex2", &StageSetWallMast::initialLeftIndex2},
    {"initialRightIndex2", &StageSetWallMast::initialRightIndex2},
    {"phase", &StageSetWallMast::phase},
    {"setType", &StageSetWallMast::setType},
};

} // namespace

constexpr MastTable<StageSetWallMast> StageSetWallMast::TABLE{"MastStageSetWall", FIELDS};

StageSetWallMast::~StageSetWallMast() = default;

void StageSetWallMast::set(const int& stageId, const int& gimmickId, const int& initialLeftIndex1,
                           const int& initialRightIndex1, const int& initialLeftIndex2,
                           const int& initialRightIndex2, const int& phase, const int& setType)
{
    // The parameters hide the fields of the same name, so this-> is needed to reach the fields.
    this->stageId = stageId;
    this->gimmickId = gimmickId;
    this->initialLeftIndex1 = initialLeftIndex1;
    this->initialRightIndex1 = initialRightIndex1;
    this->initialLeftIndex2 = initialLeftIndex2;
    this->initialRightIndex2 = initialRightIndex2;
    this->phase = phase;
    this->setType = setType;
}

void StageSetWallMast::make(const rapidjson::Value& source,
                            const std::function<void(StageSetWallMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StageSetWallMast::toString() const
{
    // Eight placeholders match eight arguments in order; a default row gives "0,0,0,0,0,0,0,0".
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d", stageId, gimmickId, initialLeftIndex1,
                              initialRightIndex1, initialLeftIndex2, initialRightIndex2, phase, setType);
}
