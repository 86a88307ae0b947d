/*
 * Loads the extra pieces and gimmicks that refills may bring: make hands the reader TABLE, which
 * names the JSON array and, through FIELDS, the member each key fills, while set fills a row from
 * plain values instead.
 */
#include "Master/StageAddGimmickMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<StageAddGimmickMast> FIELDS[] = {
    {"stageId", &StageAddGimmickMast::stageId},
    {"gimmickId", &StageAddGimmickMast::gimmickId},
    {"pomuIndex", &StageAddGimmickMast::pomuIndex},
    {"value", &StageAddGimmickMast::value},
    {"addWeight", &StageAddGimmickMast::addWeight},
    {"limitCount", &StageAddGimmickMast::limitCount},
    {"phase", &StageAddGimmickMast::phase},
};

} // namespace

constexpr MastTable<StageAddGimmickMast> StageAddGimmickMast::TABLE{"MastStageAddGimmick", FIELDS};

StageAddGimmickMast::~StageAddGimmickMast() = default;

// All seven parameters are int references, so swapped arguments still compile; the order is that
// of FIELDS. The parameters hide the members of the same name, which is why each assignment needs
// this->.
void StageAddGimmickMast::set(const int& stageId, const int& gimmickId, const int& pomuIndex,
                              const int& value, const int& addWeight, const int& limitCount, const int& phase)
{
    this->stageId = stageId;
    this->gimmickId = gimmickId;
    this->pomuIndex = pomuIndex;
    this->value = value;
    this->addWeight = addWeight;
    this->limitCount = limitCount;
    this->phase = phase;
}

void StageAddGimmickMast::make(const rapidjson::Value& source,
                               const std::function<void(StageAddGimmickMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StageAddGimmickMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d", stageId, gimmickId, pomuIndex, value, addWeight,
                              limitCount, phase);
}
