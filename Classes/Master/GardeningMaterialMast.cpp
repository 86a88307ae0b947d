/*
 * Binds four JSON keys to a material row, three integers and one text, and lets MastReader create
 * the rows from them. The type of each member pointer picks the MastField constructor and so the
 * conversion used when reading.
 */
#include "Master/GardeningMaterialMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// A "materialName" value for which the reader gets no text leaves the name empty, as a new row has
// it.
constexpr MastField<GardeningMaterialMast> FIELDS[] = {
    {"materialId", &GardeningMaterialMast::materialId},
    {"materialType", &GardeningMaterialMast::materialType},
    {"materialColor", &GardeningMaterialMast::materialColor},
    {"materialName", &GardeningMaterialMast::materialName},
};

} // namespace

constexpr MastTable<GardeningMaterialMast> GardeningMaterialMast::TABLE{"MastGardeningMaterial", FIELDS};

GardeningMaterialMast::~GardeningMaterialMast() = default;

void GardeningMaterialMast::set(const int& materialId, const int& materialType, const int& materialColor,
                                const std::string& materialName)
{
    this->materialId = materialId;
    this->materialType = materialType;
    this->materialColor = materialColor;
    this->materialName = materialName;
}

void GardeningMaterialMast::make(const rapidjson::Value& source,
                                 const std::function<void(GardeningMaterialMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string GardeningMaterialMast::toString() const
{
    // A std::string cannot pass through printf-style arguments, hence c_str(). Commas inside the
    // name are not escaped, so the output cannot be split back reliably.
    return MastFormat::format("%d,%d,%d,%s", materialId, materialType, materialColor, materialName.c_str());
}
