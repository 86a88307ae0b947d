/*
 * Loads the mission counters of stages: make passes TABLE to the reader, which fills a row's
 * members by the keys in FIELDS and gives the row to the callback, while set and toString work on
 * a single row.
 */
#include "Master/StageMissionMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<StageMissionMast> FIELDS[] = {
    {"stageId", &StageMissionMast::stageId},
    {"stageMissionId", &StageMissionMast::stageMissionId},
    {"gimmickId", &StageMissionMast::gimmickId},
    {"pomuId", &StageMissionMast::pomuId},
    {"bossId", &StageMissionMast::bossId},
    {"count", &StageMissionMast::count},
    {"phase", &StageMissionMast::phase},
};

} // namespace

constexpr MastTable<StageMissionMast> StageMissionMast::TABLE{"MastStageMission", FIELDS};

// Virtual, so deleting a derived object through a StageMissionMast pointer runs the derived
// destructor too.
StageMissionMast::~StageMissionMast() = default;

void StageMissionMast::set(const int& stageId, const int& stageMissionId, const int& gimmickId,
                           const int& pomuId, const int& bossId, const int& count, const int& phase)
{
    this->stageId = stageId;
    this->stageMissionId = stageMissionId;
    this->gimmickId = gimmickId;
    this->pomuId = pomuId;
    this->bossId = bossId;
    this->count = count;
    this->phase = phase;
}

void StageMissionMast::make(const rapidjson::Value& source,
                            const std::function<void(StageMissionMast*)>& callback)
{
    // No filter is passed, so picking rows by stage or phase is left to the callback.
    MastReader::make(source, TABLE, callback);
}

std::string StageMissionMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d", stageId, stageMissionId, gimmickId, pomuId, bossId,
                              count, phase);
}
