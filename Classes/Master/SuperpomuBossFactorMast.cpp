/*
 * Loads boss factor rows from JSON through a key-to-member list that TABLE passes to the shared
 * reader, and prints a row as text.
 */
#include "Master/SuperpomuBossFactorMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The list mixes int and std::string members, so MastField has to accept both kinds of member
// pointer.
constexpr MastField<SuperpomuBossFactorMast> FIELDS[] = {
    {"gimmickId", &SuperpomuBossFactorMast::gimmickId},
    {"factor", &SuperpomuBossFactorMast::factor},
    {"remark", &SuperpomuBossFactorMast::remark},
};

} // namespace

constexpr MastTable<SuperpomuBossFactorMast> SuperpomuBossFactorMast::TABLE{"MastSuperpomuBossFactor", FIELDS};

SuperpomuBossFactorMast::~SuperpomuBossFactorMast() = default;

void SuperpomuBossFactorMast::set(const int& gimmickId, const int& factor, const std::string& remark)
{
    this->gimmickId = gimmickId;
    this->factor = factor;
    this->remark = remark;
}

void SuperpomuBossFactorMast::make(const rapidjson::Value& source,
                                   const std::function<void(SuperpomuBossFactorMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string SuperpomuBossFactorMast::toString() const
{
    // The %s placeholder takes a C string, hence c_str().
    return MastFormat::format("%d,%d,%s", gimmickId, factor, remark.c_str());
}
