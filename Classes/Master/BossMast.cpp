/*
 * Maps the rows of one JSON array to boss objects through a table of keys and member pointers,
 * which make() hands to the shared reader.
 */
#include "Master/BossMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// One list mixes int members with the std::string bossName, so MastField has to accept pointers to
// both types.
constexpr MastField<BossMast> FIELDS[] = {
    {"bossId", &BossMast::bossId},
    {"resourceId", &BossMast::resourceId},
    {"hitPoint", &BossMast::hitPoint},
    {"moveFreq", &BossMast::moveFreq},
    {"bossName", &BossMast::bossName},
};

} // namespace

constexpr MastTable<BossMast> BossMast::TABLE{"MastBoss", FIELDS};

BossMast::~BossMast() = default;

void BossMast::set(const int& bossId, const int& resourceId, const int& hitPoint, const int& moveFreq,
                   const std::string& bossName)
{
    this->bossId = bossId;
    this->resourceId = resourceId;
    this->hitPoint = hitPoint;
    this->moveFreq = moveFreq;
    this->bossName = bossName;
}

void BossMast::make(const rapidjson::Value& source, const std::function<void(BossMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string BossMast::toString() const
{
    // %s needs a C string, hence c_str() on bossName.
    return MastFormat::format("%d,%d,%d,%d,%s", bossId, resourceId, hitPoint, moveFreq, bossName.c_str());
}
