#include "Master/PomuLevelupCostMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PomuLevelupCostMast> FIELDS[] = {
    {"pomuGrade", &PomuLevelupCostMast::pomuGrade},
    {"level", &PomuLevelupCostMast::level},
    {"levelupCoin", &PomuLevelupCostMast::levelupCoin},
};

} // namespace

constexpr MastTable<PomuLevelupCostMast> PomuLevelupCostMast::TABLE{"MastPomuLevelupCost", FIELDS};

PomuLevelupCostMast::~PomuLevelupCostMast() = default;

void PomuLevelupCostMast::set(const int& pomuGrade, const int& level, const int& levelupCoin)
{
    this->pomuGrade = pomuGrade;
    this->level = level;
    this->levelupCoin = levelupCoin;
}

void PomuLevelupCostMast::make(const rapidjson::Value& source,
                               const std::function<void(PomuLevelupCostMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PomuLevelupCostMast::toString() const
{
    return MastFormat::format("%d,%d,%d", pomuGrade, level, levelupCoin);
}
