/*
 * Loads the per-stage count of characters left out of random picks, with make driving the reader
 * through TABLE and its two key-to-member pairs.
 */
#include "Master/StageAdjustMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<StageAdjustMast> FIELDS[] = {
    {"stageId", &StageAdjustMast::stageId},
    {"adjAddPomuKind", &StageAdjustMast::adjAddPomuKind},
};

} // namespace

// Initialized at compile time, so other static objects can use it during start-up whatever the
// order of initialization.
constexpr MastTable<StageAdjustMast> StageAdjustMast::TABLE{"MastStageAdjust", FIELDS};

StageAdjustMast::~StageAdjustMast() = default;

void StageAdjustMast::set(const int& stageId, const int& adjAddPomuKind)
{
    this->stageId = stageId;
    this->adjAddPomuKind = adjAddPomuKind;
}

void StageAdjustMast::make(const rapidjson::Value& source,
                           const std::function<void(StageAdjustMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StageAdjustMast::toString() const
{
    return MastFormat::format("%d,%d", stageId, adjAddPomuKind);
}
