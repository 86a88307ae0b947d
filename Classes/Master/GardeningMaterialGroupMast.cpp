/*
 * Maps the JSON keys of a material group row to its members and leaves the reading to the shared
 * MastReader. make hands over TABLE and the callback; the reader then builds, fills and releases
 * one row per element. set and toString name the members directly without consulting the table, so
 * a new column must be added to each of them as well as to FIELDS.
 */
#include "Master/GardeningMaterialGroupMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// While an element's members follow this order, the reader takes them by position. An absent key
// keeps the member's 0 and does not move the cursor, so without "useAmount1" the next field still
// matches in place.
constexpr MastField<GardeningMaterialGroupMast> FIELDS[] = {
    {"materialGroupId", &GardeningMaterialGroupMast::materialGroupId},
    {"useMaterialId1", &GardeningMaterialGroupMast::useMaterialId1},
    {"useAmount1", &GardeningMaterialGroupMast::useAmount1},
    {"useMaterialId2", &GardeningMaterialGroupMast::useMaterialId2},
    {"useAmount2", &GardeningMaterialGroupMast::useAmount2},
    {"useMaterialId3", &GardeningMaterialGroupMast::useMaterialId3},
    {"useAmount3", &GardeningMaterialGroupMast::useAmount3},
    {"useMaterialId4", &GardeningMaterialGroupMast::useMaterialId4},
    {"useAmount4", &GardeningMaterialGroupMast::useAmount4},
};

} // namespace

// The table keeps only a pointer to FIELDS, which therefore needs static storage; the count of 9
// is deduced from the array.
constexpr MastTable<GardeningMaterialGroupMast> GardeningMaterialGroupMast::TABLE{"MastGardeningMaterialGroup",
                                                                              FIELDS};

GardeningMaterialGroupMast::~GardeningMaterialGroupMast() = default;

void GardeningMaterialGroupMast::set(const int& materialGroupId, const int& useMaterialId1,
                                     const int& useAmount1, const int& useMaterialId2, const int& useAmount2,
                                     const int& useMaterialId3, const int& useAmount3,
                                     const int& useMaterialId4, const int& useAmount4)
{
    this->materialGroupId = materialGroupId;
    this->useMaterialId1 = useMaterialId1;
    this->useAmount1 = useAmount1;
    this->useMaterialId2 = useMaterialId2;
    this->useAmount2 = useAmount2;
    this->useMaterialId3 = useMaterialId3;
    this->useAmount3 = useAmount3;
    this->useMaterialId4 = useMaterialId4;
    this->useAmount4 = useAmount4;
}

void GardeningMaterialGroupMast::make(const rapidjson::Value& source,
                                      const std::function<void(GardeningMaterialGroupMast*)>& callback)
{
    // An element that is not a JSON object still reaches the callback, as a row of zeros.
    MastReader::make(source, TABLE, callback);
}

std::string GardeningMaterialGroupMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d,%d", materialGroupId, useMaterialId1, useAmount1,
                              useMaterialId2, useAmount2, useMaterialId3, useAmount3, useMaterialId4,
                              useAmount4);
}
