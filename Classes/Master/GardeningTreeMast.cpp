/*
 * Describes the eight integer columns of a gardening tree step and passes them to MastReader,
 * which turns each array element into a row owned by the callback. Every column is read
 * independently: nothing here checks that the material group or commodity exists, or that a tree,
 * line and step occur only once.
 */
#include "Master/GardeningTreeMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// The constexpr array is evaluated at compile time, including the length of each key, so reading a
// row never has to measure them.
constexpr MastField<GardeningTreeMast> FIELDS[] = {
    {"gardeningTreeId", &GardeningTreeMast::gardeningTreeId},
    {"lineNo", &GardeningTreeMast::lineNo},
    {"stepNo", &GardeningTreeMast::stepNo},
    {"materialGroupId", &GardeningTreeMast::materialGroupId},
    {"commodityId", &GardeningTreeMast::commodityId},
    {"paramId", &GardeningTreeMast::paramId},
    {"amount", &GardeningTreeMast::amount},
    {"gardenResourceId", &GardeningTreeMast::gardenResourceId},
};

} // namespace

constexpr MastTable<GardeningTreeMast> GardeningTreeMast::TABLE{"MastGardeningTree", FIELDS};

GardeningTreeMast::~GardeningTreeMast() = default;

void GardeningTreeMast::set(const int& gardeningTreeId, const int& lineNo, const int& stepNo,
                            const int& materialGroupId, const int& commodityId, const int& paramId,
                            const int& amount, const int& gardenResourceId)
{
    // The parameters hide the members of the same name, so this-> is what makes these lines reach
    // the row.
    this->gardeningTreeId = gardeningTreeId;
    this->lineNo = lineNo;
    this->stepNo = stepNo;
    this->materialGroupId = materialGroupId;
    this->commodityId = commodityId;
    this->paramId = paramId;
    this->amount = amount;
    this->gardenResourceId = gardenResourceId;
}

void GardeningTreeMast::make(const rapidjson::Value& source,
                             const std::function<void(GardeningTreeMast*)>& callback)
{
    // An empty callback makes the reader throw std::bad_function_call at the first element, before
    // a row is allocated.
    MastReader::make(source, TABLE, callback);
}

std::string GardeningTreeMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d", gardeningTreeId, lineNo, stepNo, materialGroupId,
                              commodityId, paramId, amount, gardenResourceId);
}
