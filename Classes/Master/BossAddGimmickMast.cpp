/*
 * Fills boss gimmick rows from JSON: the key list feeds the table, and make() passes that table
 * with the caller's callback to the shared reader. set() is the other way to fill a row, and
 * toString() prints one in the same order.
 */
#include "Master/BossAddGimmickMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<BossAddGimmickMast> FIELDS[] = {
    {"bossId", &BossAddGimmickMast::bossId},
    {"seq", &BossAddGimmickMast::seq},
    {"gimmickId", &BossAddGimmickMast::gimmickId},
    {"pomuIndex", &BossAddGimmickMast::pomuIndex},
    {"value", &BossAddGimmickMast::value},
    {"rate", &BossAddGimmickMast::rate},
};

} // namespace

constexpr MastTable<BossAddGimmickMast> BossAddGimmickMast::TABLE{"MastBossAddGimmick", FIELDS};

BossAddGimmickMast::~BossAddGimmickMast() = default;

void BossAddGimmickMast::set(const int& bossId, const int& seq, const int& gimmickId, const int& pomuIndex,
                             const int& value, const int& rate)
{
    this->bossId = bossId;
    this->seq = seq;
    this->gimmickId = gimmickId;
    this->pomuIndex = pomuIndex;
    this->value = value;
    this->rate = rate;
}

void BossAddGimmickMast::make(const rapidjson::Value& source,
                              const std::function<void(BossAddGimmickMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string BossAddGimmickMast::toString() const
{
    // A row set to (3, 1, 12, 0, 5, 100) prints as "3,1,12,0,5,100".
    return MastFormat::format("%d,%d,%d,%d,%d,%d", bossId, seq, gimmickId, pomuIndex, value, rate);
}
